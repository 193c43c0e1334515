// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_generators.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/integer_text.h"

namespace tarvek {

namespace {

constexpr const char* kLargest = "En büyük sayı kaç olsun?";
constexpr const char* kMostDigits = "En fazla kaç basamaklı olsun?";
constexpr const char* kFirstDigits = "1. sayı en fazla kaç basamaklı olsun?";
constexpr const char* kSecondLargest = "2. sayı en fazla kaç! olsun?";
constexpr const char* kSecondDigits = "2. sayı en fazla kaç basamaklı olsun?";
constexpr const char* kLargestDigit = "En büyük rakam kaç olsun?";
constexpr const char* kLargestDivisor = "Bölen sayı en fazla kaç olsun?";
constexpr const char* kLargestQuotient = "Bölmenin sonucu (bölüm) en fazla kaç olsun?";
constexpr const char* kDividendDigits = "Bölünen en fazla kaç basamaklı olsun?";
constexpr const char* kDivisorDigits = "Bölen en fazla kaç basamaklı olsun?";
constexpr const char* kZerosQuestion = "İşlemlerde sıfır bulunmasını ister misiniz?";
constexpr const char* kRemainderQuestion = "Bölmede kalan olsun mu?";
// Said before a value that cannot be used when No was the answer to the
// zeros question.
constexpr const char* kWithoutZeros = "İşlemlerde sıfır istenmiyorsa";

// What a number dialog asks for, as the note of an answer that was not used
// names it, and whether it is a count of digits.
struct AskedValue {
    const char* prompt;
    const char* what;
    bool digits;
};
constexpr AskedValue kAskedValues[] = {
    {kLargest, "En büyük sayı", false},
    {kMostDigits, "Sayılar", true},
    {kFirstDigits, "1. sayı", true},
    {kSecondLargest, "2. sayı", false},
    {kSecondDigits, "2. sayı", true},
    {kLargestDigit, "En büyük rakam", false},
    {kLargestDivisor, "Bölen", false},
    {kLargestQuotient, "Bölüm", false},
    {kDividendDigits, "Bölünen", true},
    {kDivisorDigits, "Bölen", true},
};

constexpr ColumnConstants kFullPage{
    .sheet = ColumnSheet::Full,
    .addOneDigitLargest = {kLargest, "9", 3, 9, 9},
    .addNoCarryDigits = {kMostDigits, "2", 2, 4, 3},
    .addMixedCarryDigits = {kMostDigits, "2", 2, 6, 3},
    .subOneDigitLargest = {kLargest, "9", 2, 9, 9},
    .subNoBorrowDigits = {kMostDigits, "2", 2, 4, 3},
    .subBorrowDigits = {kMostDigits, "2", 2, 4, 3},
    .mulOneDigitLargest = {kLargest, "4", 2, 9, 4},
    .mulTableLargest = {kLargest, "4", 2, 9, 4},
    .mulNoCarryDigits = {kMostDigits, "2", 2, 4, 3},
    .mulByOneDigitFirst = {kFirstDigits, "2", 2, 4, 3},
    .mulByOneDigitSecond = {kSecondLargest, "4", 2, 9, 4},
    .mulSimpleFirst = {kFirstDigits, "3", 2, 5, 3},
    .mulSimpleSecond = {kSecondDigits, "2", 2, 4, 3},
    .mulSimpleLargestDigit = {kLargestDigit, "5", 2, 9, 5},
    .mulCarryFirst = {kFirstDigits, "3", 2, 5, 3},
    .mulCarrySecond = {kSecondDigits, "2", 2, 4, 3},
    .divBasicDivisor = {kLargestDivisor, "4", 2, 9, 4},
    .divBasicQuotient = {kLargestQuotient, "4", 2, 9, 4},
    .divAdvancedDividend = {kDividendDigits, "2", 2, 6, 2},
    .divAdvancedDivisor = {kDivisorDigits, "1", 1, 4, 2},
    .addOneDigitWidth = 30,
    .addCarrySimpleWidth = 40,
    .subBelowTwentyWidth = 40,
    .oneDigitWidth = 30,
    .digitsWidthBase = 22,
    .mulSimpleWidthBase = 22,
    .mulCarryWidthBase = 22,
};

constexpr ColumnConstants kHalfPage{
    .sheet = ColumnSheet::Half,
    .addOneDigitLargest = {kLargest, "9", 3, 9, 9},
    .addNoCarryDigits = {kMostDigits, "4", 2, 9, 4},
    .addMixedCarryDigits = {kMostDigits, "4", 2, 9, 4},
    .subOneDigitLargest = {kLargest, "9", 2, 9, 9},
    .subNoBorrowDigits = {kMostDigits, "4", 2, 9, 4},
    .subBorrowDigits = {kMostDigits, "4", 2, 9, 4},
    .mulOneDigitLargest = {kLargest, "4", 2, 9, 4},
    .mulTableLargest = {kLargest, "4", 2, 9, 4},
    .mulNoCarryDigits = {kMostDigits, "4", 2, 9, 4},
    .mulByOneDigitFirst = {kFirstDigits, "4", 2, 9, 4},
    .mulByOneDigitSecond = {kSecondLargest, "4", 2, 9, 4},
    .mulSimpleFirst = {kFirstDigits, "3", 2, 5, 3},
    .mulSimpleSecond = {kSecondDigits, "2", 2, 4, 3},
    .mulSimpleLargestDigit = {kLargestDigit, "5", 2, 9, 5},
    .mulCarryFirst = {kFirstDigits, "4", 2, 9, 4},
    .mulCarrySecond = {kSecondDigits, "2", 2, 9, 4},
    .divBasicDivisor = {kLargestDivisor, "4", 2, 9, 4},
    .divBasicQuotient = {kLargestQuotient, "4", 2, 9, 4},
    .divAdvancedDividend = {kDividendDigits, "4", 2, 9, 4},
    .divAdvancedDivisor = {kDivisorDigits, "1", 1, 9, 2},
    .addOneDigitWidth = 20,
    .addCarrySimpleWidth = 30,
    .subBelowTwentyWidth = 30,
    .oneDigitWidth = 25,
    .digitsWidthBase = 10,
    .mulSimpleWidthBase = 22,
    .mulCarryWidthBase = 10,
};

constexpr int kColumnCount = 50;

// Digit buffers indexed from the units place; nine places at most.
using Digits = std::array<int, 10>;

// The digits from the most significant place (count - 1) down to the units.
std::string DigitText(const Digits& digits, int count) {
    std::string text;
    for (int j = count - 1; j >= 0; --j) text += static_cast<char>('0' + digits[j]);
    return text;
}

void Store(ColumnRun& run, int k, long long upper, long long lower) {
    run.store.Upper[k] = std::to_string(upper);
    run.store.Lower[k] = std::to_string(lower);
}

// A draw of RandomBelow(n), repeated while it is 0.
int NonZeroBelow(RandomSource& random, int n) {
    int v;
    do {
        v = random.RandomBelow(n);
    } while (v == 0);
    return v;
}

}  // namespace

const ColumnConstants& ColumnConstantsOf(ColumnSheet sheet) {
    return sheet == ColumnSheet::Full ? kFullPage : kHalfPage;
}

int AskNumber(DialogSeam& seam, const NumberQuestion& question, std::vector<std::string>* replaced) {
    const std::string answer = seam.AskText(config::kPublisherCaption, question.prompt, question.defaultText);
    const int value = StrToInt(answer, question.prompt);
    if (value >= question.low && value <= question.high) return value;
    if (replaced != nullptr) replaced->push_back(ReplacedAnswerNote(question, value));
    return question.fallback;
}

std::string ReplacedAnswerNote(const NumberQuestion& question, int typed) {
    const AskedValue* asked = nullptr;
    for (const AskedValue& value : kAskedValues) {
        if (std::string_view(value.prompt) == question.prompt) asked = &value;
    }
    const std::string what = asked != nullptr ? asked->what : question.prompt;
    const char* unit = asked != nullptr && asked->digits ? " basamaklı" : "";
    const std::string bound = typed > question.high
                                  ? " en çok " + std::to_string(question.high) + unit + " olabilir"
                                  : " en az " + std::to_string(question.low) + unit + " olmalıdır";
    return what + bound + "; " + std::to_string(typed) + " yerine " + std::to_string(question.fallback) +
           " kullanıldı.";
}

bool AskYesNo(DialogSeam& seam, const char* question) { return seam.AskYesNo(config::kPublisherCaption, question); }

void GenerateAddOneDigit(ColumnRun& run) {
    const int m = AskNumber(run.seam, run.constants.addOneDigitLargest, run.replaced);
    const bool zeros = AskYesNo(run.seam, kZerosQuestion);
    const auto draw = [&] { return zeros ? run.random.RandomBelow(m + 1) : NonZeroBelow(run.random, m + 1); };
    for (int k = 1; k <= kColumnCount; ++k) {
        const int u = draw();
        const int l = draw();
        Store(run, k, u, l);
    }
    run.sign = ColumnSign{run.constants.addOneDigitWidth, "+"};
}

void GenerateAddCarrySimple(ColumnRun& run) {
    RandomSource& random = run.random;
    for (int k = 1; k <= kColumnCount; ++k) {
        const int a = NonZeroBelow(random, 10);
        const int t = NonZeroBelow(random, 10);
        int l;
        do {
            l = random.RandomBelow(10);
        } while (a + l < 10);
        run.store.Upper[k] = std::to_string(t) + std::to_string(a);
        run.store.Lower[k] = std::to_string(l);
    }
    run.sign = ColumnSign{run.constants.addCarrySimpleWidth, "+"};
}

void GenerateAddNoCarry(ColumnRun& run) {
    const int n = AskNumber(run.seam, run.constants.addNoCarryDigits, run.replaced);
    RandomSource& random = run.random;
    for (int k = 1; k <= kColumnCount; ++k) {
        int l1;
        do {
            l1 = random.RandomBelow(n) + 1;
        } while (l1 <= n / 2);
        int l2;
        do {
            l2 = random.RandomBelow(n) + 1;
        } while (l2 < n / 2);
        if (l1 < l2) l2 = l1;

        Digits d1{};
        Digits d2{};
        for (int j = 0; j < l1; ++j) {
            do {
                d1[j] = random.RandomBelow(9);
            } while (j == l1 - 1 && d1[j] == 0);
        }
        for (int j = 0; j < l2; ++j) {
            // A zero is drawn once more; the second result stands, except at
            // the leading place, which is drawn until it is not zero.
            do {
                d2[j] = random.RandomBelow(10 - d1[j]);
                if (d2[j] == 0) d2[j] = random.RandomBelow(10 - d1[j]);
            } while (j == l2 - 1 && d2[j] == 0);
        }
        run.store.Upper[k] = DigitText(d1, l1);
        run.store.Lower[k] = DigitText(d2, l2);
    }
    run.sign = ColumnSign{10 * n + run.constants.digitsWidthBase, "+"};
}

void GenerateAddMixedCarry(ColumnRun& run) {
    const int n = AskNumber(run.seam, run.constants.addMixedCarryDigits, run.replaced);
    RandomSource& random = run.random;
    const int bound = TenPower(n);
    for (int k = 1; k <= kColumnCount; ++k) {
        const int u = NonZeroBelow(random, bound);
        int l;
        do {
            l = random.RandomBelow(bound);
        } while (l == 0 || l > u);
        Store(run, k, u, l);
    }
    run.sign = ColumnSign{10 * n + run.constants.digitsWidthBase, "+"};
}

void GenerateSubOneDigit(ColumnRun& run) {
    const int m = AskNumber(run.seam, run.constants.subOneDigitLargest, run.replaced);
    const int z = AskYesNo(run.seam, kZerosQuestion) ? 0 : 1;
    RandomSource& random = run.random;
    try {
        for (int k = 1; k <= kColumnCount; ++k) {
            int u;
            int l;
            do {
                u = random.RandomBelow(m - 1 - z) + 1 + z;
                l = random.RandomBelow(m - z) + z;
            } while (u < l);
            Store(run, k, u, l);
        }
    } catch (const ZeroBoundError&) {
        // Of the accepted values only M = 2 without zeros leaves the upper
        // operand no room (2 ... M - 1).
        if (z == 1 && m == 2) {
            throw TarvekError(UnusableValueMessage(run.constants.subOneDigitLargest.prompt, m, {3, {}}, kWithoutZeros));
        }
        throw;
    }
    run.sign = ColumnSign{run.constants.oneDigitWidth, "-"};
}

void GenerateSubBelowTwenty(ColumnRun& run) {
    RandomSource& random = run.random;
    for (int k = 1; k <= kColumnCount; ++k) {
        int u;
        do {
            u = random.RandomBelow(20);
        } while (u < 10);
        const int l = random.RandomBelow(9) + 1;
        Store(run, k, u, l);
    }
    run.sign = ColumnSign{run.constants.subBelowTwentyWidth, "-"};
}

void GenerateSubNoBorrow(ColumnRun& run) {
    const int n = AskNumber(run.seam, run.constants.subNoBorrowDigits, run.replaced);
    RandomSource& random = run.random;
    for (int k = 1; k <= kColumnCount; ++k) {
        const int l1 = random.RandomBelow(n - 1) + 2;
        const int l2 = random.RandomBelow(l1 - 1) + 2;
        Digits d1{};
        Digits d2{};
        for (int j = 0; j < l1; ++j) d1[j] = random.RandomBelow(9) + 1;
        for (int j = 0; j < l2; ++j) d2[j] = random.RandomBelow(d1[j]) + 1;
        run.store.Upper[k] = DigitText(d1, l1);
        run.store.Lower[k] = DigitText(d2, l2);
    }
    run.sign = ColumnSign{10 * n + run.constants.digitsWidthBase, "-"};
}

void GenerateSubBorrow(ColumnRun& run) {
    const int n = AskNumber(run.seam, run.constants.subBorrowDigits, run.replaced);
    RandomSource& random = run.random;
    for (int k = 1; k <= kColumnCount; ++k) {
        const int u = random.RandomBelow(TenPower(n) - 1) + 1;
        const int l = random.RandomBelow(u) + 1;
        Store(run, k, u, l);
    }
    run.sign = ColumnSign{10 * n + run.constants.digitsWidthBase, "-"};
}

void GenerateMulOneDigit(ColumnRun& run) {
    const int m = AskNumber(run.seam, run.constants.mulOneDigitLargest, run.replaced);
    for (int k = 1; k <= kColumnCount; ++k) {
        const int u = run.random.RandomBelow(m - 1) + 2;
        const int l = run.random.RandomBelow(m - 1) + 2;
        Store(run, k, u, l);
    }
    run.sign = ColumnSign{run.constants.oneDigitWidth, "x"};
}

void GenerateMulTable(ColumnRun& run) {
    const int m = AskNumber(run.seam, run.constants.mulTableLargest, run.replaced);
    for (int k = 1; k <= kColumnCount; ++k) {
        const int l = run.random.RandomBelow(m - 1) + 2;
        const int u = run.random.RandomBelow(8) + 2;
        Store(run, k, u, l);
    }
    run.sign = ColumnSign{run.constants.oneDigitWidth, "x"};
}

void GenerateMulNoCarry(ColumnRun& run) {
    const int n = AskNumber(run.seam, run.constants.mulNoCarryDigits, run.replaced);
    RandomSource& random = run.random;
    for (int k = 1; k <= kColumnCount; ++k) {
        const int m = random.RandomBelow(3) + 2;
        const int length = random.RandomBelow(n - 1) + 2;
        std::string upper;
        for (int j = 0; j < length; ++j) {
            int d;
            do {
                d = random.RandomBelow(10);
            } while (d * m > 9 || (j == 0 && d == 0));
            upper += static_cast<char>('0' + d);
        }
        run.store.Upper[k] = upper;
        run.store.Lower[k] = std::to_string(m);
    }
    run.sign = ColumnSign{10 * n + run.constants.digitsWidthBase, "x"};
}

void GenerateMulByOneDigit(ColumnRun& run) {
    const int n = AskNumber(run.seam, run.constants.mulByOneDigitFirst, run.replaced);
    const int m = AskNumber(run.seam, run.constants.mulByOneDigitSecond, run.replaced);
    for (int k = 1; k <= kColumnCount; ++k) {
        const int u = run.random.RandomBelow(TenPower(n) - 1) + 1;
        const int l = run.random.RandomBelow(m - 1) + 2;
        Store(run, k, u, l);
    }
    run.sign = ColumnSign{10 * n + run.constants.digitsWidthBase, "x"};
}

void GenerateMulManyDigitsSimple(ColumnRun& run) {
    const int l1 = AskNumber(run.seam, run.constants.mulSimpleFirst, run.replaced);
    const int l2 = AskNumber(run.seam, run.constants.mulSimpleSecond, run.replaced);
    const int largest = AskNumber(run.seam, run.constants.mulSimpleLargestDigit, run.replaced);
    const auto build = [&](int places) {
        int value = 0;
        for (int j = 0; j < places; ++j) value += run.random.RandomBelow(largest + 1) * TenPower(j);
        return value < 10 ? value + 10 : value;
    };
    for (int k = 1; k <= kColumnCount; ++k) {
        const int x = build(l1);
        const int y = build(l2);
        Store(run, k, std::max(x, y), std::min(x, y));
    }
    run.sign = ColumnSign{10 * std::max(l1, l2) + run.constants.mulSimpleWidthBase, "x"};
}

void GenerateMulManyDigitsCarry(ColumnRun& run) {
    const int l1 = AskNumber(run.seam, run.constants.mulCarryFirst, run.replaced);
    const int l2 = AskNumber(run.seam, run.constants.mulCarrySecond, run.replaced);
    for (int k = 1; k <= kColumnCount; ++k) {
        const int x = run.random.RandomBelow(TenPower(l1) - 10) + 10;
        const int y = run.random.RandomBelow(TenPower(l2) - 10) + 10;
        Store(run, k, std::max(x, y), std::min(x, y));
    }
    run.sign = ColumnSign{10 * std::max(l1, l2) + run.constants.mulCarryWidthBase, "x"};
}

void GenerateDivBasic(ColumnRun& run) {
    const int largestDivisor = AskNumber(run.seam, run.constants.divBasicDivisor, run.replaced);
    const int largestQuotient = AskNumber(run.seam, run.constants.divBasicQuotient, run.replaced);
    const bool remainder = AskYesNo(run.seam, kRemainderQuestion);
    const int count = DivisionProblemCount(run.constants.sheet);
    for (int k = 1; k <= count; ++k) {
        const int v = run.random.RandomBelow(largestDivisor - 1) + 2;
        const int q = run.random.RandomBelow(largestQuotient - 1) + 2;
        const int r = remainder ? run.random.RandomBelow(v) : 0;
        Store(run, k, v * q + r, v);
    }
}

void GenerateDivAdvanced(ColumnRun& run) {
    const int dividendDigits = AskNumber(run.seam, run.constants.divAdvancedDividend, run.replaced);
    const int divisorAsked = AskNumber(run.seam, run.constants.divAdvancedDivisor, run.replaced);
    const bool remainder = AskYesNo(run.seam, kRemainderQuestion);
    // The divisor always has fewer digits than the dividend may have.
    int divisorDigits = divisorAsked % dividendDigits;
    if (divisorDigits == 0) divisorDigits = 1;
    const int count = DivisionProblemCount(run.constants.sheet);
    RandomSource& random = run.random;
    for (int k = 1; k <= count; ++k) {
        const int v = random.RandomBelow(TenPower(divisorDigits) - 2) + 2;
        const int q = NonZeroBelow(random, TenPower(dividendDigits) / v);
        const int r = remainder ? random.LongRand() % v : 0;
        Store(run, k, v * q + r, v);
    }
}

namespace {

constexpr ColumnFeature kFeatures[] = {
    {"Toplama", "Tek Basamaklı Sayılarla", GenerateAddOneDigit},
    {"Toplama", "Eldesiz Toplama", GenerateAddNoCarry},
    {"Toplama", "Eldeli Toplama (Basit)", GenerateAddCarrySimple},
    {"Toplama", "Eldeli sayılarla karışık", GenerateAddMixedCarry},
    {"Çıkarma", "Tek Basamaklı Sayılarla", GenerateSubOneDigit},
    {"Çıkarma", "20'den küçük sayılar ile", GenerateSubBelowTwenty},
    {"Çıkarma", "Onluk bozmadan çıkarma", GenerateSubNoBorrow},
    {"Çıkarma", "Onluk bozarak çıkarma", GenerateSubBorrow},
    {"Çarpma", "Tek Basamaklı Sayılarla", GenerateMulOneDigit},
    {"Çarpma", "Çarpım tablosu", GenerateMulTable},
    {"Çarpma", "Eldesiz çarpma", GenerateMulNoCarry},
    {"Çarpma", "Tek basamaklı sayı ile eldeli", GenerateMulByOneDigit},
    {"Çarpma", "Çok basamaklı sayılarla basit", GenerateMulManyDigitsSimple},
    {"Çarpma", "Çok basamaklı sayılarla eldeli", GenerateMulManyDigitsCarry},
    {"Bölme", "Temel bölme (2-3. sınıf)", GenerateDivBasic},
    {"Bölme", "İleri seviye bölme (3-4-5. sınıf)", GenerateDivAdvanced},
};

}  // namespace

std::span<const ColumnFeature> ColumnFeatures() { return kFeatures; }

const ColumnFeature* FindColumnFeature(const std::string& operation, const std::string& feature) {
    for (const ColumnFeature& f : kFeatures) {
        if (operation == f.operation && feature == f.feature) return &f;
    }
    return nullptr;
}

}  // namespace tarvek
