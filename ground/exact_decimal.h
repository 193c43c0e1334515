// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact numbers every answer key works with. A number is a whole count
// of units and the count of its decimals, its scale: units / 10^scale, so
// "3,75" is 375 units at scale 2, and "3,750" (3750 at scale 3) is the same
// number written with one decimal more. The size of the units stays below
// 2^121 (every number of 36 digits), the scale is 0 ... 36.
//
// A step whose exact result would leave that gives no number, never a
// rounded or wrapped one: an ExactDecimal for which IsNumber() is false.
// Every step with no number gives no number again, so a working is looked
// at once, at its end. A value is one 128-bit word, the units and the scale
// together, handed on by value like a number, so that it travels in
// registers: the side-by-side answers work out every line of sheets of
// millions of lines. Nothing here allocates.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek {

class ExactDecimal {
public:
    __extension__ typedef __int128 Wide;
    __extension__ typedef unsigned __int128 UWide;

    // The largest size of the units; -kLargestUnits is the lowest units.
    static constexpr Wide kLargestUnits = (Wide{1} << 121) - 1;
    static constexpr int kMostScale = 36;

    // 0.
    constexpr ExactDecimal() = default;
    constexpr explicit ExactDecimal(std::int64_t whole) : word_(Wide{whole} * kScaleSpan) {}
    static constexpr ExactDecimal NoNumber() { return ExactDecimal(0, kNoScale); }

    // units / 10^scale; no number for units beyond the range or a scale
    // outside 0 ... kMostScale.
    static constexpr ExactDecimal OfUnits(Wide units, int scale) {
        if (units < -kLargestUnits || units > kLargestUnits || scale < 0 || scale > kMostScale) return NoNumber();
        return ExactDecimal(units, scale);
    }
    // 10^power, power 0 ... kMostScale.
    static constexpr ExactDecimal TenTo(int power) {
        if (power < 0 || power > kMostScale) return NoNumber();
        return ExactDecimal(kTenPowers[static_cast<std::size_t>(power)], 0);
    }

    // The number a text begins with, as the sheets write numbers: an
    // optional "-", digits, and when `decimals` a comma followed by more
    // digits ("-12", "3,75", "0,0"), leading zeros read past; the scale is
    // the count of the digits after the comma. `length` is set to the count
    // of the characters it takes: a comma without a digit after it is not
    // taken. No number, taking nothing, when the text does not begin with
    // one; no number, taking all, when it is beyond the range.
    static constexpr ExactDecimal LeadingNumber(std::string_view text, bool decimals, std::size_t& length);
    // The whole text as a number of that form, or digits only.
    static constexpr ExactDecimal FromText(std::string_view text);
    static constexpr ExactDecimal FromDigits(std::string_view digits);

    constexpr bool IsNumber() const { return Scale() != kNoScale; }
    constexpr Wide Units() const { return word_ >> kScaleBits; }
    constexpr int Scale() const { return static_cast<int>(word_ & (kScaleSpan - 1)); }
    // -1, 0 or 1; 0 for no number.
    constexpr int Sign() const { return word_ < 0 ? -1 : Units() > 0 ? 1 : 0; }
    constexpr ExactDecimal Negated() const { return ExactDecimal(-Units(), Scale()); }
    constexpr ExactDecimal Size() const { return word_ < 0 ? Negated() : *this; }

    // The exact sum, difference and product.
    constexpr ExactDecimal Plus(ExactDecimal other) const;
    constexpr ExactDecimal Minus(ExactDecimal other) const { return Plus(other.Negated()); }
    constexpr ExactDecimal Times(ExactDecimal other) const;

    // The same number with `scale` decimals, at least its own.
    constexpr ExactDecimal WithScale(int scale) const;
    // The same number without the zeros that end its decimals: 3,750 is
    // 3,75 and 2,0 is 2.
    ExactDecimal Trimmed() const { return IsNumber() && Scale() > 0 ? TrimmedDecimals(*this) : *this; }

    // For a number: a "-" for a number below 0, the digits of the whole
    // part, and for a scale above 0 the comma and exactly `scale` decimals:
    // 5 units at scale 3 are "0,005", -50 at scale 2 "-0,50". Nothing for no
    // number.
    void AppendTo(std::string& out) const { Append(*this, out); }
    std::string Text() const;
    // The count of the digits of the size of the units; 0 for 0.
    int DigitCount() const { return DigitCountOf(*this); }
    // The number as a 64-bit integer; none when it has decimals other than
    // zeros, lies beyond 64 bits or is no number.
    std::optional<std::int64_t> ToInt64() const { return Int64Of(*this); }

    // By value: 1,50 equals 1,5. No number equals no number and comes
    // before every number.
    friend constexpr bool operator==(ExactDecimal a, ExactDecimal b) { return (a <=> b) == std::strong_ordering::equal; }
    friend constexpr std::strong_ordering operator<=>(ExactDecimal a, ExactDecimal b);

private:
    friend class QuotientDigits;

    // The word is units × kScaleSpan + scale: the scale in its low bits,
    // the units, with their sign, above them.
    static constexpr int kScaleBits = 6;
    static constexpr Wide kScaleSpan = Wide{1} << kScaleBits;
    static constexpr int kNoScale = static_cast<int>(kScaleSpan - 1);

    // units within the range, scale 0 ... kMostScale or kNoScale.
    constexpr ExactDecimal(Wide units, int scale) : word_(units * kScaleSpan + scale) {}

    // Trimmed(), AppendTo(), DigitCount() and ToInt64(), taking the number
    // by value, in registers.
    static ExactDecimal TrimmedDecimals(ExactDecimal number);
    static void Append(ExactDecimal number, std::string& out);
    static int DigitCountOf(ExactDecimal number);
    static std::optional<std::int64_t> Int64Of(ExactDecimal number);
    // The number of a text of that form with more than 19 digits.
    static ExactDecimal FromLongText(std::string_view text);

    // a × b within the range; false when the product leaves it.
    static constexpr bool Multiplied(Wide a, Wide b, Wide& product);

    // 10^0 ... 10^kMostScale, the largest power of ten within the range.
    static constexpr std::array<Wide, kMostScale + 1> kTenPowers = [] {
        std::array<Wide, kMostScale + 1> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();

    Wide word_ = 0;
};

constexpr bool ExactDecimal::Multiplied(Wide a, Wide b, Wide& product) {
    // Two factors within 64 bits make a product that fits 128 bits; the
    // sheets' numbers are far below, and the check of the whole width is
    // slow.
    constexpr Wide kLow = -(Wide{1} << 63);
    constexpr Wide kHigh = (Wide{1} << 63) - 1;
    if (a >= kLow && a <= kHigh && b >= kLow && b <= kHigh) {
        product = a * b;
    } else if (__builtin_mul_overflow(a, b, &product)) {
        return false;
    }
    return product >= -kLargestUnits && product <= kLargestUnits;
}

// Reading and adding are inlined where they are called: the side-by-side
// answers read and add every term of every line.
[[gnu::always_inline]] constexpr ExactDecimal ExactDecimal::LeadingNumber(std::string_view text, bool decimals,
                                                                         std::size_t& length) {
    // One pass: up to 19 digits, which 64 bits take (the sheets' numbers),
    // are added up as they are read.
    const auto isDigit = [&text](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
    const bool negative = at == 1;
    std::uint64_t units = 0;
    std::size_t digits = 0;
    const auto read = [&] {
        for (; isDigit(at); ++at, ++digits) {
            if (digits < 19) units = units * 10 + static_cast<std::uint64_t>(text[at] - '0');
        }
    };
    read();
    length = 0;
    if (digits == 0) return NoNumber();
    const std::size_t whole = digits;
    if (decimals && at < text.size() && text[at] == ',' && isDigit(at + 1)) {
        ++at;
        read();
    }
    length = at;
    if (digits > 19) return FromLongText(text.substr(0, at));
    const auto wide = static_cast<Wide>(units);
    return ExactDecimal(negative ? -wide : wide, static_cast<int>(digits - whole));
}

constexpr ExactDecimal ExactDecimal::FromText(std::string_view text) {
    std::size_t length = 0;
    const ExactDecimal number = LeadingNumber(text, true, length);
    return length == text.size() ? number : NoNumber();
}

constexpr ExactDecimal ExactDecimal::FromDigits(std::string_view digits) {
    if (!digits.empty() && digits.front() == '-') return NoNumber();
    std::size_t length = 0;
    const ExactDecimal number = LeadingNumber(digits, false, length);
    return length == digits.size() ? number : NoNumber();
}

constexpr ExactDecimal ExactDecimal::WithScale(int scale) const {
    const int own = Scale();
    if (scale == own) return *this;
    if (!IsNumber() || scale < own || scale > kMostScale) return NoNumber();
    Wide units = 0;
    if (!Multiplied(Units(), kTenPowers[static_cast<std::size_t>(scale - own)], units)) return NoNumber();
    return ExactDecimal(units, scale);
}

[[gnu::always_inline]] constexpr ExactDecimal ExactDecimal::Plus(ExactDecimal other) const {
    if (!IsNumber() || !other.IsNumber()) return NoNumber();
    const int scale = Scale() > other.Scale() ? Scale() : other.Scale();
    const ExactDecimal a = WithScale(scale);
    const ExactDecimal b = other.WithScale(scale);
    if (!a.IsNumber() || !b.IsNumber()) return NoNumber();
    // Two units within the range add up within 128 bits.
    return OfUnits(a.Units() + b.Units(), scale);
}

constexpr ExactDecimal ExactDecimal::Times(ExactDecimal other) const {
    Wide product = 0;
    if (!IsNumber() || !other.IsNumber() || !Multiplied(Units(), other.Units(), product)) return NoNumber();
    return OfUnits(product, Scale() + other.Scale());
}

constexpr std::strong_ordering operator<=>(ExactDecimal a, ExactDecimal b) {
    if (!a.IsNumber() || !b.IsNumber()) return a.IsNumber() <=> b.IsNumber();
    if (a.Scale() == b.Scale()) return a.Units() <=> b.Units();
    if (a.Sign() != b.Sign() || a.Sign() == 0) return a.Sign() <=> b.Sign();
    // Of the same sign: the one with fewer decimals written with the other's
    // count. When it does not fit, its size is the larger.
    const bool aFewer = a.Scale() < b.Scale();
    const ExactDecimal widened = aFewer ? a.WithScale(b.Scale()) : b.WithScale(a.Scale());
    if (!widened.IsNumber()) {
        const bool aLarger = aFewer == (a.Sign() > 0);
        return aLarger ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    return aFewer ? widened.Units() <=> b.Units() : a.Units() <=> widened.Units();
}

// Division of numbers without decimals (scale 0), the remainder never below
// 0: dividend = quotient × divisor + remainder, 0 <= remainder < |divisor|.
// Both are no number for a divisor of 0 and for numbers with a scale above
// 0, or that are no numbers.
struct WholeDivision {
    ExactDecimal quotient;
    ExactDecimal remainder;
};
constexpr WholeDivision DivideWhole(ExactDecimal dividend, ExactDecimal divisor) {
    if (dividend.Scale() != 0 || divisor.Scale() != 0 || divisor.Sign() == 0) {
        return {ExactDecimal::NoNumber(), ExactDecimal::NoNumber()};
    }
    using Wide = ExactDecimal::Wide;
    const Wide a = dividend.Units();
    const Wide b = divisor.Units();
    // Within the range no quotient overflows, the remainder's correction
    // neither. Within 64 bits (the lowest 64-bit value aside, whose quotient
    // by -1 is not) the division is quick.
    constexpr Wide kLow = -(Wide{1} << 63) + 1;
    constexpr Wide kHigh = (Wide{1} << 63) - 1;
    const bool small = a >= kLow && a <= kHigh && b >= kLow && b <= kHigh;
    Wide quotient = small ? Wide{static_cast<std::int64_t>(a) / static_cast<std::int64_t>(b)} : a / b;
    Wide remainder = small ? Wide{static_cast<std::int64_t>(a) % static_cast<std::int64_t>(b)} : a % b;
    if (remainder < 0) {
        remainder += b < 0 ? -b : b;
        quotient += b < 0 ? 1 : -1;
    }
    return {ExactDecimal::OfUnits(quotient, 0), ExactDecimal::OfUnits(remainder, 0)};
}

// The greatest common divisor of the sizes of two numbers without
// decimals, 0 for two zeros; no number for numbers with a scale above 0.
ExactDecimal CommonDivisor(ExactDecimal a, ExactDecimal b);

// A quotient written out as long division writes it: the whole part of its
// size first, then one decimal after the other until nothing remains.
class QuotientDigits {
public:
    // The dividend's units times 10^(the divisor's scale) over the divisor's
    // units times 10^(the dividend's scale). There is no quotient for a
    // divisor of 0, for no number, and when either product leaves the range.
    QuotientDigits(ExactDecimal dividend, ExactDecimal divisor);

    bool Exists() const { return whole_.IsNumber(); }
    // The quotient is below 0.
    bool Negative() const { return negative_; }
    // The whole part of the quotient's size.
    ExactDecimal Whole() const { return whole_; }
    // How many decimals follow until the quotient ends: the divisor of what
    // remains, in lowest terms, has no prime factors but 2 and 5, and the
    // larger of their counts is the answer. None when it never ends.
    std::optional<int> DecimalsLeft() const;
    bool Ended() const { return rest_ == 0; }
    // The next decimal digit, 0 ... 9. What remains is below the divisor,
    // ten times it within 128 bits.
    int NextDecimal() {
        rest_ *= 10;
        // Within 64 bits the division is quick; the divisor of every sheet
        // is far below.
        if (divisor_ <= kQuickDivisor) {
            const auto rest = static_cast<std::uint64_t>(rest_);
            const auto divisor = static_cast<std::uint64_t>(divisor_);
            rest_ = rest % divisor;
            return static_cast<int>(rest / divisor);
        }
        const int digit = static_cast<int>(rest_ / divisor_);
        rest_ %= divisor_;
        return digit;
    }

private:
    // Below it the working goes through 64 bits: ten times what remains,
    // below ten times the divisor, fits them.
    static constexpr ExactDecimal::UWide kQuickDivisor = std::numeric_limits<std::uint64_t>::max() / 10;

    ExactDecimal whole_ = ExactDecimal::NoNumber();
    ExactDecimal::UWide rest_ = 0;
    ExactDecimal::UWide divisor_ = 1;
    bool negative_ = false;
};

}  // namespace tarvek
