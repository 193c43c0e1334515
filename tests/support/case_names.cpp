// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/case_names.h"

#include <array>
#include <utility>

namespace tarvek::testing {

namespace {

// The Turkish letters outside ASCII, in UTF-8, with their base letter.
constexpr std::array<std::pair<std::string_view, char>, 12> kTurkish{{
    {"ç", 'c'}, {"Ç", 'C'}, {"ğ", 'g'}, {"Ğ", 'G'}, {"ı", 'i'}, {"İ", 'I'},
    {"ö", 'o'}, {"Ö", 'O'}, {"ş", 's'}, {"Ş", 'S'}, {"ü", 'u'}, {"Ü", 'U'},
}};

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string CaseName(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size();) {
        char letter = 0;
        std::size_t length = 1;
        if (IsAsciiLetterOrDigit(text[i])) {
            letter = text[i];
        } else {
            for (const auto& [turkish, base] : kTurkish) {
                if (text.substr(i, turkish.size()) == turkish) {
                    letter = base;
                    length = turkish.size();
                    break;
                }
            }
        }
        i += length;
        if (letter == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? Upper(letter) : letter;
        wordStart = false;
    }
    return name.empty() ? "Case" : name;
}

}  // namespace tarvek::testing
