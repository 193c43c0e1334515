// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_set.h"

#include <utility>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/integer_text.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

std::vector<Pupil> ClassSetPupils(ClassChoice& choice, UserSeam& seam) {
    if (choice.HasList()) return choice.ReadList().pupils;
    const std::string count = seam.AskText(config::kPublisherCaption, class_texts::kAskSheetCount, "");
    if (count.find_first_not_of(" \t") == std::string::npos) return {};
    const std::int32_t sheets = StrToInt(count, class_texts::kSheetCount);
    if (sheets < 1 || static_cast<std::size_t>(sheets) > kMostPupils) {
        throw TarvekError(UnusableValueMessage(class_texts::kSheetCount, sheets,
                                               {1, static_cast<std::int32_t>(kMostPupils)}));
    }
    return std::vector<Pupil>(static_cast<std::size_t>(sheets));
}

ClassSet MakeClassSet(std::string className, const std::vector<Pupil>& pupils,
                      const std::function<SheetRecipe(std::size_t)>& make, Progress* progress) {
    ClassSet set{std::move(className), {}};
    set.sheets.reserve(pupils.size());
    for (std::size_t k = 0; k < pupils.size(); ++k) {
        set.sheets.push_back({pupils[k], make(k)});
        if (progress != nullptr &&
            !progress->Continue(static_cast<std::int64_t>(k + 1), static_cast<std::int64_t>(pupils.size()))) {
            throw Cancelled{};
        }
    }
    return set;
}

ClassSetDocument::ClassSetDocument(std::string title, std::shared_ptr<const ClassSet> set, Part part,
                                   SetPageMaker make)
    : title_(std::move(title)), set_(std::move(set)), part_(part), make_(std::move(make)) {}

WorksheetPage ClassSetDocument::Page(int index) const {
    const SetSheet& sheet = set_->sheets.at(static_cast<std::size_t>(index));
    SetPage made = make_(sheet.recipe);
    if (part_ == Part::Sheets) {
        SetPupilLine(made.page, made.kind, sheet.pupil.name, set_->className, sheet.pupil.number);
    } else {
        SetAnswerKeyHeading(made.page, made.kind, sheet.pupil.name);
    }
    return std::move(made.page);
}

std::string ClassSetDocument::PageCaption(int index) const {
    return set_->sheets.at(static_cast<std::size_t>(index)).pupil.name;
}

std::string ClassSetTitle(const std::string& sheetTitle, const std::string& className) {
    return className.empty() ? sheetTitle : sheetTitle + " - " + className;
}

PreviewDocuments ClassSetDocuments(const std::string& sheetTitle, std::shared_ptr<const ClassSet> set,
                                   SetPageMaker sheet, SetPageMaker key) {
    const std::string title = ClassSetTitle(sheetTitle, set->className);
    return {std::make_shared<ClassSetDocument>(title, set, ClassSetDocument::Part::Sheets, std::move(sheet)),
            std::make_shared<ClassSetDocument>(KeyTitle(title), set, ClassSetDocument::Part::Keys, std::move(key))};
}

}  // namespace tarvek
