// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number page (A4): the instruction cell over two columns of 24 numbered
// item cells, and the operations that write them.

#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_items.h"
#include "page/text_measure.h"
#include "page/worksheet_page.h"

namespace tarvek {

// The names of the cells: items 1 ... 24 are QRRichText1 ... QRRichText24,
// the instruction QRRichText25, items 25 ... 48 QRRichText26 ... QRRichText49.
std::string ItemCellName(int item);
inline constexpr const char* kInstructionCell = "QRRichText25";

// The item rows are this many page pixels apart, and no item cell is taller
// than kTallestItemHeight (QRRichText6; the others are 20).
inline constexpr int kItemRowPitch = 40;
inline constexpr int kTallestItemHeight = 22;

// The column choices of the window's list "Sütun".
inline constexpr const char* kOneColumn = "Tek Sütun";
inline constexpr const char* kTwoColumns = "İki Sütun";

// The page with its furniture and all cells blank.
WorksheetPage MakeNumberPage();

void SetInstruction(WorksheetPage& page, std::string text);
// Sets the width of the 24 left item cells, in page pixels.
void SetLeftCellWidth(WorksheetPage& page, int pagePixels);
// Numbers the 48 items and writes them into their cells; with kOneColumn
// the right column stays empty, with two columns the left cells are brought
// back to the width of their column, so that none runs under the right one.
void FillNumberPage(WorksheetPage& page, const NumberItems& items, std::string_view columns);

// Makes every item readable on one line: when an item is wider than its
// cell, or than the room from its cell's left edge to the right edge of the
// content area, the items of the sheet are all set in the largest size, in
// tenths of a point, at which every one of them fits, so that the rows keep
// one look.
void FitItemFonts(WorksheetPage& page, const TextMeasure& measure);
// The same for any cells of the page: all are set in the largest size, at
// most `points`, at which the text of each fits its room on one line.
void FitCellFonts(WorksheetPage& page, const std::vector<std::string>& cells, double points,
                  const TextMeasure& measure);

}  // namespace tarvek
