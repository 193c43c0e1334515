// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column sheets of either page size as a subject: the kind is the place
// of the feature in ColumnFeatures(); a sheet asks its generator's dialogs,
// whose answers its recipe keeps in the order asked, and is drawn into a
// store and onto the column page (the division page for a division).

#include <optional>

#include "column/column_generators.h"
#include "column/column_layouts.h"
#include "column/column_store.h"
#include "sheet/subject.h"

namespace tarvek {

// The window whose sheets a column page of this size carries.
SheetWindow ColumnSheetWindow(ColumnSheet sheet);

// Its pages measure their texts with the measure it is given, which outlives
// it and its sheets.
class ColumnSubject final : public Subject {
public:
    ColumnSubject(ColumnSheet sheet, const TextMeasure& measure) : sheet_(sheet), measure_(measure) {}

    SheetWindow Window() const override { return ColumnSheetWindow(sheet_); }
    std::vector<SubjectKind> Kinds() const override;
    // The generator of the feature runs with the dialogs recorded: the recipe
    // keeps their answers and the state of the random source after the last
    // of them, which the sheet's first draw starts from.
    SharedSheet Make(const SheetChoice& choice, Making& making) const override;
    void CheckChoice(const SheetChoice& choice) const override;

protected:
    // The generator runs with its dialogs answered from the recipe, without
    // showing them. Answers the sheet refuses, or too few or too many of
    // them, come only from a code made up to look right: kUnknownSheetCode.
    SharedSheet RemakeKind(const SheetRecipe& like, Making& making) const override;

private:
    ColumnSheet sheet_;
    const TextMeasure& measure_;
};

// A column sheet made: its feature, its problems, and the sign its generator
// chose, none for a division. Its pages are laid out when they are asked for,
// so that a sheet made only for its recipe (a class set's) costs its draws.
class ColumnMadeSheet final : public MadeSheet {
public:
    ColumnMadeSheet(SheetRecipe recipe, const ColumnFeature& feature, ColumnSheet sheet, ColumnProblemStore store,
                    std::optional<ColumnSign> sign, const TextMeasure& measure, std::vector<std::string> notes = {});

    const SheetRecipe& Recipe() const override { return recipe_; }
    std::string Asked() const override { return feature_.operation; }
    bool HasProblems() const override { return true; }
    // The division page for a division sheet, the column page otherwise.
    SheetPages Pages(SheetSide side) const override;
    std::shared_ptr<const ProblemList> Problems() const override;
    // The answers of the dialogs that were outside their ranges.
    std::vector<std::string> Notes() const override { return notes_; }

    const ColumnFeature& Feature() const { return feature_; }
    bool Divisions() const;
    const ColumnProblemStore& Store() const { return store_; }
    const TextMeasure& Measure() const { return measure_; }
    // The pages without their furniture: the page the sheet is on filled
    // from the store, the other empty.
    ColumnPage Column() const;
    DivisionPage Division() const;

private:
    SheetRecipe recipe_;
    const ColumnFeature& feature_;
    ColumnSheet sheet_;
    ColumnProblemStore store_;
    std::optional<ColumnSign> sign_;
    const TextMeasure& measure_;
    std::vector<std::string> notes_;
};

}  // namespace tarvek
