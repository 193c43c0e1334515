// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact numbers every answer key works with. A number is a whole count
// of units and the count of its decimals, its scale: units / 10^scale, so
// "3,75" is 375 units at scale 2, and "3,750" (3750 at scale 3) is the same
// number written with one decimal more. The units are a signed 128-bit
// integer whose size stays below 2^127 (38 digits and a little more), the
// scale is 0 ... 38. A step whose exact result would leave that gives no
// number (std::nullopt), never a rounded or wrapped one. Nothing here
// allocates.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek {

class ExactDecimal {
public:
    __extension__ typedef __int128 Wide;
    __extension__ typedef unsigned __int128 UWide;

    // The largest size of the units; -kLargestUnits is the lowest units.
    static constexpr Wide kLargestUnits = static_cast<Wide>((UWide{1} << 127) - 1);
    static constexpr int kMostScale = 38;

    constexpr ExactDecimal() = default;
    constexpr explicit ExactDecimal(std::int64_t whole) : units_(whole) {}

    // units / 10^scale; none for units beyond the range or a scale outside
    // 0 ... kMostScale.
    static constexpr std::optional<ExactDecimal> OfUnits(Wide units, int scale) {
        if (units < -kLargestUnits || scale < 0 || scale > kMostScale) return std::nullopt;
        return ExactDecimal(units, scale);
    }

    // 10^power, power 0 ... kMostScale.
    static constexpr std::optional<ExactDecimal> TenTo(int power) {
        if (power < 0 || power > kMostScale) return std::nullopt;
        return ExactDecimal(kTenPowers[static_cast<std::size_t>(power)], 0);
    }

    // A text of decimal digits only, leading zeros read past.
    static std::optional<ExactDecimal> FromDigits(std::string_view digits);
    // An optional "-", digits, and optionally a comma and more digits, as
    // the sheets write numbers: "-12", "3,75", "0,0". The scale is the count
    // of the digits after the comma. None for any other text and for a
    // number beyond the range.
    static std::optional<ExactDecimal> FromText(std::string_view text);

    constexpr Wide Units() const { return units_; }
    constexpr int Scale() const { return scale_; }
    // -1, 0 or 1.
    constexpr int Sign() const { return units_ < 0 ? -1 : units_ > 0 ? 1 : 0; }
    constexpr ExactDecimal Negated() const { return ExactDecimal(-units_, scale_); }
    constexpr ExactDecimal Size() const { return units_ < 0 ? Negated() : *this; }

    // The exact sum, difference and product.
    constexpr std::optional<ExactDecimal> Plus(const ExactDecimal& other) const;
    constexpr std::optional<ExactDecimal> Minus(const ExactDecimal& other) const { return Plus(other.Negated()); }
    constexpr std::optional<ExactDecimal> Times(const ExactDecimal& other) const;

    // The same number with `scale` decimals, at least its own.
    constexpr std::optional<ExactDecimal> WithScale(int scale) const;
    // The same number without the zeros that end its decimals: 3,750 is
    // 3,75 and 2,0 is 2.
    ExactDecimal Trimmed() const;

    // A "-" for a number below 0, the digits of the whole part, and for a
    // scale above 0 the comma and exactly `scale` decimals: 5 units at
    // scale 3 are "0,005", -50 at scale 2 "-0,50".
    void AppendTo(std::string& out) const;
    std::string Text() const;
    // The count of the digits of the size of the units; 0 for 0.
    int DigitCount() const;
    // The number as a 64-bit integer; none when it has decimals other than
    // zeros or lies beyond 64 bits.
    std::optional<std::int64_t> ToInt64() const;

    // By value: 1,50 equals 1,5.
    friend constexpr bool operator==(const ExactDecimal& a, const ExactDecimal& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }
    friend constexpr std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b);

private:
    constexpr ExactDecimal(Wide units, int scale) : units_(units), scale_(scale) {}

    // 10^0 ... 10^kMostScale, the largest power of ten within the range.
    static constexpr std::array<Wide, kMostScale + 1> kTenPowers = [] {
        std::array<Wide, kMostScale + 1> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();

    Wide units_ = 0;
    int scale_ = 0;
};

constexpr std::optional<ExactDecimal> ExactDecimal::WithScale(int scale) const {
    if (scale < scale_ || scale > kMostScale) return std::nullopt;
    Wide units;
    if (__builtin_mul_overflow(units_, kTenPowers[static_cast<std::size_t>(scale - scale_)], &units)) return std::nullopt;
    return OfUnits(units, scale);
}

constexpr std::optional<ExactDecimal> ExactDecimal::Plus(const ExactDecimal& other) const {
    const int scale = scale_ > other.scale_ ? scale_ : other.scale_;
    const std::optional<ExactDecimal> a = WithScale(scale);
    const std::optional<ExactDecimal> b = other.WithScale(scale);
    Wide sum;
    if (!a || !b || __builtin_add_overflow(a->units_, b->units_, &sum)) return std::nullopt;
    return OfUnits(sum, scale);
}

constexpr std::optional<ExactDecimal> ExactDecimal::Times(const ExactDecimal& other) const {
    Wide product;
    if (__builtin_mul_overflow(units_, other.units_, &product)) return std::nullopt;
    return OfUnits(product, scale_ + other.scale_);
}

constexpr std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.scale_ == b.scale_) return a.units_ <=> b.units_;
    if (a.Sign() != b.Sign() || a.Sign() == 0) return a.Sign() <=> b.Sign();
    // Of the same sign: the one with fewer decimals written with the other's
    // count. When it does not fit, its size is the larger.
    const bool aFewer = a.scale_ < b.scale_;
    const std::optional<ExactDecimal> widened = aFewer ? a.WithScale(b.scale_) : b.WithScale(a.scale_);
    if (!widened) {
        const bool aLarger = aFewer == (a.Sign() > 0);
        return aLarger ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    return aFewer ? widened->units_ <=> b.units_ : a.units_ <=> widened->units_;
}

// Division of numbers without decimals (scale 0), the remainder never below
// 0: dividend = quotient × divisor + remainder, 0 <= remainder < |divisor|.
struct WholeDivision {
    ExactDecimal quotient;
    ExactDecimal remainder;
};
// None for a divisor of 0 and for numbers with a scale above 0.
std::optional<WholeDivision> DivideWhole(const ExactDecimal& dividend, const ExactDecimal& divisor);

// The greatest common divisor of the sizes of two numbers without
// decimals, 0 for two zeros; none for numbers with a scale above 0.
std::optional<ExactDecimal> CommonDivisor(const ExactDecimal& a, const ExactDecimal& b);

// A quotient written out as long division writes it: the whole part of its
// size first, then one decimal after the other until nothing remains.
class QuotientDigits {
public:
    // The dividend's units times 10^(the divisor's scale) over the divisor's
    // units times 10^(the dividend's scale). None for a divisor of 0, and
    // when either product leaves the range or the divisor's exceeds 2^124,
    // beyond which ten times what remains would not fit the working.
    static std::optional<QuotientDigits> Of(const ExactDecimal& dividend, const ExactDecimal& divisor);

    // The quotient is below 0.
    bool Negative() const { return negative_; }
    // The whole part of the quotient's size.
    const ExactDecimal& Whole() const { return whole_; }
    // How many decimals follow until the quotient ends: the divisor of what
    // remains, in lowest terms, has no prime factors but 2 and 5, and the
    // larger of their counts is the answer. None when it never ends.
    std::optional<int> DecimalsLeft() const;
    bool Ended() const { return rest_ == 0; }
    // The next decimal digit, 0 ... 9.
    int NextDecimal() {
        rest_ *= 10;
        const int digit = static_cast<int>(rest_ / divisor_);
        rest_ %= divisor_;
        return digit;
    }

private:
    QuotientDigits(ExactDecimal whole, ExactDecimal::UWide rest, ExactDecimal::UWide divisor, bool negative)
        : whole_(whole), rest_(rest), divisor_(divisor), negative_(negative) {}

    ExactDecimal whole_;
    ExactDecimal::UWide rest_;
    ExactDecimal::UWide divisor_;
    bool negative_;
};

}  // namespace tarvek
