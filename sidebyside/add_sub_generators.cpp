// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Kinds 101-106 and 201-205: addition and subtraction.
//
// Bounds computed from typed values wrap like the 32-bit words they are
// (A + 1 for a typed 2147483647 is -2147483648), and a negative bound draws
// as its magnitude, so every typed integer gives a sheet, a refusal before
// the file is touched, or a bound of 0, which each kind's zero-bound rule
// traces back to the typed value that made it.

#include <cstdint>

#include "sidebyside/catalogue.h"
#include "sidebyside/sheet_lines.h"
#include "sidebyside/text_kinds.h"

namespace tarvek {
namespace {

using sheet_lines::DecimalPart;
using sheet_lines::DecimalPartCanFail;
using sheet_lines::DecimalPartsZeroBound;
using sheet_lines::kDecimalPartDigits;
using sheet_lines::kMostDigits;
using sheet_lines::TenPowerIsZero;
using sheet_lines::Wrapped;
using Field = UnusableValue::Field;
using sheet_lines::WriteDecimals;
using sheet_lines::WriteOperation;

// 10^d - 1 in floating point, cut to a word as TenPower is.
std::int32_t TenPowerLessOne(std::int32_t d) { return TruncatedWord(PowerOfTen(d) - 1.0); }

// The numbers of one operand, drawn digit by digit; index 0 the ones.
using Digits = std::int32_t[10];

void WriteDigits(TextSheet& sheet, const Digits& digits, std::int32_t count) {
    for (std::int32_t j = count - 1; j >= 0; --j) sheet.Int(digits[j]);
}

// 101: without zeros, a largest value of 0 (or -2, whose bound -1 draws only
// 0) could never give a term.
const char* AddSingleDigitRefusal(const SheetParams& p) {
    if (!p.z && (p.a == 0 || p.a == -2)) {
        return "Sayılarda sıfır olmayacaksa \"Sayıların en büyük değeri\" en az 1 olmalıdır.";
    }
    return nullptr;
}

// The bound A + 1 is 0 for A = -1; without zeros 0 is refused.
std::optional<UnusableValue> AddSingleDigitZeroBound(const SheetParams& p) {
    if (p.a == -1) return UnusableValue{Field::A, {p.z ? 0 : 1, {}}};
    return std::nullopt;
}

std::int32_t SingleDigitTerm(const SheetParams& p, RandomSource& random) {
    const std::int32_t bound = Wrapped(std::int64_t{p.a} + 1);
    std::int32_t v = random.RandomBelow(bound);
    if (!p.z) {
        while (v == 0) v = random.RandomBelow(bound);
    }
    return v;
}

void AddSingleDigitLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t x = SingleDigitTerm(p, random);
    const std::int32_t y = SingleDigitTerm(p, random);
    WriteOperation(sheet, x, '+', y);
}

// 102: the first number's digit count 1 ... |A| must fit the ten places.
const char* AddNoCarryRefusal(const SheetParams& p) {
    if (p.a > 10 || p.a < -10) return "\"1. sayının basamak sayısı\" 1 ile 10 arasında bir sayı olmalıdır.";
    return nullptr;
}

// The digit counts are drawn below A and below B (B taken as A when A is the
// smaller), so 0 gives no count.
std::optional<UnusableValue> AddNoCarryZeroBound(const SheetParams& p) {
    if (p.a == 0) return UnusableValue{Field::A, {1, 10}};
    if (p.b == 0) return UnusableValue{Field::B, {1, {}}};
    return std::nullopt;
}

void AddNoCarryPrepare(SheetParams& p) {
    if (p.a < p.b) p.b = p.a;
}

void AddNoCarryLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t l1 = random.RandomBelow(p.a) + 1;
    std::int32_t l2 = random.RandomBelow(p.b) + 1;
    if (l1 < l2) l2 = l1;
    Digits a;
    Digits b;
    for (std::int32_t j = 0; j < l1; ++j) {
        a[j] = random.RandomBelow(9);
        if (j == l1 - 1) {
            while (a[j] == 0) a[j] = random.RandomBelow(9);
        }
    }
    for (std::int32_t j = 0; j < l2; ++j) {
        do {
            b[j] = random.RandomBelow(10 - a[j]);
            if (b[j] == 0) b[j] = random.RandomBelow(10 - a[j]);
        } while (j == l2 - 1 && b[j] == 0);
    }
    WriteDigits(sheet, a, l1);
    sheet.Put('+');
    WriteDigits(sheet, b, l2);
    sheet.Put('=');
    sheet.EndLine();
}

std::int32_t NonZeroDigit(RandomSource& random) {
    std::int32_t v = random.RandomBelow(10);
    while (v == 0) v = random.RandomBelow(10);
    return v;
}

void AddCarrySimpleLine(const SheetParams&, RandomSource& random, TextSheet& sheet) {
    const std::int32_t u = NonZeroDigit(random);
    const std::int32_t t = NonZeroDigit(random);
    std::int32_t c = random.RandomBelow(10);
    while (u + c < 10) c = random.RandomBelow(10);
    sheet.Int(t);
    WriteOperation(sheet, u, '+', c);
}

// 104: a digit count of 0 makes the bound 1, which draws only 0.
const char* AddMixedRefusal(const SheetParams& p) {
    if (p.a == 0) return "\"1. sayının basamak sayısı\" en az 1 olmalıdır.";
    if (p.b == 0) return "\"2. sayının basamak sayısı\" en az 1 olmalıdır.";
    return nullptr;
}

// TenPower(A) and TenPower(B) are the bounds.
std::optional<UnusableValue> AddMixedZeroBound(const SheetParams& p) {
    if (TenPowerIsZero(p.a)) return UnusableValue{Field::A, {1, kMostDigits}};
    if (TenPowerIsZero(p.b)) return UnusableValue{Field::B, {1, kMostDigits}};
    return std::nullopt;
}

void AddMixedLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t xBound = TenPower(p.a);
    std::int32_t x = random.RandomBelow(xBound);
    while (x == 0) x = random.RandomBelow(xBound);
    const std::int32_t yBound = TenPower(p.b);
    std::int32_t y = random.RandomBelow(yBound);
    while (y == 0 || y > x) y = random.RandomBelow(yBound);
    WriteOperation(sheet, x, '+', y);
}

// 105: a line has 2 ... |A - 1| + 1 terms. A typed count of millions would
// write one line for minutes, gigabytes long, before the preparation could
// be stopped, so the terms stop at a thousand.
constexpr std::int64_t kMostTerms = 1000;

const char* AddManyTermsRefusal(const SheetParams& p) {
    const std::int64_t bound = Wrapped(std::int64_t{p.a} - 1);
    if ((bound < 0 ? -bound : bound) + 1 <= kMostTerms) return nullptr;
    return "\"Bir işlemde en fazla kaç sayı bulunsun?\" en çok 1000 olabilir.";
}

// The terms are drawn below A - 1, each term's digit count below B - 1 and
// its value below 10 to that count, which is 0 from 19 digits on.
std::optional<UnusableValue> AddManyTermsZeroBound(const SheetParams& p) {
    if (p.a == 1) return UnusableValue{Field::A, {2, kMostTerms}};
    const std::int64_t digitBound = Wrapped(std::int64_t{p.b} - 1);
    if (digitBound == 0 || (digitBound < 0 ? -digitBound : digitBound) + 1 > kMostDigits) {
        return UnusableValue{Field::B, {2, kMostDigits}};
    }
    return std::nullopt;
}

void AddManyTermsLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t terms = random.RandomBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    const std::int32_t digitBound = Wrapped(std::int64_t{p.b} - 1);
    for (std::int32_t t = 1; t <= terms; ++t) {
        const std::int32_t digits = random.RandomBelow(digitBound) + 2;
        const std::int32_t term = random.RandomBelow(TenPower(digits));
        char* out = sheet_text::IntAt(sheet.Reserve<sheet_text::kIntRoom + 1>(), term);
        sheet.Commit(sheet_text::ByteAt(out, t < terms ? '+' : '='));
    }
    sheet.EndLine();
}

void AddDecimalLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t p1 = DecimalPart(random, p.a);
    const std::int32_t q1 = DecimalPart(random, p.b);
    const std::int32_t p2 = DecimalPart(random, p.a);
    const std::int32_t q2 = DecimalPart(random, p.b);
    WriteDecimals(sheet, p1, q1, '+', p2, q2);
}

// x is drawn below A - 1 - z and y below A - z, z = 1 without zeros.
std::optional<UnusableValue> SubSingleDigitZeroBound(const SheetParams& p) {
    const std::int32_t z = p.z ? 0 : 1;
    if (p.a != z && p.a != z + 1) return std::nullopt;
    if (p.z) return UnusableValue{Field::A, {2, {}}};
    return UnusableValue{Field::A, {3, {}}, sidebyside_texts::kWithoutZerosInNumbers};
}

void SubSingleDigitLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t z = p.z ? 0 : 1;
    const std::int32_t xBound = Wrapped(std::int64_t{p.a} - 1 - z);
    const std::int32_t yBound = Wrapped(std::int64_t{p.a} - z);
    std::int32_t x;
    std::int32_t y;
    do {
        x = random.RandomBelow(xBound) + z + 1;
        y = random.RandomBelow(yBound) + z;
    } while (y > x);
    WriteOperation(sheet, x, '-', y);
}

void SubBelowTwentyLine(const SheetParams&, RandomSource& random, TextSheet& sheet) {
    std::int32_t x = random.RandomBelow(20);
    while (x < 10) x = random.RandomBelow(20);
    const std::int32_t y = random.RandomBelow(9) + 1;
    WriteOperation(sheet, x, '-', y);
}

// 203: the first number's digit count 2 ... |A - 1| + 1 must fit the ten
// places.
const char* SubNoBorrowRefusal(const SheetParams& p) {
    if (p.a > 10 || p.a < -8) return "\"Sayılar en fazla kaç basamaklı olsun?\" 2 ile 10 arasında bir sayı olmalıdır.";
    return nullptr;
}

// The first number's digit count is drawn below A - 1.
std::optional<UnusableValue> SubNoBorrowZeroBound(const SheetParams& p) {
    if (p.a == 1) return UnusableValue{Field::A, {2, 10}};
    return std::nullopt;
}

void SubNoBorrowLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t l1 = random.RandomBelow(Wrapped(std::int64_t{p.a} - 1)) + 2;
    const std::int32_t l2 = random.RandomBelow(l1 - 1) + 2;
    Digits a;
    Digits b;
    for (std::int32_t j = 0; j < l1; ++j) a[j] = random.RandomBelow(9) + 1;
    for (std::int32_t j = 0; j < l2; ++j) b[j] = random.RandomBelow(a[j]) + 1;
    WriteDigits(sheet, a, l1);
    sheet.Put('-');
    WriteDigits(sheet, b, l2);
    sheet.Put('=');
    sheet.EndLine();
}

// 10^A - 1 is the bound: 0 for A = 0, and from 19 digits on, as TenPower is.
std::optional<UnusableValue> SubMixedZeroBound(const SheetParams& p) {
    if (p.a <= 0 || p.a > kMostDigits) return UnusableValue{Field::A, {1, kMostDigits}};
    return std::nullopt;
}

void SubMixedLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t x = random.RandomBelow(TenPowerLessOne(p.a)) + 1;
    const std::int32_t y = random.RandomBelow(x) + 1;
    WriteOperation(sheet, x, '-', y);
}

// The whole part's digit count is drawn below A; the fractions as in 106.
std::optional<UnusableValue> SubDecimalZeroBound(const SheetParams& p) {
    if (p.a == 0) return UnusableValue{Field::A, {1, {}}};
    if (DecimalPartCanFail(p.b)) return UnusableValue{Field::B, kDecimalPartDigits};
    return std::nullopt;
}

void SubDecimalLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t k = random.RandomBelow(p.a) + 1;
    const std::int32_t p1 = random.RandomBelow(Wrapped(std::int64_t{TenPower(k)} - 1)) + 1;
    const std::int32_t q1 = DecimalPart(random, p.b);
    const std::int32_t p2 = random.RandomBelow(p1);
    const std::int32_t q2 = DecimalPart(random, p.b);
    WriteDecimals(sheet, p1, q1, '-', p2, q2);
}

constexpr FieldUse kN{};
constexpr FieldUse kA{true, false, false};
constexpr FieldUse kAZ{true, false, true};
constexpr FieldUse kAB{true, true, false};

}  // namespace

constexpr TextGenerator WriteAddSingleDigit{.use = kAZ,
                                           .refusal = AddSingleDigitRefusal,
                                           .line = AddSingleDigitLine,
                                           .zeroBound = AddSingleDigitZeroBound};
constexpr TextGenerator WriteAddNoCarry{.use = kAB,
                                       .refusal = AddNoCarryRefusal,
                                       .prepare = AddNoCarryPrepare,
                                       .line = AddNoCarryLine,
                                       .zeroBound = AddNoCarryZeroBound};
constexpr TextGenerator WriteAddCarrySimple{.use = kN, .line = AddCarrySimpleLine};
constexpr TextGenerator WriteAddMixed{
    .use = kAB, .refusal = AddMixedRefusal, .line = AddMixedLine, .zeroBound = AddMixedZeroBound};
constexpr TextGenerator WriteAddManyTerms{
    .use = kAB, .refusal = AddManyTermsRefusal, .line = AddManyTermsLine, .zeroBound = AddManyTermsZeroBound};
constexpr TextGenerator WriteAddDecimal{.use = kAB, .line = AddDecimalLine, .zeroBound = DecimalPartsZeroBound};
constexpr TextGenerator WriteSubSingleDigit{.use = kAZ, .line = SubSingleDigitLine, .zeroBound = SubSingleDigitZeroBound};
constexpr TextGenerator WriteSubBelowTwenty{.use = kN, .line = SubBelowTwentyLine};
constexpr TextGenerator WriteSubNoBorrow{
    .use = kA, .refusal = SubNoBorrowRefusal, .line = SubNoBorrowLine, .zeroBound = SubNoBorrowZeroBound};
constexpr TextGenerator WriteSubMixed{.use = kA, .line = SubMixedLine, .zeroBound = SubMixedZeroBound};
constexpr TextGenerator WriteSubDecimal{.use = kAB, .line = SubDecimalLine, .zeroBound = SubDecimalZeroBound};

}  // namespace tarvek
