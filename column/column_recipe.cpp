// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_recipe.h"

#include "app/error.h"
#include "app/sheet_recipes.h"

namespace tarvek {

SheetWindow ColumnSheetWindow(ColumnSheet sheet) {
    return sheet == ColumnSheet::Full ? SheetWindow::FullColumn : SheetWindow::HalfColumn;
}

SheetRecipe MakeColumnSheet(int feature, ColumnRun& run) {
    RecordingSeam recording(run.seam, run.random);
    ColumnRun recorded{recording, run.random, run.constants, run.store, run.columnPage};
    ColumnFeatures()[static_cast<std::size_t>(feature)].generate(recorded);
    return {ColumnSheetWindow(run.constants.sheet), feature, recording.StartState(), recording.Answers()};
}

const ColumnFeature& RemakeColumnSheet(const SheetRecipe& recipe, UserSeam& seam, ColumnProblemStore& store,
                                       ColumnPage& column) {
    const SheetWindow window = ColumnSheetWindow(column.sheet);
    if (recipe.window != window) throw TarvekError(sheet_code_texts::OtherWindowCode(recipe.window, window));
    const auto features = ColumnFeatures();
    if (recipe.kind < 0 || static_cast<std::size_t>(recipe.kind) >= features.size()) {
        throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    }
    const ColumnFeature& feature = features[static_cast<std::size_t>(recipe.kind)];
    ReplayingSeam replaying(seam, recipe.values);
    RandomSource random;
    random.SetState(recipe.state);
    ClearColumnProblems(store);
    ColumnRun run{replaying, random, ColumnConstantsOf(column.sheet), store, column};
    try {
        feature.generate(run);
    } catch (const TarvekError&) {
        // Only a code made up to look right gives answers its sheet refuses.
        throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    }
    replaying.Finish();
    return feature;
}

}  // namespace tarvek
