// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "column/column_generators.h"
#include "tests/column/column_page_measure.h"
#include "tests/column/column_test_support.h"

namespace tarvek {
namespace {

// Checks the geometry and filling of the column and division worksheet pages, with page boxes in
// tenths of a millimetre and text widths, line widths and column edges in page pixels; this
// factor, 254 tenths of a millimetre over 96 pixels, converts between them, so 50 pixels are
// 132.29. The layout tests inspect freshly made pages, while the filling tests first put operands
// in a problem store, by hand or through a generator bench, and then fill a page from it with a
// text measure. The last group turns each filled cell into an inked area and compares it with
// whatever is drawn later, so it depends on the element order that the layout tests fix.
constexpr double kPx = 254.0 / 96.0;

// The expected figures are rounded to two decimals, which puts them at most 0.005 from the exact
// value, so a tolerance of 0.01 absorbs the rounding yet still catches a shift of one pixel
// (2.65).
void ExpectBox(const WorksheetPage& page, const std::string& name, double left, double top, double width,
               double height) {
    // The checks below carry on after a failure and report only numbers, so the trace is what
    // tells which element was wrong.
    SCOPED_TRACE(name);
    const Box& box = page.Element(name).box;
    EXPECT_NEAR(box.left, left, 0.01);
    EXPECT_NEAR(box.top, top, 0.01);
    EXPECT_NEAR(box.width, width, 0.01);
    EXPECT_NEAR(box.height, height, 0.01);
}

// Gives the element's place in the page's list, which is its drawing order. A name that is not
// found yields the size of the list, one past the last index.
std::size_t IndexOf(const WorksheetPage& page, const std::string& name) {
    const auto& elements = page.Elements();
    return static_cast<std::size_t>(
        std::find_if(elements.begin(), elements.end(), [&](const PageElement& e) { return e.name == name; }) -
        elements.begin());
}

// ---------------------------------------------------------------------------
// The grids, in tenths of a millimetre as the layout tables give them.

TEST(ColumnPageLayout, FullPageProblemsSitInFiveColumnsOfTenRows) {
    const ColumnPage column = MakeColumnPage(ColumnSheet::Full);
    const WorksheetPage& page = column.page;
    EXPECT_EQ(page.PaperKind(), Paper::A4);
    EXPECT_EQ(page.Name(), "QuickRep1");
    // Problems count from 1 along the rows, five to a row: k = 23 gives row (23 - 1) / 5 = 4 and
    // column (23 - 1) % 5 = 2, both from zero, hence left 873.12 and top 1185.33. The sign label
    // is taller in the first row, 71.44 against 66.15, which is why the height is part of each
    // case.
    struct {
        int k;
        double x, t;
        double signHeight;
    } cases[] = {{1, 79.38, 127.00, 71.44},   {5, 1666.88, 127.00, 71.44}, {6, 79.38, 402.17, 66.15},
                 {23, 873.12, 1185.33, 66.15}, {50, 1666.88, 2518.83, 66.15}};
    for (const auto& c : cases) {
        ExpectBox(page, UpperCellName(c.k), c.x, c.t, 132.29, 52.92);
        // The lower cell starts exactly where the upper one ends, and the answer line starts at
        // twice the cell height, 2 * 52.92 = 105.84, which matches 105.83 within the tolerance.
        ExpectBox(page, LowerCellName(c.k), c.x, c.t + 52.92, 132.29, 52.92);
        ExpectBox(page, SignLabelName(c.k), c.x, c.t + 58.21, 34.40, c.signHeight);
        ExpectBox(page, AnswerLineName(c.k), c.x, c.t + 105.83, 132.29, 13.23);
    }
    // Each problem owns two text cells, upper then lower, so cell 100 is the lower operand of
    // problem 50 and the last one on the page.
    const PageTextCell& cell = page.Cell("QRRichText100");
    EXPECT_EQ(cell.align, Align::Right);
    EXPECT_EQ(cell.font.family, "Arial");
    EXPECT_EQ(cell.font.points, 16);
    EXPECT_FALSE(cell.frame.top || cell.frame.bottom || cell.frame.left || cell.frame.right);
    // A newly made page already holds sample text and a plus sign. Filling has to overwrite or
    // empty every cell, or such text would stay on the sheet.
    EXPECT_EQ(cell.text, "6754");
    EXPECT_EQ(page.Label("QRLabel50").caption, "+");
    EXPECT_EQ(page.Label("QRLabel50").font.points, 16);
    // std::get throws if the element is not a line, so this also checks the kind of the element.
    EXPECT_EQ(std::get<PageLine>(page.Element("QRShape50").body).pen, 2);
    EXPECT_FALSE(page.Has("QRRichText101"));
    EXPECT_FALSE(page.Has("QRShape51"));
}

TEST(ColumnPageLayout, HalfPageRowsAndItsEighthRowException) {
    const ColumnPage column = MakeColumnPage(ColumnSheet::Half);
    const WorksheetPage& page = column.page;
    EXPECT_EQ(page.PaperKind(), Paper::A5);
    // Problems 42 and 45 lie in row (42 - 1) / 5 = 8, counted from zero, where the lower cell sits
    // 39.69 below the upper one instead of 42.33. The sign and the answer line keep their usual
    // offsets there, so only lowerOffset varies.
    struct {
        int k;
        double x, t, lowerOffset;
    } cases[] = {{1, 79.38, 116.42, 42.33},    {10, 1031.88, 306.92, 42.33}, {36, 79.38, 1428.75, 42.33},
                 {42, 317.50, 1619.25, 39.69}, {45, 1031.88, 1619.25, 39.69}, {50, 1031.88, 1788.58, 42.33}};
    for (const auto& c : cases) {
        ExpectBox(page, UpperCellName(c.k), c.x, c.t, 132.29, 47.63);
        // An offset of 42.33 is less than the cell height of 47.63, so on the half page the lower
        // cell overlaps the bottom of the upper one. That makes drawing order and digit height
        // matter for whether the upper digits stay visible.
        ExpectBox(page, LowerCellName(c.k), c.x, c.t + c.lowerOffset, 132.29, 47.63);
        ExpectBox(page, SignLabelName(c.k), c.x, c.t + 42.33, 26.46, 50.27);
        ExpectBox(page, AnswerLineName(c.k), c.x, c.t + 89.96, 132.29, 13.23);
    }
    EXPECT_EQ(page.Cell("QRRichText1").font.points, 12);
    EXPECT_EQ(page.Label("QRLabel1").font.points, 12);
    EXPECT_EQ(std::get<PageLine>(page.Element("QRShape1").body).pen, 1);
}

// Every row of both column pages and every column of both division pages,
// as the layout tables give them in tenths of a millimetre.
TEST(ColumnPageLayout, EveryRowAndColumnFollowsTheTables) {
    // The row steps are uneven, so the tops are listed and not computed: the full page alternates
    // between about 275.17 and 254.00, and the half page steps by 190.50 except for two steps of
    // 169.33, into the eighth and the tenth row.
    const double fullTops[10] = {127.00,  402.17,  656.17,  931.33,  1185.33,
                                 1460.50, 1714.50, 1989.67, 2243.67, 2518.83};
    const double halfTops[10] = {116.42, 306.92, 497.42, 687.92, 878.42, 1068.92, 1259.42, 1428.75, 1619.25, 1788.58};
    const double fullLefts[5] = {79.38, 476.25, 873.12, 1270.00, 1666.88};
    const double halfLefts[5] = {79.38, 317.50, 555.63, 793.75, 1031.88};
    const ColumnPage full = MakeColumnPage(ColumnSheet::Full);
    const ColumnPage half = MakeColumnPage(ColumnSheet::Half);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Inverse of the row and column split: row 4, column 2 gives 5 * 4 + 2 + 1 = 23.
            const int k = 5 * r + c + 1;
            SCOPED_TRACE(k);
            EXPECT_NEAR(full.page.Element(UpperCellName(k)).box.top, fullTops[r], 0.01);
            EXPECT_NEAR(full.page.Element(UpperCellName(k)).box.left, fullLefts[c], 0.01);
            EXPECT_NEAR(half.page.Element(UpperCellName(k)).box.top, halfTops[r], 0.01);
            EXPECT_NEAR(half.page.Element(UpperCellName(k)).box.left, halfLefts[c], 0.01);
        }
    }
    const double fullDivisionLefts[5] = {0, 391.58, 804.33, 1195.92, 1587.50};
    const DivisionPage fullDivision = MakeDivisionPage(ColumnSheet::Full);
    const DivisionPage halfDivision = MakeDivisionPage(ColumnSheet::Half);
    for (int k = 1; k <= 35; ++k) {
        SCOPED_TRACE(k);
        const int r = (k - 1) / 5;
        const int c = (k - 1) % 5;
        // The full division page has only 30 problems, so looking up 31 to 35 is left to the half
        // page, which has 35.
        if (k <= 30) {
            EXPECT_NEAR(fullDivision.page.Element(DividendCellName(k)).box.left, fullDivisionLefts[c], 0.01);
            // The step of 423.33 is itself rounded, and its error grows with the row: row 5 comes
            // to 132.29 + 5 * 423.33 = 2248.94, where the table has 2248.96. That is why the
            // tolerance here is 0.02 and not 0.01.
            EXPECT_NEAR(fullDivision.page.Element(DividendCellName(k)).box.top, 132.29 + 423.33 * r, 0.02);
        }
        EXPECT_NEAR(halfDivision.page.Element(DividendCellName(k)).box.left, 264.58 * c, 0.02);
        EXPECT_NEAR(halfDivision.page.Element(DividendCellName(k)).box.top, 127.00 + 264.58 * r, 0.02);
    }
}

// A later element paints over an earlier one, so this order decides what can hide a digit. The two
// sheets differ in where the answer lines come, and both orders must survive any change to how the
// pages are built.
TEST(ColumnPageLayout, DrawingOrder) {
    const ColumnPage full = MakeColumnPage(ColumnSheet::Full);
    const ColumnPage half = MakeColumnPage(ColumnSheet::Half);
    for (int k = 1; k <= 50; ++k) {
        for (const WorksheetPage* page : {&full.page, &half.page}) {
            // Within a problem the order is upper cell, lower cell, sign, so the sign is painted
            // over both operands. A sign that reached a digit would therefore cover it, which is
            // why filling may have to move it.
            EXPECT_GT(IndexOf(*page, SignLabelName(k)), IndexOf(*page, LowerCellName(k)));
            EXPECT_GT(IndexOf(*page, LowerCellName(k)), IndexOf(*page, UpperCellName(k)));
        }
        // Full page: every line after every cell and label.
        EXPECT_GT(IndexOf(full.page, AnswerLineName(k)), IndexOf(full.page, SignLabelName(50)));
        // Half page: each line right after its upper cell.
        EXPECT_EQ(IndexOf(half.page, AnswerLineName(k)), IndexOf(half.page, UpperCellName(k)) + 1);
    }
}

TEST(DivisionPageLayout, FullPageThirtyProblems) {
    const DivisionPage division = MakeDivisionPage(ColumnSheet::Full);
    const WorksheetPage& page = division.page;
    EXPECT_EQ(page.Name(), "QuickRep2");
    EXPECT_EQ(DivisionProblemCount(ColumnSheet::Full), 30);
    struct {
        int k;
        double d, u;
    } cases[] = {{1, 0, 132.29}, {2, 391.58, 132.29}, {3, 804.33, 132.29}, {4, 1195.92, 132.29},
                 {10, 1587.50, 555.62}, {30, 1587.50, 2248.96}};
    for (const auto& c : cases) {
        ExpectBox(page, DividendCellName(c.k), c.d, c.u, 185.21, 105.83);
        // The divisor starts at the dividend's right edge, 185.21 further on, and shares its top,
        // but is only half as high.
        ExpectBox(page, DivisorCellName(c.k), c.d + 185.21, c.u, 66.15, 52.92);
    }
    const PageTextCell& dividend = page.Cell("QRRichText101");
    const PageTextCell& divisor = page.Cell("QRRichText102");
    EXPECT_EQ(dividend.align, Align::Right);
    // The rule on the dividend's right side and the one under the divisor together draw the
    // division corner, so each cell must have exactly one side framed; another side would close
    // the figure into a box.
    EXPECT_TRUE(dividend.frame.right && !dividend.frame.left && !dividend.frame.top && !dividend.frame.bottom);
    EXPECT_EQ(divisor.align, Align::Left);
    EXPECT_TRUE(divisor.frame.bottom && !divisor.frame.left && !divisor.frame.top && !divisor.frame.right);
    EXPECT_EQ(dividend.font.points, 16);
    EXPECT_TRUE(page.Has("QRRichText160"));
    // Cell numbers start at 101 on this page, and 30 problems of two cells each end at 160.
    EXPECT_FALSE(page.Has("QRRichText161"));
}

TEST(DivisionPageLayout, HalfPageThirtyFiveProblems) {
    const DivisionPage division = MakeDivisionPage(ColumnSheet::Half);
    const WorksheetPage& page = division.page;
    EXPECT_EQ(page.BandName(), "DetailBand2");
    EXPECT_EQ(DivisionProblemCount(ColumnSheet::Half), 35);
    ExpectBox(page, DividendCellName(1), 0, 127.00, 132.29, 79.38);
    ExpectBox(page, DivisorCellName(1), 132.29, 127.00, 66.15, 44.98);
    // Problem 35 is in row 6, column 4, counted from zero: left 4 * 264.58 = 1058.32 and top
    // 127.00 + 6 * 264.58 = 1714.48, within rounding of the values expected here. Its divisor
    // begins 132.29 further right.
    ExpectBox(page, DividendCellName(35), 1058.33, 1714.50, 132.29, 79.38);
    ExpectBox(page, DivisorCellName(35), 1190.62, 1714.50, 66.15, 44.98);
    EXPECT_EQ(page.Cell(DivisorCellName(35)).font.points, 12);
    EXPECT_FALSE(page.Has("QRRichText171"));
}

TEST(ColumnPages, CarryTheFurnitureOfTheirKind) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        const ColumnPage column = MakeColumnPage(sheet);
        const DivisionPage division = MakeDivisionPage(sheet);
        // The label names depend on the page kind, so they are looked up through it and then must
        // exist on the page made for the same sheet. The column page is checked by its teacher
        // label and the division page by its date label.
        const TeacherAndDateLabels c = TeacherAndDateLabelsOf(ColumnPageKind(sheet));
        const TeacherAndDateLabels d = TeacherAndDateLabelsOf(DivisionPageKind(sheet));
        EXPECT_EQ(column.page.Label(c.teacher).caption, "...............");
        EXPECT_EQ(division.page.Label(d.date).caption, "...............");
    }
    EXPECT_STREQ(TeacherAndDateLabelsOf(DivisionPageKind(ColumnSheet::Half)).teacher, "QRLabel61");
}

// ---------------------------------------------------------------------------
// Sign and line width.

TEST(SetSignAndLineWidth, LinesEndAtTheCellsRightEdgeAndSignsStartWithThem) {
    // The line grows leftwards from the right edge of the operands, which is 80 pixels in the
    // first column of both sheets: width 62 starts at 80 - 62 = 18, and width 82 at -2. Negative
    // starts are expected results and are not clamped to zero.
    struct {
        ColumnSheet sheet;
        int width;
        int firstLeft;  // page pixels, first grid column
    } cases[] = {{ColumnSheet::Full, 30, 50}, {ColumnSheet::Full, 62, 18}, {ColumnSheet::Full, 82, -2},
                 {ColumnSheet::Half, 20, 60}, {ColumnSheet::Half, 90, -10}, {ColumnSheet::Half, 100, -20}};
    for (const auto& c : cases) {
        ColumnPage column = MakeColumnPage(c.sheet);
        SetSignAndLineWidth(column, c.width, "x");
        for (int k = 1; k <= 50; ++k) {
            const int right = OperandRightEdge(c.sheet, k);
            // The top is read back from the page itself, so only the left edge, width and height
            // are really tested here.
            ExpectBox(column.page, AnswerLineName(k), (right - c.width) * kPx,
                      column.page.Element(AnswerLineName(k)).box.top, c.width * kPx, 13.23);
            EXPECT_NEAR(column.page.Element(SignLabelName(k)).box.left, (right - c.width) * kPx, 0.01);
            EXPECT_EQ(column.page.Label(SignLabelName(k)).caption, "x");
        }
        // Problem 11 opens the third row, so it is in the first grid column, the one firstLeft is
        // given for.
        EXPECT_NEAR(column.page.Element("QRShape11").box.left, c.firstLeft * kPx, 0.01);
    }
    // The edge is the left side of the grid cell plus its width: column 4 of the full page starts
    // at 1666.88, or 630 pixels, and 630 + 50 = 680. Column 3 of the half page starts at 300 and
    // ends at 350.
    EXPECT_EQ(OperandRightEdge(ColumnSheet::Full, 5), 680);
    EXPECT_EQ(OperandRightEdge(ColumnSheet::Half, 4), 350);
}

// ---------------------------------------------------------------------------
// Filling.

TEST(FillColumnPage, CopiesEverySlotAndEmptiesCellsOfEmptySlots) {
    ColumnPage column = MakeColumnPage(ColumnSheet::Full);
    ColumnProblemStore store;
    // Slots are numbered from 1, like the problems. Slot 1 holds 11 and 1, slot 50 holds 60 and 0,
    // so the first and last cells below tell a shifted or swapped copy apart from a right one.
    for (int k = 1; k <= 50; ++k) {
        store.Upper[k] = std::to_string(10 + k);
        store.Lower[k] = std::to_string(k % 10);
    }
    SetSignAndLineWidth(column, 40, "+");
    FillColumnPage(column, store, testing::PageMeasure());
    EXPECT_EQ(column.page.Cell("QRRichText1").text, "11");
    EXPECT_EQ(column.page.Cell("QRRichText2").text, "1");
    EXPECT_EQ(column.page.Cell("QRRichText99").text, "60");
    EXPECT_EQ(column.page.Cell("QRRichText100").text, "0");
    // Narrow problems keep the grid exactly.
    ExpectBox(column.page, UpperCellName(7), 476.25, 402.17, 132.29, 52.92);
    // Problem 7 is in the second column, whose cells run from 180 to 230 pixels, so a line of 40
    // starts at 190.
    EXPECT_NEAR(column.page.Element(AnswerLineName(7)).box.left, 190 * kPx, 0.01);
    EXPECT_NEAR(column.page.Element(SignLabelName(7)).box.left, 190 * kPx, 0.01);

    // Filling the same page again with an empty store must wipe the old operands. The sign and the
    // line width belong to the page and not to the store, so they are expected to stay.
    ClearColumnProblems(store);
    FillColumnPage(column, store, testing::PageMeasure());
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(column.page.Cell("QRRichText" + std::to_string(k)).text, "");
    EXPECT_EQ(column.page.Label("QRLabel3").caption, "+");
    EXPECT_NEAR(column.page.Element(AnswerLineName(3)).box.width, 40 * kPx, 0.01);
}

// Every width comes from the measure the page is filled with: a measure
// that takes each character as 15 page pixels at 16 points widens the cell
// of a four-digit operand to the left, and makes a page with a ten-digit
// operand smaller, where the font's own widths do neither.
TEST(FillColumnPage, TakesItsWidthsFromTheMeasure) {
    class FifteenPixels : public TextMeasure {
    public:
        double WidthOf(std::string_view text, const PageFont& font) const override {
            // The result is in tenths of a millimetre, hence the factor kPx, and scales with the
            // font size: ten characters take 150 pixels at 16 points and 140.6 at 15.
            return static_cast<double>(text.size()) * 15 * kPx * font.points / 16;
        }
    };
    // Four digits measure 60 pixels and need a cell of 61, more than the 50 of the grid. Ten
    // digits drop to 15 points, where their 140.6 pixels get a cell of 142.
    const struct {
        const char* operand;
        double points;     // the page's font by that measure
        double cellWidth;  // problem 1's operand cells, page pixels
    } cases[] = {{"1234", 16, 61}, {"1234567890", 15, 142}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operand);
        ColumnProblemStore store;
        store.Upper[1] = c.operand;
        store.Lower[1] = "1";
        ColumnPage even = MakeColumnPage(ColumnSheet::Full);
        SetSignAndLineWidth(even, 40, "+");
        FillColumnPage(even, store, FifteenPixels());
        EXPECT_EQ(even.page.Cell(UpperCellName(1)).font.points, c.points);
        EXPECT_NEAR(even.page.Element(UpperCellName(1)).box.width, c.cellWidth * kPx, 0.01);
        // The lower operand is the single digit 1, yet its cell takes the same width as the upper
        // one, because the two cells of a problem are widened together.
        EXPECT_NEAR(even.page.Element(LowerCellName(1)).box.width, c.cellWidth * kPx, 0.01);

        // The same store goes through the ordinary measure as a control: even the ten-digit
        // operand then stays at 16 points, so the smaller font above comes from the measure alone.
        ColumnPage real = MakeColumnPage(ColumnSheet::Full);
        SetSignAndLineWidth(real, 40, "+");
        FillColumnPage(real, store, testing::PageMeasure());
        EXPECT_EQ(real.page.Cell(UpperCellName(1)).font.points, 16);
    }
    ColumnProblemStore four;
    four.Upper[1] = "1234";
    ColumnPage real = MakeColumnPage(ColumnSheet::Full);
    FillColumnPage(real, four, testing::PageMeasure());
    // By the ordinary measure four digits fit the grid cell, which keeps its 50 pixels.
    EXPECT_NEAR(real.page.Element(UpperCellName(1)).box.width, 50 * kPx, 0.01);
}

// Where the sign clears the lower operand's first digit, filling keeps the
// line and sign exactly where the generator's line width put them; only a
// sign that would stand over a digit moves.
TEST(FillColumnPage, SignsThatClearTheirDigitsKeepTheGeneratorsLineWidth) {
    const struct {
        const char* name;
        ColumnSheet sheet;
        void (*generate)(ColumnRun&);
        testing::GeneratorBench::Answers texts;
    } cases[] = {
        {"one-digit addition, half page", ColumnSheet::Half, GenerateAddOneDigit, {}},
        {"one-digit addition, full page", ColumnSheet::Full, GenerateAddOneDigit, {}},
        {"carrying addition, half page", ColumnSheet::Half, GenerateAddCarrySimple, {}},
        {"no carry, two digits, half page", ColumnSheet::Half, GenerateAddNoCarry, {"2"}},
        {"no carry, four digits, half page", ColumnSheet::Half, GenerateAddNoCarry, {}},
        {"no carry, four digits, full page", ColumnSheet::Full, GenerateAddNoCarry, {"4"}},
        {"mixed addition, four digits, half page", ColumnSheet::Half, GenerateAddMixedCarry, {}},
        {"one-digit subtraction, half page", ColumnSheet::Half, GenerateSubOneDigit, {}},
        {"below twenty, half page", ColumnSheet::Half, GenerateSubBelowTwenty, {}},
        {"borrowing, four digits, full page", ColumnSheet::Full, GenerateSubBorrow, {"4"}},
        {"times table, half page", ColumnSheet::Half, GenerateMulTable, {}},
        {"no-carry multiplication, four digits, full page", ColumnSheet::Full, GenerateMulNoCarry, {"4"}},
        {"by one digit, four digits, full page", ColumnSheet::Full, GenerateMulByOneDigit, {"4"}},
        {"many digits, half page", ColumnSheet::Half, GenerateMulManyDigitsCarry, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            testing::GeneratorBench bench(c.sheet, seed);
            bench.Run(c.generate, c.texts, {true});
            // Read before filling, so that the filled page is held to the width the generator
            // chose and not to one that filling may have set.
            const int width = bench.columnPage.lineWidth;
            FillColumnPage(bench.columnPage, bench.store, testing::PageMeasure());
            for (int k = 1; k <= 50; ++k) {
                const int right = OperandRightEdge(c.sheet, k);
                const WorksheetPage& page = bench.columnPage.page;
                // Left edge and width are checked together, since a line lengthened to the left
                // would still end at the right place.
                ExpectBox(page, AnswerLineName(k), (right - width) * kPx, page.Element(AnswerLineName(k)).box.top,
                          width * kPx, 13.23);
                EXPECT_NEAR(page.Element(SignLabelName(k)).box.left, (right - width) * kPx, 0.01);
            }
        }
    }
}

TEST(FillDivisionPage, CopiesOnlyThePageCount) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        DivisionPage division = MakeDivisionPage(sheet);
        ColumnProblemStore store;
        // All 50 slots are filled although the page shows 30 or 35 problems, so the surplus must
        // be ignored without adding cells. The last one shown holds 30 * 3 = 90 on the full page
        // and 35 * 3 = 105 on the half page.
        for (int k = 1; k <= 50; ++k) {
            store.Upper[k] = std::to_string(k * 3);
            store.Lower[k] = "3";
        }
        FillDivisionPage(division, store, testing::PageMeasure());
        const int count = DivisionProblemCount(sheet);
        EXPECT_EQ(division.page.Cell(DividendCellName(count)).text, std::to_string(count * 3));
        EXPECT_EQ(division.page.Cell(DivisorCellName(count)).text, "3");
        EXPECT_FALSE(division.page.Has(DividendCellName(count + 1)));
        // Narrow problems keep the grid and the font.
        ExpectBox(division.page, DividendCellName(1), 0, division.page.Element(DividendCellName(1)).box.top,
                  sheet == ColumnSheet::Full ? 185.21 : 132.29, sheet == ColumnSheet::Full ? 105.83 : 79.38);
        EXPECT_EQ(division.page.Cell(DivisorCellName(1)).font.points, sheet == ColumnSheet::Full ? 16 : 12);
    }
}

// ---------------------------------------------------------------------------
// No digit is ever hidden: on sheets drawn with the widest answers each
// dialog accepts, every operand lies wholly inside its own cell, nothing
// drawn later covers it, and the operands of a problem end at one edge.

struct InkBox {
    double left, right, top, bottom;  // page pixels
};

// Where the digits of a cell's text are inked: the advance of the text,
// set against the cell's right or left edge, between the top of the digits
// and the base line of the first line.
InkBox InkOf(const PageElement& element) {
    const PageTextCell& cell = std::get<PageTextCell>(element.body);
    const double em = cell.font.points * 96.0 / 72.0;
    const double width = testing::PageTextWidth(cell.text, cell.font.points);
    const double left = (element.box.left + cell.padding) / kPx;
    const double right = (element.box.left + element.box.width - cell.padding) / kPx;
    const double top = element.box.top / kPx;
    const double baseLine = top + 0.905 * em;
    const double digitTop = baseLine - 0.716 * em;
    // The text is laid out from the edge it is aligned to and is not clipped to the cell. Text
    // that is too wide therefore sticks out on the other side, where ExpectEveryDigitShows can
    // notice it.
    return cell.align == Align::Right ? InkBox{right - width, right, digitTop, baseLine}
                                      : InkBox{left, left + width, digitTop, baseLine};
}

// The area an element paints over what was drawn before it.
InkBox PaintOf(const PageElement& element) {
    const Box& b = element.box;
    InkBox paint{b.left / kPx, (b.left + b.width) / kPx, b.top / kPx, (b.top + b.height) / kPx};
    // A label counts only as wide as its caption, since its box can be wider or narrower than the
    // text in it. Its full height still counts.
    if (const auto* label = std::get_if<PageLabel>(&element.body)) {
        paint.right = paint.left + testing::PageTextWidth(label->caption, label->font.points);
    } else if (const auto* line = std::get_if<PageLine>(&element.body)) {
        // A line is drawn through the middle of its box, so only a band of one pen width to either
        // side counts. A full-page line box is 5 pixels high with a pen of 2, which gives the band
        // from 0.5 to 4.5. Text cells keep their whole box, even when empty.
        const double middle = (paint.top + paint.bottom) / 2;
        paint.top = middle - line->pen;
        paint.bottom = middle + line->pen;
    }
    return paint;
}

// Both axes must overlap by more than e. With a.right = 80 and b.left = 80 the second comparison
// is 80.000001 < 80, so neighbours that share an edge pass.
bool Overlap(const InkBox& a, const InkBox& b) {
    constexpr double e = 1e-6;  // boxes that only touch do not overlap
    return a.left + e < b.right && b.left + e < a.right && a.top + e < b.bottom && b.top + e < a.bottom;
}

void ExpectEveryDigitShows(const WorksheetPage& page) {
    const auto& elements = page.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto* cell = std::get_if<PageTextCell>(&elements[i].body);
        // An empty cell has no digits to lose, but it is still tested as a possible cover when it
        // comes after another cell.
        if (cell == nullptr || cell->text.empty()) continue;
        const InkBox ink = InkOf(elements[i]);
        const Box& box = elements[i].box;
        // The slack of 1e-9 pixels only takes up floating-point error, for text that fills its
        // cell exactly.
        EXPECT_GE(ink.left, box.left / kPx - 1e-9) << elements[i].name << " cut on the left: " << cell->text;
        EXPECT_LE(ink.right, (box.left + box.width) / kPx + 1e-9) << elements[i].name << " cut on the right";
        // Starts after i because only elements drawn later can hide this text; what was drawn
        // earlier lies beneath it.
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            EXPECT_FALSE(Overlap(ink, PaintOf(elements[j])))
                << elements[j].name << " covers " << elements[i].name << " (" << cell->text << ")";
        }
    }
}

// One sheet, a generator and the answers given to its dialog. The name only labels failures.
struct WidestCase {
    const char* name;
    ColumnSheet sheet;
    void (*generate)(ColumnRun&);
    testing::GeneratorBench::Answers texts;
};

TEST(EveryDigitShows, OnColumnPagesWithTheWidestAnswers) {
    const WidestCase cases[] = {
        {"mixed addition, six digits", ColumnSheet::Full, GenerateAddMixedCarry, {"6"}},
        {"subtraction, four digits", ColumnSheet::Full, GenerateSubBorrow, {"4"}},
        {"many digits, five by four", ColumnSheet::Full, GenerateMulManyDigitsCarry, {"5", "4"}},
        {"simple many digits, nine", ColumnSheet::Full, GenerateMulManyDigitsSimple, {"5", "4", "9"}},
        {"no carry, nine digits", ColumnSheet::Half, GenerateAddNoCarry, {"9"}},
        {"mixed addition, nine digits", ColumnSheet::Half, GenerateAddMixedCarry, {"9"}},
        {"borrowing, nine digits", ColumnSheet::Half, GenerateSubBorrow, {"9"}},
        {"many digits, nine by nine", ColumnSheet::Half, GenerateMulManyDigitsCarry, {"9", "9"}},
        {"no-carry multiplication, nine", ColumnSheet::Half, GenerateMulNoCarry, {"9"}},
        {"small numbers", ColumnSheet::Half, GenerateAddOneDigit, {"9"}},
    };
    for (const WidestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The operands depend on the seed, so several draws are tried and the rule does not rest
        // on one lucky set of numbers.
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            testing::GeneratorBench bench(c.sheet, seed);
            bench.Run(c.generate, c.texts, {true});
            FillColumnPage(bench.columnPage, bench.store, testing::PageMeasure());
            ExpectEveryDigitShows(bench.columnPage.page);
            for (int k = 1; k <= 50; ++k) {
                // Aligned by place: both operands end at the grid's edge.
                const WorksheetPage& page = bench.columnPage.page;
                const Box& upper = page.Element(UpperCellName(k)).box;
                const Box& lower = page.Element(LowerCellName(k)).box;
                // Cells may widen only to the left. If the right edge moved, units would no longer
                // stand under units.
                EXPECT_NEAR(upper.left + upper.width, OperandRightEdge(c.sheet, k) * kPx, 0.01);
                EXPECT_NEAR(lower.left + lower.width, OperandRightEdge(c.sheet, k) * kPx, 0.01);
                // The sign stands where its line starts, and the line ends at the edge.
                const Box& line = page.Element(AnswerLineName(k)).box;
                EXPECT_NEAR(page.Element(SignLabelName(k)).box.left, line.left, 0.01);
                EXPECT_NEAR(line.left + line.width, OperandRightEdge(c.sheet, k) * kPx, 0.01);
                // and reaches under every digit.
                const double points = page.Cell(UpperCellName(k)).font.points;
                const double widest = std::max(testing::PageTextWidth(bench.store.Upper[k], points),
                                               testing::PageTextWidth(bench.store.Lower[k], points));
                EXPECT_GE(line.width / kPx, widest);
            }
        }
    }
}

TEST(EveryDigitShows, OnDivisionPagesWithTheWidestAnswers) {
    const WidestCase cases[] = {
        {"basic", ColumnSheet::Full, GenerateDivBasic, {"9", "9"}},
        {"six-digit dividends, four-digit divisors", ColumnSheet::Full, GenerateDivAdvanced, {"6", "4"}},
        {"six-digit dividends, short divisors", ColumnSheet::Full, GenerateDivAdvanced, {"6", "1"}},
        {"nine-digit dividends, eight-digit divisors", ColumnSheet::Half, GenerateDivAdvanced, {"9", "8"}},
        {"nine-digit dividends, one-digit divisors", ColumnSheet::Half, GenerateDivAdvanced, {"9", "1"}},
        {"basic half", ColumnSheet::Half, GenerateDivBasic, {"9", "9"}},
    };
    for (const WidestCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::GeneratorBench bench(c.sheet, 11);
        DivisionPage division = MakeDivisionPage(c.sheet);
        bench.Run(c.generate, c.texts, {true});
        FillDivisionPage(division, bench.store, testing::PageMeasure());
        ExpectEveryDigitShows(division.page);
        // Problems of a row stay apart: a divisor ends before the next dividend starts.
        for (int k = 1; k < DivisionProblemCount(c.sheet); ++k) {
            // A multiple of 5 ends its row, and the next dividend starts at the left of the row
            // below, so comparing the two would be meaningless.
            if (k % 5 == 0) continue;
            const Box& divisor = division.page.Element(DivisorCellName(k)).box;
            const Box& next = division.page.Element(DividendCellName(k + 1)).box;
            // Strictly less, so a divisor that merely touches the next dividend fails too.
            EXPECT_LT(divisor.left + divisor.width, next.left);
        }
    }
}

// The answers give the digits of the dividend and then of the divisor. Nine-digit dividends need a
// smaller font on the half page even with a one-digit divisor, while six digits by one still fit
// at full size.
TEST(EveryDigitShows, TheDivisionFontShrinksOnlyWhenARowCannotHoldTheWidestProblem) {
    struct {
        ColumnSheet sheet;
        testing::GeneratorBench::Answers texts;
        bool smaller;
    } cases[] = {{ColumnSheet::Full, {"6", "4"}, false}, {ColumnSheet::Half, {"6", "1"}, false},
                 {ColumnSheet::Half, {"4", "1"}, false}, {ColumnSheet::Half, {"9", "1"}, true},
                 {ColumnSheet::Half, {"9", "8"}, true}};
    for (const auto& c : cases) {
        testing::GeneratorBench bench(c.sheet, 3);
        DivisionPage division = MakeDivisionPage(c.sheet);
        bench.Run(GenerateDivAdvanced, c.texts, {false});
        FillDivisionPage(division, bench.store, testing::PageMeasure());
        const double points = division.page.Cell(DividendCellName(1)).font.points;
        // The unreduced size is 16 points on the full page and 12 on the half page; the comparison
        // is matched against the flag, so shrinking without need fails as well.
        EXPECT_EQ(points < (c.sheet == ColumnSheet::Full ? 16 : 12), c.smaller) << points;
        // The first dividend and the last divisor must agree, as one font size holds for the whole
        // page and not for single problems.
        EXPECT_EQ(division.page.Cell(DivisorCellName(DivisionProblemCount(c.sheet))).font.points, points);
        // Shrinking has a lower limit: the font may not go below 6 points.
        EXPECT_GE(points, 6);
    }
}

}  // namespace
}  // namespace tarvek
