// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_page.h"

#include <string>
#include <utility>

#include "page/page_skeletons.h"

namespace tarvek {

namespace {

// Tops of the three lines of each row, 0.1 mm from the top of the content area.
struct RowTops {
    double numerator, middle, denominator;
};

constexpr RowTops kRows[13] = {
    {152.1, 168.7, 201.7},    {317.5, 334.0, 363.8},    {497.4, 513.3, 550.3},    {709.1, 735.5, 767.3},
    {926.0, 941.9, 973.7},    {1132.4, 1153.6, 1185.3}, {1344.1, 1370.5, 1402.3}, {1561.0, 1576.9, 1608.7},
    {1767.4, 1788.6, 1820.3}, {2005.5, 2021.4, 2053.2}, {2211.9, 2233.1, 2264.8}, {2423.6, 2450.0, 2481.8},
    {2619.4, 2635.3, 2667.0},
};

// The one place that departs from its row: problem 2's second numerator.
constexpr const char* kRaisedCell = "QRRichText12";
constexpr double kRaisedCellTop = 148.8;

constexpr double kNumeratorHeight = 52.9;
// Middle and denominator cells: rows 1-2, rows 3-13.
constexpr double kLowerHeights[2] = {46.3, 47.6};

enum Slot { kWhole, kFirst, kOperator, kSecond, kEquals };

struct Span {
    double left, width;
};

// Lefts and widths, by column (left, right) and row group (rows 1-2, rows 3-13).
constexpr Span kSpans[2][2][5] = {
    {
        {{115.8, 43.0}, {158.8, 62.8}, {221.6, 62.8}, {291.0, 62.8}, {360.5, 26.5}},
        {{116.4, 42.3}, {158.8, 63.5}, {222.3, 63.5}, {291.0, 63.5}, {359.8, 26.5}},
    },
    {
        {{1048.4, 43.0}, {1091.4, 62.8}, {1157.6, 62.8}, {1223.7, 62.8}, {1286.5, 26.5}},
        {{1047.8, 42.3}, {1090.1, 63.5}, {1158.9, 63.5}, {1222.4, 63.5}, {1285.9, 26.5}},
    },
};

enum Line { kNumeratorLine, kMiddleLine, kDenominatorLine };

// The seven cells of a problem, in the order of their numbers 7k - 6 ... 7k.
struct CellRole {
    Slot slot;
    Line line;
    Align align;
    bool bar;  // bottom frame line: the fraction bar
};

constexpr CellRole kRoles[7] = {
    {kFirst, kNumeratorLine, Align::Center, true},       // first numerator
    {kFirst, kDenominatorLine, Align::Center, false},    // first denominator
    {kWhole, kMiddleLine, Align::Right, false},          // first whole part
    {kOperator, kMiddleLine, Align::Center, false},      // operator and second whole part
    {kSecond, kNumeratorLine, Align::Center, true},      // second numerator
    {kSecond, kDenominatorLine, Align::Center, false},   // second denominator
    {kEquals, kMiddleLine, Align::Center, false},        // "="
};

constexpr int kEqualsRole = 6;

PageFont CellFont() { return PageFont{"Comic Sans MS", 12}; }

void AddProblemCell(WorksheetPage& page, int k, int role) {
    const int row = (k + 1) / 2;  // 1 ... 13
    const int column = k % 2 == 1 ? 0 : 1;
    const int group = row <= 2 ? 0 : 1;
    const CellRole& r = kRoles[role];
    const Span& span = kSpans[column][group][r.slot];
    const RowTops& tops = kRows[row - 1];
    const std::string name = FractionCellName(7 * k - 6 + role);

    double top = r.line == kNumeratorLine ? tops.numerator : r.line == kMiddleLine ? tops.middle : tops.denominator;
    if (name == kRaisedCell) top = kRaisedCellTop;
    const double height = r.line == kNumeratorLine ? kNumeratorHeight : kLowerHeights[group];

    PageTextCell cell;
    cell.text = role == kEqualsRole ? "=" : "";
    cell.font = CellFont();
    cell.align = r.align;
    cell.frame.bottom = r.bar;
    page.AddCell(name, Box{span.left, top, span.width, height}, std::move(cell));
}

}  // namespace

std::string FractionCellName(int number) { return "QRRichText" + std::to_string(number); }

WorksheetPage MakeFractionPage() {
    WorksheetPage page = MakePageSkeleton(PageKind::Fraction);
    // The numerator cells come last, so that each bar is drawn over the
    // denominator cell below it where the two overlap.
    for (const bool numerators : {false, true}) {
        for (int k = 1; k <= kFractionProblemCount; ++k) {
            for (int role = 0; role < 7; ++role) {
                if (kRoles[role].bar == numerators) AddProblemCell(page, k, role);
            }
        }
    }
    return page;
}

void FillFractionPage(WorksheetPage& page, const FractionProblemStore& store) {
    for (int k = 1; k <= kFractionProblemCount; ++k) {
        SetCellText(page, FractionCellName(7 * k - 6), store.Numerator1[k]);
        SetCellText(page, FractionCellName(7 * k - 5), store.Denominator1[k]);
        SetCellText(page, FractionCellName(7 * k - 4), store.Whole1[k]);
        SetCellText(page, FractionCellName(7 * k - 3), store.OperatorText[k]);
        SetCellText(page, FractionCellName(7 * k - 2), store.Numerator2[k]);
        SetCellText(page, FractionCellName(7 * k - 1), store.Denominator2[k]);
    }
}

}  // namespace tarvek
