// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Kinds 301-308 and 401-404: multiplication and division.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "ground/error.h"
#include "sidebyside/sheet_lines.h"
#include "sidebyside/text_kinds.h"

namespace tarvek {
namespace {

using sheet_lines::DecimalPart;
using sheet_lines::DecimalPartsZeroBound;
using sheet_lines::kMostDigits;
using sheet_lines::TenPowerIsZero;
using sheet_lines::Wrapped;
using Field = UnusableValue::Field;
using sheet_lines::WriteDecimals;
using sheet_lines::WriteOperation;
using sheet_lines::WriteSecondTerm;

// RandomBelow reduces its sum modulo at most 10^9, so no draw exceeds this.
constexpr std::int64_t kLargestDraw = 999999999;

// The largest value RandomBelow(n) can give (n = 0 raises instead).
std::int64_t LargestBelow(std::int32_t n) {
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(n));
    return std::min(magnitude - 1, kLargestDraw);
}

// 10, 100 or 1000.
std::int32_t SmallPowerOfTen(RandomSource& random) { return TenPower(random.RandomBelow(3) + 1); }

constexpr char kTimes = 'X';
constexpr char kDivided = cp1254::kDivisionSign[0];

// Both decimals drawn whole part, fraction, whole part, fraction.
void WriteDecimalPair(const SheetParams& p, RandomSource& random, TextSheet& sheet, char sign) {
    const std::int32_t p1 = DecimalPart(random, p.a);
    const std::int32_t q1 = DecimalPart(random, p.b);
    const std::int32_t p2 = DecimalPart(random, p.a);
    const std::int32_t q2 = DecimalPart(random, p.b);
    WriteDecimals(sheet, p1, q1, sign, p2, q2);
}

// A decimal and 10, 100 or 1000.
void WriteDecimalByPowerOfTen(const SheetParams& p, RandomSource& random, TextSheet& sheet, char sign) {
    const std::int32_t whole = DecimalPart(random, p.a);
    const std::int32_t fraction = DecimalPart(random, p.b);
    const std::int32_t power = SmallPowerOfTen(random);
    sheet.Int(whole);
    sheet.Put(',');
    WriteOperation(sheet, fraction, sign, power);
}

// 301, 302: the factors are drawn below A - 1.
std::optional<UnusableValue> SmallFactorsZeroBound(const SheetParams& p) {
    if (p.a == 1) return UnusableValue{Field::A, {2, {}}};
    return std::nullopt;
}

// 301: 2 ... A times 1 ... 10.
void MulTableLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t x = random.RandomBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    const std::int32_t y = random.RandomBelow(10) + 1;
    WriteOperation(sheet, x, kTimes, y);
}

// 302: both factors 2 ... A.
void MulSingleDigitLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t x = random.RandomBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    const std::int32_t y = random.RandomBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    WriteOperation(sheet, x, kTimes, y);
}

// 303: the first factor has 2 ... A digits, none of which times any digit
// of the second factor exceeds 9. It is written digit by digit.
constexpr std::int64_t kLongestNoCarryFactor = 6;

const char* MulNoCarryRefusal(const SheetParams& p) {
    // The digit count is RandomBelow(A - 1) + 2.
    if (LargestBelow(Wrapped(std::int64_t{p.a} - 1)) + 2 <= kLongestNoCarryFactor) return nullptr;
    return "\"1. sayı en fazla kaç basamaklı olsun?\" 2 ile 6 arasında bir sayı olmalıdır: "
           "eldesiz çarpmada birinci sayı en çok 6 basamaklı olabilir.";
}

// The digit count is drawn below A - 1.
std::optional<UnusableValue> MulNoCarryZeroBound(const SheetParams& p) {
    if (p.a == 1) return UnusableValue{Field::A, {2, kLongestNoCarryFactor}};
    return std::nullopt;
}

void MulNoCarryLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    std::int32_t factor;
    std::int32_t largestDigit;
    if (p.b == 2) {
        std::int32_t ones = random.RandomBelow(5);
        std::int32_t tens = random.RandomBelow(3) + 2;
        if (tens == ones) {
            ones = random.RandomBelow(5);
            tens = random.RandomBelow(3) + 2;
        }
        largestDigit = std::max(tens, ones);
        factor = 10 * tens + ones;
    } else {
        factor = random.RandomBelow(3) + 2;
        largestDigit = factor;
    }
    const std::int32_t length = random.RandomBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    for (std::int32_t j = 0; j < length; ++j) {
        std::int32_t digit;
        do {
            digit = random.RandomBelow(10);
        } while (digit * largestDigit > 9 || (j == 0 && digit == 0));
        sheet.Put(static_cast<char>('0' + digit));
    }
    WriteSecondTerm(sheet, kTimes, factor);
}

// 304: at most A digits times 2 ... B.
std::optional<UnusableValue> MulBySingleDigitZeroBound(const SheetParams& p) {
    // 10^A - 1 is 0 for A = 0 (for a TenPower of 0 it is -1, a bound).
    if (p.a == 0) return UnusableValue{Field::A, {1, {}}};
    if (p.b == 1) return UnusableValue{Field::B, {2, {}}};
    return std::nullopt;
}

void MulBySingleDigitLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t x = random.RandomBelow(Wrapped(std::int64_t{TenPower(p.a)} - 1)) + 1;
    const std::int32_t y = random.RandomBelow(Wrapped(std::int64_t{p.b} - 1)) + 2;
    WriteOperation(sheet, x, kTimes, y);
}

// 305: 10 ... 10^A - 1 times 10 ... 10^B - 1.
std::optional<UnusableValue> MulMultiDigitZeroBound(const SheetParams& p) {
    // 10^d - 10 is 0 for d = 1 and, cut to a word, from 19 digits on; below
    // 1 it is a small negative bound.
    const auto zero = [](std::int32_t d) { return d == 1 || d > kMostDigits; };
    if (zero(p.a)) return UnusableValue{Field::A, {2, kMostDigits}};
    if (zero(p.b)) return UnusableValue{Field::B, {2, kMostDigits}};
    return std::nullopt;
}

void MulMultiDigitLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t x = random.RandomBelow(TruncatedWord(PowerOfTen(p.a) - 10.0)) + 10;
    const std::int32_t y = random.RandomBelow(TruncatedWord(PowerOfTen(p.b) - 10.0)) + 10;
    WriteOperation(sheet, x, kTimes, y);
}

// 306
void MulDecimalLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    WriteDecimalPair(p, random, sheet, kTimes);
}

// 307
void MulDecimalByPowerOfTenLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    WriteDecimalByPowerOfTen(p, random, sheet, kTimes);
}

// 308: 0 ... 10^A - 1 times 10, 100 or 1000.
std::optional<UnusableValue> MulNaturalByPowerOfTenZeroBound(const SheetParams& p) {
    if (TenPowerIsZero(p.a)) return UnusableValue{Field::A, {0, kMostDigits}};
    return std::nullopt;
}

void MulNaturalByPowerOfTenLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t x = random.RandomBelow(TenPower(p.a));
    const std::int32_t power = SmallPowerOfTen(random);
    WriteOperation(sheet, x, kTimes, power);
}

// 401: divisor 2 ... A, quotient 2 ... B, with the option a remainder
// 0 ... divisor - 1. The dividend must stay a 32-bit number.
const char* DivBasicRefusal(const SheetParams& p) {
    const std::int64_t divisor = LargestBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    const std::int64_t quotient = LargestBelow(Wrapped(std::int64_t{p.b} - 1)) + 2;
    const std::int64_t dividend = divisor * quotient + (p.z ? divisor - 1 : 0);
    if (dividend <= std::numeric_limits<std::int32_t>::max()) return nullptr;
    return "\"Bölen sayı en fazla kaç olsun?\" ve \"Bölmenin sonucu (bölüm) en fazla kaç olsun?\" "
           "bu kadar büyük olamaz: bölünen sayı 2147483647'yi geçer.";
}

// The divisor is drawn below A - 1, the quotient below B - 1.
std::optional<UnusableValue> DivBasicZeroBound(const SheetParams& p) {
    if (p.a == 1) return UnusableValue{Field::A, {2, {}}};
    if (p.b == 1) return UnusableValue{Field::B, {2, {}}};
    return std::nullopt;
}

void DivBasicLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t divisor = random.RandomBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    const std::int32_t quotient = random.RandomBelow(Wrapped(std::int64_t{p.b} - 1)) + 2;
    const std::int32_t remainder = p.z ? random.RandomBelow(divisor) : 0;
    WriteOperation(sheet, divisor * quotient + remainder, kDivided, divisor);
}

// 402: a dividend of at most A digits, a divisor of at most b digits,
// b = B mod A (1 when that is 0), so the divisor has fewer digits than A.
void DivAdvancedPrepare(SheetParams& p) {
    // B mod 0 divides by zero, before the count is read and whatever it is.
    if (p.a == 0) throw ZeroBoundError();
    const std::int64_t b = std::int64_t{p.b} % p.a;
    p.b = b == 0 ? 1 : static_cast<std::int32_t>(b);
}

const char* DivAdvancedRefusal(const SheetParams& p) {
    // A = 1 leaves the divisors 6 ... 9 no nonzero quotient; from 10 digits on
    // the dividend outgrows 32 bits.
    if (p.a != 1 && p.a <= 9) return nullptr;
    return "\"Bölünen en fazla kaç basamaklı olsun?\" 2 ile 9 arasında bir sayı olmalıdır.";
}

// A = 0 fails in B mod A; a negative A makes 10^A / divisor less than 1,
// the quotient's bound 0.
std::optional<UnusableValue> DivAdvancedZeroBound(const SheetParams& p) {
    if (p.a <= 0) return UnusableValue{Field::A, {2, 9}};
    return std::nullopt;
}

void DivAdvancedLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t divisor = random.RandomBelow(TruncatedWord(PowerOfTen(p.b) - 2.0)) + 2;
    const std::int32_t quotientBound = TruncatedWord(PowerOfTen(p.a) / divisor);
    std::int32_t quotient;
    do {
        quotient = random.RandomBelow(quotientBound);
    } while (quotient == 0);
    const std::int32_t remainder = p.z ? random.LongRand() % divisor : 0;
    WriteOperation(sheet, divisor * quotient + remainder, kDivided, divisor);
}

// 403: drawn as 306 draws its numbers, but a divisor of 0,0 is drawn
// again, both its parts.
void DivDecimalLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t p1 = DecimalPart(random, p.a);
    const std::int32_t q1 = DecimalPart(random, p.b);
    std::int32_t p2;
    std::int32_t q2;
    do {
        p2 = DecimalPart(random, p.a);
        q2 = DecimalPart(random, p.b);
    } while (p2 == 0 && q2 == 0);
    WriteDecimals(sheet, p1, q1, kDivided, p2, q2);
}

// 404
void DivDecimalByPowerOfTenLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    WriteDecimalByPowerOfTen(p, random, sheet, kDivided);
}

constexpr FieldUse kA{.a = true};
constexpr FieldUse kAB{.a = true, .b = true};
constexpr FieldUse kABZ{.a = true, .b = true, .option = true};

}  // namespace

constexpr TextGenerator WriteMulTable{.use = kA, .line = MulTableLine, .zeroBound = SmallFactorsZeroBound};
constexpr TextGenerator WriteMulSingleDigit{.use = kA, .line = MulSingleDigitLine, .zeroBound = SmallFactorsZeroBound};
constexpr TextGenerator WriteMulNoCarry{
    .use = kAB, .refusal = MulNoCarryRefusal, .line = MulNoCarryLine, .zeroBound = MulNoCarryZeroBound};
constexpr TextGenerator WriteMulBySingleDigit{
    .use = kAB, .line = MulBySingleDigitLine, .zeroBound = MulBySingleDigitZeroBound};
constexpr TextGenerator WriteMulMultiDigit{.use = kAB, .line = MulMultiDigitLine, .zeroBound = MulMultiDigitZeroBound};
constexpr TextGenerator WriteMulDecimal{.use = kAB, .line = MulDecimalLine, .zeroBound = DecimalPartsZeroBound};
constexpr TextGenerator WriteMulDecimalByPowerOfTen{
    .use = kAB, .line = MulDecimalByPowerOfTenLine, .zeroBound = DecimalPartsZeroBound};
constexpr TextGenerator WriteMulNaturalByPowerOfTen{
    .use = kA, .line = MulNaturalByPowerOfTenLine, .zeroBound = MulNaturalByPowerOfTenZeroBound};
constexpr TextGenerator WriteDivBasic{
    .use = kABZ, .refusal = DivBasicRefusal, .line = DivBasicLine, .zeroBound = DivBasicZeroBound};
constexpr TextGenerator WriteDivAdvanced{.use = kABZ,
                                        .refusal = DivAdvancedRefusal,
                                        .prepare = DivAdvancedPrepare,
                                        .line = DivAdvancedLine,
                                        .zeroBound = DivAdvancedZeroBound};
constexpr TextGenerator WriteDivDecimal{.use = kAB, .line = DivDecimalLine, .zeroBound = DecimalPartsZeroBound};
constexpr TextGenerator WriteDivDecimalByPowerOfTen{
    .use = kAB, .line = DivDecimalByPowerOfTenLine, .zeroBound = DecimalPartsZeroBound};

}  // namespace tarvek
