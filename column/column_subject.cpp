// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_subject.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "column/column_answers.h"
#include "column/column_keys.h"
#include "ground/error.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

namespace {

constexpr const char* kChooseFeatureFirst = "Önce bir işlem ve özellik seçiniz.";

bool IsFeature(int kind) { return kind >= 0 && static_cast<std::size_t>(kind) < ColumnFeatures().size(); }

const PageElement& Named(const std::vector<PageElement>& elements, const std::string& name) {
    const auto found = std::find_if(elements.begin(), elements.end(), [&](const PageElement& e) { return e.name == name; });
    if (found == elements.end()) throw TarvekError("Cevap anahtarında '" + name + "' bulunamadı.");
    return *found;
}

// A long division's working revealed as a pupil writes it: the quotient's
// first digit; then for every step its product under the partial dividend
// with the minus sign and the line, the difference, and each digit brought
// down followed by the quotient's next digit. The difference grows in its
// own cell, which ends where its last digit stands; the line under the
// product comes again after it, as the key draws it over that cell.
std::vector<std::vector<PageElement>> WorkingSteps(int k, const std::vector<PageElement>& working,
                                                   const LongDivision& division, double points,
                                                   const TextMeasure& measure) {
    const double digit = ColumnTextWidths(measure).Of("0", points) * kTenthsPerPagePixel;
    const PageElement& quotientCell = Named(working, QuotientCellName(k));
    std::size_t shown = 0;
    const auto nextQuotientDigit = [&] {
        PageElement cell = quotientCell;
        shown = std::min(shown + 1, division.quotient.size());
        std::get<PageTextCell>(cell.body).text = division.quotient.substr(0, shown);
        return cell;
    };
    std::vector<std::vector<PageElement>> steps{{nextQuotientDigit()}};
    const auto bar = std::find_if(working.begin(), working.end(),
                                  [&](const PageElement& e) { return e.name == DivisorBarName(k); });
    if (bar != working.end()) steps.front().push_back(*bar);

    for (std::size_t i = 0; i < division.steps.size(); ++i) {
        const DivisionStep& step = division.steps[i];
        const int j = static_cast<int>(i) + 1;
        const PageElement& line = Named(working, StepLineName(k, j));
        steps.push_back({Named(working, StepProductName(k, j)), Named(working, StepMinusName(k, j)), line});
        const PageElement& rest = Named(working, StepRestName(k, j));
        const int brought = step.restLastPlace - step.lastPlace;
        for (int b = 0; b <= brought; ++b) {
            PageElement partial = rest;
            std::string& text = std::get<PageTextCell>(partial.body).text;
            text.resize(text.size() - static_cast<std::size_t>(brought - b));
            partial.box.left -= (brought - b) * digit;
            steps.push_back({std::move(partial), line});
            if (b > 0) steps.push_back({nextQuotientDigit()});
        }
    }
    return steps;
}

class ColumnProblems final : public ProblemList {
public:
    explicit ColumnProblems(std::shared_ptr<const ColumnMadeSheet> sheet) : sheet_(std::move(sheet)) {
        const ColumnProblemStore& store = sheet_->Store();
        for (int k = 1; k <= kColumnSlots; ++k) {
            if (!store.Upper[k].empty() || !store.Lower[k].empty()) problems_.push_back(k);
        }
        if (sheet_->Divisions()) {
            division_ = sheet_->Division();
        } else {
            column_ = sheet_->Column();
            key_ = MakeColumnKeyPage(*column_, store, sheet_->Measure());
            answers_ = ColumnAnswers(store, ColumnOperationOfSign(column_->sign));
        }
    }
    std::int64_t Count() const override { return static_cast<std::int64_t>(problems_.size()); }
    Problem At(std::int64_t index) const override {
        const int k = problems_.at(static_cast<std::size_t>(index));
        return division_ ? DivisionProblem(k) : ColumnProblem(k);
    }

private:
    Problem ColumnProblem(int k) const {
        const ColumnProblemStore& store = sheet_->Store();
        const std::string& answer = answers_[static_cast<std::size_t>(k)];
        Problem problem;
        problem.text = store.Upper[k] + " " + column_->sign + " " + store.Lower[k];
        problem.answer = answer;
        problem.elements =
            ElementsOf(column_->page, {UpperCellName(k), LowerCellName(k), SignLabelName(k), AnswerLineName(k)});
        problem.keySteps = {ElementsOf(*key_, {ColumnAnswerCellName(k)})};
        problem.right = {AnswerForm::Number, {answer}, {}, ""};
        FitProblemBox(problem);
        return problem;
    }

    Problem DivisionProblem(int k) const {
        const ColumnProblemStore& store = sheet_->Store();
        const LongDivision division = WorkLongDivision(store.Upper[k], store.Lower[k]);
        Problem problem;
        problem.text = store.Upper[k] + " ÷ " + store.Lower[k];
        problem.answer = DivisionAnswerText(division);
        problem.elements = ElementsOf(division_->page, {DividendCellName(k), DivisorCellName(k)});
        problem.keySteps = WorkingSteps(k, DivisionWorking(*division_, k, division, sheet_->Measure()), division,
                                        division_->page.Cell(DividendCellName(k)).font.points, sheet_->Measure());
        problem.right = {AnswerForm::Division, {division.quotient, division.remainder}, {}, ""};
        FitProblemBox(problem);
        return problem;
    }

    std::shared_ptr<const ColumnMadeSheet> sheet_;
    std::vector<int> problems_;
    // The filled page the problems are on, and the column page's key.
    std::optional<DivisionPage> division_;
    std::optional<ColumnPage> column_;
    std::optional<WorksheetPage> key_;
    ColumnAnswerList answers_;
};

}  // namespace

SheetWindow ColumnSheetWindow(ColumnSheet sheet) {
    return sheet == ColumnSheet::Full ? SheetWindow::FullColumn : SheetWindow::HalfColumn;
}

std::vector<SubjectKind> ColumnSubject::Kinds() const {
    std::vector<SubjectKind> kinds;
    const auto features = ColumnFeatures();
    for (std::size_t k = 0; k < features.size(); ++k) {
        kinds.push_back({static_cast<int>(k), std::string(features[k].operation) + " - " + features[k].feature});
    }
    return kinds;
}

void ColumnSubject::CheckChoice(const SheetChoice& choice) const {
    if (!IsFeature(choice.kind)) throw TarvekError(kChooseFeatureFirst);
}

SharedSheet ColumnSubject::Make(const SheetChoice& choice, Making& making) const {
    CheckChoice(choice);
    const ColumnFeature& feature = ColumnFeatures()[static_cast<std::size_t>(choice.kind)];
    RecordingSeam recording(making.dialogs, making.random);
    ColumnProblemStore store;
    std::optional<ColumnSign> sign;
    std::vector<std::string> replaced;
    ColumnRun run{recording, making.random, ColumnConstantsOf(sheet_), store, sign, &replaced};
    feature.generate(run);
    return std::make_shared<const ColumnMadeSheet>(
        SheetRecipe{Window(), choice.kind, recording.StartState(), recording.Answers()}, feature, sheet_,
        std::move(store), std::move(sign), measure_, std::move(replaced));
}

SharedSheet ColumnSubject::RemakeKind(const SheetRecipe& like, Making& making) const {
    if (!IsFeature(like.kind)) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    const ColumnFeature& feature = ColumnFeatures()[static_cast<std::size_t>(like.kind)];
    ReplayingSeam replaying(making.dialogs, like.values);
    const std::uint64_t state = making.random.State();
    ColumnProblemStore store;
    std::optional<ColumnSign> sign;
    ColumnRun run{replaying, making.random, ColumnConstantsOf(sheet_), store, sign};
    try {
        feature.generate(run);
    } catch (const TarvekError&) {
        throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    }
    replaying.Finish();
    return std::make_shared<const ColumnMadeSheet>(SheetRecipe{like.window, like.kind, state, like.values}, feature,
                                                   sheet_, std::move(store), std::move(sign), measure_);
}

ColumnMadeSheet::ColumnMadeSheet(SheetRecipe recipe, const ColumnFeature& feature, ColumnSheet sheet,
                                 ColumnProblemStore store, std::optional<ColumnSign> sign, const TextMeasure& measure,
                                 std::vector<std::string> notes)
    : recipe_(std::move(recipe)),
      feature_(feature),
      sheet_(sheet),
      store_(std::move(store)),
      sign_(std::move(sign)),
      measure_(measure),
      notes_(std::move(notes)) {}

bool ColumnMadeSheet::Divisions() const { return feature_.operation == std::string_view(kDivisionOperation); }

ColumnPage ColumnMadeSheet::Column() const {
    ColumnPage column = MakeColumnPage(sheet_);
    if (sign_) SetSignAndLineWidth(column, sign_->lineWidth, sign_->sign);
    if (!Divisions()) FillColumnPage(column, store_, measure_);
    return column;
}

DivisionPage ColumnMadeSheet::Division() const {
    DivisionPage division = MakeDivisionPage(sheet_);
    if (Divisions()) FillDivisionPage(division, store_, measure_);
    return division;
}

SheetPages ColumnMadeSheet::Pages(SheetSide side) const {
    const bool key = side == SheetSide::Key;
    if (Divisions()) {
        const DivisionPage division = Division();
        return {std::make_shared<SinglePageDocument>(
                    "", key ? MakeDivisionKeyPage(division, store_, measure_) : division.page),
                DivisionPageKind(sheet_)};
    }
    const ColumnPage column = Column();
    return {std::make_shared<SinglePageDocument>("", key ? MakeColumnKeyPage(column, store_, measure_) : column.page),
            ColumnPageKind(sheet_)};
}

std::shared_ptr<const ProblemList> ColumnMadeSheet::Problems() const {
    return std::make_shared<const ColumnProblems>(std::make_shared<const ColumnMadeSheet>(*this));
}

}  // namespace tarvek
