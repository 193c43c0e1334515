// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A column window's sheet and its recipe: the feature, the dialog answers
// in the order asked and the state of the random source at the first draw;
// and the sheet of a recipe made again.

#include "column/column_generators.h"
#include "ground/user_seam.h"
#include "page/text_measure.h"
#include "sheet/class_set.h"
#include "sheet/sheet_code.h"

namespace tarvek {

// The window whose sheets a column page of this size carries.
SheetWindow ColumnSheetWindow(ColumnSheet sheet);

// Runs the generator of the feature (an index into ColumnFeatures()) on the
// run, as "Yeni Hazırla" does, and returns the recipe of the sheet it made.
// An error of the generator is raised as it comes, and no recipe is made.
SheetRecipe MakeColumnSheet(int feature, ColumnRun& run);

// Runs the generator of the recipe's feature again on the run, as "Yeni
// Hazırla" does, its dialogs answered from the recipe without being shown,
// drawing on from the run's random source; returns the recipe of the new
// sheet. The sheets of a class set after the first are made so.
SheetRecipe MakeColumnSheetLike(const SheetRecipe& recipe, ColumnRun& run);

// The sheet of a recipe of the page's window made again into the store and
// the column page: the generator of its feature, its dialogs answered from
// the recipe, drawing from a random source of its own. Raises an error with
// a Turkish message for the recipe of another window's sheet, or one that
// no sheet of this window has; the store and the page may then hold part
// of a sheet. Returns the feature.
const ColumnFeature& RemakeColumnSheet(const SheetRecipe& recipe, DialogSeam& seam, ColumnProblemStore& store,
                                       ColumnPage& column);

// The sheet of a recipe as a page of a class set, and its key: the page Bak
// shows for it (the division page for a division sheet) with the teacher and
// date line and the sheet's code, as "Kodla Hazırla…" makes it. The seam
// is passed the sheet's dialogs, which are answered from the recipe.
SetPage ColumnSetSheet(const SheetRecipe& recipe, const SheetFurniture& furniture, DialogSeam& seam,
                       const TextMeasure& measure);
SetPage ColumnSetKey(const SheetRecipe& recipe, const SheetFurniture& furniture, DialogSeam& seam,
                     const TextMeasure& measure);

}  // namespace tarvek
