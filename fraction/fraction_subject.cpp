// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_subject.h"

#include <memory>
#include <utility>

#include "fraction/fraction_answers.h"
#include "fraction/fraction_key_page.h"
#include "fraction/fraction_page.h"
#include "ground/error.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

namespace {

constexpr const char* kChooseKindFirst = "Önce bir işlem ve kesir türü seçiniz.";

// A fraction as the page writes it, on one line: "1 3/4", "3/4", "2".
std::string OneLine(const std::string& whole, const std::string& numerator, const std::string& denominator) {
    std::string text = whole;
    if (!numerator.empty()) {
        if (!text.empty()) text += ' ';
        text += numerator + "/" + denominator;
    }
    return text;
}

class FractionProblems final : public ProblemList {
public:
    FractionProblems(FractionProblemStore store, WorksheetPage page)
        : store_(std::move(store)), page_(std::move(page)), key_(MakeFractionKeyPage(page_, store_, "")) {}
    std::int64_t Count() const override { return kFractionProblemCount; }
    Problem At(std::int64_t index) const override {
        const int k = static_cast<int>(index) + 1;
        Problem problem;
        // The operator text holds the sign, then a blank and the second
        // whole part when there is one.
        problem.text = OneLine(store_.Whole1[k], store_.Numerator1[k], store_.Denominator1[k]) + " " +
                       store_.OperatorText[k] + " " + OneLine("", store_.Numerator2[k], store_.Denominator2[k]) + " =";
        problem.elements = ElementsOf(page_, [k](const std::string& name) {
            for (int cell = 7 * k - 6; cell <= 7 * k; ++cell) {
                if (name == FractionCellName(cell)) return true;
            }
            return false;
        });
        if (const std::optional<FractionAnswer> answer = AnswerFractionProblem(store_, k)) {
            for (const WrittenFraction& form : answer->forms) {
                if (!problem.answer.empty()) problem.answer += " = ";
                problem.answer += OneLine(form.whole, form.numerator, form.denominator);
            }
            const std::string prefix = FractionAnswerCellName(k, 1).substr(0, FractionAnswerCellName(k, 1).size() - 1);
            problem.keySteps = {ElementsOf(key_, [&](const std::string& name) { return name.starts_with(prefix); })};
            problem.right = {AnswerForm::Fraction,
                             {std::to_string(answer->numerator), std::to_string(answer->denominator)},
                             {},
                             ""};
        }
        FitProblemBox(problem);
        return problem;
    }

private:
    FractionProblemStore store_;
    WorksheetPage page_;
    WorksheetPage key_;
};

// The sheet of the kind, drawn from the random source as it stands.
SharedSheet Draw(int kind, Making& making) {
    const fraction_kinds::FractionKind& row = fraction_kinds::FractionKinds()[static_cast<std::size_t>(kind)];
    SheetRecipe recipe{SheetWindow::Fraction, kind, making.random.State(), {}};
    FractionProblemStore store;
    row.generator(making.random, store);
    return std::make_shared<const FractionSheet>(std::move(recipe), row, std::move(store));
}

bool IsKind(int kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < fraction_kinds::FractionKinds().size();
}

}  // namespace

std::vector<SubjectKind> FractionSubject::Kinds() const {
    std::vector<SubjectKind> kinds;
    const auto rows = fraction_kinds::FractionKinds();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::string title = std::string(rows[k].operation) + " - " + rows[k].kind;
        if (rows[k].relation != nullptr) title += std::string(" - ") + rows[k].relation;
        kinds.push_back({static_cast<int>(k), title});
    }
    return kinds;
}

void FractionSubject::CheckChoice(const SheetChoice& choice) const {
    if (!IsKind(choice.kind)) throw TarvekError(kChooseKindFirst);
}

SharedSheet FractionSubject::Make(const SheetChoice& choice, Making& making) const {
    CheckChoice(choice);
    return Draw(choice.kind, making);
}

SharedSheet FractionSubject::RemakeKind(const SheetRecipe& like, Making& making) const {
    if (!IsKind(like.kind) || !like.values.empty()) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    return Draw(like.kind, making);
}

FractionSheet::FractionSheet(SheetRecipe recipe, const fraction_kinds::FractionKind& kind, FractionProblemStore store)
    : recipe_(std::move(recipe)), kind_(kind), store_(std::move(store)) {}

WorksheetPage FractionSheet::Page() const {
    WorksheetPage page = MakeFractionPage();
    FillFractionPage(page, store_);
    return page;
}

SheetPages FractionSheet::Pages(SheetSide side) const {
    WorksheetPage page = side == SheetSide::Sheet ? Page() : MakeFractionKeyPage(Page(), store_, "");
    return {std::make_shared<SinglePageDocument>("", std::move(page)), PageKind::Fraction};
}

std::shared_ptr<const ProblemList> FractionSheet::Problems() const {
    return std::make_shared<const FractionProblems>(store_, Page());
}

}  // namespace tarvek
