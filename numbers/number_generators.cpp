// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_generators.h"

#include <algorithm>
#include <cstdint>

#include "ground/number_words.h"

namespace tarvek {

namespace {

constexpr const char* kTooSmallNotice =
    "Bu alıştırmalarda 1 sayısından daha küçük değer kabul edilemeyeceğinden \n"
    "dolayı basamak sayısı 3 olarak işleme konmuştur";
constexpr const char* kTooLargeNotice =
    "Bu alıştırmalarda 9 sayısından daha büyük değer kabul edilemeyeceğinden \n"
    "dolayı basamak sayısı 9 olarak işleme konmuştur";

constexpr std::int64_t kPlaceValue[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

bool IsBottomRow(int item) { return item == NumberItems::kRows || item == NumberItems::kCount; }

// 1 ... 10^d, both ends included.
std::int32_t UpToTenPower(int d, RandomSource& random) { return random.RandomBelow(TenPower(d)) + 1; }

// A leading digit of 0 becomes one of 2 ... 9.
int LeadingDigit(int digit, RandomSource& random) { return digit == 0 ? random.RandomBelow(8) + 2 : digit; }

// One draw, then further draws while the digit is not 0, up to `tries` in all:
// the last draw made is the digit, so zeros come out more often.
int ZeroLeaningDigit(int tries, RandomSource& random) {
    int digit = random.RandomBelow(10);
    for (int t = 1; t < tries && digit != 0; ++t) digit = random.RandomBelow(10);
    return digit;
}

std::string FiveNumbers(const std::int32_t (&numbers)[5]) {
    std::string text = std::to_string(numbers[0]);
    for (int i = 1; i < 5; ++i) text.append(kListSeparator).append(std::to_string(numbers[i]));
    return text;
}

void DrawFive(std::int32_t (&numbers)[5], int d, RandomSource& random) {
    for (std::int32_t& number : numbers) number = UpToTenPower(d, random);
}

std::string ReadingNumber(int d, RandomSource& random) {
    const int h = d / 2;
    for (;;) {
        const int n = h + random.RandomBelow(h + 1) + d % 2;
        std::int64_t number = 0;
        for (int k = 1; k <= n; ++k) {
            int digit = ZeroLeaningDigit(3, random);
            if (k == n) digit = LeadingDigit(digit, random);
            number += digit * kPlaceValue[k - 1];
        }
        if (number >= kPlaceValue[h]) return std::to_string(number);
    }
}

std::string WritingNumber(int d, int item, RandomSource& random) {
    GroupDigits groups[3];
    const int count = GroupCount(d);
    for (int g = 0; g < count; ++g) {
        groups[g].ones = ZeroLeaningDigit(2, random);
        groups[g].tens = ZeroLeaningDigit(2, random);
        groups[g].hundreds = ZeroLeaningDigit(2, random);
    }
    return NumberWordsText(d, IsBottomRow(item), std::span<const GroupDigits>(groups, count));
}

std::int32_t ComparisonNumber(int d, RandomSource& random) {
    std::int32_t x = UpToTenPower(d, random);
    if (d >= 4) {
        const std::int32_t low = TenPower(d / 2);
        for (int draw = 2; draw <= 3 && x < low; ++draw) x = UpToTenPower(d, random);
    }
    return x;
}

std::string RoundingItem(int d, RandomSource& random) {
    // The length is d - 1 or d, but at least one digit, and the place lies
    // below the leading digit, or is the tens for a number of one digit.
    const int n = std::max(d - 1 + random.RandomBelow(2), 1);
    const int p = random.RandomBelow(std::max(n - 1, 1)) + 1;
    std::int64_t number = 0;
    for (int k = 1; k <= n; ++k) {
        int digit = random.RandomBelow(10);
        if (k == n) digit = LeadingDigit(digit, random);
        number += digit * kPlaceValue[k - 1];
    }
    return std::to_string(number) + kRoundingGap + kRoundingPlaces[std::min(p, 5) - 1];
}

}  // namespace

std::string MakeReadingItems(int d, NumberItems& items, const DrawingContext& context) {
    d = ClampDigitCount(d, context.seam);
    for (int row = 0; row < NumberItems::kRows; ++row) {
        items.LeftItems[row] = ReadingNumber(d, context.random);
        items.RightItems[row] = ReadingNumber(d, context.random);
    }
    items.task = NumberTask::Reading;
    return kReadingInstruction;
}

WritingSheet MakeWritingItems(int d, NumberItems& items, const DrawingContext& context) {
    d = ClampDigitCount(d, context.seam);
    for (int k = 1; k <= NumberItems::kCount; ++k) items.Item(k) = WritingNumber(d, k, context.random);
    items.task = NumberTask::Writing;
    return {kWritingInstruction, GroupCount(d) == 3 ? kWideLeftCells : kNarrowLeftCells};
}

std::string MakeComparisonItems(int d, NumberItems& items, const DrawingContext& context) {
    d = ClampDigitCount(d, context.seam);
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        const std::int32_t x = ComparisonNumber(d, context.random);
        const std::int32_t y = ComparisonNumber(d, context.random);
        items.Item(k) = std::to_string(x) + kComparisonGap + std::to_string(y);
    }
    items.task = NumberTask::Comparison;
    return kComparisonInstruction;
}

std::string MakeOrderingItems(int d, NumberItems& items, const DrawingContext& context) {
    d = ClampDigitCount(d, context.seam);
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        std::int32_t numbers[5];
        DrawFive(numbers, d, context.random);
        if (d > 4 && IsBottomRow(k)) DrawFive(numbers, 4, context.random);
        items.Item(k) = FiveNumbers(numbers);
    }
    const std::int32_t way = context.random.RandomBelow(2);
    items.task = way == 0 ? NumberTask::LargestFirst : NumberTask::SmallestFirst;
    return kOrderingInstructions[way];
}

std::string MakeOddEvenItems(int d, NumberItems& items, const DrawingContext& context) {
    d = ClampDigitCount(d, context.seam);
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        std::int32_t numbers[5];
        DrawFive(numbers, d, context.random);
        items.Item(k) = FiveNumbers(numbers);
    }
    const std::int32_t way = context.random.RandomBelow(2);
    items.task = way == 0 ? NumberTask::EvenNumbers : NumberTask::OddNumbers;
    return kOddEvenInstructions[way];
}

std::string MakeRoundingItems(int d, NumberItems& items, const DrawingContext& context) {
    d = ClampDigitCount(d, context.seam);
    for (int k = 1; k <= NumberItems::kCount; ++k) items.Item(k) = RoundingItem(d, context.random);
    items.task = NumberTask::Rounding;
    return kRoundingInstruction;
}

const std::array<NumberKind, 6> kNumberKinds = {{
    {"Sayı Okuma", [](int d, NumberItems& i, const DrawingContext& c) { return NumberSheet{MakeReadingItems(d, i, c), {}}; }},
    {"Sayı Yazma",
     [](int d, NumberItems& i, const DrawingContext& c) {
         WritingSheet sheet = MakeWritingItems(d, i, c);
         return NumberSheet{std::move(sheet.instruction), sheet.leftCellWidth};
     }},
    {"Karşılaştırma",
     [](int d, NumberItems& i, const DrawingContext& c) { return NumberSheet{MakeComparisonItems(d, i, c), {}}; }},
    {"Sıralama", [](int d, NumberItems& i, const DrawingContext& c) { return NumberSheet{MakeOrderingItems(d, i, c), {}}; }},
    {"Tek ve Çift Sayılar",
     [](int d, NumberItems& i, const DrawingContext& c) { return NumberSheet{MakeOddEvenItems(d, i, c), {}}; }},
    {"Sayı Yuvarlama",
     [](int d, NumberItems& i, const DrawingContext& c) { return NumberSheet{MakeRoundingItems(d, i, c), {}}; }},
}};

int ClampDigitCount(int d, DialogSeam& seam) {
    if (d < 1) {
        seam.ShowInformation(kTooSmallNotice);
        d = 3;
    }
    if (d > 9) {
        seam.ShowInformation(kTooLargeNotice);
        d = 9;
    }
    return d;
}

}  // namespace tarvek
