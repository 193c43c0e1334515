// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_layouts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace tarvek {

namespace {

// The column page grid: problem k stands in row (k - 1) / 5 and column
// (k - 1) % 5. Everything in page pixels, from the content area's corner.
struct ColumnGrid {
    PageKind kind;
    double points;                   // Arial, cells and signs
    int cellWidth, cellHeight;       // both operand cells
    int columnLeft, columnStep;      // X(c) = columnLeft + columnStep * c
    std::array<int, 10> rowTops;     // T(r), the upper operand cell
    std::array<int, 10> lowerTops;   // lower operand cell, below T(r)
    int signTop, signWidth;          // sign label, below T(r)
    std::array<int, 10> signHeights;
    int lineTop, lineHeight, pen;    // answer line, below T(r)
    bool linesAfterAllProblems;      // else each line follows its upper cell
};

constexpr ColumnGrid kFullColumn{
    PageKind::FullColumn, 16, 50, 20, 30, 150,
    {48, 152, 248, 352, 448, 552, 648, 752, 848, 952},
    {20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
    22, 13, {27, 25, 25, 25, 25, 25, 25, 25, 25, 25},
    40, 5, 2, true};

constexpr ColumnGrid kHalfColumn{
    PageKind::HalfColumn, 12, 50, 18, 30, 90,
    {44, 116, 188, 260, 332, 404, 476, 540, 612, 676},
    {16, 16, 16, 16, 16, 16, 16, 16, 15, 16},
    16, 10, {19, 19, 19, 19, 19, 19, 19, 19, 19, 19},
    34, 5, 1, false};

// The division page grid: the dividend cell's right frame line is the
// bar of the division, the divisor cell's bottom frame line the bar under
// the divisor.
struct DivisionGrid {
    PageKind kind;
    double points;
    int count;
    std::array<int, 5> columnLefts;  // D(c)
    int rowTop, rowStep;             // U(r) = rowTop + rowStep * r
    int dividendWidth, dividendHeight;
    int divisorWidth, divisorHeight;  // right of the dividend cell
};

constexpr DivisionGrid kFullDivision{PageKind::FullDivision, 16, 30, {0, 148, 304, 452, 600}, 50, 160, 70, 40, 25, 20};
constexpr DivisionGrid kHalfDivision{PageKind::HalfDivision, 12, 35, {0, 100, 200, 300, 400}, 48, 100, 50, 30, 25, 17};

const ColumnGrid& ColumnGridOf(ColumnSheet sheet) { return sheet == ColumnSheet::Full ? kFullColumn : kHalfColumn; }
const DivisionGrid& DivisionGridOf(ColumnSheet sheet) {
    return sheet == ColumnSheet::Full ? kFullDivision : kHalfDivision;
}

// The designed text of the operand cells, never printed: the windows keep
// Bak and Yazdır disabled until a first preparation.
constexpr const char* kPlaceholder = "6754";

// Room kept free between a sign and the first digit of its operand.
constexpr int kSignGap = 3;
// Room between a digit and the bars of a division, inside the cells.
constexpr int kBarGap = 3;
// A frame line is one point wide.
constexpr double kFramePixels = 96.0 / 72.0;
// The padding of the division cells: the dividend's own bar lies inside
// its box, the divisor's bar is the dividend's.
constexpr double kDividendPadding = kBarGap + kFramePixels;
constexpr double kDivisorPadding = kBarGap;

double Tenths(int pixels) { return pixels * kTenthsPerPagePixel; }
Box PixelBox(int left, int top, int width, int height) {
    return Box{Tenths(left), Tenths(top), Tenths(width), Tenths(height)};
}

double EmPixels(double points) { return points * 96.0 / 72.0; }

int RowOf(int k) { return (k - 1) / 5; }
int ColumnOf(int k) { return (k - 1) % 5; }

int ColumnLeft(const ColumnGrid& grid, int c) { return grid.columnLeft + grid.columnStep * c; }
int RightEdge(const ColumnGrid& grid, int c) { return ColumnLeft(grid, c) + grid.cellWidth; }

PageTextCell OperandCell(double points, Align align, FrameLines frame, double padding = 0) {
    return PageTextCell{kPlaceholder, ColumnFont(points), align, frame, false,
                        padding * kTenthsPerPagePixel};
}

int WholeWidth(const ColumnTextWidths& widths, const std::string& text, double points) {
    return static_cast<int>(std::ceil(widths.Of(text, points)));
}

}  // namespace

PageKind ColumnPageKind(ColumnSheet sheet) { return ColumnGridOf(sheet).kind; }
PageKind DivisionPageKind(ColumnSheet sheet) { return DivisionGridOf(sheet).kind; }
int DivisionProblemCount(ColumnSheet sheet) { return DivisionGridOf(sheet).count; }

std::string UpperCellName(int k) { return "QRRichText" + std::to_string(2 * k - 1); }
std::string LowerCellName(int k) { return "QRRichText" + std::to_string(2 * k); }
std::string SignLabelName(int k) { return "QRLabel" + std::to_string(k); }
std::string AnswerLineName(int k) { return "QRShape" + std::to_string(k); }
std::string DividendCellName(int k) { return "QRRichText" + std::to_string(100 + 2 * k - 1); }
std::string DivisorCellName(int k) { return "QRRichText" + std::to_string(100 + 2 * k); }

int OperandRightEdge(ColumnSheet sheet, int k) { return RightEdge(ColumnGridOf(sheet), ColumnOf(k)); }

int ColumnProblemReach(ColumnSheet sheet) { return ColumnGridOf(sheet).columnStep - kProblemGap; }

PageFont ColumnFont(double points) { return PageFont{"Arial", points}; }

double ColumnTextWidths::Of(std::string_view text, double points) const {
    // Mostly the size asked for last.
    if (last_ >= sizes_.size() || sizes_[last_].points != points) {
        last_ = 0;
        while (last_ < sizes_.size() && sizes_[last_].points != points) ++last_;
        if (last_ == sizes_.size()) {
            sizes_.push_back(Size{points, {}});
            sizes_.back().advances.fill(-1);
        }
    }
    std::array<double, 128>& advances = sizes_[last_].advances;
    double width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Beyond ASCII a character takes more than one byte: the text is
        // measured whole.
        if (byte >= advances.size()) return measure_.WidthOf(text, ColumnFont(points)) / kTenthsPerPagePixel;
        double& advance = advances[byte];
        if (advance < 0) advance = measure_.WidthOf(std::string_view(&c, 1), ColumnFont(points)) / kTenthsPerPagePixel;
        width += advance;
    }
    return width;
}

double ArialAscent(double points) { return 1854.0 / 2048.0 * EmPixels(points); }
double ArialDigitHeight(double points) { return 1466.0 / 2048.0 * EmPixels(points); }

ColumnPage MakeColumnPage(ColumnSheet sheet) {
    const ColumnGrid& g = ColumnGridOf(sheet);
    ColumnPage column{sheet, MakePageSkeleton(g.kind), g.cellWidth, "+"};
    WorksheetPage& page = column.page;
    const PageFont font = ColumnFont(g.points);
    const auto addLine = [&](int k) {
        const int r = RowOf(k);
        page.AddLine(AnswerLineName(k),
                     PixelBox(ColumnLeft(g, ColumnOf(k)), g.rowTops[r] + g.lineTop, g.cellWidth, g.lineHeight), g.pen);
    };
    for (int k = 1; k <= kColumnSlots; ++k) {
        const int r = RowOf(k);
        const int x = ColumnLeft(g, ColumnOf(k));
        const int top = g.rowTops[r];
        page.AddCell(UpperCellName(k), PixelBox(x, top, g.cellWidth, g.cellHeight),
                     OperandCell(g.points, Align::Right, {}));
        if (!g.linesAfterAllProblems) addLine(k);
        page.AddCell(LowerCellName(k), PixelBox(x, top + g.lowerTops[r], g.cellWidth, g.cellHeight),
                     OperandCell(g.points, Align::Right, {}));
        // After both cells: a short line puts the sign inside the lower cell.
        page.Add(SignLabelName(k), PixelBox(x, top + g.signTop, g.signWidth, g.signHeights[r]),
                 PageLabel{column.sign, font});
    }
    if (g.linesAfterAllProblems) {
        for (int k = 1; k <= kColumnSlots; ++k) addLine(k);
    }
    return column;
}

DivisionPage MakeDivisionPage(ColumnSheet sheet) {
    const DivisionGrid& g = DivisionGridOf(sheet);
    DivisionPage division{sheet, MakePageSkeleton(g.kind)};
    for (int k = 1; k <= g.count; ++k) {
        const int left = g.columnLefts[ColumnOf(k)];
        const int top = g.rowTop + g.rowStep * RowOf(k);
        division.page.AddCell(DividendCellName(k), PixelBox(left, top, g.dividendWidth, g.dividendHeight),
                              OperandCell(g.points, Align::Right, FrameLines{.right = true}, kDividendPadding));
        division.page.AddCell(DivisorCellName(k),
                              PixelBox(left + g.dividendWidth, top, g.divisorWidth, g.divisorHeight),
                              OperandCell(g.points, Align::Left, FrameLines{.bottom = true}, kDivisorPadding));
    }
    return division;
}

void SetSignAndLineWidth(ColumnPage& column, int width, std::string sign) {
    column.lineWidth = width;
    column.sign = std::move(sign);
    WorksheetPage& page = column.page;
    for (int k = 1; k <= kColumnSlots; ++k) SetElementWidth(page, AnswerLineName(k), width);
    for (int k = 1; k <= kColumnSlots; ++k) {
        SetElementLeft(page, AnswerLineName(k), OperandRightEdge(column.sheet, k) - width);
    }
    for (int k = 1; k <= kColumnSlots; ++k) {
        SetElementLeft(page, SignLabelName(k), OperandRightEdge(column.sheet, k) - width);
    }
    for (int k = 1; k <= kColumnSlots; ++k) SetLabelCaption(page, SignLabelName(k), column.sign);
}

void FillColumnPage(ColumnPage& column, const ColumnProblemStore& store, const TextMeasure& measure) {
    const ColumnTextWidths widths(measure);
    const ColumnGrid& g = ColumnGridOf(column.sheet);
    WorksheetPage& page = column.page;

    // A problem may reach left from its right edge up to a gap before the
    // problem to its left. If the widest operand, or the widest lower
    // operand with its sign, would reach further, the whole page takes a
    // smaller font, in steps of half a point.
    const int reach = ColumnProblemReach(column.sheet);
    const auto widestReach = [&](double points) {
        int widest = 0;
        for (int k = 1; k <= kColumnSlots; ++k) {
            widest = std::max({widest, WholeWidth(widths, store.Upper[k], points) + kTextGap,
                               WholeWidth(widths, store.Lower[k], points) + kSignGap +
                                   WholeWidth(widths, column.sign, points)});
        }
        return widest;
    };
    double points = g.points;
    while (points > kSmallestPoints && widestReach(points) > reach) points -= 0.5;
    const int signWidth = WholeWidth(widths, column.sign, points);

    for (int k = 1; k <= kColumnSlots; ++k) {
        SetCellText(page, UpperCellName(k), store.Upper[k]);
        SetCellText(page, LowerCellName(k), store.Lower[k]);
        page.Cell(UpperCellName(k)).font.points = points;
        page.Cell(LowerCellName(k)).font.points = points;
        page.Label(SignLabelName(k)).font.points = points;

        // Both operands end at the right edge; the wider one sets how far
        // left the pair of cells reaches, so the digits stay aligned by place.
        const int right = RightEdge(g, ColumnOf(k));
        const int lowerWidth = WholeWidth(widths, store.Lower[k], points);
        const int operandWidth =
            std::max({g.cellWidth, WholeWidth(widths, store.Upper[k], points) + kTextGap, lowerWidth + kTextGap});
        for (const std::string& cell : {UpperCellName(k), LowerCellName(k)}) {
            SetElementLeft(page, cell, right - operandWidth);
            SetElementWidth(page, cell, operandWidth);
        }

        // The sign starts where the answer line starts. It keeps the place
        // its line width gives it unless it would stand over the lower
        // operand's first digit; then it moves left of that digit. Either
        // way it stays clear of the problem to the left.
        const int designed = right - column.lineWidth;
        const bool signCoversDigit =
            designed + widths.Of(column.sign, points) >
            right - widths.Of(store.Lower[k], points);
        const int start =
            std::max(signCoversDigit ? right - lowerWidth - kSignGap - signWidth : designed, right - reach);
        SetElementLeft(page, AnswerLineName(k), start);
        SetElementWidth(page, AnswerLineName(k), right - start);
        SetElementLeft(page, SignLabelName(k), start);
    }
}

void FillDivisionPage(DivisionPage& division, const ColumnProblemStore& store, const TextMeasure& measure) {
    const ColumnTextWidths widths(measure);
    const DivisionGrid& g = DivisionGridOf(division.sheet);
    WorksheetPage& page = division.page;
    // A cell's width for its text, kept clear of the bars.
    const auto cellWidth = [&widths](const std::string& text, double points, double padding, int designed) {
        return std::max(designed,
                        static_cast<int>(std::ceil(widths.Of(text, points) + 2 * padding)) + kTextGap);
    };

    // The widest dividend and divisor of the sheet: if together they would
    // not leave room before the next problem of the row, the whole page
    // takes a smaller font, in steps of half a point.
    int narrowestStep = g.columnLefts[1] - g.columnLefts[0];
    for (int c = 1; c + 1 < 5; ++c) narrowestStep = std::min(narrowestStep, g.columnLefts[c + 1] - g.columnLefts[c]);
    const auto rowRoomNeeded = [&](double points) {
        int dividendWidest = 0;
        int divisorWidest = 0;
        for (int k = 1; k <= g.count; ++k) {
            dividendWidest = std::max(dividendWidest, cellWidth(store.Upper[k], points, kDividendPadding, g.dividendWidth));
            divisorWidest = std::max(divisorWidest, cellWidth(store.Lower[k], points, kDivisorPadding, g.divisorWidth));
        }
        return dividendWidest + divisorWidest + kProblemGap;
    };
    double points = g.points;
    while (points > kSmallestPoints && rowRoomNeeded(points) > narrowestStep) points -= 0.5;

    // The bar under the divisor runs below the divisor's base line.
    const int divisorHeight =
        std::max(g.divisorHeight, static_cast<int>(std::ceil(ArialAscent(points) + kBarGap + kFramePixels)));

    for (int k = 1; k <= g.count; ++k) {
        SetCellText(page, DividendCellName(k), store.Upper[k]);
        SetCellText(page, DivisorCellName(k), store.Lower[k]);
        page.Cell(DividendCellName(k)).font.points = points;
        page.Cell(DivisorCellName(k)).font.points = points;

        const int bar = g.columnLefts[ColumnOf(k)] + g.dividendWidth;
        const int dividendWidth = cellWidth(store.Upper[k], points, kDividendPadding, g.dividendWidth);
        SetElementLeft(page, DividendCellName(k), bar - dividendWidth);
        SetElementWidth(page, DividendCellName(k), dividendWidth);
        SetElementWidth(page, DivisorCellName(k), cellWidth(store.Lower[k], points, kDivisorPadding, g.divisorWidth));
        page.Element(DivisorCellName(k)).box.height = Tenths(divisorHeight);
    }
}

}  // namespace tarvek
