// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Kinds 501, 502 and 601-603: reading numbers and measures.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "sidebyside/measure_units.h"
#include "sidebyside/text_kinds.h"

namespace tarvek {
namespace {

// A digit that takes up to three draws: drawing stops at the first 0 or
// after the third draw, so 0 comes out more often than any other digit.
std::int32_t ThreeTryDigit(RandomSource& random) {
    std::int32_t digit = random.RandomBelow(10);
    for (int draws = 1; digit != 0 && draws < 3; ++draws) digit = random.RandomBelow(10);
    return digit;
}

void PutDigit(TextSheet& sheet, std::int32_t digit) { sheet.Put(static_cast<char>('0' + digit)); }

// The reading kinds write their numbers digit by digit, so any length would
// do; but a typed count of millions of digits would make every line take
// seconds and megabytes, so the counts stop at a thousand digits.
constexpr std::int32_t kLongestNumber = 1000;

// 501: h + 1 ... A digits, h = A div 2, never starting with 0. The number is
// written digit by digit and never held as an integer. A negative A gives
// at most one digit.
const char* ReadNaturalRefusal(const SheetParams& p) {
    if (p.a <= kLongestNumber) return nullptr;
    return "\"Sayılar en fazla kaç basamaklı olsun?\" en çok 1000 olabilir.";
}

// The length is drawn below A - A div 2, which is 0 only for A = 0.
std::optional<UnusableValue> ReadNaturalZeroBound(const SheetParams& p) {
    if (p.a == 0) return UnusableValue{UnusableValue::Field::A, {1, kLongestNumber}};
    return std::nullopt;
}

void ReadNaturalLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t half = p.a / 2;
    const std::int32_t length = random.RandomBelow(p.a - half) + half + 1;
    for (std::int32_t j = 1; j <= length; ++j) {
        const std::int32_t digit = ThreeTryDigit(random);
        PutDigit(sheet, j == 1 && digit == 0 ? 1 : digit);
    }
    sheet.EndLine();
}

// 502: a whole part of 1 ... |A| digits that does not start with 0, a comma,
// a fractional part of 1 ... |B| digits that does not end with 0.
const char* ReadDecimalRefusal(const SheetParams& p) {
    const auto longest = [](std::int32_t digits) { return std::abs(std::int64_t{digits}) > kLongestNumber; };
    if (!longest(p.a) && !longest(p.b)) return nullptr;
    return "\"Sayının tam kısmı en fazla kaç basamaklı olsun?\" ve \"Sayının kesir kısmı en fazla kaç "
           "basamaklı olsun?\" en çok 1000 olabilir.";
}

// The lengths are drawn below A and below B.
std::optional<UnusableValue> ReadDecimalZeroBound(const SheetParams& p) {
    if (p.a == 0) return UnusableValue{UnusableValue::Field::A, {1, kLongestNumber}};
    if (p.b == 0) return UnusableValue{UnusableValue::Field::B, {1, kLongestNumber}};
    return std::nullopt;
}

void ReadDecimalLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t whole = random.RandomBelow(p.a) + 1;
    for (std::int32_t j = 1; j <= whole; ++j) {
        const std::int32_t digit = ThreeTryDigit(random);
        PutDigit(sheet, j == 1 && digit == 0 ? 1 : digit);
    }
    sheet.Put(',');
    const std::int32_t fraction = random.RandomBelow(p.b) + 1;
    for (std::int32_t j = 1; j <= fraction; ++j) {
        const std::int32_t digit = ThreeTryDigit(random);
        PutDigit(sheet, j == fraction && digit == 0 ? 1 : digit);
    }
    sheet.EndLine();
}

constexpr std::string_view kTenStops = "..........";
constexpr std::string_view kFiveStops = ".....";

using measure_units::kMetricPrefixes;

// The words of the lists of 601 and 602 and the values the generators read
// them as; a text that is none of the words reads as the last one.
struct Word {
    std::string_view text;
    std::int32_t value;
};

std::int32_t ValueOfWord(std::span<const Word> words, const std::string& text) {
    for (const Word& word : words) {
        if (word.text == text) return word.value;
    }
    return words.back().value;
}

// The word that reads as the value into `text`; false when none does.
bool WordOfValue(std::span<const Word> words, std::int32_t value, std::string& text) {
    for (const Word& word : words) {
        if (word.value == value) {
            text = word.text;
            return true;
        }
    }
    return false;
}

// 601: the metric ladder mm ... km (ml ... kl, mg ... kg). The quantity word
// chooses the base symbol (a), the number-kind word natural (b = 1) or
// decimal values.
constexpr Word kQuantityWords[] = {{"Metre", 'm'}, {"Litre", 'l'}, {"Gram", 'g'}};
constexpr Word kNumberKindWords[] = {{"Doğal Sayılı", 1}, {"Ondalık Sayı", 0}};

void MeasureAdvancedWords(const SheetFields& fields, SheetParams& p) {
    p.a = ValueOfWord(kQuantityWords, fields.a);
    p.b = ValueOfWord(kNumberKindWords, fields.b);
}

bool MeasureAdvancedTexts(const SheetParams& p, SheetFields& fields) {
    return WordOfValue(kQuantityWords, p.a, fields.a) && WordOfValue(kNumberKindWords, p.b, fields.b);
}

// A value for a conversion to a smaller unit: below 100, 1000 or 10000,
// and one time in three ten times that.
std::int32_t ValueForSmallerUnit(RandomSource& random) {
    const std::int32_t tenfold = random.RandomBelow(3);
    std::int32_t value = random.RandomBelow(TenPower(random.RandomBelow(3) + 2));
    if (tenfold == 0) value *= 10;
    return value;
}

void MeasureAdvancedLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const std::int32_t from = random.RandomBelow(7) + 1;
    std::int32_t to;
    do {
        to = random.RandomBelow(7) + 1;
    } while (to == from);

    std::int32_t value;
    bool withDecimals = false;
    std::int32_t decimals = 0;
    if (p.b == 1) {
        if (to < from) {
            value = ValueForSmallerUnit(random);
        } else {
            // At most three steps up, and a multiple of 10^(to - from), so the
            // answer is a whole number.
            if (to - from > 3) to = from + 1 + random.RandomBelow(3);
            const std::int32_t leading = random.RandomBelow(TenPower(random.RandomBelow(3) + 2));
            value = leading * TenPower(random.RandomBelow(3) + to - from);
        }
    } else {
        value = ValueForSmallerUnit(random);
        withDecimals = random.RandomBelow(2) != 0;
        if (withDecimals) decimals = random.RandomBelow(TenPower(random.RandomBelow(2) + 1));
    }

    const char base = static_cast<char>(p.a);
    sheet.Int(value);
    if (withDecimals) {
        sheet.Put(',');
        sheet.Int(decimals);
    }
    sheet.Put(' ');
    sheet.Put(kMetricPrefixes[from]);
    sheet.Put(base);
    sheet.Put('=');
    sheet.Put(kTenStops);
    sheet.Put(kMetricPrefixes[to]);
    sheet.Put(base);
    sheet.EndLine();
}

// 602: neighbouring units of cm, m, km or of g, kg, t, index 1 to 3; the
// quantity word chooses the ladder (a = 1 for length).
constexpr Word kLadderWords[] = {{"Metre", 1}, {"Gram", 0}};

void MeasureSimpleWords(const SheetFields& fields, SheetParams& p) { p.a = ValueOfWord(kLadderWords, fields.a); }

bool MeasureSimpleTexts(const SheetParams& p, SheetFields& fields) { return WordOfValue(kLadderWords, p.a, fields.a); }

void MeasureSimpleLine(const SheetParams& p, RandomSource& random, TextSheet& sheet) {
    const auto& units = (p.a == 1 ? measure_units::kLengthLadder : measure_units::kMassLadder).units;
    const std::int32_t from = random.RandomBelow(3) + 1;
    std::int32_t to;
    do {
        to = random.RandomBelow(2) == 1 ? from + 1 : from - 1;
    } while (to < 1 || to > 3);

    std::int32_t value;
    if (to == from - 1) {
        const std::int32_t tenfold = random.RandomBelow(3);
        const std::int32_t digits = random.RandomBelow(3) + 1;
        value = tenfold == 0 ? random.RandomBelow(TenPower(digits) + 1) * 10 : random.RandomBelow(TenPower(digits));
    } else {
        // A multiple of 1000 or 10000: a whole answer for every pair.
        const std::int32_t digits = random.RandomBelow(3) + 1;
        const std::int32_t leading = random.RandomBelow(TenPower(digits) + 1);
        value = leading * TenPower(random.RandomBelow(2) + 3);
    }

    sheet.Int(value);
    sheet.Put(' ');
    sheet.Put(units[from]);
    sheet.Put('=');
    sheet.Put(kTenStops);
    sheet.Put(units[to]);
    sheet.EndLine();
}

// 603: eight patterns of time conversions, each with three unit pairs.
// Odd patterns go to a smaller unit (factor 0: the value is 2 ... 21), even
// ones to a larger unit, with 2 ... 10 times the factor.
struct TimeConversion {
    std::string_view from;
    std::string_view to;
    std::int32_t factor;
};

using measure_units::kDay;
using measure_units::kHour;
using measure_units::kMinute;
using measure_units::kMonth;
using measure_units::kSecond;
using measure_units::kYear;

// By pattern 1 ... 8: first and second draw 1; first 1, second 0; first 0.
constexpr std::array<std::array<TimeConversion, 3>, 8> kTimeConversions{{
    {{{kHour, kMinute, 0}, {kHour, kSecond, 0}, {kMinute, kSecond, 0}}},
    {{{kSecond, kMinute, 60}, {kSecond, kHour, 3600}, {kMinute, kHour, 60}}},
    {{{kYear, kMonth, 0}, {kYear, kDay, 0}, {kMonth, kDay, 0}}},
    {{{kDay, kMonth, 30}, {kDay, kYear, 365}, {kMonth, kYear, 12}}},
    {{{kMonth, kDay, 0}, {kMonth, kHour, 0}, {kDay, kHour, 0}}},
    {{{kHour, kDay, 24}, {kHour, kMonth, 720}, {kDay, kMonth, 30}}},
    {{{kDay, kHour, 0}, {kDay, kMinute, 0}, {kHour, kMinute, 0}}},
    {{{kMinute, kHour, 60}, {kMinute, kDay, 1440}, {kHour, kDay, 24}}},
}};

// The factors of the patterns to a larger unit are the pairs' own.
static_assert([] {
    for (const auto& pattern : kTimeConversions) {
        for (const TimeConversion& c : pattern) {
            if (c.factor != 0 && c.factor != measure_units::TimeFactorOf(c.to, c.from)) return false;
            if (c.factor == 0 && measure_units::TimeFactorOf(c.from, c.to) == 0) return false;
        }
    }
    return true;
}());

// What follows the value on each line, " <from>=.....<to>" and the line end,
// by pattern and pair as above.
constexpr auto kTimeLineTails = [] {
    std::array<std::array<sheet_text::ShortText, 3>, 8> tails{};
    for (std::size_t pattern = 0; pattern < tails.size(); ++pattern) {
        for (std::size_t pair = 0; pair < tails[pattern].size(); ++pair) {
            const TimeConversion& conversion = kTimeConversions[pattern][pair];
            tails[pattern][pair].Append(" ").Append(conversion.from).Append("=").Append(kFiveStops)
                .Append(conversion.to).Append("\r\n");
        }
    }
    return tails;
}();

void MeasureTimeLine(const SheetParams&, RandomSource& random, TextSheet& sheet) {
    const std::int32_t pattern = random.RandomBelow(8) + 1;
    std::size_t pair = 2;
    if (random.RandomBelow(2) == 1) pair = random.RandomBelow(2) == 1 ? 0 : 1;
    const TimeConversion& conversion = kTimeConversions[pattern - 1][pair];
    // One draw either way: below 20 for a smaller unit, below 9 for a larger.
    // Reckoned without a branch, which would miss on every other line.
    const std::int32_t smaller = conversion.factor == 0 ? 1 : 0;
    const std::int32_t drawn = random.RandomBelow(9 + 11 * smaller) + 2;
    const std::int32_t value = drawn * (conversion.factor + smaller);
    char* out = sheet.Reserve<sheet_text::kIntRoom + sheet_text::kShortTextRoom>();
    out = sheet_text::IntAt(out, value);
    sheet.Commit(sheet_text::ShortTextAt(out, kTimeLineTails[pattern - 1][pair]));
}

}  // namespace

constexpr TextGenerator WriteReadNatural{
    .use = {.a = true}, .refusal = ReadNaturalRefusal, .line = ReadNaturalLine, .zeroBound = ReadNaturalZeroBound};
constexpr TextGenerator WriteReadDecimal{.use = {.a = true, .b = true},
                                        .refusal = ReadDecimalRefusal,
                                        .line = ReadDecimalLine,
                                        .zeroBound = ReadDecimalZeroBound};
constexpr TextGenerator WriteMeasureAdvanced{
    .line = MeasureAdvancedLine, .words = MeasureAdvancedWords, .texts = MeasureAdvancedTexts};
constexpr TextGenerator WriteMeasureSimple{
    .line = MeasureSimpleLine, .words = MeasureSimpleWords, .texts = MeasureSimpleTexts};
constexpr TextGenerator WriteMeasureTime{.line = MeasureTimeLine};

}  // namespace tarvek
