// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fraction sheet and its recipe: the choice of the window's three lists
// and the state of the random source at the first draw; and the sheet of a
// recipe made again.

#include "fraction/fraction_kinds.h"
#include "fraction/fraction_store.h"
#include "ground/random_source.h"
#include "sheet/class_set.h"
#include "sheet/sheet_code.h"

namespace tarvek {

// Empties the store and draws the sheet of the choice (an index into
// FractionKinds()) into it, as "Yeni Hazırla" does; returns its recipe.
SheetRecipe MakeFractionSheet(int kind, RandomSource& random, FractionProblemStore& store);

// The sheet of a recipe made again into the store, drawing from a random
// source of its own. Raises an error with a Turkish message for the recipe
// of another window's sheet, or one that no fraction sheet has. Returns the
// choice.
const fraction_kinds::FractionKind& RemakeFractionSheet(const SheetRecipe& recipe, FractionProblemStore& store);

// The sheet of a recipe as a page of a class set, and its key: the page
// with the teacher and date line and the sheet's code, as "Kodla Hazırla…"
// makes it.
SetPage FractionSetSheet(const SheetRecipe& recipe, const SheetFurniture& furniture);
SetPage FractionSetKey(const SheetRecipe& recipe, const SheetFurniture& furniture);

}  // namespace tarvek
