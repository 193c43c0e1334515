// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every side-by-side kind shares: the file, the conversion of the
// fields, errors, write failures and stopping a long preparation.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ground/error.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_kinds.h"
#include "tests/sidebyside/kind_sheet_fixture.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

using testing::SplitLines;
using testing::SheetFolder;

// The message of the kind's sheet, with the fields named as the window names
// them.
std::string ErrorOf(int code, const SheetFields& fields, const std::filesystem::path& path) {
    RandomSource random;
    random.SeedRand(1);
    SheetFields named = fields;
    named.names = FieldNamesOf(*FindKindEntry(code));
    try {
        WriteTextSheet(*FindTextGenerator(code), named, random, path);
    } catch (const TarvekError& e) {
        return e.what();
    }
    return "no error";
}

TEST(TextSheetFrame, FieldsConvertInTheOrderABNAndLeaveAnEmptyFile) {
    const struct {
        int code;
        SheetFields fields;
        const char* message;
    } cases[] = {
        {104, {"z9", "a1", "b2", false}, "\"1. sayının basamak sayısı\" için yazılan 'a1' geçerli bir tam sayı değil."},
        {104, {"z9", "3", "b2", false}, "\"2. sayının basamak sayısı\" için yazılan 'b2' geçerli bir tam sayı değil."},
        {104, {"z9", "3", "2", false}, "\"Alıştırma sayısı\" için yazılan 'z9' geçerli bir tam sayı değil."},
        {104, {"", "3", "2", false}, "\"Alıştırma sayısı\" boş bırakılamaz."},
        // A refusable A does not hide a count that is no number.
        {101, {"beş", "0", "", false}, "\"Alıştırma sayısı\" için yazılan 'beş' geçerli bir tam sayı değil."},
        {201, {"5", " ", "", false}, "\"En büyük sayı kaç olsun?\" boş bırakılamaz."},
    };
    for (const auto& c : cases) {
        SheetFolder folder;
        folder.Fill("old sheet\r\n");
        EXPECT_EQ(ErrorOf(c.code, c.fields, folder.Sheet()), c.message);
        EXPECT_TRUE(std::filesystem::exists(folder.Sheet()));
        EXPECT_EQ(folder.Bytes(), "");
    }
}

TEST(TextSheetFile, IntegersAsPercentDWritesThem) {
    SheetFolder folder;
    {
        TextSheet sheet(folder.Sheet());
        for (const std::int32_t v : {0, 9, 10, 99, 1000000000, 2147483647, -1, -10, -2147483647 - 1}) {
            sheet.Int(v);
            sheet.Put(' ');
        }
        sheet.Put(std::string_view("\xF7"));
        sheet.EndLine();
        sheet.Close();
    }
    EXPECT_EQ(folder.Bytes(), "0 9 10 99 1000000000 2147483647 -1 -10 -2147483648 \xF7\r\n");
}

// The integer text against the standard library's, over every length and
// both signs; nothing is stored past the integer's room.
TEST(TextSheetFile, IntegersFormatLikeTheStandardLibraryWithinTheirRoom) {
    std::vector<std::int32_t> values;
    for (std::int32_t v = -20000; v <= 20000; ++v) values.push_back(v);
    for (std::int64_t power = 10; power <= 1000000000; power *= 10) {
        for (std::int64_t v = power - 2; v <= power + 1; ++v) {
            values.push_back(static_cast<std::int32_t>(v));
            values.push_back(static_cast<std::int32_t>(-v));
        }
    }
    values.insert(values.end(), {2147483647, -2147483647 - 1, 1999999999, 2000000000, 2147483640});
    std::mt19937 engine(1254);
    for (int i = 0; i < 1000000; ++i) values.push_back(static_cast<std::int32_t>(engine()));
    for (const std::int32_t v : values) {
        std::array<char, sheet_text::kIntRoom + 4> written;
        written.fill('#');
        const char* end = sheet_text::IntAt(written.data(), v);
        std::array<char, 16> expected{};
        const char* expectedEnd = std::to_chars(expected.data(), expected.data() + expected.size(), v).ptr;
        ASSERT_EQ(std::string_view(written.data(), static_cast<std::size_t>(end - written.data())),
                  std::string_view(expected.data(), static_cast<std::size_t>(expectedEnd - expected.data())));
        ASSERT_EQ(std::string_view(written.data() + sheet_text::kIntRoom, 4), "####") << v;
    }
}

TEST(TextSheetFile, ShortTextsAreCopiedToTheirSize) {
    constexpr auto tail = sheet_text::ShortText{}.Append(" g\xFCn=").Append(".....").Append("y\xFDl\r\n");
    static_assert(tail.size == 15);
    SheetFolder folder;
    {
        TextSheet sheet(folder.Sheet());
        for (const std::int32_t v : {7, 3650}) {
            char* out = sheet.Reserve<sheet_text::kIntRoom + sheet_text::kShortTextRoom>();
            sheet.Commit(sheet_text::ShortTextAt(sheet_text::IntAt(out, v), tail));
        }
        sheet.Close();
    }
    EXPECT_EQ(folder.Bytes(), "7 g\xFCn=.....y\xFDl\r\n3650 g\xFCn=.....y\xFDl\r\n");
}

// Pieces of every size around the buffer's limits, mixed with lines, come
// out of the file byte for byte and in order, whether the sheet is closed
// or left by an error.
TEST(TextSheetFile, LongSheetsPassThroughTheBufferWhole) {
    const std::size_t pieceSizes[] = {1, 255, 256, 257, 4096, 65535, 65536, 65537, 200000};
    SheetFolder folder;
    std::string expected;
    {
        TextSheet sheet(folder.Sheet());
        for (int round = 0; round < 3; ++round) {
            for (const std::size_t size : pieceSizes) {
                for (int i = 0; i < 2000; ++i) {
                    sheet.Int(i);
                    sheet.EndLine();
                    expected += std::to_string(i) + "\r\n";
                }
                const std::string piece(size, static_cast<char>('a' + size % 26));
                sheet.Put(piece);
                expected += piece;
            }
        }
        sheet.Close();
    }
    const std::string bytes = folder.Bytes();
    ASSERT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(bytes == expected);
}

// A sheet given up without Close, as an error that nobody handles leaves
// it, takes nothing's place: the previous sheet stays and no scratch file
// is left in the folder.
TEST(TextSheetFile, ASheetLeftWithoutClosingLeavesThePreviousOne) {
    SheetFolder folder;
    folder.Fill("eski\r\n");
    {
        TextSheet sheet(folder.Sheet());
        for (int i = 0; i < 100000; ++i) {
            sheet.Int(i);
            sheet.EndLine();
        }
    }
    EXPECT_EQ(folder.Bytes(), "eski\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Sheet().parent_path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(TextSheetFrame, HiddenFieldsAreNotRead) {
    SheetFolder folder;
    RandomSource random;
    WriteTextSheet(*FindTextGenerator(103), {"3", "not read", "not read", true}, random, folder.Sheet());
    WriteTextSheet(*FindTextGenerator(203), {"3", "4", "not read", true}, random, folder.Sheet());
    EXPECT_EQ(SplitLines(folder.Bytes()).size(), 3u);
}

TEST(TextSheetFrame, NoLinesForACountOfZeroOrLess) {
    for (const char* count : {"0", "-5", "-2147483648"}) {
        SheetFolder folder;
        folder.Fill("old sheet\r\n");
        RandomSource random;
        WriteTextSheet(*FindTextGenerator(101), {count, "5", "", false}, random, folder.Sheet());
        EXPECT_TRUE(std::filesystem::exists(folder.Sheet()));
        EXPECT_EQ(folder.Bytes(), "") << count;
        EXPECT_EQ(random.State(), 0u);
    }
}

TEST(TextSheetFrame, AZeroBoundKeepsTheLinesWrittenBefore) {
    // Digit counts up to 20 reach TenPower(19) = 0 at the fourth line of seed 4.
    SheetFolder folder;
    EXPECT_THROW(
        {
            try {
                folder.Write(106, {"50", "20", "20", false}, 4);
            } catch (const TarvekError& e) {
                EXPECT_STREQ(e.what(), "\"Sayıların tam kısmı en çok kaç basamaklı olsun?\" 20 olamaz; "
                                       "1 ile 18 arasında bir sayı olmalıdır.");
                throw;
            }
        },
        TarvekError);
    EXPECT_EQ(folder.Bytes(), "242,406830+763,93=\r\n38,255458+52,0=\r\n20088569,404+3465,3178=\r\n");

    // The lowest item of the list for 201 without zeros: at the first line.
    EXPECT_EQ(ErrorOf(201, {"10", "2", "", false}, folder.Sheet()),
              "Sayılarda sıfır bulunmayacaksa \"En büyük sayı kaç olsun?\" 2 olamaz; en az 3 olmalıdır.");
    EXPECT_EQ(folder.Bytes(), "");
}

// A sheet is written as a new file that takes the previous sheet's place
// when the preparation ends: whole, or cut short by an error of the sheet or
// by the teacher with the lines written so far. Only a refusal before the
// file is touched, or a failure of the writing itself, keeps the previous
// sheet. No other file is left in the folder.
TEST(TextSheetFrame, EachEndOfAPreparationLeavesTheSheetItShould) {
    struct Stop : Progress {
        bool Continue(std::int64_t, std::int64_t) override { return false; }
    };
    static constexpr auto kLine = [](const SheetParams&, RandomSource&, TextSheet& sheet) {
        sheet.Put("7+1=");
        sheet.EndLine();
    };
    const TextGenerator plain{.use = {}, .line = kLine};
    const TextGenerator refusing{.use = {}, .refusal = [](const SheetParams&) { return "reddedildi"; }, .line = kLine};
    const TextGenerator failingAtTheThirdLine{
        .use = {},
        .line = [](const SheetParams& params, RandomSource& random, TextSheet& sheet) {
            static int lines = 0;
            if (++lines == 3) throw TarvekError("üçüncü satırda hata");
            kLine(params, random, sheet);
        },
    };
    const std::string previous = "old sheet\r\n";
    const struct {
        const char* what;
        const TextGenerator& generator;
        const char* count;
        bool stop;
        long fileLimit;  // -1: none
        bool raises;
        std::string left;  // empty with `stop`: some whole lines, fewer than asked
    } cases[] = {
        {"complete", plain, "3", false, -1, false, "7+1=\r\n7+1=\r\n7+1=\r\n"},
        {"count that does not convert", plain, "üç", false, -1, true, ""},
        {"error of the sheet", failingAtTheThirdLine, "5", false, -1, true, "7+1=\r\n7+1=\r\n"},
        {"refused", refusing, "3", false, -1, true, previous},
        {"stopped", plain, "100000000", true, -1, true, ""},
        {"write failure", plain, "3", false, 0, true, previous},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetFolder folder;
        folder.Fill(previous);
        RandomSource random;
        Stop stop;
        bool raised = false;
        try {
            std::optional<testing::FileSizeLimit> limit;
            if (c.fileLimit >= 0) limit.emplace(static_cast<rlim_t>(c.fileLimit));
            WriteTextSheet(c.generator, {c.count, "", "", false}, random, folder.Sheet(), c.stop ? &stop : nullptr);
        } catch (const TarvekError&) {
            raised = true;
        } catch (const Cancelled&) {
            raised = true;
        }
        EXPECT_EQ(raised, c.raises);
        if (c.stop) {
            const std::size_t lines = SplitLines(folder.Bytes()).size();
            EXPECT_GT(lines, 0u);
            EXPECT_LT(lines, 100000000u);
        } else {
            EXPECT_EQ(folder.Bytes(), c.left);
        }
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Sheet().parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{kTextSheetName});
    }
}

class StopAfter : public Progress {
public:
    StopAfter(int calls, std::int64_t lineCount) : calls_(calls), lineCount_(lineCount) {}
    std::vector<std::int64_t> seen;
    bool Continue(std::int64_t linesWritten, std::int64_t lineCount) override {
        EXPECT_EQ(lineCount, lineCount_);
        seen.push_back(linesWritten);
        return static_cast<int>(seen.size()) < calls_;
    }

private:
    int calls_;
    std::int64_t lineCount_;
};

// Progress is told after the line that takes the sheet past each further
// 64 KiB, however long the lines are; stopping keeps the whole lines written.
TEST(TextSheetFrame, ProgressFollowsTheBytesAndStoppingKeepsWholeLines) {
    const struct {
        int code;
        SheetFields fields;
    } cases[] = {
        {202, {"999999999", "", "", false}},     // lines of 5 or 6 bytes
        {501, {"100000", "1000", "", false}},    // lines of 501 ... 1000 digits
        {502, {"100000", "1000", "1000", false}},
        {105, {"100000", "1000", "9", false}},   // up to 1000 terms
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SheetFolder folder;
        RandomSource random;
        random.SeedRand(3);
        StopAfter progress(3, std::stoll(c.fields.count));
        EXPECT_THROW(WriteTextSheet(*FindTextGenerator(c.code), c.fields, random, folder.Sheet(), &progress),
                     Cancelled);
        const std::vector<std::string> lines = SplitLines(folder.Bytes());
        ASSERT_EQ(progress.seen.size(), 3u);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(progress.seen.back()));
        // The bytes of the first n lines.
        std::vector<std::uint64_t> bytes{0};
        for (const std::string& line : lines) bytes.push_back(bytes.back() + line.size() + 2);
        for (std::size_t step = 0; step < progress.seen.size(); ++step) {
            const auto told = static_cast<std::size_t>(progress.seen[step]);
            const std::uint64_t mark = (step + 1) * kProgressStepBytes;
            EXPECT_GE(bytes[told], mark) << "call " << step;
            EXPECT_LT(bytes[told - 1], mark) << "call " << step;
        }
    }
}

// Notes what the sheet file held when the closing began and after it.
class WatchedClosing : public Progress {
public:
    explicit WatchedClosing(const SheetFolder& folder, int stopAt = 0) : folder_(folder), stopAt_(stopAt) {}
    bool Continue(std::int64_t, std::int64_t) override { return ++steps_ != stopAt_; }
    void Wait(const std::function<void()>& finish) override {
        ++closings;
        before = folder_.Bytes();
        finish();
        after = folder_.Bytes();
    }
    int closings = 0;
    std::string before;
    std::string after;

private:
    const SheetFolder& folder_;
    int steps_ = 0;
    int stopAt_;
};

// However a preparation ends, its files are closed once, through the
// progress: the previous sheet is in place until then, the new one after.
TEST(TextSheetFrame, TheFilesAreClosedThroughTheProgress) {
    const struct {
        const char* name;
        int code;
        SheetFields fields;
        int stopAt;
        bool closes;
    } cases[] = {
        {"finished", 202, {"30000", "", "", false}, 0, true},
        {"stopped", 202, {"999999999", "", "", false}, 2, true},
        {"no number", 201, {"5", "x", "", false}, 0, true},
        {"a bound of 0", 101, {"5", "-1", "", true}, 0, true},
        {"refused", 104, {"5", "0", "0", false}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetFolder folder;
        folder.Fill("eski\r\n");
        WatchedClosing closing(folder, c.stopAt);
        RandomSource random;
        random.SeedRand(5);
        try {
            WriteTextSheet(*FindTextGenerator(c.code), c.fields, random, folder.Sheet(), &closing);
        } catch (const TarvekError&) {
        } catch (const Cancelled&) {
        }
        if (!c.closes) {
            EXPECT_EQ(closing.closings, 0);
            EXPECT_EQ(folder.Bytes(), "eski\r\n") << "refused before the file is touched";
            continue;
        }
        EXPECT_EQ(closing.closings, 1);
        EXPECT_EQ(closing.before, "eski\r\n");
        EXPECT_EQ(closing.after, folder.Bytes());
        EXPECT_NE(closing.after, "eski\r\n");
    }
}

}  // namespace
}  // namespace tarvek
