// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_subject.h"

#include <memory>
#include <string_view>
#include <utility>

#include "column/column_answers.h"
#include "column/column_keys.h"
#include "ground/error.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

namespace {

constexpr const char* kChooseFeatureFirst = "Önce bir işlem ve özellik seçiniz.";

bool IsFeature(int kind) { return kind >= 0 && static_cast<std::size_t>(kind) < ColumnFeatures().size(); }

class ColumnProblems final : public ProblemList {
public:
    explicit ColumnProblems(std::shared_ptr<const ColumnMadeSheet> sheet) : sheet_(std::move(sheet)) {
        const ColumnProblemStore& store = sheet_->Store();
        for (int k = 1; k <= kColumnSlots; ++k) {
            if (!store.Upper[k].empty() || !store.Lower[k].empty()) problems_.push_back(k);
        }
        if (!sheet_->Divisions()) {
            answers_ = ColumnAnswers(store, ColumnOperationOfSign(sheet_->Column().sign));
        }
    }
    std::int64_t Count() const override { return static_cast<std::int64_t>(problems_.size()); }
    Problem At(std::int64_t index) const override {
        const int k = problems_.at(static_cast<std::size_t>(index));
        const ColumnProblemStore& store = sheet_->Store();
        if (sheet_->Divisions()) {
            return {store.Upper[k] + " ÷ " + store.Lower[k],
                    DivisionAnswerText(WorkLongDivision(store.Upper[k], store.Lower[k]))};
        }
        return {store.Upper[k] + " " + sheet_->Column().sign + " " + store.Lower[k], answers_[static_cast<std::size_t>(k)]};
    }

private:
    std::shared_ptr<const ColumnMadeSheet> sheet_;
    std::vector<int> problems_;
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
    ColumnPage column = MakeColumnPage(sheet_);
    ColumnRun run{recording, making.random, ColumnConstantsOf(sheet_), store, column};
    feature.generate(run);
    return std::make_shared<const ColumnMadeSheet>(
        SheetRecipe{Window(), choice.kind, recording.StartState(), recording.Answers()}, feature, std::move(store),
        std::move(column));
}

SharedSheet ColumnSubject::RemakeKind(const SheetRecipe& like, Making& making) const {
    if (!IsFeature(like.kind)) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    const ColumnFeature& feature = ColumnFeatures()[static_cast<std::size_t>(like.kind)];
    ReplayingSeam replaying(making.dialogs, like.values);
    const std::uint64_t state = making.random.State();
    ColumnProblemStore store;
    ColumnPage column = MakeColumnPage(sheet_);
    ColumnRun run{replaying, making.random, ColumnConstantsOf(sheet_), store, column};
    try {
        feature.generate(run);
    } catch (const TarvekError&) {
        throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    }
    replaying.Finish();
    return std::make_shared<const ColumnMadeSheet>(SheetRecipe{like.window, like.kind, state, like.values}, feature,
                                                   std::move(store), std::move(column));
}

ColumnMadeSheet::ColumnMadeSheet(SheetRecipe recipe, const ColumnFeature& feature, ColumnProblemStore store,
                                 ColumnPage column)
    : recipe_(std::move(recipe)), feature_(feature), store_(std::move(store)), column_(std::move(column)) {}

bool ColumnMadeSheet::Divisions() const { return feature_.operation == std::string_view(kDivisionOperation); }

ColumnPage ColumnMadeSheet::Column() const {
    ColumnPage column = column_;
    if (!Divisions()) FillColumnPage(column, store_);
    return column;
}

DivisionPage ColumnMadeSheet::Division() const {
    DivisionPage division = MakeDivisionPage(column_.sheet);
    if (Divisions()) FillDivisionPage(division, store_);
    return division;
}

SheetPages ColumnMadeSheet::Pages(SheetSide side) const {
    const bool key = side == SheetSide::Key;
    if (Divisions()) {
        const DivisionPage division = Division();
        return {std::make_shared<SinglePageDocument>("", key ? MakeDivisionKeyPage(division, store_) : division.page),
                DivisionPageKind(column_.sheet)};
    }
    const ColumnPage column = Column();
    return {std::make_shared<SinglePageDocument>("", key ? MakeColumnKeyPage(column, store_) : column.page),
            ColumnPageKind(column_.sheet)};
}

std::shared_ptr<const ProblemList> ColumnMadeSheet::Problems() const {
    return std::make_shared<const ColumnProblems>(std::make_shared<const ColumnMadeSheet>(*this));
}

}  // namespace tarvek
