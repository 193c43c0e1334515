// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_words.h"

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
const std::array<const char*, 5> GroupWords = {"", "", " bin ", " milyon ", " milyar "};

namespace {

constexpr const char* kTooSmallNotice =
    "Bu alıştırmalarda 1 sayısından daha küçük değer kabul edilemeyeceğinden \n"
    "dolayı basamak sayısı 3 olarak işleme konmuştur";
constexpr const char* kTooLargeNotice =
    "Bu alıştırmalarda 9 sayısından daha büyük değer kabul edilemeyeceğinden \n"
    "dolayı basamak sayısı 9 olarak işleme konmuştur";

}  // namespace

int GroupCount(int d) { return d <= 3 ? 1 : (d - 1) / 3 + 1; }

std::string NumberWordsText(int d, bool bottomRow, std::span<const GroupDigits> groupsHighestFirst) {
    const int highest = static_cast<int>(groupsHighestFirst.size());
    std::string text;
    int g = highest;
    for (const GroupDigits& digits : groupsHighestFirst) {
        std::string_view ones = OnesWords[digits.ones];
        std::string_view tens = TensWords[digits.tens];
        std::string_view hundreds = HundredsWords[digits.hundreds];
        if (g == highest && d % 3 == 1) tens = hundreds = "";  // the highest group has one place
        if (g == highest && d % 3 == 2) hundreds = "";         // ... or two
        if (bottomRow && (d == 5 || d == 6) && g == 1) tens = hundreds = "";
        if (g == 2 && hundreds.empty() && tens.empty() && digits.ones == 1) ones = "";  // "bin", not "bir bin"
        // Millions are always counted: a bare "milyon" names no number, so a
        // group with no words of its own reads "bir milyon".
        if (g >= 3 && hundreds.empty() && tens.empty() && ones.empty()) ones = OnesWords[1];
        text.append(hundreds).append(tens).append(ones).append(GroupWords[g]);
        --g;
    }
    if (text.empty()) text = kZeroWord;
    return text;
}

int ClampDigitCount(int d, UserSeam& seam) {
    if (d < 1) {
        seam.ShowInformation(kTooSmallNotice);
        d = 3;
    }
    if (d > 9) {
        seam.ShowInformation(kTooLargeNotice);
        d = 9;
    }
    return d;
}

}  // namespace tarvek
