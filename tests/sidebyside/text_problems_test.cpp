// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of a side-by-side sheet one at a time, read from its files:
// each line in rows of its page's width, its answer line as the key writes
// it, and the answer by value.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_subject.h"
#include "tests/sidebyside/even_widths.h"
#include "tests/support/case_names.h"
#include "tests/support/problem_checks.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

using testing::EvenWidths;

// Every byte 2 mm wide.
ByteAdvances EvenAdvances() { return MeasureBytes(EvenWidths()); }

// Splits the file at LF and drops one CR before it, so both line ends give the same text and a
// last line without an end still counts. The bytes are not decoded here; callers pass them through
// ShownText. A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> LinesOf(const fs::path& path, bool skipFirst) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // A binary stream keeps the CR: "7+5=" ended by CR LF arrives with it still attached. The
        // empty check comes first because back() needs at least one character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // Dropping the answer file's code line makes answers[i] belong to lines[i].
    if (skipFirst && !lines.empty()) lines.erase(lines.begin());
    return lines;
}

// The texts of a problem's rows joined: the line they hold.
std::string Joined(const std::vector<PageElement>& rows) {
    std::string text;
    for (const PageElement& row : rows) text += testing::ElementText(row);
    return text;
}

// One kind of sheet: its code and fields go to PrepareTextSheet, and form is the answer form
// expected of every problem on that sheet.
struct Case {
    const char* name;
    int code;
    SheetFields fields;
    AnswerForm form;
};

class TextProblems : public ::testing::TestWithParam<Case> {};

// The sheet is made as files, then read twice: by TextMadeSheet as problems and by LinesOf as
// plain lines. The two readings must agree line by line.
TEST_P(TextProblems, EachLineWithTheAnswerItsKeyWrites) {
    const Case& c = GetParam();
    testing::TemporaryFolder folder;
    RandomSource random;
    // A fixed seed keeps the drawn exercises the same from run to run, so a failure can be
    // repeated.
    random.SeedRand(2008);
    const SheetRecipe recipe = PrepareTextSheet(c.code, c.fields, random, folder.path());
    const SheetFiles files{folder.path() / kTextSheetName, folder.path() / kAnswerSheetName};
    const ByteAdvances advances = EvenAdvances();
    const EvenWidths measure;
    const TextMadeSheet sheet(recipe, files, measure, advances);
    const auto problems = sheet.Problems();
    const std::vector<std::string> lines = LinesOf(files.sheet, false);
    const std::vector<std::string> answers = LinesOf(files.answers, true);
    // An assertion that ends the test, because the loop below takes its indexes for At from the
    // count of lines.
    ASSERT_EQ(problems->Count(), static_cast<std::int64_t>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const Problem problem = problems->At(static_cast<std::int64_t>(i));
        // The file holds Windows-1254 bytes while the problem holds UTF-8, so the raw line is
        // converted before it is compared.
        EXPECT_EQ(problem.text, ShownText(lines[i]));
        EXPECT_EQ(Joined(problem.elements), problem.text);
        // Must stop the test when it fails, since keySteps[0] is read next.
        ASSERT_EQ(problem.keySteps.size(), 1u);
        // The key's line takes the sheet's line's place.
        EXPECT_EQ(Joined(problem.keySteps[0]), ShownText(answers[i]));
        EXPECT_EQ(problem.keySteps[0].front().name, problem.elements.front().name);
        EXPECT_EQ(problem.right.form, c.form);
        testing::ExpectInsideItsBox(problem);
    }
}

// Kind 402 expects a quotient with a remainder, while 403, also a division, expects a single
// number.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TextProblems,
    ::testing::Values(Case{"sums", 105, {"20", "5", "4", true}, AnswerForm::Number},
                      Case{"decimal sums", 106, {"20", "3", "2", true}, AnswerForm::Number},
                      Case{"differences", 204, {"20", "4", "", true}, AnswerForm::Number},
                      Case{"products", 305, {"20", "4", "2", true}, AnswerForm::Number},
                      Case{"divisions", 402, {"20", "5", "2", true}, AnswerForm::Division},
                      Case{"decimal divisions", 403, {"20", "2", "2", true}, AnswerForm::Number},
                      Case{"natural readings", 501, {"20", "9", "", false}, AnswerForm::Words},
                      Case{"decimal readings", 502, {"20", "3", "3", false}, AnswerForm::Words},
                      Case{"conversions", 601, {"20", "Metre", "Ondalık Sayı", false}, AnswerForm::Number},
                      Case{"simple conversions", 602, {"20", "Gram", "", false}, AnswerForm::Number},
                      Case{"times", 603, {"20", "", "", false}, AnswerForm::Number}),
    testing::NamedCase());

// A sheet and its answers written by hand, answered by the kind's rows.
struct Written {
    // Must stay above files, whose initializer uses its path: members are initialized in the order
    // they are declared.
    testing::TemporaryFolder folder;
    SheetFiles files{folder.path() / "sheet.txt", folder.path() / "answers.txt"};
    // The code line goes in first, so the given answers start on the second line, as in a made
    // key. Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before At reads them.
    Written(const std::string& sheet, const std::string& answers) {
        std::ofstream(files.sheet, std::ios::binary) << sheet;
        std::ofstream(files.answers, std::ios::binary) << "Sayfa kodu: X\r\n" << answers;
    }
    // Builds a new sheet over the files on each call; kind decides how the answer line is read.
    // The problem is returned by value and so outlasts that temporary sheet.
    Problem At(int kind, std::int64_t index) const {
        static const ByteAdvances advances = EvenAdvances();
        static const EvenWidths measure;
        return TextMadeSheet({SheetWindow::SideBySide, kind, 0, {1}}, files, measure, advances).Problems()->At(index);
    }
};

TEST(TextProblems, TheRightAnswerByValue) {
    const struct {
        int kind;
        // Bytes as the files hold them, in Windows-1254. A literal is split after \xF7 because a
        // digit following it would be taken into the escape.
        std::string line, answer;
        // Expected in UTF-8. 845÷7 gives 120 and 5, as 7 × 120 = 840 leaves 5; 56÷7 gives a
        // remainder of "0" though its key line writes none. A conversion keeps its unit apart from
        // its number: "2500" and "hm".
        RightAnswer right;
    } cases[] = {
        {101, "7+5=", "7+5=12", {AnswerForm::Number, {"12"}, {}, ""}},
        {106, "3,5+0,25=", "3,5+0,25=3,75", {AnswerForm::Number, {"3,75"}, {}, ""}},
        {201, "3-5=", "3-5=-2", {AnswerForm::Number, {"-2"}, {}, ""}},
        {402, "845\xF7" "7=", "845\xF7" "7=120 (kalan 5)", {AnswerForm::Division, {"120", "5"}, {}, ""}},
        {402, "56\xF7" "7=", "56\xF7" "7=8", {AnswerForm::Division, {"8", "0"}, {}, ""}},
        {403, "7,3\xF7" "0,9=", "7,3\xF7" "0,9=8,111111...", {AnswerForm::Number, {"8,111111..."}, {}, ""}},
        {501, "708", "708=yedi y\xFCz sekiz", {AnswerForm::Words, {"yedi yüz sekiz", "708"}, {}, ""}},
        {502, "41,03", "41,03=k\xFDrk bir tam y\xFCzde \xFC\xE7", {AnswerForm::Words, {"kırk bir tam yüzde üç"}, {}, ""}},
        {601, "250 km=.....hm", "250 km=2500 hm", {AnswerForm::Number, {"2500"}, {}, "hm"}},
        {603, "5 sa=.....dk", "5 sa=300 dk", {AnswerForm::Number, {"300"}, {}, "dk"}},
        // What the key could not answer is nothing to check.
        {101, "7+=", "7+= (bu sat\xFDr\xFDn cevab\xFD bulunamad\xFD)", {}},
        {402, "5\xF7" "0=", "5\xF7" "0=tan\xFDms\xFDz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Written written(c.line + "\r\n", c.answer + "\r\n");
        EXPECT_EQ(written.At(c.kind, 0).right, c.right);
    }
}

// Lines are found by their line ends, LF or CR LF, the last one with none;
// far into the file as near its start.
TEST(TextProblems, LinesAreReadOneAtATime) {
    std::string sheet, answers;
    for (int i = 0; i < 2500; ++i) {
        // Even lines end in CR LF and odd ones in LF, so the two ends alternate through the whole
        // file.
        sheet += std::to_string(i) + "+1=" + (i % 2 == 0 ? "\r\n" : "\n");
        answers += std::to_string(i) + "+1=" + std::to_string(i + 1) + "\r\n";
    }
    sheet += "9+9=";
    const Written written(sheet, answers);
    const ByteAdvances advances = EvenAdvances();
    const EvenWidths measure;
    // The sheet is a temporary gone after this statement, so the problems must work without it;
    // the files, advances and measure live on to the end of the test.
    const auto problems = TextMadeSheet({SheetWindow::SideBySide, 101, 0, {1}}, written.files, measure, advances).Problems();
    ASSERT_EQ(problems->Count(), 2501);
    // The first two lines, the neighbours of 1024 and 2048, and the last line that has an answer.
    for (const std::int64_t i : {0, 1, 1023, 1024, 1025, 2047, 2048, 2499}) {
        const Problem problem = problems->At(i);
        EXPECT_EQ(problem.text, std::to_string(i) + "+1=");
        EXPECT_EQ(problem.answer, std::to_string(i + 1));
    }
    const Problem last = problems->At(2500);
    EXPECT_EQ(last.text, "9+9=");
    EXPECT_TRUE(last.keySteps.empty()) << "the answers end a line earlier";
}

// A line longer than its page is wide goes on in the rows below, broken
// after its signs, every row within the page's width.
TEST(TextProblems, ALongLineTakesRows) {
    std::string line;
    // The terms run 7, 14, ... 994, 1, 8 and so on, ending in 0. Each number from 0 to 999 comes
    // once, which makes 2890 digits and 1000 signs.
    for (int term = 1; term <= 1000; ++term) line += std::to_string(term * 7 % 1000) + (term < 1000 ? "+" : "=");
    // 12345 is not the sum, which is 499500: the key must show what its file says.
    const Written written(line + "\r\n", line + "12345\r\n");
    const Problem problem = written.At(105, 0);
    EXPECT_EQ(Joined(problem.elements), line);
    // Without enough rows the loop below would pass with hardly a break checked.
    ASSERT_GT(problem.elements.size(), 10u);
    const double width = MakePageSkeleton(PageKind::TextSheet).BandWidth();
    for (std::size_t r = 0; r < problem.elements.size(); ++r) {
        const PageElement& row = problem.elements[r];
        EXPECT_EQ(row.name, "Row" + std::to_string(r + 1));
        EXPECT_LE(row.box.width, width);
        // The last row is left out, as it has no row below to compare with.
        if (r + 1 < problem.elements.size()) {
            const char end = testing::ElementText(row).back();
            EXPECT_TRUE(end == '+' || end == '=') << testing::ElementText(row);
            EXPECT_LT(row.box.top, problem.elements[r + 1].box.top);
        }
    }
    // Joining the rows compares the text alone, wherever the key's line breaks.
    EXPECT_EQ(Joined(problem.keySteps[0]), line + "12345");
}

}  // namespace
}  // namespace tarvek
