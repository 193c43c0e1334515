// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/board_sheets.h"

#include <utility>

#include "sheet/sheet_code.h"

namespace tarvek {

namespace {

// How a sheet of a set without names is listed: "3. sayfa".
constexpr const char* kNthSheet = ". sayfa";

// The code and the window both come from the one recipe, so the code shown belongs to the problems
// shown with it. Without a pupil, nullopt goes through unchanged.
BoardSheet BoardSheetOf(const MadeSheet& sheet, std::optional<SheetPupil> pupil, std::string title) {
    return {std::move(title), EncodeSheetCode(sheet.Recipe()), sheet.Recipe().window, std::move(pupil),
            sheet.Problems()};
}

class OneSheet final : public BoardSheets {
public:
    explicit OneSheet(SharedSheet sheet) : sheet_(std::move(sheet)) {}
    std::size_t Count() const override { return 1; }
    std::string Name(std::size_t) const override { return {}; }
    // The index is ignored: a sheet alone gives the same sheet for whatever number is asked.
    BoardSheet Sheet(std::size_t) const override { return BoardSheetOf(*sheet_, std::nullopt, TitleOf(*sheet_)); }

private:
    SharedSheet sheet_;
};

class SetSheets final : public BoardSheets {
public:
    SetSheets(const Subject& subject, std::string title, std::shared_ptr<const ClassSet> set, DialogSeam& dialogs)
        : subject_(subject), title_(std::move(title)), set_(std::move(set)), dialogs_(dialogs) {}
    std::size_t Count() const override { return set_->sheets.size(); }
    std::string Name(std::size_t k) const override {
        const Pupil& pupil = set_->sheets.at(k).pupil;
        // Indexes count from 0 and the list from 1, so k = 2 without a name gives "3. sayfa".
        return pupil.name.empty() ? std::to_string(k + 1) + kNthSheet : pupil.name;
    }
    // The sheet is reopened at each call, so a caller keeps the result rather than asking again.
    // An index past the end throws std::out_of_range from at().
    BoardSheet Sheet(std::size_t k) const override {
        const SetSheet& made = set_->sheets.at(k);
        const SharedSheet sheet = subject_.Reopen(made.recipe, made.files ? &*made.files : nullptr, dialogs_);
        std::optional<SheetPupil> pupil;
        if (!made.pupil.name.empty()) pupil = SheetPupil{made.pupil, set_->className};
        return BoardSheetOf(*sheet, std::move(pupil), title_);
    }

private:
    // The subject and the dialogs are held by reference and must outlive this object; the set is
    // shared and kept alive by it.
    const Subject& subject_;
    std::string title_;
    std::shared_ptr<const ClassSet> set_;
    DialogSeam& dialogs_;
};

}  // namespace

SharedBoardSheets OneBoardSheet(SharedSheet sheet) { return std::make_shared<const OneSheet>(std::move(sheet)); }

SharedBoardSheets ClassSetBoardSheets(const Subject& subject, const MadeSheet& first,
                                      std::shared_ptr<const ClassSet> set, DialogSeam& dialogs) {
    return std::make_shared<const SetSheets>(subject, TitleOf(first), std::move(set), dialogs);
}

// The cast gives nullptr for a null document as well as for one that is not of a class set, and
// both end as sheet 0.
std::size_t SheetOfPage(const PreviewDocuments& documents, int index, bool key) {
    const auto* set = dynamic_cast<const ClassSetDocument*>(key ? documents.key.get() : documents.sheet.get());
    return set != nullptr ? set->SheetOf(index) : 0;
}

}  // namespace tarvek
