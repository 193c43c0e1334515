// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/cp1254.h"

#include <array>

namespace tarvek::cp1254 {

namespace {

constexpr char32_t kUndefined = 0xFFFD;

// 0x80 ... 0x9F; from 0xA0 on the code page is Latin-1 but for its six
// Turkish letters.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030,     0x0160, 0x2039, 0x0152, kUndefined, kUndefined, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122,     0x0161, 0x203A, 0x0153, kUndefined, kUndefined, 0x0178,
};

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t CodePoint(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte < 0xA0) return kHigh[byte - 0x80];
    switch (byte) {
        case 0xD0: return 0x011E;  // Ğ
        case 0xDD: return 0x0130;  // İ
        case 0xDE: return 0x015E;  // Ş
        case 0xF0: return 0x011F;  // ğ
        case 0xFD: return 0x0131;  // ı
        case 0xFE: return 0x015F;  // ş
        default: return byte;
    }
}

void AppendShown(std::string_view bytes, std::string& out) {
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
        } else if (byte < 0x80) {
            out += b;
        } else {
            AppendUtf8(CodePoint(byte), out);
        }
    }
}

}  // namespace tarvek::cp1254
