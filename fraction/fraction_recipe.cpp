// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_recipe.h"

#include "fraction/fraction_key_page.h"
#include "fraction/fraction_page.h"
#include "ground/error.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

SheetRecipe MakeFractionSheet(int kind, RandomSource& random, FractionProblemStore& store) {
    const SheetRecipe recipe{SheetWindow::Fraction, kind, random.State(), {}};
    ClearFractionProblems(store);
    fraction_kinds::FractionKinds()[static_cast<std::size_t>(kind)].generator(random, store);
    return recipe;
}

const fraction_kinds::FractionKind& RemakeFractionSheet(const SheetRecipe& recipe, FractionProblemStore& store) {
    if (recipe.window != SheetWindow::Fraction) {
        throw TarvekError(sheet_code_texts::OtherWindowCode(recipe.window, SheetWindow::Fraction));
    }
    const auto kinds = fraction_kinds::FractionKinds();
    if (recipe.kind < 0 || static_cast<std::size_t>(recipe.kind) >= kinds.size() || !recipe.values.empty()) {
        throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    }
    RandomSource random;
    random.SetState(recipe.state);
    MakeFractionSheet(recipe.kind, random, store);
    return kinds[static_cast<std::size_t>(recipe.kind)];
}

namespace {

// The sheet's page made again, filled from the store.
WorksheetPage MadeAgain(const SheetRecipe& recipe, const SheetFurniture& furniture, FractionProblemStore& store) {
    RemakeFractionSheet(recipe, store);
    WorksheetPage page = MakeFractionPage();
    FillFractionPage(page, store);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Fraction);
    WriteTeacherAndDate(page, labels.teacher, labels.date, furniture.teacher, furniture.date);
    SetSheetCode(page, PageKind::Fraction, EncodeSheetCode(recipe));
    return page;
}

}  // namespace

SetPage FractionSetSheet(const SheetRecipe& recipe, const SheetFurniture& furniture) {
    FractionProblemStore store;
    return {MadeAgain(recipe, furniture, store), PageKind::Fraction};
}

SetPage FractionSetKey(const SheetRecipe& recipe, const SheetFurniture& furniture) {
    FractionProblemStore store;
    const WorksheetPage sheet = MadeAgain(recipe, furniture, store);
    return {MakeFractionKeyPage(sheet, store, ""), PageKind::Fraction};
}

}  // namespace tarvek
