// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// "Tarvek Cevap.txt" beside the sheet: its code line, one answer per line of
// the sheet however the preparation ends; and the sheet made again from its
// code.

#include "sidebyside/prepared_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "ground/error.h"
#include "ground/safe_file.h"
#include "page/page_skeletons.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/text_answers.h"
#include "sidebyside/text_kinds.h"
#include "tests/sidebyside/kind_sheet_fixture.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using testing::SplitLines;

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Fill(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A folder of the sheet and its answers.
class Prepared {
public:
    fs::path Sheet() const { return folder_.path() / kTextSheetName; }
    fs::path Answers() const { return folder_.path() / kAnswerSheetName; }
    std::string SheetBytes() const { return BytesOf(Sheet()); }
    std::string AnswerBytes() const { return BytesOf(Answers()); }

    SheetRecipe Prepare(int kind, const SheetFields& fields, RandomSource& random, Progress* progress = nullptr) {
        return PrepareTextSheet(kind, fields, random, folder_.path(), progress);
    }
    SheetRecipe Prepare(int kind, const SheetFields& fields, std::uint32_t seed) {
        RandomSource random;
        random.SeedRand(seed);
        return Prepare(kind, fields, random);
    }
    // The error a preparation ends with, "" for none.
    std::string ErrorOf(int kind, const SheetFields& fields, std::uint32_t seed) {
        try {
            Prepare(kind, fields, seed);
        } catch (const TarvekError& e) {
            return e.what();
        }
        return "";
    }

private:
    testing::TemporaryFolder folder_;
};

// The answer file answers the sheet beside it: its first line is the code,
// then each line of the sheet with its answer.
void ExpectAnswersOf(int kind, const std::string& sheet, const std::string& answers, const std::string& code) {
    const std::vector<std::string> lines = SplitLines(sheet);
    const std::vector<std::string> answered = SplitLines(answers);
    ASSERT_EQ(answered.size(), lines.size() + 1);
    EXPECT_EQ(answered[0], SheetCodeLine(code));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string answer;
        FindLineAnswer(kind)(lines[i], answer);
        ASSERT_EQ(answered[i + 1], answer) << "line " << i + 1;
    }
}

TEST(AnswerFile, BesideTheSheetWithTheCodeFirstInTheSheetsEncoding) {
    Prepared folder;
    RandomSource random;
    random.SeedRand(2026);
    const std::uint64_t start = random.State();
    const SheetRecipe recipe = folder.Prepare(603, {"40", "", "", false}, random);
    EXPECT_EQ(recipe, (SheetRecipe{SheetWindow::SideBySide, 603, start, {40, 0, 0, 0}}));
    const std::string answers = folder.AnswerBytes();
    ExpectAnswersOf(603, folder.SheetBytes(), answers, EncodeSheetCode(recipe));
    EXPECT_TRUE(answers.starts_with("Sayfa kodu: " + EncodeSheetCode(recipe) + "\r\n"));
    EXPECT_EQ(DecodeSheetCode(EncodeSheetCode(recipe)), recipe);
    // Windows-1254, as the sheet: "gün" and "yıl" in single bytes, and the
    // readings' letters too; no UTF-8.
    EXPECT_NE(answers.find(" g\xFCn"), std::string::npos);
    EXPECT_NE(answers.find(" y\xFDl"), std::string::npos);
    const SheetRecipe readings = folder.Prepare(501, {"30", "6", "", false}, 4);
    ExpectAnswersOf(501, folder.SheetBytes(), folder.AnswerBytes(), EncodeSheetCode(readings));
    EXPECT_NE(folder.AnswerBytes().find("y\xFCz"), std::string::npos);
    EXPECT_EQ(folder.AnswerBytes().find_first_of("\xC3\xC4\xC5"), std::string::npos);
}

TEST(AnswerFile, TheValuesReadAreTheRecipe) {
    Prepared folder;
    // A and B as typed, before 102 lowers B to A and 402 takes B mod A; the
    // option only for a kind that has it; the words as their values.
    EXPECT_EQ(folder.Prepare(102, {"3", "2", "7", true}, 1).values, (std::vector<std::int32_t>{3, 2, 7, 0}));
    EXPECT_EQ(folder.Prepare(402, {"3", "5", "8", true}, 1).values, (std::vector<std::int32_t>{3, 5, 8, 1}));
    EXPECT_EQ(folder.Prepare(601, {"2", "Litre", "Doğal Sayılı", false}, 1).values,
              (std::vector<std::int32_t>{2, 'l', 1, 0}));
    EXPECT_EQ(folder.Prepare(602, {"2", "metre", "", false}, 1).values, (std::vector<std::int32_t>{2, 0, 0, 0}));
    EXPECT_EQ(folder.Prepare(104, {"$10", "3", "2", false}, 1).values, (std::vector<std::int32_t>{16, 3, 2, 0}));
}

class StopAfter : public Progress {
public:
    explicit StopAfter(int calls) : calls_(calls) {}
    bool Continue(std::int64_t, std::int64_t) override { return ++seen_ < calls_; }

private:
    int calls_;
    int seen_ = 0;
};

// However a preparation ends, the answer file answers the sheet beside it:
// replaced with it, or left with it.
TEST(AnswerFile, MatchesItsSheetInEveryEnding) {
    const std::string oldSheet = "eski ödev\r\n";
    const std::string oldAnswers = "Sayfa kodu: ESKI\r\neski cevap\r\n";
    struct Ending {
        const char* name;
        int kind;
        SheetFields fields;
        const char* error;  // "" for none
        std::size_t lines;  // of the sheet
        SheetParams read;   // the values of the code; none: both files as they were
        bool answered = true;
    };
    const Ending endings[] = {
        {"finished", 202, {"5", "", "", false}, "", 5, {5, 0, 0, false}},
        {"no lines", 104, {"0", "3", "2", false}, "", 0, {0, 3, 2, false}},
        {"a zero bound after three lines", 106, {"50", "20", "20", false}, "Girilen değerlerle alıştırma hazırlanamıyor.", 3,
         {50, 20, 20, false}},
        {"refused before the files are touched", 101, {"5", "0", "", false},
         "Sayılarda sıfır olmayacaksa \"Sayıların en büyük değeri\" en az 1 olmalıdır.", 0, {}, false},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        Prepared folder;
        Fill(folder.Sheet(), oldSheet);
        Fill(folder.Answers(), oldAnswers);
        EXPECT_EQ(folder.ErrorOf(e.kind, e.fields, 4), e.error);
        if (!e.answered) {
            EXPECT_EQ(folder.SheetBytes(), oldSheet);
            EXPECT_EQ(folder.AnswerBytes(), oldAnswers);
            continue;
        }
        EXPECT_EQ(SplitLines(folder.SheetBytes()).size(), e.lines);
        RandomSource random;
        random.SeedRand(4);
        ExpectAnswersOf(e.kind, folder.SheetBytes(), folder.AnswerBytes(),
                        EncodeSheetCode(TextSheetRecipe(e.kind, random.State(), e.read)));
    }
}

// A sheet that an error leaves empty before its first line still has its
// answer file with its code: the values read before the error, 0 for those
// not read, and the count 0. Made from that code, the sheet is that empty
// sheet again with its code, unless the kind refuses a value not read.
TEST(AnswerFile, AnEmptiedSheetHasTheCodeOfItsValuesRead) {
    const struct {
        const char* name;
        int kind;
        SheetFields fields;
        const char* error;
        SheetParams read;
        const char* remade;  // the error of the sheet made from the code
        bool refused = false;  // and whether that sheet was refused
    } cases[] = {
        {"the count is no number", 104, {"x", "3", "2", false}, "'x' geçerli bir tam sayı değil.", {0, 3, 2, false},
         ""},
        {"the preparing step divides by 0", 402, {"20", "0", "5", true}, "Girilen değerlerle alıştırma hazırlanamıyor.",
         {0, 0, 5, true}, "Girilen değerlerle alıştırma hazırlanamıyor."},
        {"the first field is no number", 104, {"5", "x", "2", false}, "'x' geçerli bir tam sayı değil.",
         {0, 0, 0, false}, "\"1. sayının basamak sayısı\" en az 1 olmalıdır.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prepared folder;
        Fill(folder.Sheet(), "eski ödev\r\n");
        Fill(folder.Answers(), "eski cevap\r\n");
        EXPECT_EQ(folder.ErrorOf(c.kind, c.fields, 1), c.error);
        EXPECT_EQ(folder.SheetBytes(), "");
        RandomSource random;
        random.SeedRand(1);
        const SheetRecipe recipe = TextSheetRecipe(c.kind, random.State(), c.read);
        EXPECT_EQ(folder.AnswerBytes(), SheetCodeLine(EncodeSheetCode(recipe)) + "\r\n");

        Prepared again;
        Fill(again.Sheet(), "eski ödev\r\n");
        RandomSource copy;
        copy.SetState(recipe.state);
        std::string error;
        try {
            again.Prepare(c.kind, TextSheetFields(recipe), copy);
        } catch (const TarvekError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.remade);
        if (c.refused) {
            EXPECT_EQ(again.SheetBytes(), "eski ödev\r\n");
            continue;
        }
        EXPECT_EQ(again.SheetBytes(), "");
        EXPECT_EQ(again.AnswerBytes(), folder.AnswerBytes());
    }
}

TEST(AnswerFile, AStoppedSheetKeepsTheAnswersOfItsLines) {
    Prepared folder;
    RandomSource random;
    StopAfter progress(2);
    const std::uint64_t start = random.State();
    EXPECT_THROW(folder.Prepare(105, {"999999999", "9", "9", false}, random, &progress), Cancelled);
    // Stopped at the second step: after the line that passed twice 64 KiB.
    const std::string sheet = folder.SheetBytes();
    const std::vector<std::string> lines = SplitLines(sheet);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(sheet.size(), 2 * kProgressStepBytes);
    EXPECT_LT(sheet.size() - lines.back().size() - 2, 2 * kProgressStepBytes);
    ExpectAnswersOf(105, folder.SheetBytes(), folder.AnswerBytes(),
                    EncodeSheetCode(TextSheetRecipe(105, start, {999999999, 9, 9, false})));
}

// With B = 0 the first line of 502 stops after its comma: no exercise, so
// no answer.
TEST(AnswerFile, ALineAnErrorLeftUnfinishedHasNoAnswer) {
    Prepared folder;
    EXPECT_EQ(folder.ErrorOf(502, {"5", "3", "0", false}, 1), "Girilen değerlerle alıştırma hazırlanamıyor.");
    const std::string sheet = folder.SheetBytes();
    EXPECT_TRUE(sheet.ends_with(",")) << sheet;
    EXPECT_EQ(sheet.find('\n'), std::string::npos);
    const std::vector<std::string> answers = SplitLines(folder.AnswerBytes());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].starts_with("Sayfa kodu: "));
}

// Lines of thousands of bytes cross the chunks the sheet is written in.
TEST(AnswerFile, LongLinesAcrossTheSheetsChunks) {
    Prepared folder;
    const SheetRecipe recipe = folder.Prepare(105, {"400", "1000", "9", false}, 3);
    const std::string sheet = folder.SheetBytes();
    ASSERT_GT(sheet.size(), 3u << 16);
    ExpectAnswersOf(105, sheet, folder.AnswerBytes(), EncodeSheetCode(recipe));
}

// What the safe writer says of a name in the folder that is no regular file.
std::string Untouched(const fs::path& file, const std::string& what) {
    return "\"" + file.parent_path().string() + "\" klasöründeki \"" + file.filename().string() +
           "\" dosyası yazılamadı: Bu adda sıradan bir dosya değil, " + what + " var; ona dokunulmadı.";
}

// Either file that cannot be made leaves both files as they were.
TEST(AnswerFile, FilesThatCannotBeMadeAreReported) {
    {
        Prepared folder;
        fs::create_directory(folder.Sheet());
        Fill(folder.Answers(), "eski cevap\r\n");
        EXPECT_EQ(folder.ErrorOf(101, {"5", "5", "", false}, 1), Untouched(folder.Sheet(), "bir klasör"));
        EXPECT_EQ(folder.AnswerBytes(), "eski cevap\r\n");
    }
    {
        Prepared folder;
        Fill(folder.Sheet(), "eski\r\n");
        fs::create_directory(folder.Answers());
        EXPECT_EQ(folder.ErrorOf(101, {"5", "5", "", false}, 1), Untouched(folder.Answers(), "bir klasör"));
        EXPECT_EQ(folder.SheetBytes(), "eski\r\n");
    }
    {
        Prepared folder;
        Fill(folder.Sheet(), "eski\r\n");
        fs::create_symlink("/dev/full", folder.Answers());
        EXPECT_EQ(folder.ErrorOf(101, {"5", "5", "", false}, 1), Untouched(folder.Answers(), "bir sembolik bağlantı"));
        EXPECT_EQ(folder.SheetBytes(), "eski\r\n");
        EXPECT_TRUE(fs::is_symlink(folder.Answers()));
    }
}

// The fields of every kind, the words of the word kinds among them.
struct KindFields {
    int kind;
    SheetFields fields;
};

const KindFields kEveryKind[] = {
    {101, {"20", "9", "", true}},  {102, {"20", "5", "7", false}}, {103, {"20", "", "", false}},
    {104, {"20", "4", "3", false}}, {105, {"20", "5", "4", false}}, {106, {"20", "3", "2", false}},
    {201, {"20", "9", "", true}},  {202, {"20", "", "", false}},   {203, {"20", "5", "", false}},
    {204, {"20", "6", "", false}}, {205, {"20", "3", "3", false}}, {301, {"20", "9", "", false}},
    {302, {"20", "7", "", false}}, {303, {"20", "4", "2", false}}, {304, {"20", "5", "9", false}},
    {305, {"20", "4", "3", false}}, {306, {"20", "2", "2", false}}, {307, {"20", "3", "2", false}},
    {308, {"20", "4", "", false}}, {401, {"20", "9", "9", true}},  {402, {"20", "5", "3", true}},
    {403, {"20", "2", "2", false}}, {404, {"20", "3", "2", false}}, {501, {"20", "15", "", false}},
    {502, {"20", "6", "6", false}}, {601, {"20", "Litre", "Doğal Sayılı", false}},
    {601, {"20", "Gram", "Ondalık Sayı", false}}, {602, {"20", "Metre", "", false}},
    {602, {"20", "Gram", "", false}}, {603, {"20", "", "", false}},
};

// A sheet made from its code is the first one byte for byte, and so are its
// answers; the fields of the code are the ones typed.
TEST(SheetCode, MakesTheIdenticalSheetAgain) {
    for (const KindFields& k : kEveryKind) {
        SCOPED_TRACE(k.kind);
        Prepared first;
        RandomSource random;
        random.SeedRand(static_cast<std::uint32_t>(k.kind));
        for (int i = 0; i < 7; ++i) random.Rand15();
        const SheetRecipe recipe = first.Prepare(k.kind, k.fields, random);
        const std::string code = SplitLines(first.AnswerBytes())[0].substr(12);

        const SheetRecipe decoded = DecodeSheetCode(code);
        EXPECT_EQ(decoded, recipe);
        const SheetFields fields = TextSheetFields(decoded);
        EXPECT_EQ(fields.count, k.fields.count);
        EXPECT_EQ(fields.a, k.fields.a);
        EXPECT_EQ(fields.b, k.fields.b);
        EXPECT_EQ(fields.option, k.fields.option);

        Prepared again;
        RandomSource copy;
        copy.SetState(decoded.state);
        EXPECT_EQ(again.Prepare(k.kind, fields, copy), recipe);
        EXPECT_EQ(again.SheetBytes(), first.SheetBytes());
        EXPECT_EQ(again.AnswerBytes(), first.AnswerBytes());
        EXPECT_EQ(copy.State(), random.State());
    }
}

TEST(SheetCode, FieldsGiveBackWhatWasTyped) {
    // A count typed in hexadecimal to fit the field's nine characters comes
    // back so; the words as the lists hold them, also for a word typed
    // otherwise that reads as one of them.
    const struct {
        SheetRecipe recipe;
        SheetFields fields;
    } cases[] = {
        {{SheetWindow::SideBySide, 202, 7, {2147483647, 0, 0, 0}}, {"$7fffffff", "", "", false}},
        {{SheetWindow::SideBySide, 202, 7, {-200000000, 0, 0, 0}}, {"-$bebc200", "", "", false}},
        {{SheetWindow::SideBySide, 101, 7, {-5, -2147483648, 0, 1}}, {"-5", "-2147483648", "", true}},
        {{SheetWindow::SideBySide, 601, 7, {3, 'g', 0, 0}}, {"3", "Gram", "Ondalık Sayı", false}},
        {{SheetWindow::SideBySide, 602, 7, {3, 1, 0, 0}}, {"3", "Metre", "", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.count + " " + c.fields.a);
        const SheetFields fields = TextSheetFields(c.recipe);
        EXPECT_EQ(fields.count, c.fields.count);
        EXPECT_EQ(fields.a, c.fields.a);
        EXPECT_EQ(fields.b, c.fields.b);
        EXPECT_EQ(fields.option, c.fields.option);
    }
}

TEST(SheetCode, RecipesNoSideBySideSheetHasAreRefused) {
    const std::string unknown = "Bu sayfa kodundaki ödev bu sürümde hazırlanamıyor.";
    const struct {
        SheetRecipe recipe;
        std::string message;
    } cases[] = {
        {{SheetWindow::Fraction, 101, 7, {5, 9, 0, 0}},
         "Bu kod, \"Kesirler\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Yan Yana!\" "
         "sayfalarının kodları kullanılabilir."},
        {{SheetWindow::FullColumn, 1, 7, {}},
         "Bu kod, \"Tam Sayfa\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Yan Yana!\" "
         "sayfalarının kodları kullanılabilir."},
        {{SheetWindow::HalfColumn, 1, 7, {}},
         "Bu kod, \"Yarım Sayfa\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Yan Yana!\" "
         "sayfalarının kodları kullanılabilir."},
        {{SheetWindow::Number, 1, 7, {}},
         "Bu kod, \"Sayı Alıştırmaları\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Yan "
         "Yana!\" sayfalarının kodları kullanılabilir."},
        {{SheetWindow::SideBySide, 107, 7, {5, 9, 0, 0}}, unknown},   // no such kind
        {{SheetWindow::SideBySide, 101, 7, {5, 9, 0}}, unknown},      // a value missing
        {{SheetWindow::SideBySide, 101, 7, {5, 9, 0, 0, 1}}, unknown},
        {{SheetWindow::SideBySide, 101, 7, {5, 9, 0, 2}}, unknown},   // the option is 0 or 1
        {{SheetWindow::SideBySide, 102, 7, {5, 9, 9, 1}}, unknown},   // 102 has no option
        {{SheetWindow::SideBySide, 103, 7, {5, 9, 0, 0}}, unknown},   // 103 reads no A
        {{SheetWindow::SideBySide, 601, 7, {5, 'x', 1, 0}}, unknown},  // no such word
        {{SheetWindow::SideBySide, 602, 7, {5, 1, 1, 0}}, unknown},   // 602 has one list
        {{SheetWindow::SideBySide, 202, 7, {-2147483647 - 1, 0, 0, 0}}, unknown},  // longer than the field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            TextSheetFields(c.recipe);
            ADD_FAILURE() << "not refused";
        } catch (const TarvekError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}


// The size of a sheet and of its answers is reckoned from their first lines:
// exact when they are all drawn, close for a sheet of far more lines,
// whatever the length of its lines; drawn from a copy of the random source.
TEST(SheetSize, IsReckonedFromTheFirstLines) {
    const struct {
        int kind;
        SheetFields fields;
        double within;  // of the true size, as a share
    } cases[] = {
        {202, {"5000", "", "", false}, 0},          // every line drawn
        {202, {"300000", "", "", false}, 0.01},     // short lines
        {105, {"20000", "1000", "9", false}, 0.05}, // lines of some kilobytes
        {501, {"150000", "15", "", false}, 0.02},   // readings in words
        {603, {"150000", "", "", false}, 0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        RandomSource random;
        random.SeedRand(9);
        const std::uint64_t state = random.State();
        const std::optional<SheetSizeEstimate> estimate = EstimateTextSheet(c.kind, c.fields, random);
        ASSERT_TRUE(estimate.has_value());
        EXPECT_EQ(random.State(), state);
        Prepared folder;
        folder.Prepare(c.kind, c.fields, random);
        const double sheet = static_cast<double>(folder.SheetBytes().size());
        const double answers = static_cast<double>(folder.AnswerBytes().size());
        EXPECT_EQ(estimate->lines, std::stoll(c.fields.count));
        EXPECT_NEAR(static_cast<double>(estimate->sheetBytes), sheet, sheet * c.within);
        EXPECT_NEAR(static_cast<double>(estimate->answerBytes), answers, answers * c.within);
    }
}

// Fields that give no sheet of lines have no size to tell.
TEST(SheetSize, NoneWithoutLines) {
    RandomSource random;
    for (const auto& [kind, fields] : std::vector<std::pair<int, SheetFields>>{
             {104, {"x", "3", "2", false}},              // no number
             {101, {"200000", "0", "", false}},          // refused
             {402, {"200000", "0", "5", false}},         // divides by 0
             {202, {"0", "", "", false}},                // no line
             {106, {"200000", "20", "20", false}}}) {    // a zero bound at the first line
        SCOPED_TRACE(kind);
        EXPECT_FALSE(EstimateTextSheet(kind, fields, random).has_value());
    }
}

TEST(SheetSize, TextsOfSizesAndCounts) {
    const std::pair<std::uint64_t, const char*> sizes[] = {
        {600'000, "0,6 MB"},          {4'240'000, "4,2 MB"},        {9'960'000, "10 MB"},
        {350'400'000, "350 MB"},      {999'400'000, "999 MB"},      {999'600'000, "1,0 GB"},
        {2'460'000'000, "2,5 GB"},    {16'185'966'000, "16 GB"},    {123'456'000'000, "123 GB"},
    };
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(RoughSizeText(bytes), text) << bytes;
    EXPECT_EQ(GroupedCount(999'999'999), "999.999.999");
    EXPECT_EQ(GroupedCount(100'001), "100.001");
    EXPECT_EQ(GroupedCount(999), "999");
    EXPECT_EQ(GroupedCount(1000), "1.000");
}

// Only a sheet of more than 100 000 lines is asked about; the answer decides.
TEST(SheetSize, ALargeSheetIsAskedAbout) {
    const testing::TemporaryFolder folder;
    RandomSource random;
    for (const bool yes : {true, false}) {
        testing::ScriptedSeam seam;
        seam.yesNoAnswers = {yes};
        EXPECT_EQ(AskBeforeLargeSheet(seam, 202, {"$5F5E0FF", "", "", false}, random, folder.path()), yes);
        ASSERT_EQ(seam.askedYesNo.size(), 1u);
        EXPECT_EQ(seam.askedYesNo[0].caption, "Tarvek");
        const std::string& question = seam.askedYesNo[0].prompt;
        EXPECT_TRUE(question.starts_with("Bu ödev yaklaşık 1,6 GB yer tutacak: 99.999.999 satır; \"Tarvek.txt\" "
                                         "yaklaşık 700 MB, \"Tarvek Cevap.txt\" yaklaşık "))
            << question;
    }
    for (const char* count : {"100000", "-5", "x", "0"}) {
        testing::ScriptedSeam seam;
        EXPECT_TRUE(AskBeforeLargeSheet(seam, 202, {count, "", "", false}, random, folder.path())) << count;
        EXPECT_TRUE(seam.askedYesNo.empty()) << count;
    }
    // A sheet refused anyway is left to its refusal.
    testing::ScriptedSeam seam;
    EXPECT_TRUE(AskBeforeLargeSheet(seam, 101, {"200000", "0", "", false}, random, folder.path()));
    EXPECT_TRUE(seam.askedYesNo.empty());
    EXPECT_EQ(sidebyside_texts::RunawaySheetQuestion("16 GB", "999.999.999", "6,9 GB", "9,4 GB", "3,2 GB"),
              "Bu ödev yaklaşık 16 GB yer tutacak: 999.999.999 satır; \"Tarvek.txt\" yaklaşık 6,9 GB, \"Tarvek "
              "Cevap.txt\" yaklaşık 9,4 GB. Diskte yalnızca 3,2 GB boş yer var. Yine de hazırlansın mı?");
}

// After "İptal": the unfinished pair is removed when the teacher says so,
// never anything that is not a regular file.
TEST(UnfinishedFiles, AreRemovedWhenTheTeacherSaysSo) {
    for (const bool yes : {true, false}) {
        Prepared folder;
        Fill(folder.Sheet(), std::string(1'500'000, 'x'));
        Fill(folder.Answers(), std::string(1'000'000, 'y'));
        testing::ScriptedSeam seam;
        seam.yesNoAnswers = {yes};
        EXPECT_EQ(OfferToRemoveUnfinished(seam, folder.Sheet().parent_path()), yes);
        ASSERT_EQ(seam.askedYesNo.size(), 1u);
        EXPECT_EQ(seam.askedYesNo[0].prompt,
                  "Ödev hazırlama durduruldu. Yarım kalan \"Tarvek.txt\" ve \"Tarvek Cevap.txt\" dosyaları 2,5 MB "
                  "yer tutuyor. Silinsinler mi?");
        EXPECT_EQ(fs::exists(folder.Sheet()), !yes);
        EXPECT_EQ(fs::exists(folder.Answers()), !yes);
    }
    Prepared folder;
    Fill(folder.Sheet().parent_path() / "belge.txt", "belge");
    fs::create_symlink("belge.txt", folder.Sheet());
    Fill(folder.Answers(), "yarım");
    testing::ScriptedSeam seam;
    seam.yesNoAnswers = {true};
    EXPECT_TRUE(OfferToRemoveUnfinished(seam, folder.Sheet().parent_path()));
    EXPECT_TRUE(fs::is_symlink(folder.Sheet()));
    EXPECT_FALSE(fs::exists(folder.Answers()));
    // Nothing there, nothing asked.
    testing::ScriptedSeam none;
    EXPECT_FALSE(OfferToRemoveUnfinished(none, folder.Sheet().parent_path()));
    EXPECT_TRUE(none.askedYesNo.empty());
}

// A preparation in a folder that another holds is told to wait, and
// touches nothing there.
TEST(AnswerFile, AFolderAnotherPreparationHoldsIsLeftAlone) {
    Prepared folder;
    Fill(folder.Sheet(), "eski\r\n");
    const FolderLock other(folder.Sheet().parent_path());
    ASSERT_FALSE(other.Busy());
    EXPECT_EQ(folder.ErrorOf(202, {"5", "", "", false}, 1),
              "\"" + folder.Sheet().parent_path().string() +
                  "\" klasöründe şu anda başka bir ödev hazırlanıyor. O bittikten sonra yeniden deneyiniz.");
    EXPECT_EQ(folder.SheetBytes(), "eski\r\n");
    EXPECT_FALSE(fs::exists(folder.Answers()));
}

}  // namespace
}  // namespace tarvek
