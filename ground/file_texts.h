// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program says when a file cannot be written or read: one text
// table for every file it writes (sheets, answers, PDFs) and reads (sheets,
// class lists).

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek {

enum class FileUse { Write, Read, Remove };

// The reason for a failed file operation: in Turkish for the failures a
// teacher can meet, the system's own text for the rest.
std::string FileErrorReason(int error, FileUse use = FileUse::Write);

// The reason for a name that is there but is no regular file (a link, a
// folder, a device, a pipe, a socket), which is neither written nor read.
std::string NotARegularFileReason(mode_t mode, FileUse use);

// The message of a failed write or read: the file, its folder and the
// reason, as "\"/home/ayse\" klasöründeki \"Tarvek.txt\" dosyası yazılamadı:
// Diskte yer kalmadı."; names that are not UTF-8 are shown readable.
std::string FileFailureText(const std::filesystem::path& file, std::string_view reason,
                            FileUse use = FileUse::Write);

// The reason for a file that another program changed in place after the
// program read it to show its pages.
inline constexpr const char* kFileChangedSinceShown =
    "Dosya, sayfaları gösterildikten sonra başka bir programca değiştirildi. Ödevi yeniden hazırlayınız.";

// The path with any trailing separators taken off, so that its last part
// names the file.
std::filesystem::path WithoutTrailingSeparator(std::filesystem::path path);

}  // namespace tarvek
