// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a text sheet's lines: integers, bytes, short pieces and line
// ends formatted straight into the sheet's buffer, and the Windows-1254
// bytes of the few texts beyond ASCII that the sheets write.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tarvek {

// Windows-1254 bytes of the few texts beyond ASCII that the sheets write.
namespace cp1254 {
inline constexpr std::string_view kDivisionSign = "\xF7";  // ÷
inline constexpr std::string_view kGun = "g\xFCn";         // gün
inline constexpr std::string_view kYil = "y\xFDl";         // yıl
}  // namespace cp1254

// Text formatted straight into a sheet's buffer, behind one room check for a
// whole piece of a line (TextSheet::Reserve). Each function writes at `out`
// and returns the end of what it wrote.
namespace sheet_text {

// The room one integer takes: "-2147483648". IntAt may store up to this many
// bytes from `out`, also past the end it returns.
inline constexpr std::size_t kIntRoom = 11;

namespace detail {

static_assert(std::endian::native == std::endian::little, "the digits are stored as little-endian words");

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The eight digits of value < 10^8, leading zeros kept, the first in the
// lowest byte: four pairs looked up side by side.
inline std::uint64_t EightDigits(std::uint32_t value) {
    const auto pair = [](std::uint32_t p) {
        std::uint16_t text;
        std::memcpy(&text, kDigitPairs + 2 * p, sizeof text);
        return std::uint64_t{text};
    };
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    return pair(high / 100) | pair(high % 100) << 16 | pair(low / 100) << 32 | pair(low % 100) << 48;
}

// The number of digits: the values from 2^bit on have the digits of 2^bit,
// or one more from the next power of ten on; the step adds that one in its
// high word.
inline constexpr auto kDigitCountSteps = [] {
    std::array<std::uint64_t, 32> steps{};
    for (int bit = 0; bit < 32; ++bit) {
        std::uint64_t power = 10;
        std::uint64_t digits = 1;
        while (power <= (std::uint64_t{1} << bit)) {
            power *= 10;
            ++digits;
        }
        const std::uint64_t carry = power <= 0xFFFFFFFFu ? (std::uint64_t{1} << 32) - power : 0;
        steps[static_cast<std::size_t>(bit)] = (digits << 32) + carry;
    }
    return steps;
}();

inline int DigitCount(std::uint32_t value) {
    const auto bit = static_cast<std::size_t>(31 - std::countl_zero(value | 1));
    return static_cast<int>((value + kDigitCountSteps[bit]) >> 32);
}

// value in decimal. Below 10^8 the length takes no branch: the lengths
// follow the random draws, and branching on them would miss the processor's
// prediction on most lines; the length is reckoned apart from the digits,
// so the place of what follows need not wait for them.
[[gnu::always_inline]] inline char* UnsignedAt(char* out, std::uint32_t value) {
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100000000) {
        const int digits = DigitCount(value);
        const std::uint64_t text = EightDigits(value) >> (8 * (8 - digits));
        std::memcpy(out, &text, sizeof text);
        return out + digits;
    }
    const std::uint32_t top = value / 100000000;  // 1 ... 42
    if (top < 10) {
        *out++ = static_cast<char>('0' + top);
    } else {
        std::memcpy(out, kDigitPairs + 2 * top, 2);
        out += 2;
    }
    const std::uint64_t text = EightDigits(value % 100000000);
    std::memcpy(out, &text, sizeof text);
    return out + 8;
}

}  // namespace detail

// One signed decimal integer, as "%d" writes it.
[[gnu::always_inline]] inline char* IntAt(char* out, std::int32_t value) {
    const auto magnitude = static_cast<std::uint32_t>(value);
    if (value >= 0) return detail::UnsignedAt(out, magnitude);
    *out = '-';
    return detail::UnsignedAt(out + 1, 0u - magnitude);
}

inline char* ByteAt(char* out, char byte) {
    *out = byte;
    return out + 1;
}

inline char* BytesAt(char* out, std::string_view bytes) {
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

// A short piece of a line put together once, before the lines, and then
// copied whole in one move: ShortTextAt stores all kShortTextRoom bytes
// and returns the end of the piece.
inline constexpr std::size_t kShortTextRoom = 16;
struct ShortText {
    std::array<char, kShortTextRoom> bytes{};
    std::size_t size = 0;

    constexpr ShortText& Append(std::string_view text) {
        // Too long a piece stops the build where the piece is made constexpr.
        if (text.size() > bytes.size() - size) throw "a short text holds at most 16 bytes";
        for (const char c : text) bytes[size++] = c;
        return *this;
    }
};

inline char* ShortTextAt(char* out, const ShortText& text) {
    std::memcpy(out, text.bytes.data(), text.bytes.size());
    return out + text.size;
}

// The line end, CR LF.
inline constexpr std::size_t kLineEndRoom = 2;
inline char* LineEndAt(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
}

}  // namespace sheet_text

}  // namespace tarvek
