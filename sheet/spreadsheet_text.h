// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Class lists that schools hand out as spreadsheets (.xls, .xlsx, .ods),
// read as text through LibreOffice Calc, which the program starts in the
// background: without a window, with a profile of its own in a private
// temporary folder (so that it runs beside a Writer or Calc the teacher has
// open, and leaves the teacher's settings alone), on a copy of the file in
// that folder, each argument passed as it is, without a shell, and stopped
// when it takes longer than its time limit or the teacher stops it. The
// first sheet of the file comes back as UTF-8 text, its columns parted by
// tabs, as a list saved as text would be.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>

#include "ground/safe_reader.h"
#include "ground/user_seam.h"

namespace tarvek {

// LibreOffice is given this long to read a spreadsheet; its first start
// with a new profile takes a second or two.
inline constexpr std::chrono::milliseconds kSpreadsheetTimeLimit{60'000};
// The largest spreadsheet read: a class list with the school's logo and
// formatting is far smaller.
inline constexpr std::uintmax_t kMostSpreadsheetBytes = std::uintmax_t{16} << 20;

struct SpreadsheetReader {
    // The path of LibreOffice's `soffice`; empty when Calc is not installed,
    // and then a spreadsheet is read as text, which refuses it.
    std::string program;
    std::chrono::milliseconds limit = kSpreadsheetTimeLimit;
};

// LibreOffice, as the desktop finds it, when Calc is installed with it.
SpreadsheetReader InstalledSpreadsheetReader(DesktopSeam& desktop);

// Whether a file of this name and these first bytes is a spreadsheet: one
// named .xls, .xlsx, .xlsm or .ods, or one that begins as a zip archive
// (.xlsx, .ods) or as a compound document (.xls) does.
bool IsSpreadsheet(const std::filesystem::path& name, std::string_view bytes);

// The first sheet of the spreadsheet in `bytes` (of the file named
// fileName, UTF-8, for messages; `extension` is its own, such as ".xlsx")
// as UTF-8 text, of which at most `most` bytes are read (see
// SafeReader::ReadWhole). Raises an error with a Turkish message when
// LibreOffice cannot start, cannot read the file or takes longer than its
// limit, and Cancelled when `stop` is asked to stop; LibreOffice is ended
// then.
SafeReader::Whole SpreadsheetText(const SpreadsheetReader& reader, std::string_view bytes,
                                  const std::filesystem::path& extension, std::string_view fileName, std::size_t most,
                                  std::stop_token stop = {});

}  // namespace tarvek
