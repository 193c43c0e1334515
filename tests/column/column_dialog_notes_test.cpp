// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of the column dialogs that are outside their ranges: their
// fall-backs are used as ever, and the teacher is told which answer was not
// used, why and what was used instead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/column_generators.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Checks the notes that report a dialog answer outside its range. A ScriptedSeam supplies the
// typed text, AskNumber returns the number to use and appends a note to the list passed as its
// third argument, and ReplacedAnswerNote builds such a note directly. Whole sentences are compared
// for a selection of questions, then the varying parts for the number questions of both windows,
// and last the cases that must leave the list empty.
TEST(ColumnDialogNotes, EveryQuestionSaysWhatItTakesAndWhatWasUsed) {
    const ColumnConstants& full = ColumnConstantsOf(ColumnSheet::Full);
    const ColumnConstants& half = ColumnConstantsOf(ColumnSheet::Half);
    const struct {
        // Refers to the question inside the window's constants, so the expected note is tied to
        // the limits and fall-back in use.
        const NumberQuestion& question;
        int typed;
        const char* note;
    } cases[] = {
        {full.divAdvancedDividend, 7, "Bölünen en çok 6 basamaklı olabilir; 7 yerine 2 kullanıldı."},
        {half.divAdvancedDividend, 1, "Bölünen en az 2 basamaklı olmalıdır; 1 yerine 4 kullanıldı."},
        {full.divAdvancedDivisor, 5, "Bölen en çok 4 basamaklı olabilir; 5 yerine 2 kullanıldı."},
        {full.divBasicDivisor, 0, "Bölen en az 2 olmalıdır; 0 yerine 4 kullanıldı."},
        {half.divBasicQuotient, 12, "Bölüm en çok 9 olabilir; 12 yerine 4 kullanıldı."},
        {full.addOneDigitLargest, 2, "En büyük sayı en az 3 olmalıdır; 2 yerine 9 kullanıldı."},
        {half.addNoCarryDigits, 10, "Sayılar en çok 9 basamaklı olabilir; 10 yerine 4 kullanıldı."},
        {full.mulSimpleFirst, 6, "1. sayı en çok 5 basamaklı olabilir; 6 yerine 3 kullanıldı."},
        {full.mulSimpleSecond, -1, "2. sayı en az 2 basamaklı olmalıdır; -1 yerine 3 kullanıldı."},
        {full.mulByOneDigitSecond, 10, "2. sayı en çok 9 olabilir; 10 yerine 4 kullanıldı."},
        {half.mulSimpleLargestDigit, 1, "En büyük rakam en az 2 olmalıdır; 1 yerine 5 kullanıldı."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        testing::ScriptedSeam seam;
        seam.textAnswers = {std::to_string(c.typed)};
        std::vector<std::string> replaced;
        EXPECT_EQ(AskNumber(seam, c.question, &replaced), c.question.fallback);
        // The whole list is compared, so a second note for the same answer would fail too.
        EXPECT_EQ(replaced, std::vector<std::string>{c.note});
    }
}

// Every number dialog of both windows names what it asks for, never its
// question, in the note of an answer above and below its range.
TEST(ColumnDialogNotes, EveryDialogOfBothWindowsHasItsNote) {
    using Q = NumberQuestion ColumnConstants::*;
    // Pointers to members let one list serve both windows. A question added to ColumnConstants has
    // to be added here by hand to be covered.
    constexpr Q kQuestions[] = {
        &ColumnConstants::addOneDigitLargest,  &ColumnConstants::addNoCarryDigits,
        &ColumnConstants::addMixedCarryDigits, &ColumnConstants::subOneDigitLargest,
        &ColumnConstants::subNoBorrowDigits,   &ColumnConstants::subBorrowDigits,
        &ColumnConstants::mulOneDigitLargest,  &ColumnConstants::mulTableLargest,
        &ColumnConstants::mulNoCarryDigits,    &ColumnConstants::mulByOneDigitFirst,
        &ColumnConstants::mulByOneDigitSecond, &ColumnConstants::mulSimpleFirst,
        &ColumnConstants::mulSimpleSecond,     &ColumnConstants::mulSimpleLargestDigit,
        &ColumnConstants::mulCarryFirst,       &ColumnConstants::mulCarrySecond,
        &ColumnConstants::divBasicDivisor,     &ColumnConstants::divBasicQuotient,
        &ColumnConstants::divAdvancedDividend, &ColumnConstants::divAdvancedDivisor,
    };
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        for (const Q member : kQuestions) {
            const NumberQuestion& q = ColumnConstantsOf(sheet).*member;
            SCOPED_TRACE(q.prompt);
            // The tail shared by both notes. For the full page's dividend, with a range of 2 to 6
            // and a fall-back of 2, the answer 7 ends in "; 7 yerine 2 kullanıldı." after the
            // limit 6 was named.
            const std::string used = " yerine " + std::to_string(q.fallback) + " kullanıldı.";
            const std::string above = ReplacedAnswerNote(q, q.high + 1);
            // Just below the range the note has to name the lower limit, so the two values on
            // either side show that the right limit is picked.
            const std::string below = ReplacedAnswerNote(q, q.low - 1);
            EXPECT_EQ(above.find(q.prompt), std::string::npos) << above;
            EXPECT_NE(above.find(" en çok " + std::to_string(q.high)), std::string::npos) << above;
            EXPECT_NE(above.find("; " + std::to_string(q.high + 1) + used), std::string::npos) << above;
            EXPECT_NE(below.find(" en az " + std::to_string(q.low)), std::string::npos) << below;
            EXPECT_NE(below.find("; " + std::to_string(q.low - 1) + used), std::string::npos) << below;
        }
    }
}

// An answer in its range, or a cancelled dialog (which gives the suggested
// text), replaces nothing.
TEST(ColumnDialogNotes, AnAnswerInItsRangeIsNoNote) {
    const NumberQuestion& question = ColumnConstantsOf(ColumnSheet::Full).divAdvancedDividend;
    testing::ScriptedSeam seam;
    // 6 and 2 are the two ends of the accepted range, which are themselves allowed. The empty
    // optional stands for a cancelled dialog.
    seam.textAnswers = {std::string("6"), std::string("2"), std::nullopt};
    std::vector<std::string> replaced;
    // The calls take the scripted answers in turn and share one list, so a note from one of them
    // would remain visible at the end.
    for (int k = 0; k < 3; ++k) AskNumber(seam, question, &replaced);
    EXPECT_TRUE(replaced.empty());
}

}  // namespace
}  // namespace tarvek
