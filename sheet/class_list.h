// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Class lists: the pupils of a class, read from the plain text file that a
// school information system's spreadsheet gives when it is saved as text or
// CSV, from the spreadsheet itself (.xls, .xlsx, .ods, read through
// LibreOffice Calc: sheet/spreadsheet_text.h), or from a list a teacher
// types.
//
// What a list file may be:
// - UTF-8 with or without a byte-order mark, UTF-16 with its byte-order mark
//   (a spreadsheet's "Unicode text"), and otherwise Windows-1254. Without a
//   mark each line is read by its own bytes: as UTF-8 when it is UTF-8, else
//   as Windows-1254, so that a line added in the other encoding reads
//   right. A line whose bytes are UTF-8's but what they encode is no
//   character (an overlong form, a surrogate, a value above U+10FFFF) is
//   broken UTF-8, and refuses the list rather than give a garbled name. Text
//   with NUL bytes, other control characters (all but tab and the line
//   ends) or bytes that are none of these encodings is no list.
// - One pupil a line, lines ending in LF, CR LF or CR; lines with nothing
//   but blanks and separators are skipped.
// - Columns separated by tabs, semicolons or commas: the first of the three,
//   in that order, that stands between two words somewhere in the file, or
//   else the first that follows a word ("Ayşe Yılmaz;;"). A column may be
//   quoted ("...", with "" for a quote inside it).
// - A line among the first kHeadingSearchLines that names the column of a
//   name ("Okul No;Adı Soyadı", "No,Ad,Soyad", "S.No;T.C. Kimlik No;Öğrenci
//   No;Adı;Soyadı") and holds no column made only of digits is the heading:
//   the lines above it (the ministry's and the school's titles) are no
//   pupils, and it says which column holds the pupil's number and which the
//   name, or the first name and the last name, which are joined with a
//   blank. A school's number ("Öğrenci No", "Okul No") is the number before
//   a plain "No"; the other columns (sequence and identity numbers, parents'
//   names, class, ...) are left out.
// - Without such a line, the first column made only of digits is the pupil's
//   number and the other columns, joined with blanks, are the name. When no
//   column holds the number, the name may begin with it: "125 Ayşe Yılmaz",
//   "7. Ali Kaya", "8) Can Er", "9- Ece Su".
// - A number of 11 digits is a national identity number: never the pupil's
//   number, never a part of the name.
// Characters that show nothing or turn the direction of the text (see
// IsInvisible) are dropped; blanks around a name are dropped and blanks
// within it made single; the names keep their letters and their case as
// written, and a name longer than kMostNameCharacters is cut to that many.
// A line whose name has no letter ("125;", "-----") is no pupil.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <stop_token>
#include <string_view>
#include <vector>

#include "sheet/spreadsheet_text.h"

namespace tarvek {

struct Pupil {
    std::string number;  // as written ("125"), or empty
    std::string name;    // UTF-8, never empty

    bool operator==(const Pupil&) const = default;
};

struct ClassList {
    std::string name;  // the file's name without its extension ("4-B")
    std::vector<Pupil> pupils;  // in the order of the file
    // The lines (from 1) whose names were cut to kMostNameCharacters.
    std::vector<std::size_t> cutNames;
};

// The most pupils a list may hold.
inline constexpr std::size_t kMostPupils = 200;
// The longest name of a pupil or a class that the pupil line of a page
// holds, in characters.
inline constexpr std::size_t kMostNameCharacters = 80;
// The heading of a list is looked for among its first lines of text.
inline constexpr std::size_t kHeadingSearchLines = 15;
// The largest list file: a class list is small, and a larger file is refused
// before it is read.
inline constexpr std::uintmax_t kMostClassListBytes = std::uintmax_t{1} << 20;

// The list in the file at path, which is read whole and closed: a
// spreadsheet (IsSpreadsheet) through the reader when there is one,
// otherwise as text. Raises an error with a Turkish message that names the
// file when it cannot be read, is no regular file, is larger than
// kMostClassListBytes (kMostSpreadsheetBytes for a spreadsheet read), the
// reader fails, or its contents are refused as ParseClassList refuses them;
// Cancelled when `stop` is asked to stop while the reader runs.
ClassList ReadClassList(const std::filesystem::path& path, const SpreadsheetReader& spreadsheets = {},
                        std::stop_token stop = {});

// The list in the bytes of a file; fileName (UTF-8) names it in messages and
// gives the list's name. Raises an error with a Turkish message for bytes
// that are no text or hold broken UTF-8 (naming the line), a list without
// pupils and one of more than kMostPupils.
ClassList ParseClassList(std::string_view bytes, std::string_view fileName);

}  // namespace tarvek
