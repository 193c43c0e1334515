// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six number sheets. Each generator clamps the digit count first, then
// writes all 48 bare item texts into the store with what the sheet asks of
// them, and returns the sheet's instruction, which says the same to the
// pupil.

#include <array>
#include <optional>
#include <string>

#include "ground/app_context.h"
#include "numbers/number_items.h"

namespace tarvek {

// Left item cell widths in page pixels: the usual one, and the one a written
// number of three groups asks for.
inline constexpr int kNarrowLeftCells = 330;
inline constexpr int kWideLeftCells = 1000;

// The instructions of the sheets, the texts that say what a sheet asks.
inline constexpr const char* kReadingInstruction = "Aşağıdaki sayıların okunuşunu yazınız.";
inline constexpr const char* kWritingInstruction = "Aşağıdaki sayıları rakamla yazınız.";
inline constexpr const char* kComparisonInstruction = "Aşağıdaki sayıları karşılaştırınız.";
// Drawn once a sheet: 0 largest first, 1 smallest first.
inline constexpr const char* kOrderingInstructions[2] = {
    "Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız.",
    "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.",
};
// Drawn once a sheet: 0 the even numbers, 1 the odd ones.
inline constexpr const char* kOddEvenInstructions[2] = {
    "Aşağıdaki sayılardan çift olanları işaretleyiniz.",
    "Aşağıdaki sayılardan tek olanları işaretleyiniz.",
};
inline constexpr const char* kRoundingInstruction = "Aşağıdaki sayıları yuvarlayınız.";

// What stands between the two numbers of a comparison item.
inline constexpr const char* kComparisonGap = " ..... ";
// What stands between the numbers of an ordering or odd and even item.
inline constexpr const char* kListSeparator = ", ";
// What stands between a rounding item's number and its place.
inline constexpr const char* kRoundingGap = "   ";
// The places a number is rounded to: place p (tens = 1) at index p - 1;
// every place from 5 on reads "(yüzbinler)".
inline constexpr const char* kRoundingPlaces[] = {"(onlar)", "(yüzler)", "(binler)", "(onbinler)", "(yüzbinler)"};

// The digit count a sheet is drawn with: below 1 gives 3 and above 9 gives 9,
// each with its notice shown through the seam.
int ClampDigitCount(int d, DialogSeam& seam);

struct WritingSheet {
    std::string instruction;
    int leftCellWidth;  // page pixels
};

std::string MakeReadingItems(int d, NumberItems& items, const DrawingContext& context);
WritingSheet MakeWritingItems(int d, NumberItems& items, const DrawingContext& context);
std::string MakeComparisonItems(int d, NumberItems& items, const DrawingContext& context);
std::string MakeOrderingItems(int d, NumberItems& items, const DrawingContext& context);
std::string MakeOddEvenItems(int d, NumberItems& items, const DrawingContext& context);
// A number always has a place to round to: a number of one digit is rounded
// to the tens.
std::string MakeRoundingItems(int d, NumberItems& items, const DrawingContext& context);

// The exercise kinds of the number window, in the order of its list.
struct NumberSheet {
    std::string instruction;
    std::optional<int> leftCellWidth;  // set by the writing sheet only
};
struct NumberKind {
    const char* name;
    NumberSheet (*make)(int d, NumberItems& items, const DrawingContext& context);
};
extern const std::array<NumberKind, 6> kNumberKinds;

}  // namespace tarvek
