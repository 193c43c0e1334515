// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a text sheet in another program so that its Turkish letters read
// right: in LibreOffice Writer, told the sheet's code page, when Writer is
// installed; otherwise with the desktop's default application, with the
// teacher told which code page to choose there.
//
// What the other program opens is a copy of the sheet with a name of its
// own: a program that has the previous sheet open under the sheet's name
// would only bring that one to the front.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ground/user_seam.h"

namespace tarvek {

// A sheet larger than this is handed to another program only when the
// teacher says so.
inline constexpr std::int64_t kAskBeforeOpeningBytes = 5'000'000;

// LibreOffice's option that reads a text file as Windows-1254 with CR LF
// line ends, without asking.
inline constexpr const char* kWriterTextFilter = "--infilter=Text (encoded):MS_1254,CRLF,,";

struct ProgramCall {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const ProgramCall&) const = default;
};

// The address of a file by its absolute path: "file://" and the path's
// bytes, every one but the letters, digits, "-._~" and "/" as %XX, so that
// any name, whatever its bytes, reaches the program as it is.
std::string FileAddress(const std::filesystem::path& absolutePath);

// LibreOffice (`soffice`, its path) opening the sheet in Writer.
ProgramCall WriterCall(const std::string& soffice, const std::filesystem::path& sheet);

// "9,5 MB": the size in millions of bytes, to a tenth.
std::string SizeText(std::int64_t bytes);

// The folder of the copies opened: the program's own in the person's cache
// ("~/.cache/tarvek/açılan ödevler"); empty when there is no home folder.
std::filesystem::path OpenedCopiesFolder();

// Makes the copy of the sheet that is opened, in the folder (made when it is
// missing): read only, named after the sheet with a number that no earlier
// copy had ("Tarvek 7.txt"), written through the safe writer; the earlier
// copies are removed. Returns its path; raises an error when it cannot be
// made.
std::filesystem::path MakeOpenedCopy(const std::filesystem::path& sheet, const std::filesystem::path& copies);

// Opens the sheet (its absolute path, and its size) as the side-by-side
// window's "Dosyayı Aç" does: a copy of it made in `copies`, or the sheet
// itself when no copy can be made. Raises an error when no program opens it.
void OpenTextSheet(UserSeam& seam, const std::filesystem::path& sheet, std::int64_t bytes,
                   const std::filesystem::path& copies = OpenedCopiesFolder());

}  // namespace tarvek
