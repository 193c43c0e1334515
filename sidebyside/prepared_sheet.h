// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A side-by-side sheet as the window prepares it: "Tarvek.txt" with its
// answer file "Tarvek Cevap.txt" beside it, whose first line is the sheet's
// code; and the fields that make the sheet of a code again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "ground/random_source.h"
#include "ground/user_seam.h"
#include "sheet/sheet_code.h"
#include "sheet/sheet_names.h"
#include "sidebyside/text_sheet.h"

namespace tarvek {

// The side-by-side window's sheet in the working folder, and its answers.
inline const std::string kTextSheetName = SheetFileNamesOf(kSheetStem).sheet;
inline const std::string kAnswerSheetName = SheetFileNamesOf(kSheetStem).answers;

// Writes the sheet of the kind into the folder and its answer file beside
// it: the code line, then the answer of every line of the sheet, in the
// sheet's encoding and line ends. Whenever the sheet is replaced (finished,
// stopped by the person, stopped by an error after some lines, or left empty
// by a field that is no number) the answer file is replaced to match, after
// the sheet; when the sheet cannot take its place, neither does the answer
// file, and when only the answers cannot, no answer file stays beside the
// new sheet and the message says so. When the sheet is refused before it is
// touched, so is the answer file. While the files are written the sheet's
// folder is held (FolderLock): another preparation there is told to wait.
// Returns the sheet's recipe.
SheetRecipe PrepareTextSheet(int kind, const SheetFields& fields, RandomSource& random,
                             const std::filesystem::path& folder, Progress* progress = nullptr);
// The same, the sheet written to the file `sheet` and its answers to the
// file `answers` (a class set's, one pupil after the other).
SheetRecipe PrepareTextSheet(int kind, const SheetFields& fields, RandomSource& random,
                             const std::filesystem::path& sheet, const std::filesystem::path& answers,
                             Progress* progress = nullptr);

// How large the sheet of the fields and its answers will be, reckoned from
// its first lines drawn from a copy of the random source; none when the
// fields give no sheet of lines.
struct SheetSizeEstimate {
    std::int64_t lines = 0;
    std::uint64_t sheetBytes = 0;
    std::uint64_t answerBytes = 0;
};
std::optional<SheetSizeEstimate> EstimateTextSheet(int kind, const SheetFields& fields, const RandomSource& random);

// A sheet of more lines than this is made only when the teacher says so.
inline constexpr std::int64_t kAskAboveLines = 100'000;
// Asks before a sheet of more than kAskAboveLines lines, naming its lines,
// the estimated size of both files and, when they would not fit, the room
// left on the folder's disk; true when the sheet is to be made.
bool AskBeforeLargeSheet(DialogSeam& seam, int kind, const SheetFields& fields, const RandomSource& random,
                         const std::filesystem::path& folder);
// After the teacher stopped a preparation: offers to remove the unfinished
// sheet and its answers from the folder, telling their size; true when they
// were removed. Raises an error when one cannot be removed.
bool OfferToRemoveUnfinished(DialogSeam& seam, const std::filesystem::path& folder);

// "16 GB", "2,5 GB", "350 MB", "4,2 MB": a size as an estimate is told, in
// thousands of millions or millions of bytes, to two or three figures.
std::string RoughSizeText(std::uint64_t bytes);
// "999.999.999": a count with its thousands marked.
std::string GroupedCount(std::int64_t count);

// What the preparation of a sheet and its answers says.
// The recipe of a side-by-side sheet: its kind, the state of the random
// source at its start and the values read from the fields, N, A, B and Z.
SheetRecipe TextSheetRecipe(int kind, std::uint64_t state, const SheetParams& read);

// The fields that give the values of a recipe: the numbers as texts, the
// words of the kinds whose lists hold words. Raises an error with a Turkish
// message for the recipe of another window's sheet, or one that no sheet of
// this window has.
SheetFields TextSheetFields(const SheetRecipe& recipe);

}  // namespace tarvek
