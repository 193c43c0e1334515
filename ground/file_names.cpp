// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/file_names.h"

#include "ground/text_encoding.h"

namespace tarvek {

namespace {

// What a file name may not hold on the disks a teacher uses, besides the
// control characters.
constexpr std::u32string_view kForbidden = U"/\\:*?\"<>|";

bool IsUnfit(char32_t c) {
    return c == kNotText || c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           kForbidden.find(c) != std::u32string_view::npos;
}

}  // namespace

std::u32string WithoutEndDots(std::u32string text) {
    const auto isEnd = [](char32_t c) { return c == U' ' || c == U'.'; };
    std::size_t start = 0;
    while (start < text.size() && isEnd(text[start])) ++start;
    std::size_t end = text.size();
    while (end > start && isEnd(text[end - 1])) --end;
    return text.substr(start, end - start);
}

std::u32string SafeFileNamePoints(std::string_view text) {
    std::u32string safe = Utf8CodePoints(text);
    for (char32_t& c : safe) {
        if (IsUnfit(c)) c = U' ';
    }
    return WithoutEndDots(Tidied(safe));
}

std::string SafeFileNamePart(std::string_view text) { return Utf8Text(SafeFileNamePoints(text)); }

}  // namespace tarvek
