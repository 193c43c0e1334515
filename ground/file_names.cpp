// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/file_names.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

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
    std::u32string safe = WithoutInvisibles(Utf8CodePoints(text));
    for (char32_t& c : safe) {
        if (IsUnfit(c)) c = U' ';
    }
    return WithoutEndDots(Tidied(safe));
}

std::string SafeFileNamePart(std::string_view text) { return Utf8Text(SafeFileNamePoints(text)); }

std::string FileNameKey(std::u32string_view name) {
    std::u32string plain(name);
    for (char32_t& c : plain) {
        if (c == U'I' || c == U'İ' || c == U'ı') c = U'i';
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    }
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(plain.data()), static_cast<int32_t>(plain.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    icu::UnicodeString folded;
    if (U_SUCCESS(status)) folded = folding->normalize(text, status);
    // Without ICU's data the name is its own key, as on a disk that tells
    // every letter apart.
    if (U_FAILURE(status)) folded = text;
    std::string key;
    folded.toUTF8String(key);
    return key;
}

}  // namespace tarvek
