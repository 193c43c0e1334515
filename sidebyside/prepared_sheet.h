// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A side-by-side sheet as the window prepares it: "Tarvek.txt" with its
// answer file "Tarvek Cevap.txt" beside it, whose first line is the sheet's
// code; and the fields that make the sheet of a code again.

#include <cstdint>
#include <filesystem>
#include <string>

#include "ground/random_source.h"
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
// by a field that is no number) the answer file is replaced to match; when
// the sheet is refused before it is touched, so is the answer file. Returns
// the sheet's recipe.
SheetRecipe PrepareTextSheet(int kind, const SheetFields& fields, RandomSource& random,
                             const std::filesystem::path& folder, Progress* progress = nullptr);
// The same, the sheet written to the file `sheet` and its answers to the
// file `answers`.
SheetRecipe PrepareTextSheet(int kind, const SheetFields& fields, RandomSource& random,
                             const std::filesystem::path& sheet, const std::filesystem::path& answers,
                             Progress* progress = nullptr);

// The recipe of a side-by-side sheet: its kind, the state of the random
// source at its start and the values read from the fields, N, A, B and Z.
SheetRecipe TextSheetRecipe(int kind, std::uint64_t state, const SheetParams& read);

// The fields that give the values of a recipe: the numbers as texts, the
// words of the kinds whose lists hold words. Raises an error with a Turkish
// message for the recipe of another window's sheet, or one that no sheet of
// this window has.
SheetFields TextSheetFields(const SheetRecipe& recipe);

}  // namespace tarvek
