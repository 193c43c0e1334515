// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_recipe.h"

#include <string_view>
#include <utility>

#include "column/column_keys.h"
#include "ground/error.h"
#include "sheet/sheet_recipes.h"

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

SheetRecipe MakeColumnSheetLike(const SheetRecipe& recipe, ColumnRun& run) {
    ReplayingSeam replaying(run.seam, recipe.values);
    ColumnRun replayed{replaying, run.random, run.constants, run.store, run.columnPage};
    const std::uint64_t state = run.random.State();
    ColumnFeatures()[static_cast<std::size_t>(recipe.kind)].generate(replayed);
    replaying.Finish();
    return {recipe.window, recipe.kind, state, recipe.values};
}

const ColumnFeature& RemakeColumnSheet(const SheetRecipe& recipe, DialogSeam& seam, ColumnProblemStore& store,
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

namespace {

// A set's sheet made again: its problems, and the page that shows them with
// its furniture.
struct ColumnSetPages {
    ColumnProblemStore store;
    ColumnPage column;
    DivisionPage division;
    bool divisions;
};

ColumnSetPages MadeAgain(const SheetRecipe& recipe, const SheetFurniture& furniture, DialogSeam& seam,
                         const TextMeasure& measure) {
    const ColumnSheet sheet = recipe.window == SheetWindow::FullColumn ? ColumnSheet::Full : ColumnSheet::Half;
    ColumnSetPages made{{}, MakeColumnPage(sheet), MakeDivisionPage(sheet), false};
    made.divisions = RemakeColumnSheet(recipe, seam, made.store, made.column).operation ==
                     std::string_view(kDivisionOperation);
    WorksheetPage& page = made.divisions ? made.division.page : made.column.page;
    const PageKind kind = made.divisions ? DivisionPageKind(sheet) : ColumnPageKind(sheet);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(kind);
    WriteTeacherAndDate(page, labels.teacher, labels.date, furniture.teacher, furniture.date);
    SetSheetCode(page, kind, EncodeSheetCode(recipe));
    if (made.divisions) {
        FillDivisionPage(made.division, made.store, measure);
    } else {
        FillColumnPage(made.column, made.store, measure);
    }
    return made;
}

}  // namespace

SetPage ColumnSetSheet(const SheetRecipe& recipe, const SheetFurniture& furniture, DialogSeam& seam,
                       const TextMeasure& measure) {
    ColumnSetPages made = MadeAgain(recipe, furniture, seam, measure);
    if (made.divisions) return {std::move(made.division.page), DivisionPageKind(made.division.sheet)};
    return {std::move(made.column.page), ColumnPageKind(made.column.sheet)};
}

SetPage ColumnSetKey(const SheetRecipe& recipe, const SheetFurniture& furniture, DialogSeam& seam,
                     const TextMeasure& measure) {
    const ColumnSetPages made = MadeAgain(recipe, furniture, seam, measure);
    if (made.divisions) {
        return {MakeDivisionKeyPage(made.division, made.store, measure), DivisionPageKind(made.division.sheet)};
    }
    return {MakeColumnKeyPage(made.column, made.store, measure), ColumnPageKind(made.column.sheet)};
}

}  // namespace tarvek
