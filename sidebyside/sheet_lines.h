// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the side-by-side kinds share: bounds cut to 32-bit words, the
// decimal part draw, and the common line shapes "x<sign>y=" and
// "p1,q1<sign>p2,q2=", each written with one room check.

#include <cstdint>
#include <optional>

#include "ground/random_source.h"
#include "sidebyside/text_kind.h"

namespace tarvek::sheet_lines {

// A bound such as A - 1, cut to 32 bits the way the machine words of the
// sheets' arithmetic are (a typed -2147483648 gives 2147483647).
inline std::int32_t Wrapped(std::int64_t value) { return static_cast<std::int32_t>(value); }

// TenPower(d) is 0 below 0 and from 19 on: 18 is the largest digit count
// that gives a bound.
inline constexpr std::int32_t kMostDigits = 18;
inline bool TenPowerIsZero(std::int64_t d) { return d < 0 || d > kMostDigits; }

// One part of a decimal of at most |digits| digits: the digit count is drawn
// first, then the value below 10 to that power.
inline std::int32_t DecimalPart(RandomSource& random, std::int32_t digits) {
    return random.RandomBelow(TenPower(random.RandomBelow(digits) + 1));
}

// The digit counts for which DecimalPart can meet a bound of 0: 0 itself,
// and those that can draw a count above kMostDigits.
inline bool DecimalPartCanFail(std::int32_t digits) {
    const std::int64_t magnitude = digits < 0 ? -std::int64_t{digits} : digits;
    return magnitude == 0 || magnitude > kMostDigits;
}
inline constexpr WorkingValues kDecimalPartDigits{1, kMostDigits};

// The rule of the kinds whose A and B are the digit counts of decimal parts.
inline std::optional<UnusableValue> DecimalPartsZeroBound(const SheetParams& p) {
    if (DecimalPartCanFail(p.a)) return UnusableValue{UnusableValue::Field::A, kDecimalPartDigits};
    if (DecimalPartCanFail(p.b)) return UnusableValue{UnusableValue::Field::B, kDecimalPartDigits};
    return std::nullopt;
}

// "<sign>y=" and the line end.
[[gnu::always_inline]] inline char* SecondTermAt(char* out, char sign, std::int32_t y) {
    out = sheet_text::ByteAt(out, sign);
    out = sheet_text::IntAt(out, y);
    out = sheet_text::ByteAt(out, '=');
    return sheet_text::LineEndAt(out);
}
inline constexpr std::size_t kSecondTermRoom = 1 + sheet_text::kIntRoom + 1 + sheet_text::kLineEndRoom;

[[gnu::always_inline]] inline void WriteSecondTerm(TextSheet& sheet, char sign, std::int32_t y) {
    sheet.Commit(SecondTermAt(sheet.Reserve<kSecondTermRoom>(), sign, y));
}

// "x<sign>y=" and the line end.
[[gnu::always_inline]] inline void WriteOperation(TextSheet& sheet, std::int32_t x, char sign, std::int32_t y) {
    char* out = sheet.Reserve<sheet_text::kIntRoom + kSecondTermRoom>();
    sheet.Commit(SecondTermAt(sheet_text::IntAt(out, x), sign, y));
}

// "p1,q1<sign>p2,q2=" and the line end.
inline void WriteDecimals(TextSheet& sheet, std::int32_t p1, std::int32_t q1, char sign, std::int32_t p2,
                          std::int32_t q2) {
    char* out = sheet.Reserve<3 * (sheet_text::kIntRoom + 1) + kSecondTermRoom>();
    out = sheet_text::ByteAt(sheet_text::IntAt(out, p1), ',');
    out = sheet_text::ByteAt(sheet_text::IntAt(out, q1), sign);
    out = sheet_text::IntAt(out, p2);
    sheet.Commit(SecondTermAt(out, ',', q2));
}

}  // namespace tarvek::sheet_lines
