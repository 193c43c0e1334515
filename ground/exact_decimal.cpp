// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/exact_decimal.h"

#include <algorithm>
#include <limits>

namespace tarvek {

namespace {

using Wide = ExactDecimal::Wide;
using UWide = ExactDecimal::UWide;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds a run of digits to `units` (units × 10^length + the run's value);
// false when the run is empty, holds another character, or the units leave
// the range. Nineteen digits at a time go through 64 bits.
bool AddDigits(std::string_view digits, Wide& units) {
    if (digits.empty()) return false;
    while (!digits.empty()) {
        const std::size_t length = digits.size() < 19 ? digits.size() : 19;
        std::uint64_t chunk = 0;
        Wide scale = 1;
        for (std::size_t i = 0; i < length; ++i) {
            if (!IsDigit(digits[i])) return false;
            chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
            scale *= 10;
        }
        Wide shifted;
        if (__builtin_mul_overflow(units, scale, &shifted) ||
            __builtin_add_overflow(shifted, static_cast<Wide>(chunk), &units) || units > ExactDecimal::kLargestUnits) {
            return false;
        }
        digits.remove_prefix(length);
    }
    return true;
}

UWide SizeOf(Wide units) { return units < 0 ? UWide{0} - static_cast<UWide>(units) : static_cast<UWide>(units); }

// The digits of `size` written so that they end just before `end`; returns
// where they begin. Above 64 bits each digit costs a 128-bit division, and
// most numbers are far below.
char* WriteDigits(UWide size, char* end) {
    char* at = end;
    while (size > std::numeric_limits<std::uint64_t>::max()) {
        *--at = static_cast<char>('0' + static_cast<int>(size % 10));
        size /= 10;
    }
    auto small = static_cast<std::uint64_t>(size);
    do {
        *--at = static_cast<char>('0' + small % 10);
        small /= 10;
    } while (small != 0);
    return at;
}

// a / b, and the remainder, within 64 bits by the quick division.
UWide Quotient(UWide a, UWide b, UWide& remainder) {
    constexpr UWide kLow = std::numeric_limits<std::uint64_t>::max();
    if (a <= kLow && b <= kLow) {
        const auto x = static_cast<std::uint64_t>(a);
        const auto y = static_cast<std::uint64_t>(b);
        remainder = x % y;
        return x / y;
    }
    remainder = a % b;
    return a / b;
}

// The larger of the counts of the factors 2 and 5 of a divisor that has no
// others; none when it has.
template <typename Unsigned>
std::optional<int> DecimalsToEnd(Unsigned divisor) {
    int twos = 0;
    int fives = 0;
    for (; divisor % 2 == 0; divisor /= 2) ++twos;
    for (; divisor % 5 == 0; divisor /= 5) ++fives;
    if (divisor != 1) return std::nullopt;
    return twos > fives ? twos : fives;
}

UWide CommonDivisorOf(UWide a, UWide b) {
    // Within 64 bits each step is a quick division.
    constexpr UWide kLow = std::numeric_limits<std::uint64_t>::max();
    if (a <= kLow && b <= kLow) {
        auto x = static_cast<std::uint64_t>(a);
        auto y = static_cast<std::uint64_t>(b);
        while (y != 0) {
            const std::uint64_t rest = x % y;
            x = y;
            y = rest;
        }
        return x;
    }
    while (b != 0) {
        const UWide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

}  // namespace

ExactDecimal ExactDecimal::FromLongText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view decimals = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (comma != std::string_view::npos && (decimals.empty() || decimals.size() > kMostScale)) return NoNumber();
    Wide units = 0;
    if (!AddDigits(whole, units) || (!decimals.empty() && !AddDigits(decimals, units))) return NoNumber();
    return OfUnits(negative ? -units : units, static_cast<int>(decimals.size()));
}

ExactDecimal ExactDecimal::TrimmedDecimals(ExactDecimal number) {
    Wide units = number.Units();
    int scale = number.Scale();
    // Within 64 bits the division by ten is quick.
    if (units >= std::numeric_limits<std::int64_t>::min() && units <= std::numeric_limits<std::int64_t>::max()) {
        auto small = static_cast<std::int64_t>(units);
        for (; scale > 0 && small % 10 == 0; --scale) small /= 10;
        return ExactDecimal(small, scale);
    }
    for (; scale > 0 && units % 10 == 0; --scale) units /= 10;
    return ExactDecimal(units, scale);
}

void ExactDecimal::Append(ExactDecimal number, std::string& out) {
    if (!number.IsNumber()) return;
    // Written from the end: the digits of the largest units, or a 0 before
    // as many decimals as the scale can have, the comma and the sign.
    char buffer[kMostScale + 8];
    char* const end = buffer + sizeof buffer;
    char* begin = WriteDigits(SizeOf(number.Units()), end);
    const int scale = number.Scale();
    if (scale > 0) {
        while (end - begin <= scale) *--begin = '0';
        char* const comma = end - scale - 1;
        std::copy(begin, comma + 1, begin - 1);
        *comma = ',';
        --begin;
    }
    if (number.Sign() < 0) *--begin = '-';
    out.append(begin, end);
}

std::string ExactDecimal::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

int ExactDecimal::DigitCountOf(ExactDecimal number) {
    if (number.Units() == 0) return 0;
    char buffer[kMostScale + 8];
    char* const end = buffer + sizeof buffer;
    return static_cast<int>(end - WriteDigits(SizeOf(number.Units()), end));
}

std::optional<std::int64_t> ExactDecimal::Int64Of(ExactDecimal number) {
    const ExactDecimal whole = number.Trimmed();
    if (!number.IsNumber() || whole.Scale() != 0 || whole.Units() < std::numeric_limits<std::int64_t>::min() ||
        whole.Units() > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole.Units());
}

ExactDecimal CommonDivisor(ExactDecimal a, ExactDecimal b) {
    if (a.Scale() != 0 || b.Scale() != 0) return ExactDecimal::NoNumber();
    return ExactDecimal::OfUnits(static_cast<Wide>(CommonDivisorOf(SizeOf(a.Units()), SizeOf(b.Units()))), 0);
}

QuotientDigits::QuotientDigits(ExactDecimal dividend, ExactDecimal divisor) {
    if (!dividend.IsNumber() || !divisor.IsNumber()) return;
    // The units, each times ten to the other's scale (most often 0).
    Wide n = dividend.Units();
    Wide d = divisor.Units();
    const auto widen = [](Wide& units, int scale) {
        const Wide power = ExactDecimal::kTenPowers[static_cast<std::size_t>(scale)];
        return scale == 0 || ExactDecimal::Multiplied(units, power, units);
    };
    if (!widen(n, divisor.Scale()) || !widen(d, dividend.Scale()) || d == 0) return;
    divisor_ = SizeOf(d);
    whole_ = ExactDecimal(static_cast<Wide>(Quotient(SizeOf(n), divisor_, rest_)), 0);
    negative_ = n != 0 && (n < 0) != (d < 0);
}

std::optional<int> QuotientDigits::DecimalsLeft() const {
    UWide remainder = 0;
    const UWide reduced = Quotient(divisor_, CommonDivisorOf(rest_, divisor_), remainder);
    // The divisor of every sheet is far below 2^64, where the divisions
    // are quick.
    if (reduced <= kQuickDivisor) return DecimalsToEnd(static_cast<std::uint64_t>(reduced));
    return DecimalsToEnd(reduced);
}

}  // namespace tarvek
