// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the windows that make sheets and of the documents they
// make: one table, which the launcher's buttons, the messages about codes
// and every title take their names from.

#include <string>
#include <string_view>

#include "sheet/sheet_code.h"

namespace tarvek {

// The window's name as the launcher's button names it: "Tam Sayfa",
// "Kesirler", "Yan Yana!" ...
const char* WindowName(SheetWindow window);

// The name of a sheet: "Tarvek - " and what it asks (the item of the
// window's first list) with the window's name in brackets, as in "Tarvek -
// Toplama (Tam Sayfa)"; "Tarvek - Sayı Alıştırmaları" when it asks nothing
// in particular. A document's title: the PDF's title, the print job's name
// and the name the save dialog suggests.
std::string SheetTitle(SheetWindow window, std::string_view asked);
// "Tarvek - Toplama (Tam Sayfa) - Cevap anahtarı".
std::string KeyTitle(const std::string& sheetTitle);

// The names of a sheet written to a file and of its answers beside it.
struct SheetFileNames {
    std::string sheet;    // "Tarvek.txt", "Tarvek - Ayşe Yılmaz.txt"
    std::string answers;  // "Tarvek Cevap.txt", "Tarvek - Ayşe Yılmaz Cevap.txt"

    bool operator==(const SheetFileNames&) const = default;
};
// The names of the sheet of the stem: "Tarvek", or a pupil's stem.
SheetFileNames SheetFileNamesOf(std::string_view stem);
// The stem of the side-by-side window's own sheet in the working folder.
inline constexpr std::string_view kSheetStem = "Tarvek";
// The stem of a pupil's sheet of a class set: "Tarvek - " and the part of
// the name that tells it from the others (already made safe for a file).
std::string PupilSheetStem(std::string_view pupil);

}  // namespace tarvek
