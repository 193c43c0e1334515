// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Configuration values of the program: the captions, the author's name and
// the web addresses that windows, pages, notices and help texts quote.
// Kept together here, with neutral values.

namespace tarvek::config {

// The title of the program's message boxes.
inline constexpr const char* kApplicationTitle = "Tarvek";
// Shown in every window's top panel, on every page and as the title of every
// parameter dialog.
inline constexpr const char* kPublisherCaption = "Tarvek";
// The publisher's web address as quoted in the welcome text.
inline constexpr const char* kPublisherAddress = "www.example.org";
// The program's page and the download archive ("Web adresleri").
inline constexpr const char* kProgramPageAddress = "https://www.example.org/tarvek";
inline constexpr const char* kDownloadAddress = "https://www.example.org/tarvek/indir";
// One of the rotating captions of the side-by-side window.
inline constexpr const char* kAuthorCaption = "www.example.org/tarvek";
inline constexpr const char* kAuthorName = "Tarvek Geliştiricileri";
inline constexpr const char* kAuthorAddress = "www.example.org/tarvek";
// The magazine line of the promotional notice.
inline constexpr const char* kMagazineLine = "bir bilgisayar dergisinde tanıtıldığını, ";
// The author text of the "Programcı Hakkında" help entry.
inline constexpr const char* kAuthorText =
    "Tarvek, sınıf öğretmenlerinin matematik \n"
    "derslerinde kullanması için geliştirilen \n"
    "özgür bir programdır.\n"
    "\n"
    "Aralık 2026\n"
    "www.example.org";

}  // namespace tarvek::config
