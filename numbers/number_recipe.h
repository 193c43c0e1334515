// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number sheet and its recipe: the kind, the digit count and the columns
// chosen, and the state of the random source at the first draw; and the
// choices of a recipe, to make its sheet again.

#include <optional>

#include "ground/app_context.h"
#include "numbers/number_items.h"
#include "numbers/number_page.h"
#include "sheet/class_set.h"
#include "sheet/sheet_code.h"

namespace tarvek {

// The items of the window's list "Sütun", in its order: a recipe keeps the
// columns as a place in it.
inline constexpr const char* kColumnChoices[] = {kOneColumn, kTwoColumns};

// What the teacher chose.
struct NumberChoices {
    std::optional<int> kind;  // an index into kNumberKinds; none: no kind chosen
    int digits;               // 1 ... 9
    int columns;              // an index into kColumnChoices

    bool operator==(const NumberChoices&) const = default;
};

// The place of a kind's name in kNumberKinds, compared exactly; none for
// any other text.
std::optional<int> NumberKindIndex(std::string_view name);

// Makes the sheet of the choices on the page as "Yeni Hazırla" does: empties
// the items and, when a kind is chosen, draws them with the digit count,
// writes the kind's instruction and, for a writing sheet, the width of the
// left cells; then numbers the items onto the page in its columns and fits
// their fonts. Returns the recipe, none for a sheet of no kind, which draws
// nothing. An error of the generator is raised as it comes, before the page
// is touched.
std::optional<SheetRecipe> MakeNumberSheet(const NumberChoices& choices, NumberItems& items, WorksheetPage& page,
                                           AppContext& context, const TextMeasure& measure);

// The choices of a recipe. Raises an error with a Turkish message for the
// recipe of another window's sheet, or one that no number sheet has.
NumberChoices NumberChoicesOf(const SheetRecipe& recipe);

// The sheet of a recipe as a page of a class set, and its key: the page
// with the teacher and date line and the sheet's code, as "Kodla Hazırla…"
// makes it, drawn from a random source of its own.
SetPage NumberSetSheet(const SheetRecipe& recipe, const SheetFurniture& furniture, UserSeam& seam,
                       const TextMeasure& measure);
SetPage NumberSetKey(const SheetRecipe& recipe, const SheetFurniture& furniture, UserSeam& seam,
                     const TextMeasure& measure);

}  // namespace tarvek
