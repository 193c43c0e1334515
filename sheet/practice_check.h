// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a pupil's answer on the screen is checked: by its value, never by
// its text, in the forms a pupil may write it. Each subject has its rows in
// one table of the forms its problems are answered in and the rule each is
// checked by:
//
// - Every number: blanks around it and between its digits ("12 345"), a
//   dot between groups of three ("1.250.000"), leading zeros ("012").
//   A dot anywhere else is taken for a decimal point and refused, with the
//   hint to write the comma.
// - Column sheets and number sheets: the answer is a natural number; a
//   comma is refused. A division's quotient and remainder are natural
//   numbers; an empty remainder is 0.
// - Fraction sheets ask for the value, not for the simplest form: an
//   unreduced (6/8), improper (7/4) or mixed (1 3/4) fraction, or a whole
//   number, counts when its value is right. A numerator needs its
//   denominator and the other way round; a denominator of 0 is refused.
// - Side-by-side sheets: decimals with a comma, trailing zeros after it
//   ("3,50" for 3,5); a conversion's number may be followed by its unit. A
//   quotient whose decimals go on ("8,111111...") counts with at least two
//   decimals, as far as the key shows them, cut or rounded ("8,11").
// - Number words (a number sheet's readings, a side-by-side sheet's): the
//   letters are compared by the Turkish rules (I and ı, İ and i), blanks
//   around them dropped and blanks between them made single; a whole
//   number's words count when they read the number. A digit in them is
//   refused.
// - Comparisons: the sign. Orderings: all the problem's numbers in the
//   order asked, between them blanks, commas or the signs. Odd and even:
//   exactly the numbers asked for, in any order.
//
// A refused answer is not counted as a try; the pupil is told why.

#include <string>
#include <vector>

#include "sheet/sheet_code.h"
#include "sheet/subject.h"

namespace tarvek {

// What a pupil gave, the texts of the form's fields in order: Number,
// Words, Ordered: the one text; Division: the quotient and the remainder;
// Fraction: the whole part, the numerator and the denominator; Sign: the
// sign; Marked: the numbers marked, as the choices write them.
struct PupilAnswer {
    std::vector<std::string> fields;
};

enum class Verdict { Right, Wrong, Refused };

struct Checked {
    Verdict verdict;
    std::string reason;  // for a refused answer: what the pupil is told
};

// The answer checked by the rule of the subject (the window its sheet is
// of) for the right answer's form. A form the subject has no row for is
// never right: its answers are refused.
Checked CheckAnswer(SheetWindow subject, const RightAnswer& right, const PupilAnswer& answer);

// The right answer as the summary writes it: "12", "120 kalan 5", "17/4",
// "2500 hm", "30 > 12 > 7".
std::string RightAnswerText(const RightAnswer& right);
// A pupil's answer likewise; "(boş)" for nothing written.
std::string PupilAnswerText(AnswerForm form, const PupilAnswer& answer);

// The text in lower case by the Turkish rules, blanks around it dropped and
// those between its words made single: "  İKİ  Yüz " is "iki yüz", "ILIK"
// is "ılık".
std::string TurkishFolded(const std::string& text);

}  // namespace tarvek
