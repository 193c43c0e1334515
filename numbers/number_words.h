// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How numbers are read in Turkish: the word tables, the group words and the
// assembly of an item text from drawn digits; and the clamp of the digit
// count every number sheet starts with.

#include <array>
#include <span>
#include <string>

#include "app/user_seam.h"

namespace tarvek {

// Indexed by digit; the word of 0 is empty. Tens and hundreds words end in a
// blank, ones words carry none.
extern const std::array<const char*, 10> OnesWords;
extern const std::array<const char*, 10> TensWords;
extern const std::array<const char*, 10> HundredsWords;
// Indexed by group number: 1 units, 2 thousands, 3 millions, 4 milliards.
extern const std::array<const char*, 5> GroupWords;
inline constexpr const char* kZeroWord = "sıfır";

// The three digits of one group of three places, as drawn.
struct GroupDigits {
    int ones;
    int tens;
    int hundreds;
};

// Number of groups of three places a count of d digits takes (1 ... 3).
int GroupCount(int d);

// The text of one written-out number of d digits, from its groups, highest
// first, with the cuts of the highest group and of the bottom row, the
// thousands read "bin" rather than "bir bin" and millions never without a
// number in front. Not trimmed.
std::string NumberWordsText(int d, bool bottomRow, std::span<const GroupDigits> groupsHighestFirst);

// The digit count a sheet is drawn with: below 1 gives 3 and above 9 gives 9,
// each with its notice shown through the seam.
int ClampDigitCount(int d, UserSeam& seam);

}  // namespace tarvek
