// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's practice: two tries a problem, the count and the problems
// missed at the end, and the results file, written whole or not at all.

#include "sheet/practice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ground/error.h"
#include "sheet/board_texts.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
namespace texts = board_texts;

// Problem i asks "i+1=" and is answered i + 1; the third has no answer to
// check.
class Sums final : public ProblemList {
public:
    explicit Sums(std::int64_t count) : count_(count) {}
    std::int64_t Count() const override { return count_; }
    Problem At(std::int64_t index) const override {
        // Counts every call, so that a test can tell how much of the sheet was read.
        ++reads;
        Problem problem;
        problem.text = std::to_string(index) + "+1=";
        // At index 2 the right answer stays as default-constructed, which makes the problem one
        // that cannot be checked.
        if (index != 2) problem.right = {AnswerForm::Number, {std::to_string(index + 1)}, {}, ""};
        return problem;
    }
    // Mutable because At is const.
    mutable int reads = 0;

private:
    std::int64_t count_;
};

// The inner braces make the list of fields, here with one field.
PupilAnswer Given(const std::string& text) { return {{text}}; }

// One practice runs through the whole test and its state builds up, so the order of the calls
// matters.
TEST(Practice, TwoTriesThenTheRightAnswerIsShown) {
    const auto sums = std::make_shared<Sums>(5);
    Practice practice(sums, SheetWindow::SideBySide);
    EXPECT_FALSE(practice.AnyAnswered());

    const Problem first = sums->At(0);
    EXPECT_EQ(practice.Answer(0, first, Given("")).verdict, Verdict::Refused);
    EXPECT_FALSE(practice.AnyAnswered()) << "a refused answer is no try";
    EXPECT_EQ(practice.Answer(0, first, Given("1")).text, texts::kRight);
    EXPECT_EQ(practice.StateOf(0), Practice::State::Right);
    // A problem settled stays as it is.
    EXPECT_EQ(practice.Answer(0, first, Given("5")).verdict, Verdict::Right);

    const Problem second = sums->At(1);
    EXPECT_EQ(practice.Answer(1, second, Given("3")).text, texts::kWrongTryAgain);
    EXPECT_EQ(practice.StateOf(1), Practice::State::Open);
    EXPECT_EQ(practice.Answer(1, second, Given("abc")).verdict, Verdict::Refused);
    // "abc" was refused between the two tries, so the count stays at 1 and the next wrong answer
    // is the second, the one that settles the problem as missed.
    EXPECT_EQ(practice.WrongTries(1), 1);
    EXPECT_EQ(practice.Answer(1, second, Given("4")).text, std::string(texts::kWrongShown) + "2");
    EXPECT_EQ(practice.StateOf(1), Practice::State::Missed);
    EXPECT_EQ(practice.LastAnswer(1).fields, (std::vector<std::string>{"4"}));

    const Problem third = sums->At(2);
    // Showing a problem without an answer settles it as unchecked, with no try needed.
    practice.Seen(2, third);
    EXPECT_EQ(practice.StateOf(2), Practice::State::Unchecked);

    const Problem fourth = sums->At(3);
    EXPECT_EQ(practice.Answer(3, fourth, Given("9")).verdict, Verdict::Wrong);
    EXPECT_EQ(practice.Answer(3, fourth, Given("4")).verdict, Verdict::Right);
    // Indexes 0 and 3; an answer found at the second try counts in full.
    EXPECT_EQ(practice.RightCount(), 2);
    // Five problems less the unchecked one at index 2.
    EXPECT_EQ(practice.CountedProblems(), 4);
    // Index 4 is still untouched. Once it is answered, right, missed and unchecked problems
    // together make the practice settled.
    EXPECT_FALSE(practice.AllSettled());
    EXPECT_EQ(practice.Answer(4, sums->At(4), Given("5")).verdict, Verdict::Right);
    EXPECT_TRUE(practice.AllSettled());
}

TEST(Practice, TheSummaryListsWhatWasNotRight) {
    const auto sums = std::make_shared<Sums>(1000);
    Practice practice(sums, SheetWindow::SideBySide);
    practice.Answer(0, sums->At(0), Given("1"));
    practice.Answer(1, sums->At(1), Given("7"));
    practice.Answer(1, sums->At(1), Given("8"));
    practice.Answer(3, sums->At(3), Given("6"));
    // The calls to At above were counted too; start afresh so that only the reads of Summarise
    // remain.
    sums->reads = 0;
    // The argument limits how many missed problems are listed, not how many are counted.
    const Practice::Summary summary = practice.Summarise(3);
    EXPECT_EQ(summary.right, 1);
    // The third problem has no answer and does not count.
    EXPECT_EQ(summary.counted, 999);
    // Stops the test here if the list is shorter, since the lines below index into it.
    ASSERT_EQ(summary.missed.size(), 3u);
    // Numbers start at 1, so index 1 is problem 2.
    EXPECT_EQ(summary.missed[0].number, 2);
    EXPECT_EQ(summary.missed[0].text, "1+1=");
    EXPECT_EQ(summary.missed[0].given, "8");
    EXPECT_EQ(summary.missed[0].right, "2");
    // Tried once and left: the last answer given.
    EXPECT_EQ(summary.missed[1].number, 4);
    EXPECT_EQ(summary.missed[1].given, "6");
    // Index 2 is passed over for want of an answer, so the next one listed is index 4, never tried
    // and therefore blank.
    EXPECT_EQ(summary.missed[2].number, 5);
    EXPECT_EQ(summary.missed[2].given, texts::kBlank);
    // 999 counted, less 1 right and 3 listed, leaves 995.
    EXPECT_EQ(summary.moreMissed, 999 - 1 - 3);
    // Only the problems the list shows are read, not the whole sheet.
    EXPECT_LE(sums->reads, 3);
}

TEST(Practice, Durations) {
    EXPECT_EQ(DurationText(0), "0 sn");
    EXPECT_EQ(DurationText(59), "59 sn");
    // 252 = 4 * 60 + 12. Below 60 seconds the minutes are left out.
    EXPECT_EQ(DurationText(252), "4 dk 12 sn");
}

// Read in binary so that the byte order mark and the \r\n line ends are compared as they stand on
// the disk.
std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The values stand in the order of the header's columns, the last being seconds.
const ResultRow kAyse{"22/12/2026", "4-B", "Ayşe Yılmaz", "125", "7KQ2-M0XD", 27, 3, 252};
// Starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of
// the Turkish letters.
const std::string kHeader = "\xEF\xBB\xBF" "Tarih;Sınıf;Öğrenci;Nu.;Sayfa kodu;Doğru;Yanlış;Süre (sn)\r\n";

TEST(Results, ALineOfTheFile) {
    EXPECT_EQ(ResultLine(kAyse), "22/12/2026;4-B;Ayşe Yılmaz;125;7KQ2-M0XD;27;3;252");
    ResultRow odd = kAyse;
    odd.pupil = "Can; \"Er\"";
    odd.className = "=HYPERLINK(\"x\")";
    odd.number = "-5";
    // A field with a semicolon or quotes is quoted and its quotes are doubled. One that starts
    // with "=" or "-" gets an apostrophe in front, so that a spreadsheet takes it as text and not
    // as a formula. The class name needs both.
    EXPECT_EQ(ResultLine(odd), "22/12/2026;\"'=HYPERLINK(\"\"x\"\")\";\"Can; \"\"Er\"\"\";'-5;7KQ2-M0XD;27;3;252");
    EXPECT_EQ(ResultsFileName(kAyse), "Tarvek Sonuçlar - 4-B - Ayşe Yılmaz.csv");
    ResultRow nameless = kAyse;
    nameless.className = "";
    nameless.pupil = "İlker/Şen";
    // The slash cannot stand in a file name and becomes a blank; an empty class goes together with
    // its dash.
    EXPECT_EQ(ResultsFileName(nameless), "Tarvek Sonuçlar - İlker Şen.csv");
}

TEST(Results, EachSheetAddsALineToThePupilsFile) {
    testing::TemporaryFolder folder;
    const fs::path path = SaveResult(folder.path(), kAyse);
    EXPECT_EQ(path, folder.path() / "Tarvek Sonuçlar - 4-B - Ayşe Yılmaz.csv");
    EXPECT_EQ(BytesOf(path), kHeader + ResultLine(kAyse) + "\r\n");
    ResultRow again = kAyse;
    again.right = 30;
    again.wrong = 0;
    SaveResult(folder.path(), again);
    // The second save keeps the first line and does not write the header again.
    EXPECT_EQ(BytesOf(path), kHeader + ResultLine(kAyse) + "\r\n" + ResultLine(again) + "\r\n");
}

TEST(Results, AFileThatIsNotOursIsLeftAsItIs) {
    testing::TemporaryFolder folder;
    const fs::path path = folder.path() / ResultsFileName(kAyse);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // SaveResult looks at them.
    std::ofstream(path, std::ios::binary) << "Ad;Not\r\nAyşe;5\r\n";
    EXPECT_THROW(SaveResult(folder.path(), kAyse), TarvekError);
    EXPECT_EQ(BytesOf(path), "Ad;Not\r\nAyşe;5\r\n");
}

TEST(Results, WrittenWholeOrNotAtAll) {
    testing::TemporaryFolder folder;
    const fs::path path = SaveResult(folder.path(), kAyse);
    const std::string before = BytesOf(path);
    {
        // The disk fills up while the new file is written.
        const testing::FileSizeLimit full(before.size() + 10);
        // The limit leaves room for the old content and 10 bytes more, less than a second line
        // needs. Adding to the file in place would leave a torn line behind.
        EXPECT_THROW(SaveResult(folder.path(), kAyse), TarvekError);
    }
    EXPECT_EQ(BytesOf(path), before);
    // One entry only: a failed save leaves no half-written file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    testing::UnwritableFolder locked;
    EXPECT_THROW(SaveResult(locked.path(), kAyse), TarvekError);
    EXPECT_TRUE(fs::is_empty(locked.path()));
}

}  // namespace
}  // namespace tarvek
