// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's answers checked by value, subject by subject: the forms that
// count, those that are refused with a hint, and those that are wrong.

#include "sheet/practice_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/board_texts.h"
#include "tests/support/case_names.h"

namespace tarvek {
namespace {

namespace texts = board_texts;

// One row of the table. The first part of a row (subject, right answer, typed fields) is handed to
// CheckAnswer, and the verdict and reason that come back are compared with the rest. Rows are
// filled by position, so a new member belongs at the end with a default value; put anywhere else,
// it shifts the values of the rows below.
struct Case {
    // Not read by the test body. Keep it different in each row, since GoogleTest wants unique
    // names within one instantiation.
    const char* name;
    SheetWindow subject;
    RightAnswer right;
    // One text for each box, in the order of the form: quotient and remainder for a division;
    // whole, numerator and denominator for a fraction. {"1", "3", "4"} is 1 3/4 and {"", "3", "4"}
    // is 3/4. For marked numbers the length is free and may be 0.
    std::vector<std::string> fields;
    Verdict verdict;
    // Rows that are right or wrong leave this out, which then demands an empty reason from the
    // checker. Each refused row names its hint.
    std::string reason = "";
};

class PracticeCheck : public ::testing::TestWithParam<Case> {};

TEST_P(PracticeCheck, ChecksByValue) {
    const Case& c = GetParam();
    const Checked checked = CheckAnswer(c.subject, c.right, PupilAnswer{c.fields});
    EXPECT_EQ(checked.verdict, c.verdict);
    // Compared for every verdict, so a hint handed back with a right or wrong answer fails too.
    EXPECT_EQ(checked.reason, c.reason);
}

// The right answers are filled by position: the form, the parts to match, the numbers on offer
// (only for marking) and the unit (only in kConversion).
const RightAnswer k1250{AnswerForm::Number, {"1250"}, {}, ""};
const RightAnswer kDivision{AnswerForm::Division, {"120", "5"}, {}, ""};
// The remainder 0 is kept as a part of its own, so that a pupil's "0" and an empty box both match
// it.
const RightAnswer kExact{AnswerForm::Division, {"8", "0"}, {}, ""};
const RightAnswer kThreeQuarters{AnswerForm::Fraction, {"3", "4"}, {}, ""};
// Two parts here, against three boxes for the pupil. 1 3/4 is (1*4+3)/4 = 7/4 and 1 6/8 is 14/8,
// the same value; 1 7/4 is 11/4 and wrong.
const RightAnswer kSevenQuarters{AnswerForm::Fraction, {"7", "4"}, {}, ""};
// A whole result keeps the denominator 1. 8/4 matches because 8*1 = 2*4, and the whole box alone
// is enough when both others are empty.
const RightAnswer kTwo{AnswerForm::Fraction, {"2", "1"}, {}, ""};
const RightAnswer kDecimal{AnswerForm::Number, {"3,5"}, {}, ""};
// The closing dots say that the decimal goes on, which permits an answer cut short: "8,11" is
// right, but "8,1" with a single decimal is wrong. Typing the dots is accepted here and refused
// for the exact 3,5.
const RightAnswer kGoesOn{AnswerForm::Number, {"8,111111..."}, {}, ""};
// Compared at the length the pupil wrote. At two decimals this is 0,66 when cut and 0,67 when
// rounded, and both are right; 0,68 is neither. Eight decimals are right as well, although only
// six are stored.
const RightAnswer kTwoThirds{AnswerForm::Number, {"0,666666..."}, {}, ""};
// Rounding at two decimals carries through every digit and gives 10,00, with one more digit before
// the comma, so comparing digit by digit from the left would not do.
const RightAnswer kNines{AnswerForm::Number, {"9,999999..."}, {}, ""};
// The unit may be left out or typed in capitals. Another unit is refused with a hint that names
// hm, and is not counted as wrong.
const RightAnswer kConversion{AnswerForm::Number, {"2500"}, {}, "hm"};
// The words come first, then the same number in digits. Typing "206" brings the hint to write
// words, not a verdict on the value.
const RightAnswer kWords{AnswerForm::Words, {"iki yüz altı", "206"}, {}, ""};
const RightAnswer kIlık{AnswerForm::Words, {"kırk bir", "41"}, {}, ""};
const RightAnswer kDecimalWords{AnswerForm::Words, {"kırk bir tam yüzde üç"}, {}, ""};
const RightAnswer kSign{AnswerForm::Sign, {"<"}, {}, ""};
// The 7 appears twice and has to be written twice. "30, 12, 7, 5" has four numbers and is refused
// with the count 5 in the hint, while all five in the wrong order are wrong.
const RightAnswer kOrdered{AnswerForm::Ordered, {"30", "12", "7", "7", "5"}, {}, ""};
// The marks are compared without regard to order but with their repeats: 8, 12, 12 matches 12, 8,
// 12, whereas 8, 12 is one short.
const RightAnswer kMarked{AnswerForm::Marked, {"12", "8", "12"}, {"5", "12", "8", "12", "3"}, ""};
// With nothing to mark, an empty answer is the right one and must not be refused as blank.
const RightAnswer kNoneMarked{AnswerForm::Marked, {}, {"5", "11", "3", "7", "9"}, ""};

// The subject decides which forms are checked: kWords is compared under kNumbers but refused with
// kNotChecked under kColumn.
constexpr SheetWindow kColumn = SheetWindow::FullColumn;
constexpr SheetWindow kFraction = SheetWindow::Fraction;
constexpr SheetWindow kNumbers = SheetWindow::Number;
constexpr SheetWindow kText = SheetWindow::SideBySide;

// Each row runs as a test of its own. Some rows also fix limits and the order of checks. 41 digits
// are too long for a whole number, and 19 nines, more than a signed 64-bit integer holds, for a
// part of a fraction. "30, on iki" is both too short a list and not all numbers, and the hint must
// be about the letters.
INSTANTIATE_TEST_SUITE_P(
    Forms, PracticeCheck,
    ::testing::Values(
        // Whole numbers: blanks, groups of three, leading zeros.
        Case{"whole", kColumn, k1250, {"1250"}, Verdict::Right},
        Case{"whole blanks", kColumn, k1250, {"  1 250 "}, Verdict::Right},
        Case{"whole grouped", kNumbers, k1250, {"1.250"}, Verdict::Right},
        Case{"whole leading zero", kColumn, k1250, {"01250"}, Verdict::Right},
        Case{"whole wrong", kColumn, k1250, {"1205"}, Verdict::Wrong},
        Case{"whole empty", kColumn, k1250, {"   "}, Verdict::Refused, texts::kWriteAnAnswer},
        Case{"whole letters", kColumn, k1250, {"12a"}, Verdict::Refused, texts::kNotANumber},
        Case{"whole comma", kColumn, k1250, {"1250,0"}, Verdict::Refused, texts::kWholeNumber},
        Case{"whole bad group", kNumbers, k1250, {"12.50"}, Verdict::Refused, texts::kUseComma},
        Case{"whole too long", kColumn, k1250, {std::string(41, '1')}, Verdict::Refused, texts::kTooLong},
        // Quotient and remainder; an empty remainder is 0.
        Case{"division", kColumn, kDivision, {"120", "5"}, Verdict::Right},
        Case{"division blanks", kText, kDivision, {" 120 ", " 05"}, Verdict::Right},
        Case{"division wrong remainder", kColumn, kDivision, {"120", "4"}, Verdict::Wrong},
        Case{"division no remainder", kColumn, kDivision, {"120", ""}, Verdict::Wrong},
        Case{"division exact", kColumn, kExact, {"8", ""}, Verdict::Right},
        Case{"division exact zero", kText, kExact, {"8", "0"}, Verdict::Right},
        Case{"division no quotient", kColumn, kDivision, {"", "5"}, Verdict::Refused, texts::kWriteQuotient},
        Case{"division comma", kColumn, kDivision, {"120,5", ""}, Verdict::Refused, texts::kWholeNumber},
        // Fractions by value: unreduced, improper and mixed alike.
        Case{"fraction", kFraction, kThreeQuarters, {"", "3", "4"}, Verdict::Right},
        Case{"fraction unreduced", kFraction, kThreeQuarters, {"", "6", "8"}, Verdict::Right},
        Case{"fraction wrong", kFraction, kThreeQuarters, {"", "3", "5"}, Verdict::Wrong},
        Case{"fraction improper", kFraction, kSevenQuarters, {"", "7", "4"}, Verdict::Right},
        Case{"fraction mixed", kFraction, kSevenQuarters, {"1", "3", "4"}, Verdict::Right},
        Case{"fraction mixed unreduced", kFraction, kSevenQuarters, {"1", "6", "8"}, Verdict::Right},
        Case{"fraction mixed wrong", kFraction, kSevenQuarters, {"1", "7", "4"}, Verdict::Wrong},
        Case{"fraction whole", kFraction, kTwo, {"2", "", ""}, Verdict::Right},
        Case{"fraction whole as fraction", kFraction, kTwo, {"", "8", "4"}, Verdict::Right},
        Case{"fraction whole wrong", kFraction, kTwo, {"3", "", ""}, Verdict::Wrong},
        Case{"fraction empty", kFraction, kTwo, {"", " ", ""}, Verdict::Refused, texts::kWriteAnAnswer},
        Case{"fraction no denominator", kFraction, kThreeQuarters, {"", "3", ""}, Verdict::Refused, texts::kBothParts},
        Case{"fraction no numerator", kFraction, kThreeQuarters, {"1", "", "4"}, Verdict::Refused, texts::kBothParts},
        Case{"fraction zero", kFraction, kThreeQuarters, {"", "3", "0"}, Verdict::Refused, texts::kZeroDenominator},
        Case{"fraction huge", kFraction, kThreeQuarters, {"", std::string(19, '9'), "4"}, Verdict::Refused,
             texts::kTooLong},
        // Decimals of the side-by-side sheets.
        Case{"decimal", kText, kDecimal, {"3,5"}, Verdict::Right},
        Case{"decimal trailing zero", kText, kDecimal, {"3,50"}, Verdict::Right},
        Case{"decimal wrong", kText, kDecimal, {"3,05"}, Verdict::Wrong},
        Case{"decimal point", kText, kDecimal, {"3.5"}, Verdict::Refused, texts::kUseComma},
        Case{"decimal two commas", kText, kDecimal, {"3,5,0"}, Verdict::Refused, texts::kNotANumber},
        Case{"goes on cut", kText, kGoesOn, {"8,11"}, Verdict::Right},
        Case{"goes on as shown", kText, kGoesOn, {"8,111111"}, Verdict::Right},
        Case{"goes on with dots", kText, kGoesOn, {"8,111111..."}, Verdict::Right},
        Case{"dots after an exact answer", kText, kDecimal, {"3,5..."}, Verdict::Refused, texts::kUseComma},
        Case{"goes on too short", kText, kGoesOn, {"8,1"}, Verdict::Wrong},
        Case{"goes on rounded", kText, kTwoThirds, {"0,67"}, Verdict::Right},
        Case{"goes on cut too", kText, kTwoThirds, {"0,66"}, Verdict::Right},
        Case{"goes on wrong", kText, kTwoThirds, {"0,68"}, Verdict::Wrong},
        Case{"goes on carried", kText, kNines, {"10,00"}, Verdict::Right},
        Case{"goes on past the key", kText, kTwoThirds, {"0,66666666"}, Verdict::Right},
        Case{"conversion", kText, kConversion, {"2500"}, Verdict::Right},
        Case{"conversion with unit", kText, kConversion, {"2500 hm"}, Verdict::Right},
        Case{"conversion unit in capitals", kText, kConversion, {"2500HM"}, Verdict::Right},
        Case{"conversion other unit", kText, kConversion, {"250 dam"}, Verdict::Refused,
             std::string(texts::kInUnitBefore) + "hm" + texts::kInUnitAfter},
        // Words by the Turkish rules.
        Case{"words", kNumbers, kWords, {"iki yüz altı"}, Verdict::Right},
        Case{"words blanks", kNumbers, kWords, {"  iki   yüz altı "}, Verdict::Right},
        Case{"words capitals", kNumbers, kWords, {"İKİ YÜZ ALTI"}, Verdict::Right},
        Case{"words dotless capital", kNumbers, kWords, {"IKI YÜZ ALTI"}, Verdict::Wrong},
        Case{"words dotted capital", kText, kIlık, {"KIRK BİR"}, Verdict::Right},
        Case{"words i with a dot mark", kNumbers, kWords, {"i\u0307ki yüz altı"}, Verdict::Right},
        Case{"words joined", kNumbers, kWords, {"ikiyüzaltı"}, Verdict::Wrong},
        Case{"words other number", kNumbers, kWords, {"iki yüz yedi"}, Verdict::Wrong},
        Case{"words digits", kNumbers, kWords, {"206"}, Verdict::Refused, texts::kWriteWords},
        Case{"words empty", kNumbers, kWords, {""}, Verdict::Refused, texts::kWriteAnAnswer},
        Case{"decimal words", kText, kDecimalWords, {"Kırk bir tam yüzde üç"}, Verdict::Right},
        Case{"decimal words other", kText, kDecimalWords, {"kırk bir tam onda üç"}, Verdict::Wrong},
        // Signs, orderings, odd and even.
        Case{"sign", kNumbers, kSign, {"<"}, Verdict::Right},
        Case{"sign wrong", kNumbers, kSign, {">"}, Verdict::Wrong},
        Case{"sign none", kNumbers, kSign, {""}, Verdict::Refused, texts::kChooseSign},
        Case{"ordered commas", kNumbers, kOrdered, {"30, 12, 7, 7, 5"}, Verdict::Right},
        Case{"ordered signs", kNumbers, kOrdered, {"30 > 12 > 7 = 7 > 5"}, Verdict::Right},
        Case{"ordered blanks", kNumbers, kOrdered, {"30 12 7 7 5"}, Verdict::Right},
        Case{"ordered wrong", kNumbers, kOrdered, {"5, 7, 7, 12, 30"}, Verdict::Wrong},
        Case{"ordered too few", kNumbers, kOrdered, {"30, 12, 7, 5"}, Verdict::Refused,
             std::string("5") + texts::kOrderAll},
        Case{"ordered letters", kNumbers, kOrdered, {"30, on iki"}, Verdict::Refused, texts::kNotANumber},
        Case{"ordered empty", kNumbers, kOrdered, {" , "}, Verdict::Refused, texts::kWriteAnAnswer},
        Case{"marked", kNumbers, kMarked, {"8", "12", "12"}, Verdict::Right},
        Case{"marked one short", kNumbers, kMarked, {"8", "12"}, Verdict::Wrong},
        Case{"marked one more", kNumbers, kMarked, {"8", "12", "12", "5"}, Verdict::Wrong},
        Case{"marked none", kNumbers, kNoneMarked, {}, Verdict::Right},
        Case{"marked none wrong", kNumbers, kNoneMarked, {"5"}, Verdict::Wrong},
        // A form the subject does not answer in is not checked.
        Case{"no answer", kText, RightAnswer{}, {"12"}, Verdict::Refused, texts::kNotChecked},
        Case{"other subject's form", kColumn, kWords, {"iki yüz altı"}, Verdict::Refused, texts::kNotChecked}),
    testing::NamedCase());

// The right answer carries its own form, while the pupil's fields are bare texts, so their form is
// passed along.
TEST(PracticeCheck, AnswersAsTheSummaryWritesThem) {
    EXPECT_EQ(RightAnswerText(kDivision), "120 kalan 5");
    // A remainder of 0 is left out, and so is a denominator of 1 below, where 2/1 reads "2".
    EXPECT_EQ(RightAnswerText(kExact), "8");
    EXPECT_EQ(RightAnswerText(kSevenQuarters), "7/4");
    EXPECT_EQ(RightAnswerText(kTwo), "2");
    EXPECT_EQ(RightAnswerText(kConversion), "2500 hm");
    // The signs come from comparing neighbours, with "=" between the two sevens. The table accepts
    // this same text as a pupil's answer.
    EXPECT_EQ(RightAnswerText(kOrdered), "30 > 12 > 7 = 7 > 5");
    EXPECT_EQ(RightAnswerText(kNoneMarked), "yok");
    EXPECT_EQ(PupilAnswerText(AnswerForm::Division, {{"120", ""}}), "120");
    EXPECT_EQ(PupilAnswerText(AnswerForm::Division, {{"120", "4"}}), "120 kalan 4");
    EXPECT_EQ(PupilAnswerText(AnswerForm::Fraction, {{"1", "3", "4"}}), "1 3/4");
    EXPECT_EQ(PupilAnswerText(AnswerForm::Fraction, {{"", "3", "4"}}), "3/4");
    // Blanks alone count as nothing written and get the word for blank.
    EXPECT_EQ(PupilAnswerText(AnswerForm::Number, {{"  "}}), "(boş)");
    // The inner braces are an empty list of fields, not one empty field. For marking this means
    // "none", so it reads "yok" and not "(boş)".
    EXPECT_EQ(PupilAnswerText(AnswerForm::Marked, {{}}), "yok");
}

TEST(PracticeCheck, TurkishLetterRules) {
    // Blanks at the ends go, and a run of blanks or a tab between words becomes one blank.
    // Lowering byte by byte would not do, since İ, Ç and Ğ take two bytes each in UTF-8.
    EXPECT_EQ(TurkishFolded("  İKİ  Yüz\tÇIĞ "), "iki yüz çığ");
    EXPECT_EQ(TurkishFolded("ILIK"), "ılık");
    EXPECT_EQ(TurkishFolded("ŞÖÜ"), "şöü");
}

}  // namespace
}  // namespace tarvek
