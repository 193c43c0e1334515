// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How numbers are read in Turkish: the word tables, the group words and the
// assembly of an item text from drawn digits; and the clamp of the digit
// count every number sheet starts with.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// How a whole number given by its decimal digits is read in Turkish: words
// separated by one blank, no group word for a group of three zeros, "bin"
// alone for one thousand, "bir milyon" for one million, "sıfır" for zero.
// Leading zeros are read past. std::nullopt for a text that is not all
// digits (an empty text among them) or a number beyond the groups Turkish
// names (more than 36 digits after the leading zeros).
std::optional<std::string> NumberWords(std::string_view digits);

// How a decimal is read: the whole part, "tam", the place of the last
// fractional digit ("onda", "yüzde", "binde", "on binde" ...) and the
// fractional digits read as a whole number: 41,03 is "kırk bir tam yüzde
// üç". std::nullopt as for NumberWords, also for an empty fractional part.
std::optional<std::string> DecimalWords(std::string_view whole, std::string_view fraction);

// The digit count a sheet is drawn with: below 1 gives 3 and above 9 gives 9,
// each with its notice shown through the seam.
int ClampDigitCount(int d, UserSeam& seam);

}  // namespace tarvek
