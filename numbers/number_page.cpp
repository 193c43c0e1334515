// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_page.h"

#include <algorithm>
#include <cmath>

#include "numbers/number_generators.h"
#include "page/page_skeletons.h"

namespace tarvek {

namespace {

constexpr double kItemPoints = 14;
// An item is fitted a little short of its room, so that the rounding of the
// devices it is drawn on never pushes its last letter over.
constexpr double kFitShare = 0.98;

// Boxes in page pixels; the item rows are kItemRowPitch apart, the first at 82.
struct CellBox {
    int left, top, width, height;
};
constexpr CellBox kInstructionBox{30, 55, 667, 20};
constexpr int kLeftColumn = 30;
constexpr int kRightColumn = 370;
constexpr int kFirstRowTop = 82;
constexpr int kItemHeight = 20;
constexpr int kTallItem = 6;  // QRRichText6 is kTallestItemHeight high
constexpr int kStretchingItem = 1;  // QRRichText1 grows with its text

Box InTenths(const CellBox& px) {
    return Box{px.left * kTenthsPerPagePixel, px.top * kTenthsPerPagePixel, px.width * kTenthsPerPagePixel,
               px.height * kTenthsPerPagePixel};
}

PageFont ItemFont() { return PageFont{"Arial", kItemPoints}; }

void AddItemCell(WorksheetPage& page, int item) {
    const int row = (item - 1) % NumberItems::kRows;
    const int number = item + (item > NumberItems::kRows ? 1 : 0);  // 25 is the instruction
    const CellBox box{item <= NumberItems::kRows ? kLeftColumn : kRightColumn, kFirstRowTop + kItemRowPitch * row,
                      kNarrowLeftCells, number == kTallItem ? kTallestItemHeight : kItemHeight};
    PageTextCell cell;
    cell.font = ItemFont();
    cell.stretch = number == kStretchingItem;
    page.AddCell(ItemCellName(item), InTenths(box), std::move(cell));
}

// The numbered text of item k: "  1-) ..." for 1 to 9, "25-) ..." and so on.
std::string Numbered(int k, const std::string& text) {
    return (k < 10 ? "  " : "") + std::to_string(k) + "-) " + text;
}

// The largest size, in steps of a tenth of a point and at most the font's,
// at which the text fits the room.
double FittingPoints(const std::string& text, PageFont font, double room, const TextMeasure& measure) {
    const double width = measure.WidthOf(text, font);
    if (width <= room) return font.points;
    int tenths = static_cast<int>(std::floor(font.points * room / width * 10));
    for (font.points = tenths / 10.0; tenths > 1 && measure.WidthOf(text, font) > room; font.points = tenths / 10.0) {
        --tenths;
    }
    return font.points;
}

}  // namespace

std::string ItemCellName(int item) {
    return "QRRichText" + std::to_string(item <= NumberItems::kRows ? item : item + 1);
}

WorksheetPage MakeNumberPage() {
    WorksheetPage page = MakePageSkeleton(PageKind::Number);
    PageTextCell instruction;
    instruction.font = ItemFont();
    instruction.font.underline = true;
    instruction.align = Align::Center;
    page.AddCell(kInstructionCell, InTenths(kInstructionBox), std::move(instruction));
    // The left column last, so that a widened left cell of a one-column
    // sheet is drawn over the empty right column, not under it.
    for (int item = NumberItems::kRows + 1; item <= NumberItems::kCount; ++item) AddItemCell(page, item);
    for (int item = 1; item <= NumberItems::kRows; ++item) AddItemCell(page, item);
    return page;
}

void SetInstruction(WorksheetPage& page, std::string text) { SetCellText(page, kInstructionCell, std::move(text)); }

void SetLeftCellWidth(WorksheetPage& page, int pagePixels) {
    for (int item = 1; item <= NumberItems::kRows; ++item) SetElementWidth(page, ItemCellName(item), pagePixels);
}

void FillNumberPage(WorksheetPage& page, const NumberItems& items, std::string_view columns) {
    const bool oneColumn = columns == kOneColumn;
    // Beside a right column a left cell keeps to its own column.
    if (!oneColumn) SetLeftCellWidth(page, kNarrowLeftCells);
    for (int k = 1; k <= NumberItems::kRows; ++k) SetCellText(page, ItemCellName(k), Numbered(k, items.Item(k)));
    for (int k = NumberItems::kRows + 1; k <= NumberItems::kCount; ++k) {
        SetCellText(page, ItemCellName(k), oneColumn ? std::string() : Numbered(k, items.Item(k)));
    }
}

void FitItemFonts(WorksheetPage& page, const TextMeasure& measure) {
    std::vector<std::string> cells;
    for (int k = 1; k <= NumberItems::kCount; ++k) cells.push_back(ItemCellName(k));
    FitCellFonts(page, cells, kItemPoints, measure);
}

void FitCellFonts(WorksheetPage& page, const std::vector<std::string>& cells, double points,
                  const TextMeasure& measure) {
    for (const std::string& name : cells) {
        const PageElement& element = page.Element(name);
        const double room = std::min(element.box.width, page.BandWidth() - element.box.left);
        PageFont font = page.Cell(name).font;
        font.points = points;
        points = FittingPoints(page.Cell(name).text, font, room * kFitShare, measure);
    }
    for (const std::string& name : cells) page.Cell(name).font.points = points;
}

}  // namespace tarvek
