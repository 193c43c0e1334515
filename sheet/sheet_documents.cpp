// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_documents.h"

#include <memory>
#include <utility>

#include "sheet/sheet_names.h"

namespace tarvek {

// Puts the teacher, the date, the sheet code and, when one is given, the pupil on worksheet pages
// at the moment they are asked for. SheetDocuments wraps the sheet's pages, and the key's if there
// are any, in a StampedDocument each, both sharing one made sheet. Page then fetches a page from
// the wrapped document and passes it through StampPage.
void StampPage(WorksheetPage& page, PageKind kind, SheetSide side, const SheetFurniture& furniture,
               const std::string& code, const std::optional<SheetPupil>& pupil) {
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(kind);
    WriteTeacherAndDate(page, labels.teacher, labels.date, furniture.teacher, furniture.date);
    SetSheetCode(page, kind, code);
    if (!pupil) return;
    if (side == SheetSide::Sheet) {
        SetPupilLine(page, kind, pupil->pupil.name, pupil->className, pupil->pupil.number);
    } else {
        SetAnswerKeyHeading(page, kind, pupil->pupil.name);
    }
}

// The code is read from the member sheet_, as the parameter has been moved from by then, so the
// class must declare sheet_ before code_. A recipe too long for a code throws here, before any
// page is asked for.
StampedDocument::StampedDocument(std::string title, SharedSheet sheet, SheetSide side, SheetPages pages,
                                 SheetFurniture furniture, std::optional<SheetPupil> pupil)
    : title_(std::move(title)),
      sheet_(std::move(sheet)),
      pages_(std::move(pages)),
      side_(side),
      furniture_(std::move(furniture)),
      code_(EncodeSheetCode(sheet_->Recipe())),
      pupil_(std::move(pupil)) {}

int StampedDocument::PageCount() const { return pages_.document ? pages_.document->PageCount() : 0; }

// Needs pages_.document to be set; PageCount() gives 0 when it is not.
WorksheetPage StampedDocument::Page(int index) const {
    WorksheetPage page = pages_.document->Page(index);
    StampPage(page, pages_.kind, side_, furniture_, code_, pupil_);
    return page;
}

std::string TitleOf(const MadeSheet& sheet) { return SheetTitle(sheet.Recipe().window, sheet.Asked()); }

PreviewDocuments SheetDocuments(const SharedSheet& sheet, const SheetFurniture& furniture) {
    const std::string title = TitleOf(*sheet);
    PreviewDocuments documents{
        std::make_shared<StampedDocument>(title, sheet, SheetSide::Sheet, sheet->Pages(SheetSide::Sheet), furniture),
        nullptr};
    // Without a key document, documents.key stays null.
    if (SheetPages key = sheet->Pages(SheetSide::Key); key.document) {
        documents.key =
            std::make_shared<StampedDocument>(KeyTitle(title), sheet, SheetSide::Key, std::move(key), furniture);
    }
    return documents;
}

}  // namespace tarvek
