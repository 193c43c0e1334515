// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of the program with their paper, margins, content area and the
// furniture they all carry: the pupil line, the header and footer
// pictures, the teacher and date line and the sheet code. The problem grids
// are added by the column, fraction and number layouts.

#include <string>

#include "page/worksheet_page.h"

namespace tarvek {

enum class PageKind {
    FullColumn,    // full-page column window, QuickRep1 (A4)
    FullDivision,  // full-page column window, QuickRep2 (A4)
    HalfColumn,    // half-page column window, QuickRep1 (A5)
    HalfDivision,  // half-page column window, QuickRep2 (A5)
    Fraction,      // fraction window, QuickRep1 (A4)
    Number,        // number window, QuickRepSayilar (A4)
    TextSheet,     // the side-by-side window's text sheet, QuickRepMetin (A4)
    Mixed,         // the mixed sheet's pages, QuickRepKarma (A4)
};

// The names of a page's teacher and date labels, for WriteTeacherAndDate.
struct TeacherAndDateLabels {
    const char* teacher;
    const char* date;
};
TeacherAndDateLabels TeacherAndDateLabelsOf(PageKind kind);

// The names of a page's pupil line labels: "Adı Soyadı:", "Sınıfı:", "Nu.:".
struct PupilLineLabels {
    const char* name;
    const char* className;
    const char* number;
};
PupilLineLabels PupilLineLabelsOf(PageKind kind);

WorksheetPage MakePageSkeleton(PageKind kind);

// Turns a copy of a sheet's page into its answer key: the pupil line, which
// a key does not need, says "Cevap anahtarı" instead, followed by the
// pupil's name when the key belongs to one pupil's sheet.
void SetAnswerKeyHeading(WorksheetPage& page, PageKind kind, const std::string& pupil);

// Fills in the pupil line of a sheet made for one pupil: "Adı Soyadı: Ayşe
// Yılmaz", "Sınıfı: 4-B", "Nu.: 125". A part left empty keeps its caption
// alone, for the pupil to fill in.
void SetPupilLine(WorksheetPage& page, PageKind kind, const std::string& name, const std::string& className,
                  const std::string& number);

// The name of the label of the sheet code.
inline constexpr const char* kSheetCodeLabel = "SheetCode";

// The line that names a sheet's code on its page and in its answer file:
// "Sayfa kodu: " and the code.
std::string SheetCodeLine(const std::string& code);

// Writes the line that names the sheet's code ("Sayfa kodu: " and the code)
// in the small label every page keeps for it in its footer area; the label
// is empty until then, and again after an empty code.
void SetSheetCode(WorksheetPage& page, PageKind kind, const std::string& code);

// The fonts of the furniture labels.
PageFont FurnitureFont();

}  // namespace tarvek
