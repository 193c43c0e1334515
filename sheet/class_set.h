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
#include <string>
#include <vector>

#include "ground/progress.h"
#include "ground/user_seam.h"
#include "page/page_document.h"
#include "page/page_skeletons.h"
#include "sheet/class_choice.h"
#include "sheet/class_list.h"
#include "sheet/sheet_code.h"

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
// list) and its recipe.
struct SetSheet {
    Pupil pupil;
    SheetRecipe recipe;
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
// 0), which returns its recipe, telling the progress after every sheet. An
// error of a sheet is raised as it comes, and no set is made; Cancelled
// when the progress stops it.
ClassSet MakeClassSet(std::string className, const std::vector<Pupil>& pupils,
                      const std::function<SheetRecipe(std::size_t)>& make, Progress* progress = nullptr);

// A page a set's maker makes from a sheet's recipe, and the kind of page it
// is, whose pupil line the set fills in.
struct SetPage {
    WorksheetPage page;
    PageKind kind;
};
using SetPageMaker = std::function<SetPage(const SheetRecipe&)>;

// The sheets of a set, or their keys, as a document: page k is the k-th
// sheet made again, with the pupil's name, class and number on its pupil
// line; or its key, whose pupil line says "Cevap anahtarı" and the pupil's
// name. The preview names each page after its pupil.
class ClassSetDocument final : public PageDocument {
public:
    enum class Part { Sheets, Keys };

    ClassSetDocument(std::string title, std::shared_ptr<const ClassSet> set, Part part, SetPageMaker make);

    std::string Title() const override { return title_; }
    int PageCount() const override { return static_cast<int>(set_->sheets.size()); }
    WorksheetPage Page(int index) const override;
    std::string PageCaption(int index) const override;

    const ClassSet& Set() const { return *set_; }

private:
    std::string title_;
    std::shared_ptr<const ClassSet> set_;
    Part part_;
    SetPageMaker make_;
};

// The title of a set of sheets titled sheetTitle: "Tarvek - Toplama (Tam
// Sayfa) - 4-B", or the sheet's title for a class without a name.
std::string ClassSetTitle(const std::string& sheetTitle, const std::string& className);

// The set's sheets, made by `sheet`, and their keys, made by `key`.
PreviewDocuments ClassSetDocuments(const std::string& sheetTitle, std::shared_ptr<const ClassSet> set,
                                   SetPageMaker sheet, SetPageMaker key);

// The teacher and date line of a set's pages, as the window's fields read
// when the set was made.
struct SheetFurniture {
    std::string teacher;
    std::string date;
};

}  // namespace tarvek
