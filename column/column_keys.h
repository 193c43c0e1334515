// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer keys of a column window's two pages. A key is a copy of the
// sheet's page, filled from the same store, whose pupil line reads
// "Cevap anahtarı" and on which every answer stands where its problem is;
// the answers are cells and lines added to the copy, in the page's font.

#include <string>
#include <vector>

#include "column/column_answers.h"
#include "column/column_layouts.h"
#include "column/column_store.h"
#include "page/text_measure.h"
#include "page/worksheet_page.h"

namespace tarvek {

// The key of the column page: under each problem's answer line the sum,
// difference or product (the operation the page's sign shows), right-aligned
// with the operands in their font. When the widest answer would come too
// near the problem to its left, every answer of the page takes a smaller
// font; when the answers of the last row would run into the footer strip,
// the strip gives up its edges and keeps its middle. Every answer keeps
// inside the content area. The texts are as wide as the measure says.
WorksheetPage MakeColumnKeyPage(const ColumnPage& column, const ColumnProblemStore& store, const TextMeasure& measure);

// The key of the division page: the quotient under the divisor's bar and
// the long division worked under the dividend, when the working fits the
// problem's room; otherwise "q, kalan r" in the quotient's place, on more
// lines ("q," and "kalan r", or "q,", "kalan" and "r") or in a smaller font
// when it needs to. The bar under the divisor runs on over a quotient
// wider than the divisor. Nothing the key adds reaches out of the content
// area: a working that would gives way to "q, kalan r", and at the end of a
// row, where the quotient's place is too short, "q, kalan r" ends at the
// content area's edge below the bars. The texts are as wide as the measure
// says.
WorksheetPage MakeDivisionKeyPage(const DivisionPage& division, const ColumnProblemStore& store,
                                  const TextMeasure& measure);

// The long division of problem k of a filled division page worked as the
// key works it where it has the room, however far it reaches: the
// quotient's cell, then for each step its product, minus sign, difference
// and line, in the key's drawing order and named as on the key, and last
// the bar under the divisor drawn on over a quotient wider than the
// divisor, when there is one. The texts are as wide as the measure says.
std::vector<PageElement> DivisionWorking(const DivisionPage& filled, int k, const LongDivision& division,
                                         const TextMeasure& measure);

// The elements a key adds for problem k.
std::string ColumnAnswerCellName(int k);
std::string QuotientCellName(int k);   // the quotient, "q, kalan r", or the first line "q,"
std::string RemainderCellName(int k);       // the second line, "kalan r" or "kalan"
std::string RemainderValueCellName(int k);  // the third line, "r"
std::string DivisorBarName(int k);     // the bar under the divisor, drawn on
// Step j (1, 2, ...) of problem k's working: the minus sign, the product,
// the line under it and the difference with the digits brought down.
std::string StepMinusName(int k, int j);
std::string StepProductName(int k, int j);
std::string StepLineName(int k, int j);
std::string StepRestName(int k, int j);

}  // namespace tarvek
