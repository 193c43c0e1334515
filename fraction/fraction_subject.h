// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fraction sheets as a subject: the kind is the place of the choice of
// the window's three lists in FractionKinds(); a sheet is its 26 problems,
// drawn into a store, on the A4 fraction page; its recipe holds no values.

#include "fraction/fraction_kinds.h"
#include "fraction/fraction_store.h"
#include "page/worksheet_page.h"
#include "sheet/subject.h"

namespace tarvek {

class FractionSubject final : public Subject {
public:
    SheetWindow Window() const override { return SheetWindow::Fraction; }
    std::vector<SubjectKind> Kinds() const override;
    SharedSheet Make(const SheetChoice& choice, Making& making) const override;
    void CheckChoice(const SheetChoice& choice) const override;

protected:
    SharedSheet RemakeKind(const SheetRecipe& like, Making& making) const override;
};

// A fraction sheet made: its choice and its problems. Its page is laid out
// when it is asked for, so that a sheet made only for its recipe (a class
// set's) costs its draws.
class FractionSheet final : public MadeSheet {
public:
    FractionSheet(SheetRecipe recipe, const fraction_kinds::FractionKind& kind, FractionProblemStore store);

    const SheetRecipe& Recipe() const override { return recipe_; }
    std::string Asked() const override { return kind_.operation; }
    bool HasProblems() const override { return true; }
    SheetPages Pages(SheetSide side) const override;
    std::shared_ptr<const ProblemList> Problems() const override;

    const fraction_kinds::FractionKind& Kind() const { return kind_; }
    const FractionProblemStore& Store() const { return store_; }
    // The page as the problems fill it, without its furniture.
    WorksheetPage Page() const;

private:
    SheetRecipe recipe_;
    const fraction_kinds::FractionKind& kind_;
    FractionProblemStore store_;
};

}  // namespace tarvek
