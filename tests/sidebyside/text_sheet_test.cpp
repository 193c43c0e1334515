// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every side-by-side kind shares: the file, the conversion of the
// fields, errors, write failures and stopping a long preparation.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/error.h"
#include "sidebyside/text_kinds.h"
#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::SplitLines;
using testing::SheetFolder;

std::string ErrorOf(int code, const SheetFields& fields, const std::filesystem::path& path) {
    RandomSource random;
    random.SeedRand(1);
    try {
        WriteTextSheet(*FindTextGenerator(code), fields, random, path);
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
        {104, {"z9", "a1", "b2", false}, "'a1' is not a valid integer value"},
        {104, {"z9", "3", "b2", false}, "'b2' is not a valid integer value"},
        {104, {"z9", "3", "2", false}, "'z9' is not a valid integer value"},
        {104, {"", "3", "2", false}, "'' is not a valid integer value"},
        // A refusable A does not hide a count that is no number.
        {101, {"beş", "0", "", false}, "'beş' is not a valid integer value"},
        {201, {"5", " ", "", false}, "' ' is not a valid integer value"},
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
    for (const bool closed : {true, false}) {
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
            if (closed) sheet.Close();
        }
        const std::string bytes = folder.Bytes();
        ASSERT_EQ(bytes.size(), expected.size()) << closed;
        EXPECT_TRUE(bytes == expected) << closed;
    }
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

TEST(TextSheetFrame, DivisionByZeroKeepsTheLinesWrittenBefore) {
    // Digit counts up to 20 reach TenPower(19) = 0 at the fourth line of seed 4.
    SheetFolder folder;
    RandomSource random;
    random.SeedRand(4);
    EXPECT_THROW(
        {
            try {
                WriteTextSheet(*FindTextGenerator(106), {"50", "20", "20", false}, random, folder.Sheet());
            } catch (const TarvekError& e) {
                EXPECT_STREQ(e.what(), "Division by zero");
                throw;
            }
        },
        TarvekError);
    EXPECT_EQ(folder.Bytes(), "242,406830+763,93=\r\n38,255458+52,0=\r\n20088569,404+3465,3178=\r\n");

    // The lowest item of the list for 201 without zeros: at the first line.
    EXPECT_EQ(ErrorOf(201, {"10", "2", "", false}, folder.Sheet()), "Division by zero");
    EXPECT_EQ(folder.Bytes(), "");
}

TEST(TextSheetFrame, AFolderThatCannotHoldTheFileIsReported) {
    SheetFolder folder;
    std::filesystem::create_directory(folder.Sheet());  // a folder named Tarvek.txt
    EXPECT_EQ(ErrorOf(101, {"5", "5", "", false}, folder.Sheet()),
              "\"Tarvek.txt\" dosyası açılamadı: Bu adda bir klasör var.");
    // Root may write anywhere, but not below a plain file.
    const auto below = folder.Sheet().parent_path() / "plain" / kTextSheetName;
    std::ofstream(folder.Sheet().parent_path() / "plain") << "x";
    EXPECT_EQ(ErrorOf(101, {"5", "5", "", false}, below),
              "\"Tarvek.txt\" dosyası açılamadı: Yolun bir parçası klasör değil.");
}

// In a child process: the file may grow to 100000 bytes only.
[[noreturn]] void WriteBeyondTheSizeLimit(const std::filesystem::path& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 100000;
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = ErrorOf(101, {"999999", "9", "", false}, path);
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(error == "\"Tarvek.txt\" dosyası yazılamadı: Dosya izin verilen boyutu aştı." ? 0 : 1);
}

TEST(TextSheetFrame, AFileSizeLimitIsReported) {
    SheetFolder folder;
    EXPECT_EXIT(WriteBeyondTheSizeLimit(folder.Sheet()), ::testing::ExitedWithCode(0), "");
    EXPECT_LE(std::filesystem::file_size(folder.Sheet()), 100000u);
}

class StopAfter : public SheetProgress {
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
                     PreparationCancelled);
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

}  // namespace
}  // namespace tarvek
