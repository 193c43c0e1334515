// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column page (problems one under the other, a sign and an answer line
// each) and the division page (dividend, bar, divisor) of the two column
// windows, and the routines that move a worksheet onto them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "column/column_store.h"
#include "page/page_skeletons.h"
#include "page/text_measure.h"
#include "page/worksheet_page.h"

namespace tarvek {

// The full-page window prints on A4, the half-page window on A5.
enum class ColumnSheet { Full, Half };

// The sign an addition, subtraction or multiplication sheet shows between
// its operands, and the width of the answer lines under them, page pixels.
struct ColumnSign {
    int lineWidth;
    std::string sign;
};

// The column page with the sign and the answer-line width that the last
// addition, subtraction or multiplication of its window chose.
struct ColumnPage {
    ColumnSheet sheet;
    WorksheetPage page;
    int lineWidth;  // page pixels
    std::string sign;
};

struct DivisionPage {
    ColumnSheet sheet;
    WorksheetPage page;
};

ColumnPage MakeColumnPage(ColumnSheet sheet);
DivisionPage MakeDivisionPage(ColumnSheet sheet);

PageKind ColumnPageKind(ColumnSheet sheet);
PageKind DivisionPageKind(ColumnSheet sheet);

// Problems on the division page: 30 on A4, 35 on A5.
int DivisionProblemCount(ColumnSheet sheet);

// Element names of problem k (1 .. 50).
std::string UpperCellName(int k);      // QRRichText 2k - 1
std::string LowerCellName(int k);      // QRRichText 2k
std::string SignLabelName(int k);      // QRLabel k
std::string AnswerLineName(int k);     // QRShape k
std::string DividendCellName(int k);   // QRRichText 100 + 2k - 1
std::string DivisorCellName(int k);    // QRRichText 100 + 2k

// Right edge of the operand cells of problem k's grid column, page pixels.
int OperandRightEdge(ColumnSheet sheet, int k);

// Room kept free, in page pixels, between a widened text and the edge of
// its cell, and between a problem and its neighbour.
inline constexpr int kTextGap = 1;
inline constexpr int kProblemGap = 6;
// The pages never write smaller than this, in points.
inline constexpr double kSmallestPoints = 6;

// How far left of its right edge a problem of the column page may reach
// before it comes too near the problem to its left, page pixels.
int ColumnProblemReach(ColumnSheet sheet);

// Every answer line gets the width, ends at the right edge of its operand
// cells, and every sign label shows the sign where its line starts.
void SetSignAndLineWidth(ColumnPage& column, int width, std::string sign);

// Copies the store into the 100 operand cells. An operand too wide for its
// cell widens it to the left, and a sign that would stand over a digit
// moves left of it together with its answer line, so that every digit shows.
// The texts are as wide as the measure says.
void FillColumnPage(ColumnPage& column, const ColumnProblemStore& store, const TextMeasure& measure);

// Copies the store into the dividend and divisor cells of the division
// page. A dividend too wide for its cell widens it to the left, a divisor
// widens its cell (and the bar under it) to the right; when the widest
// problem of the sheet would run into its neighbour, every cell of the page
// takes a smaller font.
void FillDivisionPage(DivisionPage& division, const ColumnProblemStore& store, const TextMeasure& measure);

// The font of the problems and their answers.
PageFont ColumnFont(double points);

// The widths of the pages' texts in that font, in page pixels, from the
// measure: the texts are digits, signs and a few letters, which the font
// sets side by side without kerning, so a text is as wide as its
// characters together, and each character is measured once a size.
class ColumnTextWidths {
public:
    explicit ColumnTextWidths(const TextMeasure& measure) : measure_(measure) {}
    double Of(std::string_view text, double points) const;

private:
    struct Size {
        double points;
        std::array<double, 128> advances;  // negative until measured
    };
    const TextMeasure& measure_;
    mutable std::vector<Size> sizes_;
    mutable std::size_t last_ = 0;
};
// How far below a cell's top the base line of its first line lies, and
// how tall Arial's digits stand on it, in page pixels.
double ArialAscent(double points);
double ArialDigitHeight(double points);

}  // namespace tarvek
