// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/text_encoding.h"

#include <unicode/uchar.h>

#include <iterator>

namespace tarvek {

namespace {

// Windows-1254 from 0x80 to 0x9F; 0 where the code page has no character.
constexpr char32_t kWindows1254From80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,  // 98-9F
};

// From 0xA0 on Windows-1254 is Latin-1 but for the six Turkish letters
// Latin-1 does not have.
constexpr char32_t Windows1254FromA0(unsigned char byte) {
    // The default hands the byte back as its own code point, also below 0xA0, so callers must send
    // 0x80 to 0x9F through the table instead.
    switch (byte) {
        case 0xD0: return U'Ğ';
        case 0xDD: return U'İ';
        case 0xDE: return U'Ş';
        case 0xF0: return U'ğ';
        case 0xFD: return U'ı';
        case 0xFE: return U'ş';
        default: return byte;
    }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

namespace {

// The code point of the UTF-8 sequence at `at` and its length; kNotText and
// 1 for a byte that begins no well-formed sequence.
struct Decoded {
    char32_t point;
    std::size_t length;
};

Decoded Utf8At(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return {lead, 1};
    // The length of the sequence and the range of its second byte, which
    // rules out overlong forms, surrogates and values above U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF match no branch and leave the length at 0, which marks
    // them malformed; 0xC0 and 0xC1 could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // The length is checked before any further byte is read, so a sequence cut off by the end of
    // the text counts as malformed.
    bool wellFormed = length > 0 && at + length <= bytes.size();
    if (wellFormed) {
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        wellFormed = second >= low && second <= high;
        for (std::size_t k = 2; wellFormed && k < length; ++k) {
            wellFormed = IsContinuation(static_cast<unsigned char>(bytes[at + k]));
        }
    }
    // Only the lead is consumed, so decoding resumes at the very next byte: E2 82 41 gives
    // kNotText twice and then "A".
    if (!wellFormed) return {kNotText, 1};
    // The shift leaves just the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. C4
    // 9F gives 0x04, then 0x04 << 6 | 0x1F = U+011F.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(bytes[at + k]) & 0x3F);
    return {point, length};
}

}  // namespace

std::u32string Utf8CodePoints(std::string_view bytes) {
    std::u32string text;
    // A sequence never gives more code points than it has bytes, so this is room enough.
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded decoded = Utf8At(bytes, at);
        text += decoded.point;
        at += decoded.length;
    }
    return text;
}

std::u32string Utf16CodePoints(std::string_view bytes, std::endian order) {
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(order == std::endian::little ? second << 8 | first : first << 8 | second);
    };
    std::u32string text;
    text.reserve(bytes.size() / 2);
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t c = unit(at);
        if (c < 0xD800 || c > 0xDFFF) {
            text += c;
        } else if (c <= 0xDBFF && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) <= 0xDFFF) {
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // U+1F600. The extra step below then passes over the low half.
            text += 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else {
            // A surrogate without its partner uses up one unit only; the unit after it is read on
            // its own.
            text += kNotText;
        }
    }
    // An odd number of bytes leaves half a unit at the end, which is reported rather than dropped.
    if (at < bytes.size()) text += kNotText;
    return text;
}

std::u32string Windows1254CodePoints(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            text += value;
        } else if (value < 0xA0) {
            const char32_t c = kWindows1254From80[value - 0x80];
            text += c != 0 ? c : kNotText;
        } else {
            text += Windows1254FromA0(value);
        }
    }
    return text;
}

// The way back from a code point to its byte, with "?" for whatever the code page cannot hold, the
// control characters U+0080 to U+009F included.
char Windows1254Byte(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0xA0 && c <= 0xFF) {
        const auto byte = static_cast<unsigned char>(c);
        // The Latin-1 letters whose places the Turkish ones take.
        return Windows1254FromA0(byte) == c ? static_cast<char>(byte) : '?';
    }
    // The counter wraps from 0xFF to 0, which ends the loop; this finds the Turkish letters, such
    // as U+011E at 0xD0.
    for (unsigned char byte = 0xA0; byte != 0; ++byte) {
        if (Windows1254FromA0(byte) == c) return static_cast<char>(byte);
    }
    for (std::size_t k = 0; k < std::size(kWindows1254From80); ++k) {
        if (kWindows1254From80[k] == c && c != 0) return static_cast<char>(0x80 + k);
    }
    return '?';
}

// Adds to what `out` already holds. A malformed byte is passed on as kNotText, one output byte for
// each, so the result is never longer than the input.
void AppendWindows1254(std::string_view utf8, std::string& out) {
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++at;
            continue;
        }
        const Decoded decoded = Utf8At(utf8, at);
        out += Windows1254Byte(decoded.point);
        at += decoded.length;
    }
}

std::string Windows1254Bytes(std::string_view utf8) {
    std::string bytes;
    AppendWindows1254(utf8, bytes);
    return bytes;
}

std::string Utf8Text(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values above U+10FFFF have no UTF-8 form; the replacement character is
        // written for them as three bytes.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+0130 becomes C4 B0: the upper bits 0x04 go into the lead, the lower six, 0x30,
            // into the continuation byte.
            bytes += static_cast<char>(0xC0 | c >> 6);
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | c >> 12);
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | c >> 18);
            bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string TextOfFileName(std::string_view bytes) {
    const std::u32string utf8 = Utf8CodePoints(bytes);
    // One malformed byte makes the whole name be read as Windows-1254, never a mix of both: a lone
    // FE comes out as "ş".
    if (utf8.find(kNotText) == std::u32string::npos) return std::string(bytes);
    return Utf8Text(Windows1254CodePoints(bytes));
}

// Line breaks are not blanks here, while the zero-width U+200B and U+FEFF are.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

std::u32string Tidied(std::u32string_view text) {
    std::u32string tidy;
    bool blank = false;
    for (const char32_t c : text) {
        if (IsBlank(c)) {
            // A run of blanks is only remembered, and written as one space when another character
            // follows, so blanks at either end vanish: "  a \t b " becomes "a b".
            blank = !tidy.empty();
            continue;
        }
        if (blank) tidy += U' ';
        blank = false;
        tidy += c;
    }
    return tidy;
}

namespace {

bool IsUnicode(char32_t c) { return c <= 0x10FFFF; }

bool IsMark(char32_t c) {
    return IsUnicode(c) && (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

}  // namespace

bool IsInvisible(char32_t c) {
    // Blanks are ruled out first, since U+200B and U+FEFF are also format characters; otherwise
    // WithoutInvisibles would drop them and join the words they part.
    if (!IsUnicode(c) || IsBlank(c)) return false;
    const auto point = static_cast<UChar32>(c);
    return u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_hasBinaryProperty(point, UCHAR_BIDI_CONTROL) || u_hasBinaryProperty(point, UCHAR_NONCHARACTER_CODE_POINT) ||
           u_charType(point) == U_FORMAT_CHAR;
}

std::u32string WithoutInvisibles(std::u32string_view text) {
    std::u32string visible;
    visible.reserve(text.size());
    for (const char32_t c : text) {
        // The line and paragraph separators are neither blank nor invisible by the tests above, so
        // they are turned into spaces here.
        if (c == 0x2028 || c == 0x2029) {
            visible += U' ';
        } else if (!IsInvisible(c)) {
            visible += c;
        }
    }
    return visible;
}

std::u32string CutToCharacters(std::u32string_view text, std::size_t most) {
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        // Marks are passed over before the limit is tested, so the last character kept keeps its
        // accents: with `most` 1, "e", U+0301, "x" is cut after U+0301.
        if (IsMark(text[end])) continue;
        if (characters == most) break;
        ++characters;
    }
    return std::u32string(text.substr(0, end));
}

}  // namespace tarvek
