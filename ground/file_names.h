// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text made safe as a part of a file name, also on the FAT and NTFS disks
// a teacher carries to school: control characters and / \ : * ? " < > |
// become blanks, blanks are made single, and blanks and dots at either end
// are dropped.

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

}  // namespace tarvek
