// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/number_words.h"

#include <algorithm>

namespace tarvek {

const std::array<const char*, 10> OnesWords = {
    "", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz",
};
const std::array<const char*, 10> TensWords = {
    "", "on ", "yirmi ", "otuz ", "kırk ", "elli ", "altmış ", "yetmiş ", "seksen ", "doksan ",
};
const std::array<const char*, 10> HundredsWords = {
    "",          "yüz ",     "iki yüz ",  "üç yüz ",    "dört yüz ",
    "beş yüz ",  "altı yüz ", "yedi yüz ", "sekiz yüz ", "dokuz yüz ",
};

namespace {

// The names of the groups of three places, from the thousands up.
constexpr std::array<const char*, 11> kScaleWords = {
    "bin", "milyon", "milyar", "trilyon", "katrilyon", "kentilyon", "seksilyon", "septilyon", "oktilyon", "nonilyon",
    "desilyon",
};
constexpr std::size_t kMostDigits = 3 * (kScaleWords.size() + 1);

// A word of the tables without its blank.
std::string_view Trimmed(std::string_view word) {
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    return word;
}

// The words of digits 0 ... 999 given as up to three digits, without
// blanks at either end; empty for 0.
std::string GroupWordsOf(std::string_view group) {
    int places[3] = {0, 0, 0};  // hundreds, tens, ones
    for (std::size_t i = 0; i < group.size(); ++i) places[3 - group.size() + i] = group[i] - '0';
    std::string words;
    const auto add = [&words](std::string_view word) {
        word = Trimmed(word);
        if (word.empty()) return;
        if (!words.empty()) words += ' ';
        words += word;
    };
    add(HundredsWords[places[0]]);
    add(TensWords[places[1]]);
    add(OnesWords[places[2]]);
    return words;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> NumberWords(std::string_view digits) {
    if (!AllDigits(digits)) return std::nullopt;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return std::string(kZeroWord);
    if (digits.size() > kMostDigits) return std::nullopt;
    std::string words;
    const std::size_t groups = (digits.size() + 2) / 3;
    std::size_t at = 0;
    for (std::size_t g = groups; g-- > 0;) {
        const std::size_t length = digits.size() - at - 3 * g;
        const std::string_view group = digits.substr(at, length);
        at += length;
        std::string part = GroupWordsOf(group);
        if (part.empty()) continue;                  // a group of zeros says nothing
        if (g == 1 && part == OnesWords[1]) part.clear();  // "bin", not "bir bin"
        if (g > 0) part += (part.empty() ? "" : " ") + std::string(kScaleWords[g - 1]);
        if (!words.empty()) words += ' ';
        words += part;
    }
    return words;
}

namespace {

// The value of a word inside a group of three places: ones 1 ... 9, tens
// 10 ... 90; 0 when it is neither.
int PlaceWordValue(std::string_view word) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (word == OnesWords[digit]) return digit;
        if (word == Trimmed(TensWords[digit])) return 10 * digit;
    }
    return 0;
}

}  // namespace

std::optional<std::string> NumberFromWords(std::string_view words) {
    if (words == kZeroWord) return std::string("0");
    // groups[0] holds the units, groups[g] the group named kScaleWords[g - 1].
    std::array<int, kScaleWords.size() + 1> groups{};
    int group = 0;
    bool named = false;  // the group being read has a word of its own
    std::size_t below = groups.size();  // scales must fall from left to right
    for (std::size_t at = 0; at <= words.size();) {
        const std::size_t end = std::min(words.find(' ', at), words.size());
        const std::string_view word = words.substr(at, end - at);
        at = end + 1;
        if (word == Trimmed(HundredsWords[1])) {
            if (group >= 10) return std::nullopt;
            group = 100 * (named ? group : 1);
            named = true;
            continue;
        }
        if (const int value = PlaceWordValue(word); value != 0) {
            if (group % (value >= 10 ? 100 : 10) != 0) return std::nullopt;  // tens before ones, once each
            group += value;
            named = true;
            continue;
        }
        const auto scale = std::find(kScaleWords.begin(), kScaleWords.end(), word);
        if (scale == kScaleWords.end()) return std::nullopt;
        const std::size_t g = static_cast<std::size_t>(scale - kScaleWords.begin()) + 1;
        if (g >= below) return std::nullopt;
        groups[g] = named ? group : 1;  // "bin" alone is one thousand
        below = g;
        group = 0;
        named = false;
    }
    groups[0] = group;
    // As read, a group is 0 ... 999: its three digits. Whatever they are,
    // the words must be the ones NumberWords writes for them.
    std::string digits;
    for (std::size_t g = groups.size(); g-- > 0;) {
        for (const int place : {100, 10, 1}) digits += static_cast<char>('0' + groups[g] / place % 10);
    }
    // Whatever was read, only the words NumberWords writes for it name it.
    if (NumberWords(digits) != words) return std::nullopt;
    digits.erase(0, digits.find_first_not_of('0'));
    return digits;
}

std::optional<std::string> DecimalWords(std::string_view whole, std::string_view fraction) {
    const std::optional<std::string> wholeWords = NumberWords(whole);
    const std::optional<std::string> fractionWords = NumberWords(fraction);
    if (!wholeWords || !fractionWords) return std::nullopt;
    // The place of the last digit is its power of ten in the locative:
    // "onda", "yüzde", "binde", "on binde", "milyonda". Of the words such a
    // power ends in, "yüz" and "bin" take the front vowel, the others
    // ("on", "milyon", "milyar" ...) the back one.
    const std::optional<std::string> power = NumberWords("1" + std::string(fraction.size(), '0'));
    if (!power) return std::nullopt;
    // A place is named without "bir": "milyonda", not "bir milyonda".
    const std::string_view place = std::string_view(*power).starts_with("bir ") ? std::string_view(*power).substr(4)
                                                                                : std::string_view(*power);
    const std::string_view last = place.substr(place.rfind(' ') + 1);
    const bool front = last == "yüz" || last == "bin";
    return *wholeWords + " tam " + std::string(place) + (front ? "de " : "da ") + *fractionWords;
}

int GroupCount(int d) { return d <= 3 ? 1 : (d - 1) / 3 + 1; }

std::string NumberWordsText(int d, bool bottomRow, std::span<const GroupDigits> groupsHighestFirst) {
    const std::size_t highest = groupsHighestFirst.size();
    std::string digits;
    std::size_t g = highest;
    for (GroupDigits group : groupsHighestFirst) {
        if (g == highest && d % 3 == 1) group.tens = group.hundreds = 0;  // the highest group has one place
        if (g == highest && d % 3 == 2) group.hundreds = 0;               // ... or two
        if (bottomRow && (d == 5 || d == 6) && g == 1) group.tens = group.hundreds = 0;
        for (const int digit : {group.hundreds, group.tens, group.ones}) digits += static_cast<char>('0' + digit);
        --g;
    }
    return NumberWords(digits).value_or(kZeroWord);
}

}  // namespace tarvek
