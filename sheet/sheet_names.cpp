// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_names.h"

namespace tarvek {

namespace {

// Titles and file names are joined here from fixed pieces around the window names of one switch.
// The start below opens both the sheet titles and the pupils' file stems, so changing it renames
// files as well as titles.
constexpr const char* kTitleStart = "Tarvek - ";
constexpr const char* kKeyTitleEnd = " - Cevap anahtarı";

}  // namespace

const char* WindowName(SheetWindow window) {
    switch (window) {
        case SheetWindow::SideBySide: return "Yan Yana!";
        case SheetWindow::FullColumn: return "Tam Sayfa";
        case SheetWindow::HalfColumn: return "Yarım Sayfa";
        case SheetWindow::Fraction: return "Kesirler";
        case SheetWindow::Number: return "Sayı Alıştırmaları";
        case SheetWindow::Mixed: return "Karma Ödev";
    }
    // A value that none of the cases names ends up here, so the caller still gets a name to join
    // and not a null pointer.
    return "Yan Yana!";
}

std::string SheetTitle(SheetWindow window, std::string_view asked) {
    const std::string start = kTitleStart;
    if (asked.empty()) return start + WindowName(window);
    return start + std::string(asked) + " (" + WindowName(window) + ")";
}

std::string KeyTitle(const std::string& sheetTitle) { return sheetTitle + kKeyTitleEnd; }

SheetFileNames SheetFileNamesOf(std::string_view stem) {
    const std::string base(stem);
    return {base + ".txt", base + " Cevap.txt"};
}

std::string PupilSheetStem(std::string_view pupil) { return kTitleStart + std::string(pupil); }

}  // namespace tarvek
