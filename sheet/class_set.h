// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class set: a different sheet for every pupil of a class, each with the
// pupil's name on its pupil line, and a key for each, headed by the same
// name. A set keeps the recipes of its sheets, not their pages: every page
// is made again from its recipe when it is shown, printed or saved, so that
// a set of 200 sheets takes the memory of one page.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ground/progress.h"
#include "ground/user_seam.h"
#include "page/page_document.h"
#include "sheet/class_choice.h"
#include "sheet/class_list.h"
#include "sheet/sheet_code.h"
#include "sheet/sheet_documents.h"
#include "sheet/subject.h"

namespace tarvek {

namespace class_texts {
// Asked for a set without a class list.
inline constexpr const char* kAskSheetCount = "Sınıf listesi seçilmediği için sayfalarda öğrenci adı olmayacak.\n"
                                              "Kaç farklı sayfa hazırlansın? (1 ile 200 arası)";
inline constexpr const char* kSheetCount = "Sayfa sayısı";
// The progress while the sheets are made.
inline constexpr const char* kMakingSheets = "Sınıfın sayfaları hazırlanıyor…";
}  // namespace class_texts

// One sheet of a set: the pupil it is for (nameless in a set made without a
// list), its recipe, and, for a sheet written to files, its files.
struct SetSheet {
    Pupil pupil;
    SheetRecipe recipe;
    std::optional<SheetFiles> files;
};

struct ClassSet {
    std::string className;  // may be empty
    std::vector<SetSheet> sheets;
};

// The pupils of a set: those of the chosen list, read again now; without a
// list, as many nameless pupils as the teacher asks for, from 1 to
// kMostPupils. None when the teacher cancels (leaves the count empty).
// Raises an error with a Turkish message for a list that cannot be read and
// for a count that is no number of that range.
std::vector<Pupil> ClassSetPupils(ClassChoice& choice, UserSeam& seam);

// Makes a sheet for every pupil, in order, with make(k) for the k-th (from
// 0), telling the progress after every sheet. An error of a sheet is raised
// as it comes, and no set is made; Cancelled when the progress stops it.
ClassSet MakeClassSet(std::string className, const std::vector<Pupil>& pupils,
                      const std::function<SharedSheet(std::size_t)>& make, Progress* progress = nullptr);

// The sheets of a set, or their keys, as a document: the pages of the k-th
// sheet, made again (Subject::Reopen) when they are shown, printed or saved,
// with the pupil's name, class and number on their pupil line, or, on the
// keys, after "Cevap anahtarı". The preview names each page after its
// pupil.
class ClassSetDocument final : public PageDocument {
public:
    ClassSetDocument(std::string title, const Subject& subject, std::shared_ptr<const ClassSet> set, SheetSide side,
                     SheetFurniture furniture, DialogSeam& dialogs);

    std::string Title() const override { return title_; }
    int PageCount() const override { return pageCount_; }
    WorksheetPage Page(int index) const override;
    std::string PageCaption(int index) const override;

    const ClassSet& Set() const { return *set_; }

private:
    // The sheet page `index` belongs to, and the page's place in it.
    std::pair<std::size_t, int> Place(int index) const;
    SheetPages PagesOf(std::size_t sheet) const;

    std::string title_;
    const Subject& subject_;
    std::shared_ptr<const ClassSet> set_;
    SheetSide side_;
    SheetFurniture furniture_;
    DialogSeam& dialogs_;
    // Where each sheet's pages begin, when a sheet may take more than one.
    std::vector<int> firstPages_;
    int pageCount_ = 0;
    // The sheet whose pages were asked for last: a sheet of many pages is
    // made again once for all of them.
    mutable std::optional<std::size_t> lastSheet_;
    mutable SheetPages lastPages_{};
};

// The title of a set of sheets titled sheetTitle: "Tarvek - Toplama (Tam
// Sayfa) - 4-B", or the sheet's title for a class without a name.
std::string ClassSetTitle(const std::string& sheetTitle, const std::string& className);

// The set's sheets and their keys (none when its sheets have no answers),
// named after its first sheet.
PreviewDocuments ClassSetDocuments(const Subject& subject, const MadeSheet& first, std::shared_ptr<const ClassSet> set,
                                   const SheetFurniture& furniture, DialogSeam& dialogs);

}  // namespace tarvek
