// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number sheets as a subject: the kind is the place of the kind's name
// in kNumberKinds; the window's controls give the digit count and the
// columns ("Tek Sütun" or "İki Sütun"), which the recipe keeps as the
// number and the place of the item in kColumnChoices. A sheet is its 48
// items on the A4 number page, their fonts fitted by the page's measure.

#include <optional>
#include <string_view>

#include "numbers/number_generators.h"
#include "numbers/number_items.h"
#include "numbers/number_page.h"
#include "page/text_measure.h"
#include "sheet/subject.h"

namespace tarvek {

// The items of the window's list "Sütun", in its order: a recipe keeps the
// columns as a place in it.
inline constexpr const char* kColumnChoices[] = {kOneColumn, kTwoColumns};

// The place of a kind's name in kNumberKinds, compared exactly; none for
// any other text.
std::optional<int> NumberKindIndex(std::string_view name);

class NumberSubject final : public Subject {
public:
    // The measure fits the items to their cells; it outlives the subject.
    explicit NumberSubject(const TextMeasure& measure) : measure_(measure) {}

    SheetWindow Window() const override { return SheetWindow::Number; }
    std::vector<SubjectKind> Kinds() const override;
    // The choice's texts are the digit count and the columns' item.
    SharedSheet Make(const SheetChoice& choice, Making& making) const override;
    void CheckChoice(const SheetChoice& choice) const override;

protected:
    SharedSheet RemakeKind(const SheetRecipe& like, Making& making) const override;

private:
    const TextMeasure& measure_;
};

// A number sheet made: its items, and what its kind drew for its page (the
// instruction, the writing sheet's left cells). Its page is laid out when it
// is asked for, so that a sheet made only for its recipe (a class set's)
// costs its draws.
class NumberMadeSheet final : public MadeSheet {
public:
    NumberMadeSheet(SheetRecipe recipe, NumberItems items, NumberSheet drawn, const TextMeasure& measure);

    const SheetRecipe& Recipe() const override { return recipe_; }
    std::string Asked() const override;
    bool HasProblems() const override { return true; }
    SheetPages Pages(SheetSide side) const override;
    std::shared_ptr<const ProblemList> Problems() const override;

    const NumberItems& Items() const { return items_; }
    const NumberSheet& Drawn() const { return drawn_; }
    // The page as the items fill it in the recipe's columns, their fonts
    // fitted, without its furniture.
    WorksheetPage Page() const;

private:
    SheetRecipe recipe_;
    NumberItems items_;
    NumberSheet drawn_;
    const TextMeasure& measure_;
};

}  // namespace tarvek
