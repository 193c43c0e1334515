// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_subject.h"

#include <iterator>
#include <memory>
#include <utility>

#include "ground/app_context.h"
#include "ground/error.h"
#include "ground/integer_text.h"
#include "numbers/number_answers.h"
#include "numbers/number_generators.h"
#include "numbers/number_key_page.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

namespace {

// A sheet is of one kind of exercise.
constexpr const char* kChooseKindFirst = "Önce \"İşlem :\" listesinden bir alıştırma seçiniz.";

// The digit counts of the window's list "Basamak :".
constexpr int kFewestDigits = 1;
constexpr int kMostDigits = 9;

class NumberProblems final : public ProblemList {
public:
    NumberProblems(NumberItems items, bool twoColumns)
        : items_(std::move(items)), answers_(AnswerNumberItems(items_)), twoColumns_(twoColumns) {}
    std::int64_t Count() const override { return twoColumns_ ? NumberItems::kCount : NumberItems::kRows; }
    Problem At(std::int64_t index) const override {
        const int k = static_cast<int>(index) + 1;
        Problem problem{items_.Item(k), ""};
        if (answers_ && answers_->answers[static_cast<std::size_t>(index)]) {
            problem.answer = *answers_->answers[static_cast<std::size_t>(index)];
        }
        return problem;
    }

private:
    NumberItems items_;
    std::optional<NumberAnswers> answers_;
    bool twoColumns_;
};

// The sheet of the kind, digit count and columns, drawn from the random
// source as it stands: the items, the kind's instruction and, for a
// writing sheet, the width of the left cells; then the items numbered onto
// the page in its columns with their fonts fitted.
SharedSheet Draw(int kind, int digits, int columns, Making& making, const TextMeasure& measure) {
    SheetRecipe recipe{SheetWindow::Number, kind, making.random.State(), {digits, columns}};
    NumberItems items;
    const NumberSheet sheet =
        kNumberKinds[static_cast<std::size_t>(kind)].make(digits, items, DrawingContext(making.random, making.dialogs));
    WorksheetPage page = MakeNumberPage();
    SetInstruction(page, sheet.instruction);
    if (sheet.leftCellWidth) SetLeftCellWidth(page, *sheet.leftCellWidth);
    FillNumberPage(page, items, kColumnChoices[columns]);
    FitItemFonts(page, measure);
    return std::make_shared<const NumberMadeSheet>(std::move(recipe), std::move(items), std::move(page), measure);
}

}  // namespace

std::optional<int> NumberKindIndex(std::string_view name) {
    for (std::size_t i = 0; i < kNumberKinds.size(); ++i) {
        if (name == kNumberKinds[i].name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<SubjectKind> NumberSubject::Kinds() const {
    std::vector<SubjectKind> kinds;
    for (std::size_t k = 0; k < kNumberKinds.size(); ++k) kinds.push_back({static_cast<int>(k), kNumberKinds[k].name});
    return kinds;
}

void NumberSubject::CheckChoice(const SheetChoice& choice) const {
    if (choice.kind < 0 || static_cast<std::size_t>(choice.kind) >= kNumberKinds.size()) {
        throw TarvekError(kChooseKindFirst);
    }
}

SharedSheet NumberSubject::Make(const SheetChoice& choice, Making& making) const {
    CheckChoice(choice);
    const int digits = StrToInt(choice.texts.at(0));
    const int columns = choice.texts.at(1) == kOneColumn ? 0 : 1;
    return Draw(choice.kind, digits, columns, making, measure_);
}

SharedSheet NumberSubject::RemakeKind(const SheetRecipe& like, Making& making) const {
    const bool known = like.kind >= 0 && static_cast<std::size_t>(like.kind) < kNumberKinds.size() &&
                       like.values.size() == 2 && like.values[0] >= kFewestDigits && like.values[0] <= kMostDigits &&
                       like.values[1] >= 0 && like.values[1] < static_cast<int>(std::size(kColumnChoices));
    if (!known) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    return Draw(like.kind, like.values[0], like.values[1], making, measure_);
}

NumberMadeSheet::NumberMadeSheet(SheetRecipe recipe, NumberItems items, WorksheetPage page,
                                 const TextMeasure& measure)
    : recipe_(std::move(recipe)), items_(std::move(items)), page_(std::move(page)), measure_(measure) {}

std::string NumberMadeSheet::Asked() const { return kNumberKinds[static_cast<std::size_t>(recipe_.kind)].name; }

SheetPages NumberMadeSheet::Pages(SheetSide side) const {
    WorksheetPage page = side == SheetSide::Sheet ? page_ : MakeNumberKeyPage(page_, items_, "", measure_);
    return {std::make_shared<SinglePageDocument>("", std::move(page)), PageKind::Number};
}

std::shared_ptr<const ProblemList> NumberMadeSheet::Problems() const {
    return std::make_shared<const NumberProblems>(items_, recipe_.values[1] == 1);
}

}  // namespace tarvek
