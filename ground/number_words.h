// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How numbers are read in Turkish: the word tables, the words of a number
// given by its digits and the number a text of words names; the number a
// writing item's drawn digits make.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvek {

// Indexed by digit; the word of 0 is empty. Tens and hundreds words end in a
// blank, ones words carry none.
extern const std::array<const char*, 10> OnesWords;
extern const std::array<const char*, 10> TensWords;
extern const std::array<const char*, 10> HundredsWords;
inline constexpr const char* kZeroWord = "sıfır";

// The three digits of one group of three places, as drawn.
struct GroupDigits {
    int ones;
    int tens;
    int hundreds;
};

// Number of groups of three places a count of d digits takes (1 ... 3).
int GroupCount(int d);

// The words of a writing item of d digits, from its drawn groups, highest
// first: the places the highest group does not have (d of 1 or 2 above a
// multiple of 3) and, on the bottom row of a sheet of 5 or 6 digits, the tens
// and hundreds of the units group are taken as 0, and the number those
// digits make is read as NumberWords reads it. So the words name exactly the
// number a pupil has to write.
std::string NumberWordsText(int d, bool bottomRow, std::span<const GroupDigits> groupsHighestFirst);

// How a whole number given by its decimal digits is read in Turkish: words
// separated by one blank, no group word for a group of three zeros, "bin"
// alone for one thousand, "bir milyon" for one million, "sıfır" for zero.
// Leading zeros are read past. std::nullopt for a text that is not all
// digits (an empty text among them) or a number beyond the groups Turkish
// names (more than 36 digits after the leading zeros).
std::optional<std::string> NumberWords(std::string_view digits);

// The number that a text of words names, as its decimal digits without
// leading zeros: the inverse of NumberWords. Only the words as NumberWords
// writes them are read ("bir bin", "iki  yüz" or "yüz on bin bin" name no
// number); std::nullopt for anything else, whatever the text holds.
std::optional<std::string> NumberFromWords(std::string_view words);

// How a decimal is read: the whole part, "tam", the place of the last
// fractional digit ("onda", "yüzde", "binde", "on binde" ...) and the
// fractional digits read as a whole number: 41,03 is "kırk bir tam yüzde
// üç". std::nullopt as for NumberWords, also for an empty fractional part.
std::optional<std::string> DecimalWords(std::string_view whole, std::string_view fraction);

}  // namespace tarvek
