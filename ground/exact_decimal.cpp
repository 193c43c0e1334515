// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/exact_decimal.h"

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

UWide CommonDivisorOf(UWide a, UWide b) {
    while (b != 0) {
        const UWide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

}  // namespace

std::optional<ExactDecimal> ExactDecimal::FromDigits(std::string_view digits) {
    Wide units = 0;
    if (!AddDigits(digits, units)) return std::nullopt;
    return ExactDecimal(units, 0);
}

std::optional<ExactDecimal> ExactDecimal::FromText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view decimals = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (comma != std::string_view::npos && (decimals.empty() || decimals.size() > kMostScale)) return std::nullopt;
    Wide units = 0;
    if (!AddDigits(whole, units) || (!decimals.empty() && !AddDigits(decimals, units))) return std::nullopt;
    return ExactDecimal(negative ? -units : units, static_cast<int>(decimals.size()));
}

ExactDecimal ExactDecimal::Trimmed() const {
    ExactDecimal trimmed = *this;
    while (trimmed.scale_ > 0 && trimmed.units_ % 10 == 0) {
        trimmed.units_ /= 10;
        --trimmed.scale_;
    }
    return trimmed;
}

void ExactDecimal::AppendTo(std::string& out) const {
    // The digits of the largest units, or a 0 before as many decimals as
    // the scale can have.
    char buffer[kMostScale + 2];
    char* const end = buffer + sizeof buffer;
    char* begin = WriteDigits(SizeOf(units_), end);
    while (end - begin <= scale_) *--begin = '0';
    if (units_ < 0) out += '-';
    const auto decimals = static_cast<std::size_t>(scale_);
    const auto whole = static_cast<std::size_t>(end - begin) - decimals;
    out.append(begin, whole);
    if (decimals > 0) {
        out += ',';
        out.append(begin + whole, decimals);
    }
}

std::string ExactDecimal::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

int ExactDecimal::DigitCount() const {
    if (units_ == 0) return 0;
    char buffer[kMostScale + 2];
    char* const end = buffer + sizeof buffer;
    return static_cast<int>(end - WriteDigits(SizeOf(units_), end));
}

std::optional<std::int64_t> ExactDecimal::ToInt64() const {
    const ExactDecimal whole = Trimmed();
    if (whole.scale_ != 0 || whole.units_ < std::numeric_limits<std::int64_t>::min() ||
        whole.units_ > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole.units_);
}

std::optional<WholeDivision> DivideWhole(const ExactDecimal& dividend, const ExactDecimal& divisor) {
    if (dividend.Scale() != 0 || divisor.Scale() != 0 || divisor.Sign() == 0) return std::nullopt;
    const Wide a = dividend.Units();
    const Wide b = divisor.Units();
    // Within the range no quotient overflows, the remainder's correction
    // neither.
    Wide quotient = a / b;
    Wide remainder = a % b;
    if (remainder < 0) {
        remainder += b < 0 ? -b : b;
        quotient += b < 0 ? 1 : -1;
    }
    return WholeDivision{*ExactDecimal::OfUnits(quotient, 0), *ExactDecimal::OfUnits(remainder, 0)};
}

std::optional<ExactDecimal> CommonDivisor(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.Scale() != 0 || b.Scale() != 0) return std::nullopt;
    return ExactDecimal::OfUnits(static_cast<Wide>(CommonDivisorOf(SizeOf(a.Units()), SizeOf(b.Units()))), 0);
}

std::optional<QuotientDigits> QuotientDigits::Of(const ExactDecimal& dividend, const ExactDecimal& divisor) {
    constexpr UWide kLargestDivisor = UWide{1} << 124;
    // The units as whole numbers, each given the other's decimals.
    const std::optional<ExactDecimal> numerator = ExactDecimal::OfUnits(dividend.Units(), 0)->WithScale(divisor.Scale());
    const std::optional<ExactDecimal> denominator = ExactDecimal::OfUnits(divisor.Units(), 0)->WithScale(dividend.Scale());
    if (!numerator || !denominator || denominator->Sign() == 0) return std::nullopt;
    const UWide n = SizeOf(numerator->Units());
    const UWide d = SizeOf(denominator->Units());
    if (d > kLargestDivisor) return std::nullopt;
    const bool negative = n != 0 && (numerator->Sign() < 0) != (denominator->Sign() < 0);
    return QuotientDigits(*ExactDecimal::OfUnits(static_cast<Wide>(n / d), 0), n % d, d, negative);
}

std::optional<int> QuotientDigits::DecimalsLeft() const {
    UWide reduced = divisor_ / CommonDivisorOf(rest_, divisor_);
    int twos = 0;
    int fives = 0;
    for (; reduced % 2 == 0; reduced /= 2) ++twos;
    for (; reduced % 5 == 0; reduced /= 5) ++fives;
    if (reduced != 1) return std::nullopt;
    return twos > fives ? twos : fives;
}

}  // namespace tarvek
