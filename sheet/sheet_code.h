// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet code: the recipe of a sheet in a short text a teacher can type.
// It holds the state of the random source at the start of the sheet and
// what was asked (the window, the kind and every typed value and dialog
// answer), so that the very same sheet and its key can be made again on a
// copy of the random source. The text is Crockford's base 32 in groups of
// four, with a checksum that catches a mistyped or swapped character.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek {

// The windows whose sheets carry a code.
enum class SheetWindow : std::uint8_t {
    SideBySide = 1,
    FullColumn = 2,
    HalfColumn = 3,
    Fraction = 4,
    Number = 5,
    // A sheet of sections of the others' kinds. Its recipe holds many small
    // values and a small state: its code is written in a compact form of its
    // own, each number in as few bits as it needs (one below 16 in five, a
    // character's worth).
    Mixed = 6,
};

struct SheetRecipe {
    SheetWindow window = SheetWindow::SideBySide;
    // The kind of sheet as the window numbers its kinds.
    std::int32_t kind = 0;
    // RandomSource::State() at the start of the sheet.
    std::uint64_t state = 0;
    // The typed values and dialog answers, in the order the sheet reads them.
    std::vector<std::int32_t> values;

    bool operator==(const SheetRecipe&) const = default;
};

// "7KQ2-M0XD-..."; the same recipe always gives the same code. Raises an
// error with a Turkish message for a recipe of more than a code holds (96
// bytes with the checksum), which DecodeSheetCode would not read.
std::string EncodeSheetCode(const SheetRecipe& recipe);

// The recipe of a code as a teacher may type it: in small or capital
// letters, with or without the dashes and blanks, the letters O, I and L
// read as the digits they look like (also a Turkish ı or İ). Raises an
// error with a Turkish message for a text that is no sheet code, one cut
// short or with characters left out, and one that is damaged.
SheetRecipe DecodeSheetCode(std::string_view code);

}  // namespace tarvek
