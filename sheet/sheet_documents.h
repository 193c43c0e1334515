// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A made sheet as the documents the windows show, print and save: every page
// of it carries the teacher and date line as the window's fields read when
// the sheet was made, and the sheet's code; a pupil's sheet of a class set
// carries the pupil's name, class and number on its pupil line, its key the
// pupil's name after "Cevap anahtarı". This is the one place where pages are
// given them.

#include <optional>
#include <string>

#include "page/page_document.h"
#include "sheet/class_list.h"
#include "sheet/subject.h"

namespace tarvek {

// The teacher and date line of a sheet's pages.
struct SheetFurniture {
    std::string teacher;
    std::string date;
};

// Who a sheet of a class set is for.
struct SheetPupil {
    Pupil pupil;
    std::string className;
};

// Writes the furniture, the code and, when there is one, the pupil on a page
// of the kind: on a sheet its pupil line, on a key its heading.
void StampPage(WorksheetPage& page, PageKind kind, SheetSide side, const SheetFurniture& furniture,
               const std::string& code, const std::optional<SheetPupil>& pupil);

// One side of a made sheet with everything StampPage writes.
class StampedDocument final : public PageDocument {
public:
    // The pages are the sheet's side, which the document keeps with the
    // sheet they are of.
    StampedDocument(std::string title, SharedSheet sheet, SheetSide side, SheetPages pages, SheetFurniture furniture,
                    std::optional<SheetPupil> pupil = std::nullopt);

    std::string Title() const override { return title_; }
    int PageCount() const override;
    WorksheetPage Page(int index) const override;

private:
    std::string title_;
    SharedSheet sheet_;  // kept, so the pages stay those of the sheet
    SheetPages pages_;
    SheetSide side_;
    SheetFurniture furniture_;
    std::string code_;
    std::optional<SheetPupil> pupil_;
};

// The title of a made sheet, "Tarvek - Toplama (Tam Sayfa)".
std::string TitleOf(const MadeSheet& sheet);

// The sheet and its key (nullptr when it has none).
PreviewDocuments SheetDocuments(const SharedSheet& sheet, const SheetFurniture& furniture);

}  // namespace tarvek
