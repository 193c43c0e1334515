// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_recipe.h"

#include <iterator>

#include "ground/error.h"
#include "numbers/number_generators.h"
#include "numbers/number_key_page.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

namespace {

// The digit counts of the window's list "Basamak :".
constexpr int kFewestDigits = 1;
constexpr int kMostDigits = 9;

}  // namespace

std::optional<int> NumberKindIndex(std::string_view name) {
    for (std::size_t i = 0; i < kNumberKinds.size(); ++i) {
        if (name == kNumberKinds[i].name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<SheetRecipe> MakeNumberSheet(const NumberChoices& choices, NumberItems& items, WorksheetPage& page,
                                           AppContext& context, const TextMeasure& measure) {
    items.Clear();
    std::optional<SheetRecipe> recipe;
    if (choices.kind) {
        recipe = SheetRecipe{SheetWindow::Number, *choices.kind, context.random.State(),
                             {choices.digits, choices.columns}};
        const NumberSheet sheet = kNumberKinds[static_cast<std::size_t>(*choices.kind)].make(choices.digits, items,
                                                                                            context);
        SetInstruction(page, sheet.instruction);
        if (sheet.leftCellWidth) SetLeftCellWidth(page, *sheet.leftCellWidth);
    }
    FillNumberPage(page, items, kColumnChoices[choices.columns]);
    FitItemFonts(page, measure);
    return recipe;
}

NumberChoices NumberChoicesOf(const SheetRecipe& recipe) {
    if (recipe.window != SheetWindow::Number) {
        throw TarvekError(sheet_code_texts::OtherWindowCode(recipe.window, SheetWindow::Number));
    }
    const bool known = recipe.kind >= 0 && static_cast<std::size_t>(recipe.kind) < kNumberKinds.size() &&
                       recipe.values.size() == 2 && recipe.values[0] >= kFewestDigits &&
                       recipe.values[0] <= kMostDigits && recipe.values[1] >= 0 &&
                       recipe.values[1] < static_cast<int>(std::size(kColumnChoices));
    if (!known) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    return {recipe.kind, recipe.values[0], recipe.values[1]};
}

namespace {

WorksheetPage MadeAgain(const SheetRecipe& recipe, const SheetFurniture& furniture, UserSeam& seam,
                        const TextMeasure& measure, NumberItems& items) {
    const NumberChoices choices = NumberChoicesOf(recipe);
    RandomSource random;
    random.SetState(recipe.state);
    AppContext context{random, seam};
    WorksheetPage page = MakeNumberPage();
    // As choosing the kind does.
    SetLeftCellWidth(page, kNarrowLeftCells);
    MakeNumberSheet(choices, items, page, context, measure);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Number);
    WriteTeacherAndDate(page, labels.teacher, labels.date, furniture.teacher, furniture.date);
    SetSheetCode(page, PageKind::Number, EncodeSheetCode(recipe));
    return page;
}

}  // namespace

SetPage NumberSetSheet(const SheetRecipe& recipe, const SheetFurniture& furniture, UserSeam& seam,
                       const TextMeasure& measure) {
    NumberItems items;
    return {MadeAgain(recipe, furniture, seam, measure, items), PageKind::Number};
}

SetPage NumberSetKey(const SheetRecipe& recipe, const SheetFurniture& furniture, UserSeam& seam,
                     const TextMeasure& measure) {
    NumberItems items;
    const WorksheetPage sheet = MadeAgain(recipe, furniture, seam, measure, items);
    return {MakeNumberKeyPage(sheet, items, "", measure), PageKind::Number};
}

}  // namespace tarvek
