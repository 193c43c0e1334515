// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_page.h"

#include <gtest/gtest.h>

#include "numbers/number_generators.h"

namespace tarvek {
namespace {

constexpr double kPx = 254.0 / 96.0;

TEST(NumberPage, CellsAndTheirBoxes) {
    const WorksheetPage page = MakeNumberPage();
    EXPECT_EQ(page.Name(), "QuickRepSayilar");
    EXPECT_EQ(page.PaperKind(), Paper::A4);

    const PageElement& instruction = page.Element("QRRichText25");
    EXPECT_NEAR(instruction.box.left, 79.375, 1e-3);
    EXPECT_NEAR(instruction.box.top, 145.521, 1e-3);
    EXPECT_NEAR(instruction.box.width, 1764.771, 1e-3);
    EXPECT_NEAR(instruction.box.height, 52.917, 1e-3);
    const PageTextCell& ic = page.Cell("QRRichText25");
    EXPECT_EQ(ic.align, Align::Center);
    EXPECT_TRUE(ic.font.underline);
    EXPECT_EQ(ic.font.family, "Arial");
    EXPECT_EQ(ic.font.points, 14);

    const struct {
        const char* name;
        double left, top, height;
        bool stretch;
    } cells[] = {
        {"QRRichText1", 79.375, 216.958, 52.917, true},    {"QRRichText2", 79.375, 322.792, 52.917, false},
        {"QRRichText6", 79.375, 746.125, 58.208, false},   {"QRRichText24", 79.375, 2651.125, 52.917, false},
        {"QRRichText26", 978.958, 216.958, 52.917, false}, {"QRRichText31", 978.958, 746.125, 52.917, false},
        {"QRRichText49", 978.958, 2651.125, 52.917, false},
    };
    for (const auto& c : cells) {
        const PageElement& e = page.Element(c.name);
        EXPECT_NEAR(e.box.left, c.left, 1e-3) << c.name;
        EXPECT_NEAR(e.box.top, c.top, 1e-3) << c.name;
        EXPECT_NEAR(e.box.width, 873.125, 1e-3) << c.name;
        EXPECT_NEAR(e.box.height, c.height, 1e-3) << c.name;
        const PageTextCell& cell = page.Cell(c.name);
        EXPECT_EQ(cell.stretch, c.stretch) << c.name;
        EXPECT_EQ(cell.align, Align::Left) << c.name;
        EXPECT_FALSE(cell.font.underline) << c.name;
        EXPECT_EQ(cell.font.points, 14) << c.name;
        EXPECT_EQ(cell.text, "") << c.name;
    }
    for (int k = 1; k <= 48; ++k) {
        const double top = page.Element(ItemCellName(k)).box.top;
        EXPECT_NEAR(top, (82 + 40 * ((k - 1) % 24)) * kPx, 1e-6) << k;
    }
    EXPECT_LT(page.Element("QRRichText24").box.top + page.Element("QRRichText24").box.height, 2730.5);
    EXPECT_TRUE(page.Has("QRLabel53"));
    EXPECT_TRUE(page.Has("QRImage2"));
}

TEST(NumberPage, LeftColumnIsDrawnAfterTheRightColumn) {
    const WorksheetPage page = MakeNumberPage();
    std::size_t firstLeft = page.Elements().size(), lastRight = 0;
    for (std::size_t i = 0; i < page.Elements().size(); ++i) {
        const std::string& name = page.Elements()[i].name;
        for (int k = 1; k <= 24; ++k) {
            if (name == ItemCellName(k)) firstLeft = std::min(firstLeft, i);
            if (name == ItemCellName(k + 24)) lastRight = std::max(lastRight, i);
        }
    }
    EXPECT_GT(firstLeft, lastRight);
}

TEST(NumberPage, CellNames) {
    EXPECT_EQ(ItemCellName(1), "QRRichText1");
    EXPECT_EQ(ItemCellName(24), "QRRichText24");
    EXPECT_EQ(ItemCellName(25), "QRRichText26");
    EXPECT_EQ(ItemCellName(48), "QRRichText49");
}

TEST(NumberPage, LeftCellWidthChangesTheLeftColumnOnly) {
    WorksheetPage page = MakeNumberPage();
    SetLeftCellWidth(page, 1000);
    for (int k = 1; k <= 24; ++k) EXPECT_NEAR(page.Element(ItemCellName(k)).box.width, 2645.833, 1e-3) << k;
    for (int k = 25; k <= 48; ++k) EXPECT_NEAR(page.Element(ItemCellName(k)).box.width, 873.125, 1e-3) << k;
    EXPECT_NEAR(page.Element("QRRichText25").box.width, 1764.771, 1e-3);
    SetLeftCellWidth(page, 330);
    for (int k = 1; k <= 24; ++k) EXPECT_NEAR(page.Element(ItemCellName(k)).box.width, 873.125, 1e-3) << k;
}

TEST(NumberPage, InstructionReplacesTheCellsText) {
    WorksheetPage page = MakeNumberPage();
    SetInstruction(page, "Aşağıdaki sayıları karşılaştırınız.");
    SetInstruction(page, "Aşağıdaki sayıları yuvarlayınız.");
    EXPECT_EQ(page.Cell("QRRichText25").text, "Aşağıdaki sayıları yuvarlayınız.");
}

NumberItems Lettered() {
    NumberItems items;
    for (int k = 1; k <= 48; ++k) items.Item(k) = "item" + std::to_string(k);
    return items;
}

TEST(NumberPage, FillingTwoColumns) {
    WorksheetPage page = MakeNumberPage();
    FillNumberPage(page, Lettered(), "İki Sütun");
    EXPECT_EQ(page.Cell("QRRichText1").text, "  1-) item1");
    EXPECT_EQ(page.Cell("QRRichText9").text, "  9-) item9");
    EXPECT_EQ(page.Cell("QRRichText10").text, "10-) item10");
    EXPECT_EQ(page.Cell("QRRichText24").text, "24-) item24");
    EXPECT_EQ(page.Cell("QRRichText26").text, "25-) item25");
    EXPECT_EQ(page.Cell("QRRichText49").text, "48-) item48");
    EXPECT_EQ(page.Cell("QRRichText25").text, "");  // the instruction cell is not an item
}

TEST(NumberPage, FillingOneColumnEmptiesTheRightColumn) {
    WorksheetPage page = MakeNumberPage();
    FillNumberPage(page, Lettered(), "İki Sütun");
    FillNumberPage(page, Lettered(), "Tek Sütun");
    EXPECT_EQ(page.Cell("QRRichText1").text, "  1-) item1");
    EXPECT_EQ(page.Cell("QRRichText24").text, "24-) item24");
    for (int k = 25; k <= 48; ++k) EXPECT_EQ(page.Cell(ItemCellName(k)).text, "") << k;
}

TEST(NumberPage, BesideARightColumnLeftCellsKeepToTheirColumn) {
    const struct {
        const char* columns;
        double width;
    } cases[] = {{"Tek Sütun", 2645.833}, {"İki Sütun", 873.125}, {"", 873.125}};
    for (const auto& c : cases) {
        WorksheetPage page = MakeNumberPage();
        SetLeftCellWidth(page, 1000);
        FillNumberPage(page, Lettered(), c.columns);
        for (int k = 1; k <= 24; ++k) EXPECT_NEAR(page.Element(ItemCellName(k)).box.width, c.width, 1e-3) << c.columns;
    }
}

TEST(NumberPage, EmptyItemsStillGetTheirNumbers) {
    const struct {
        const char* columns;
        const char* right25;
    } cases[] = {{"İki Sütun", "25-) "}, {"tek sütun", "25-) "}, {"Tek Sütun", ""}};
    for (const auto& c : cases) {
        WorksheetPage page = MakeNumberPage();
        FillNumberPage(page, NumberItems{}, c.columns);
        EXPECT_EQ(page.Cell("QRRichText1").text, "  1-) ") << c.columns;
        EXPECT_EQ(page.Cell("QRRichText24").text, "24-) ") << c.columns;
        EXPECT_EQ(page.Cell("QRRichText26").text, c.right25) << c.columns;
    }
}

// Every byte is as wide as a tenth of its font's size in points.
class ByteMeasure : public TextMeasure {
public:
    double WidthOf(std::string_view text, const PageFont& font) const override {
        return static_cast<double>(text.size()) * font.points / 10;
    }
};

TEST(NumberPage, LongItemsSetTheSheetInTheLargestSizeThatFitsThem) {
    const double column = 873.125;                  // 330 page pixels
    const double toContentEdge = 1899.7 - 79.375;  // from the left column to the right edge
    const struct {
        const char* columns;
        int leftWidth;
        std::size_t leftLength, rightLength;
        double decidingRoom;   // of the item that decides the size
        std::size_t deciding;  // its length, numbering included
    } cases[] = {
        {"İki Sütun", 330, 2000, 800, column, 2006},
        {"İki Sütun", 1000, 2000, 800, column, 2006},
        {"İki Sütun", 1000, 600, 1500, column, 1505},
        {"Tek Sütun", 330, 2000, 800, column, 2006},
        {"Tek Sütun", 1000, 2000, 800, toContentEdge, 2006},
    };
    for (const auto& c : cases) {
        WorksheetPage page = MakeNumberPage();
        NumberItems items;
        items.Item(1) = "kısa";
        items.Item(2) = std::string(c.leftLength, 'x');
        items.Item(26) = std::string(c.rightLength, 'y');
        SetLeftCellWidth(page, c.leftWidth);
        FillNumberPage(page, items, c.columns);
        const ByteMeasure measure;
        FitItemFonts(page, measure);

        const double points = page.Cell(ItemCellName(1)).font.points;
        for (int k = 1; k <= 48; ++k) EXPECT_EQ(page.Cell(ItemCellName(k)).font.points, points) << k;
        const double width = static_cast<double>(c.deciding) * points / 10;
        EXPECT_LE(width, c.decidingRoom) << c.columns << " " << c.leftWidth;
        EXPECT_GT(width + static_cast<double>(c.deciding) * 0.01, 0.98 * c.decidingRoom)
            << c.columns << " " << c.leftWidth;
        EXPECT_EQ(page.Cell("QRRichText25").font.points, 14);
    }
}

TEST(NumberPage, ShortItemsKeepTheLayoutsSize) {
    WorksheetPage page = MakeNumberPage();
    NumberItems items;
    for (int k = 1; k <= 48; ++k) items.Item(k) = "123 ..... 456";
    FillNumberPage(page, items, "İki Sütun");
    FitItemFonts(page, ByteMeasure());
    for (int k = 1; k <= 48; ++k) EXPECT_EQ(page.Cell(ItemCellName(k)).font.points, 14) << k;
}

TEST(NumberPage, FittingStartsAgainFromTheLayoutsSize) {
    WorksheetPage page = MakeNumberPage();
    NumberItems items;
    items.Item(5) = std::string(1000, 'x');
    FillNumberPage(page, items, "İki Sütun");
    ByteMeasure measure;
    FitItemFonts(page, measure);
    ASSERT_LT(page.Cell(ItemCellName(5)).font.points, 14);
    FillNumberPage(page, NumberItems{}, "İki Sütun");
    FitItemFonts(page, measure);
    EXPECT_EQ(page.Cell(ItemCellName(5)).font.points, 14);
}

}  // namespace
}  // namespace tarvek
