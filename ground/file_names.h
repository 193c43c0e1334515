// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text made safe as a part of a file name, also on the FAT and NTFS disks
// a teacher carries to school: control characters and / \ : * ? " < > |
// become blanks, characters that show nothing or turn the direction of the
// text ("Ali" and a right-to-left override before "txt.exe") are dropped,
// blanks are made single, and blanks and dots at either end are dropped.
//
// And how two names are compared where a disk may not tell them apart.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvek {

// The longest file name that Linux file systems take, in bytes.
inline constexpr std::size_t kMostFileNameBytes = 255;

// The text (UTF-8) made safe as a part of a file name, without cutting it;
// may be empty.
std::string SafeFileNamePart(std::string_view text);
// The same as code points.
std::u32string SafeFileNamePoints(std::string_view text);

// The text without the blanks and dots at either end.
std::u32string WithoutEndDots(std::u32string text);

// The key under which a disk that does not tell capitals from small letters
// (FAT, exFAT, NTFS: every USB stick) may find a file's name, and a little
// more: names of one key may be one file there. It is Unicode's full case
// folding of the name's compatibility form (NFKC_Casefold), so that "Əli"
// and "əli", "Дмитрий" and "дмитрий", and "ş" and an "s" with a combining
// cedilla read alike; and I, İ, ı and i read alike, as disks fold them in
// different ways.
std::string FileNameKey(std::u32string_view name);

}  // namespace tarvek
