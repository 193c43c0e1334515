// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers of the side-by-side sheets, worked out from each line as it
// stands in the sheet's file, so that the key answers exactly what the pupil
// reads. An answer line is the sheet's line with its answer:
//
//   7+5=12            3,5+0,25=3,75        0,5+0,5=1
//   845÷7=120 (kalan 5)                    56÷7=8
//   7,3÷0,9=8,111111...                    5,5÷100=0,055
//   250 km=2500 hm    2500 mm=2,5 m        5 sa=300 dk
//   708=yedi yüz sekiz                     41,03=kırk bir tam yüzde üç
//
// Numbers are written as the sheets write them: no grouping, the comma
// before the decimals, no trailing zeros after it. The part after a comma
// is read as written ("3,5" is three and a half). A quotient that does not
// end within 18 decimals is cut after its sixth decimal (later for a small
// quotient, so that three digits of it show) and marked with "...".
// Every value is exact: an exact decimal holds every number the generators
// can write and every result of them.

#include <string>
#include <string_view>

namespace tarvek {

// Appends the answer line of one sheet line (Windows-1254 bytes, without
// its line end) to `out`, in Windows-1254 too.
using LineAnswer = void (*)(std::string_view line, std::string& out);

// How the lines of each kind are answered; each row of the catalogue names
// its kind's. A line that cannot be answered is repeated with a note.
void AnswerSumLine(std::string_view line, std::string& out);
void AnswerDifferenceLine(std::string_view line, std::string& out);
void AnswerProductLine(std::string_view line, std::string& out);
void AnswerWholeQuotientLine(std::string_view line, std::string& out);
void AnswerDecimalQuotientLine(std::string_view line, std::string& out);
void AnswerNaturalReadingLine(std::string_view line, std::string& out);
void AnswerDecimalReadingLine(std::string_view line, std::string& out);
void AnswerMetricConversionLine(std::string_view line, std::string& out);
void AnswerSimpleConversionLine(std::string_view line, std::string& out);
void AnswerTimeConversionLine(std::string_view line, std::string& out);

// How the lines of the kind of the catalogue's row are answered; nullptr for
// a code that is no kind.
LineAnswer FindLineAnswer(int kind);

}  // namespace tarvek
