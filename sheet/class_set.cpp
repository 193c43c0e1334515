// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_set.h"

#include <algorithm>
#include <utility>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/integer_text.h"
#include "sheet/sheet_names.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

std::vector<Pupil> ClassSetPupils(ClassChoice& choice, UserSeam& seam) {
    if (choice.HasList()) return choice.ReadList().pupils;
    const std::string count = seam.AskText(config::kPublisherCaption, class_texts::kAskSheetCount, "");
    // Blanks and tabs count as empty too. This comes before StrToInt, so that an answer left empty
    // ends quietly and is not treated as a bad number.
    if (count.find_first_not_of(" \t") == std::string::npos) return {};
    const std::int32_t sheets = StrToInt(count, class_texts::kSheetCount);
    // The lower bound is tested first, so a negative number never reaches the cast to an unsigned
    // type.
    if (sheets < 1 || static_cast<std::size_t>(sheets) > kMostPupils) {
        throw TarvekError(UnusableValueMessage(class_texts::kSheetCount, sheets,
                                               {1, static_cast<std::int32_t>(kMostPupils)}));
    }
    return std::vector<Pupil>(static_cast<std::size_t>(sheets));
}

ClassSet MakeClassSet(std::string className, const std::vector<Pupil>& pupils,
                      const std::function<SharedSheet(std::size_t)>& make, Progress* progress) {
    ClassSet set{std::move(className), {}};
    set.sheets.reserve(pupils.size());
    for (std::size_t k = 0; k < pupils.size(); ++k) {
        // Only the recipe is copied out; the pointer make(k) returned is let go at the end of this
        // statement, so the set does not keep the sheet alive.
        set.sheets.push_back({pupils[k], make(k)->Recipe(), std::nullopt});
        // The progress is asked after the last sheet as well: a stop at 28 of 28 still raises
        // Cancelled and drops the whole set.
        if (progress != nullptr &&
            !progress->Continue(static_cast<std::int64_t>(k + 1), static_cast<std::int64_t>(pupils.size()))) {
            throw Cancelled{};
        }
    }
    return set;
}

// The subject and the dialogs are kept as references and must outlive the document; the set is
// shared and lives as long as it is needed.
ClassSetDocument::ClassSetDocument(std::string title, const Subject& subject, std::shared_ptr<const ClassSet> set,
                                   SheetSide side, SheetFurniture furniture, DialogSeam& dialogs)
    : title_(std::move(title)),
      subject_(subject),
      set_(std::move(set)),
      side_(side),
      furniture_(std::move(furniture)),
      dialogs_(dialogs) {
    // With one page a sheet, the page index is the sheet index. firstPages_ stays empty, which is
    // how Place() knows this case.
    if (subject_.OnePageSheets()) {
        pageCount_ = static_cast<int>(set_->sheets.size());
        return;
    }
    // Counting pages means making every sheet once here. Sheets of 2, 1 and 3 pages begin at 0, 2
    // and 3, and pageCount_ ends at 6.
    for (std::size_t k = 0; k < set_->sheets.size(); ++k) {
        firstPages_.push_back(pageCount_);
        const SheetPages pages = PagesOf(k);
        pageCount_ += pages.document ? pages.document->PageCount() : 0;
    }
}

SheetPages ClassSetDocument::PagesOf(std::size_t sheet) const {
    // Only the last sheet is kept, so going through the pages in order makes each sheet once,
    // while jumping between sheets makes them again. lastSheet_ is set after the pages are there,
    // so an error in Reopen leaves the former pair matching.
    if (lastSheet_ != sheet) {
        const SetSheet& made = set_->sheets.at(sheet);
        lastPages_ = subject_.Reopen(made.recipe, made.files ? &*made.files : nullptr, dialogs_)->Pages(side_);
        lastSheet_ = sheet;
    }
    return lastPages_;
}

std::pair<std::size_t, int> ClassSetDocument::Place(int index) const {
    if (firstPages_.empty()) return {static_cast<std::size_t>(index), 0};
    // Finds the first sheet that begins after the page; the one before it holds the page. With
    // starts 0, 2 and 3, index 4 gives sheet 2, page 4 - 3 = 1. Where a sheet without pages shares
    // its start with the next, the later one is found, which has the page.
    const auto after = std::upper_bound(firstPages_.begin(), firstPages_.end(), index);
    const auto sheet = static_cast<std::size_t>(after - firstPages_.begin() - 1);
    return {sheet, index - firstPages_[sheet]};
}

WorksheetPage ClassSetDocument::Page(int index) const {
    const auto [sheet, page] = Place(index);
    const SetSheet& made = set_->sheets.at(sheet);
    const SheetPages pages = PagesOf(sheet);
    WorksheetPage shown = pages.document->Page(page);
    // The stamp goes on this call's own copy, not on the pages PagesOf() keeps.
    StampPage(shown, pages.kind, side_, furniture_, EncodeSheetCode(made.recipe),
              SheetPupil{made.pupil, set_->className});
    return shown;
}

// Needs only the page's place, so no sheet is made again for a caption.
std::string ClassSetDocument::PageCaption(int index) const { return set_->sheets.at(Place(index).first).pupil.name; }

std::string ClassSetTitle(const std::string& sheetTitle, const std::string& className) {
    return className.empty() ? sheetTitle : sheetTitle + " - " + className;
}

PreviewDocuments ClassSetDocuments(const Subject& subject, const MadeSheet& first, std::shared_ptr<const ClassSet> set,
                                   const SheetFurniture& furniture, DialogSeam& dialogs) {
    const std::string title = ClassSetTitle(TitleOf(first), set->className);
    PreviewDocuments documents{
        std::make_shared<ClassSetDocument>(title, subject, set, SheetSide::Sheet, furniture, dialogs), nullptr};
    // The first sheet decides for the whole set: if it has no key document, the key stays null.
    if (first.Pages(SheetSide::Key).document) {
        documents.key =
            std::make_shared<ClassSetDocument>(KeyTitle(title), subject, set, SheetSide::Key, furniture, dialogs);
    }
    return documents;
}

}  // namespace tarvek
