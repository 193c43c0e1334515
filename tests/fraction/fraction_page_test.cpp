// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_page.h"

#include <gtest/gtest.h>

#include <string>

#include "page/page_skeletons.h"

namespace tarvek {
namespace {

std::string Cell(int number) { return "QRRichText" + std::to_string(number); }

TEST(FractionPage, PaperFurnitureAndTheSevenCellsOfEveryProblem) {
    const WorksheetPage page = MakeFractionPage();
    EXPECT_EQ(page.Name(), "QuickRep1");
    EXPECT_EQ(page.PaperKind(), Paper::A4);
    EXPECT_DOUBLE_EQ(page.BandHeight(), 2873.4);
    EXPECT_DOUBLE_EQ(page.BandWidth(), 2032.0);
    for (const char* furniture : {"QRLabel58", "QRLabel59", "QRLabel60", "QRImage3", "QRImage2", "QRLabel52",
                                  "QRLabel53", "QRLabel54"}) {
        EXPECT_TRUE(page.Has(furniture)) << furniture;
    }
    EXPECT_FALSE(page.Has("QRRichText0"));
    EXPECT_FALSE(page.Has("QRRichText183"));

    // Role by place in the problem: alignment, bar, designed text.
    const struct {
        Align align;
        bool bar;
        const char* text;
    } roles[7] = {
        {Align::Center, true, ""},  {Align::Center, false, ""}, {Align::Right, false, ""}, {Align::Center, false, ""},
        {Align::Center, true, ""},  {Align::Center, false, ""}, {Align::Center, false, "="},
    };
    for (int number = 1; number <= 182; ++number) {
        SCOPED_TRACE(Cell(number));
        const PageTextCell& cell = page.Cell(Cell(number));
        const auto& role = roles[(number - 1) % 7];
        EXPECT_EQ(cell.font.family, "Comic Sans MS");
        EXPECT_EQ(cell.font.points, 12);
        EXPECT_FALSE(cell.font.bold);
        EXPECT_FALSE(cell.stretch);
        EXPECT_EQ(cell.align, role.align);
        EXPECT_EQ(cell.frame.bottom, role.bar);
        EXPECT_FALSE(cell.frame.top || cell.frame.left || cell.frame.right);
        EXPECT_EQ(cell.text, role.text);
    }
}

TEST(FractionPage, CellBoxesFollowTheRowAndColumnTables) {
    const WorksheetPage page = MakeFractionPage();
    const struct {
        int number;
        Box box;
    } cases[] = {
        // Problem 1: row 1, left column.
        {1, {158.8, 152.1, 62.8, 52.9}},
        {2, {158.8, 201.7, 62.8, 46.3}},
        {3, {115.8, 168.7, 43.0, 46.3}},
        {4, {221.6, 168.7, 62.8, 46.3}},
        {5, {291.0, 152.1, 62.8, 52.9}},
        {6, {291.0, 201.7, 62.8, 46.3}},
        {7, {360.5, 168.7, 26.5, 46.3}},
        // Problem 2: row 1, right column; its second numerator sits higher.
        {8, {1091.4, 152.1, 62.8, 52.9}},
        {10, {1048.4, 168.7, 43.0, 46.3}},
        {11, {1157.6, 168.7, 62.8, 46.3}},
        {12, {1223.7, 148.8, 62.8, 52.9}},
        {13, {1223.7, 201.7, 62.8, 46.3}},
        {14, {1286.5, 168.7, 26.5, 46.3}},
        // Problem 4: row 2, right column.
        {22, {1091.4, 317.5, 62.8, 52.9}},
        {27, {1223.7, 363.8, 62.8, 46.3}},
        // Problem 5: row 3, left column.
        {29, {158.8, 497.4, 63.5, 52.9}},
        {30, {158.8, 550.3, 63.5, 47.6}},
        {31, {116.4, 513.3, 42.3, 47.6}},
        {32, {222.3, 513.3, 63.5, 47.6}},
        {33, {291.0, 497.4, 63.5, 52.9}},
        {35, {359.8, 513.3, 26.5, 47.6}},
        // Problem 14: row 7, right column.
        {92, {1090.1, 1344.1, 63.5, 52.9}},
        {93, {1090.1, 1402.3, 63.5, 47.6}},
        {94, {1047.8, 1370.5, 42.3, 47.6}},
        {95, {1158.9, 1370.5, 63.5, 47.6}},
        {96, {1222.4, 1344.1, 63.5, 52.9}},
        {98, {1285.9, 1370.5, 26.5, 47.6}},
        // Problems 25 and 26: row 13.
        {169, {158.8, 2619.4, 63.5, 52.9}},
        {173, {291.0, 2619.4, 63.5, 52.9}},
        {176, {1090.1, 2619.4, 63.5, 52.9}},
        {177, {1090.1, 2667.0, 63.5, 47.6}},
        {178, {1047.8, 2635.3, 42.3, 47.6}},
        {181, {1222.4, 2667.0, 63.5, 47.6}},
        {182, {1285.9, 2635.3, 26.5, 47.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Cell(c.number));
        const Box& box = page.Element(Cell(c.number)).box;
        EXPECT_DOUBLE_EQ(box.left, c.box.left);
        EXPECT_DOUBLE_EQ(box.top, c.box.top);
        EXPECT_DOUBLE_EQ(box.width, c.box.width);
        EXPECT_DOUBLE_EQ(box.height, c.box.height);
    }
    // Numerator, middle and denominator tops of every row, in both columns.
    const double tops[13][3] = {
        {152.1, 168.7, 201.7},    {317.5, 334.0, 363.8},    {497.4, 513.3, 550.3},    {709.1, 735.5, 767.3},
        {926.0, 941.9, 973.7},    {1132.4, 1153.6, 1185.3}, {1344.1, 1370.5, 1402.3}, {1561.0, 1576.9, 1608.7},
        {1767.4, 1788.6, 1820.3}, {2005.5, 2021.4, 2053.2}, {2211.9, 2233.1, 2264.8}, {2423.6, 2450.0, 2481.8},
        {2619.4, 2635.3, 2667.0},
    };
    for (int k = 1; k <= 26; ++k) {
        SCOPED_TRACE("problem " + std::to_string(k));
        const double* row = tops[(k + 1) / 2 - 1];
        const auto top = [&](int role) { return page.Element(Cell(7 * k - 6 + role)).box.top; };
        EXPECT_DOUBLE_EQ(top(0), row[0]);
        EXPECT_DOUBLE_EQ(top(4), k == 2 ? 148.8 : row[0]);
        for (int role : {2, 3, 6}) EXPECT_DOUBLE_EQ(top(role), row[1]);
        for (int role : {1, 5}) EXPECT_DOUBLE_EQ(top(role), row[2]);
    }
}

// Each bar is drawn over the denominator cell below it, so every numerator
// cell comes after every other problem cell.
TEST(FractionPage, NumeratorCellsAreDrawnAfterAllOtherCells) {
    const WorksheetPage page = MakeFractionPage();
    int lastOther = -1;
    int firstNumerator = static_cast<int>(page.Elements().size());
    int numerators = 0;
    for (int i = 0; i < static_cast<int>(page.Elements().size()); ++i) {
        const PageElement& e = page.Elements()[i];
        const auto* cell = std::get_if<PageTextCell>(&e.body);
        if (cell == nullptr || e.name.rfind("QRRichText", 0) != 0) continue;
        if (cell->frame.bottom) {
            firstNumerator = std::min(firstNumerator, i);
            ++numerators;
        } else {
            lastOther = i;
        }
    }
    EXPECT_EQ(numerators, 52);
    EXPECT_LT(lastOther, firstNumerator);
}

FractionProblemStore DistinctStore(const std::string& tag) {
    FractionProblemStore store;
    for (int k = 1; k <= 26; ++k) {
        const std::string n = tag + std::to_string(k);
        store.Numerator1[k] = "a" + n;
        store.Denominator1[k] = "b" + n;
        store.Whole1[k] = "c" + n;
        store.OperatorText[k] = "÷ " + n;
        store.Numerator2[k] = "e" + n;
        store.Denominator2[k] = "f" + n;
    }
    return store;
}

TEST(FractionPage, FillingCopiesEveryPlaceIntoItsCellAndLeavesTheRestAlone) {
    WorksheetPage page = MakeFractionPage();
    WriteTeacherAndDate(page, "QRLabel53", "QRLabel54", "Ayşe", "01/02/2026");
    FillFractionPage(page, DistinctStore("x"));
    FractionProblemStore second = DistinctStore("y");
    second.Whole1[3] = "";  // a whole part of 0
    second.OperatorText[3] = "-";
    FillFractionPage(page, second);
    for (int k = 1; k <= 26; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(page.Cell(Cell(7 * k - 6)).text, second.Numerator1[k]);
        EXPECT_EQ(page.Cell(Cell(7 * k - 5)).text, second.Denominator1[k]);
        EXPECT_EQ(page.Cell(Cell(7 * k - 4)).text, second.Whole1[k]);
        EXPECT_EQ(page.Cell(Cell(7 * k - 3)).text, second.OperatorText[k]);
        EXPECT_EQ(page.Cell(Cell(7 * k - 2)).text, second.Numerator2[k]);
        EXPECT_EQ(page.Cell(Cell(7 * k - 1)).text, second.Denominator2[k]);
        EXPECT_EQ(page.Cell(Cell(7 * k)).text, "=");
    }
    EXPECT_EQ(page.Label("QRLabel53").caption, "Hazırlayan: Ayşe");
    EXPECT_EQ(page.Label("QRLabel54").caption, "01/02/2026");
    EXPECT_EQ(page.Label("QRLabel58").caption, "Adı Soyadı:");
}

}  // namespace
}  // namespace tarvek
