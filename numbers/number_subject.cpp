// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_subject.h"

#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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

// What ends an item's number on the page: "  1-) ", "25-) ".
constexpr std::string_view kNumberEnd = "-) ";
// A cell made as wide as its text is a little wider still, as the page
// fits its items a little short of their room.
constexpr double kTextRoom = 1.03;

// The numbers of a text, in its order: "5 > 3 = 3", "12, 7, 9".
std::vector<std::string> NumbersIn(std::string_view text) {
    std::vector<std::string> numbers;
    std::string number;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (!number.empty()) {
            numbers.push_back(std::move(number));
            number.clear();
        }
    }
    if (!number.empty()) numbers.push_back(std::move(number));
    return numbers;
}

RightAnswer RightAnswerOf(NumberAnswerKind kind, const std::string& item, const std::string& answer) {
    switch (kind) {
        case NumberAnswerKind::Reading: return {AnswerForm::Words, {answer, item}, {}, ""};
        case NumberAnswerKind::Writing:
        case NumberAnswerKind::Rounding: return {AnswerForm::Number, {answer}, {}, ""};
        case NumberAnswerKind::Comparison: return {AnswerForm::Sign, {answer}, {}, ""};
        case NumberAnswerKind::Ordering: return {AnswerForm::Ordered, NumbersIn(answer), {}, ""};
        case NumberAnswerKind::OddEven: return {AnswerForm::Marked, NumbersIn(answer), NumbersIn(item), ""};
    }
    return {};
}

class NumberProblems final : public ProblemList {
public:
    NumberProblems(NumberItems items, WorksheetPage page, const TextMeasure& measure, bool twoColumns)
        : items_(std::move(items)),
          page_(std::move(page)),
          key_(MakeNumberKeyPage(page_, items_, "", measure)),
          measure_(measure),
          answers_(AnswerNumberItems(items_)),
          twoColumns_(twoColumns) {}
    std::int64_t Count() const override { return twoColumns_ ? NumberItems::kCount : NumberItems::kRows; }
    Problem At(std::int64_t index) const override {
        const int k = static_cast<int>(index) + 1;
        Problem problem;
        problem.text = items_.Item(k);
        // The item as its cell shows it, without the page's numbering.
        PageElement item = page_.Element(ItemCellName(k));
        std::get<PageTextCell>(item.body).text = problem.text;
        FitWidth(item);
        problem.elements = {item};
        if (answers_ && answers_->answers[static_cast<std::size_t>(index)]) {
            problem.answer = *answers_->answers[static_cast<std::size_t>(index)];
            problem.keySteps = {{KeyElement(k, item)}};
            problem.right = RightAnswerOf(answers_->kind, problem.text, problem.answer);
        }
        FitProblemBox(problem);
        return problem;
    }
    std::string Instruction() const override { return page_.Cell(kInstructionCell).text; }

private:
    void FitWidth(PageElement& element) const {
        const PageTextCell& cell = std::get<PageTextCell>(element.body);
        element.box.width = measure_.WidthOf(cell.text, cell.font) * kTextRoom;
    }

    // A comparison's item with its sign in place of the dots; any other
    // item's answer line under it, where the key writes it under the item.
    PageElement KeyElement(int k, const PageElement& item) const {
        if (answers_->kind == NumberAnswerKind::Comparison) {
            PageElement withSign = item;
            const std::string& text = key_.Cell(ItemCellName(k)).text;
            const std::size_t numberEnd = text.find(kNumberEnd);
            std::get<PageTextCell>(withSign.body).text =
                numberEnd == std::string::npos ? text : text.substr(numberEnd + kNumberEnd.size());
            FitWidth(withSign);
            return withSign;
        }
        PageElement line = key_.Element(NumberAnswerCellName(k));
        line.box.top += item.box.top - key_.Element(ItemCellName(k)).box.top;
        line.box.left = item.box.left;
        FitWidth(line);
        return line;
    }

    NumberItems items_;
    WorksheetPage page_;
    WorksheetPage key_;
    const TextMeasure& measure_;
    std::optional<NumberAnswers> answers_;
    bool twoColumns_;
};

// The sheet of the kind, digit count and columns, drawn from the random
// source as it stands: the items, the kind's instruction and, for a
// writing sheet, the width of the left cells.
SharedSheet Draw(int kind, int digits, int columns, Making& making, const TextMeasure& measure) {
    SheetRecipe recipe{SheetWindow::Number, kind, making.random.State(), {digits, columns}};
    NumberItems items;
    NumberSheet sheet =
        kNumberKinds[static_cast<std::size_t>(kind)].make(digits, items, DrawingContext(making.random, making.dialogs));
    return std::make_shared<const NumberMadeSheet>(std::move(recipe), std::move(items), std::move(sheet), measure);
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

NumberMadeSheet::NumberMadeSheet(SheetRecipe recipe, NumberItems items, NumberSheet drawn,
                                 const TextMeasure& measure)
    : recipe_(std::move(recipe)), items_(std::move(items)), drawn_(std::move(drawn)), measure_(measure) {}

WorksheetPage NumberMadeSheet::Page() const {
    WorksheetPage page = MakeNumberPage();
    SetInstruction(page, drawn_.instruction);
    if (drawn_.leftCellWidth) SetLeftCellWidth(page, *drawn_.leftCellWidth);
    FillNumberPage(page, items_, kColumnChoices[recipe_.values[1]]);
    FitItemFonts(page, measure_);
    return page;
}

std::string NumberMadeSheet::Asked() const { return kNumberKinds[static_cast<std::size_t>(recipe_.kind)].name; }

SheetPages NumberMadeSheet::Pages(SheetSide side) const {
    WorksheetPage page = side == SheetSide::Sheet ? Page() : MakeNumberKeyPage(Page(), items_, "", measure_);
    return {std::make_shared<SinglePageDocument>("", std::move(page)), PageKind::Number};
}

std::shared_ptr<const ProblemList> NumberMadeSheet::Problems() const {
    return std::make_shared<const NumberProblems>(items_, Page(), measure_, recipe_.values[1] == 1);
}

}  // namespace tarvek
