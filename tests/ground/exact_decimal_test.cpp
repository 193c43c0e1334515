// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimals: texts read and written as the sheets write numbers, exact
// arithmetic up to the edge of the range and no number beyond it, whole
// division, and quotients written out digit by digit.

#include "ground/exact_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ground/random_source.h"

namespace tarvek {

void PrintTo(const ExactDecimal& d, std::ostream* os) { *os << d.Text() << " (scale " << d.Scale() << ")"; }

namespace {

using Wide = ExactDecimal::Wide;

const std::string kLargest = "170141183460469231731687303715884105727";  // 2^127 - 1
const std::string kBeyond = "170141183460469231731687303715884105728";

ExactDecimal Of(const std::string& text) {
    const std::optional<ExactDecimal> d = ExactDecimal::FromText(text);
    if (!d) ADD_FAILURE() << "no number: " << text;
    return d.value_or(ExactDecimal());
}

TEST(ExactDecimal, ReadsTheTextsOfTheSheetsAndNothingElse) {
    const struct {
        std::string text;
        std::optional<std::string> written;  // with the scale read
        int scale;
    } cases[] = {
        {"0", "0", 0},
        {"007", "7", 0},
        {"3,75", "3,75", 2},
        {"3,750", "3,750", 3},
        {"-3,75", "-3,75", 2},
        {"0,0", "0,0", 1},
        {"-0", "0", 0},
        {"0,005", "0,005", 3},
        {kLargest, kLargest, 0},
        {"-" + kLargest, "-" + kLargest, 0},
        {"1,7014118346046923173168730371588410572", "1,7014118346046923173168730371588410572", 37},
        {"0," + std::string(37, '0') + "1", "0," + std::string(37, '0') + "1", 38},
        // Beyond the range: one more unit, or a 39th decimal.
        {kBeyond, std::nullopt, 0},
        {"-" + kBeyond, std::nullopt, 0},
        {"17014118346046923173168730371588410572,8", std::nullopt, 0},
        {"0," + std::string(38, '0') + "1", std::nullopt, 0},
        // No number of the sheets.
        {"", std::nullopt, 0},
        {"-", std::nullopt, 0},
        {"1,", std::nullopt, 0},
        {",5", std::nullopt, 0},
        {"1,2,3", std::nullopt, 0},
        {"1.5", std::nullopt, 0},
        {"12a", std::nullopt, 0},
        {" 1", std::nullopt, 0},
        {"+1", std::nullopt, 0},
        {"--1", std::nullopt, 0},
        {"1-", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ExactDecimal> d = ExactDecimal::FromText(c.text);
        ASSERT_EQ(d.has_value(), c.written.has_value());
        if (!d) continue;
        EXPECT_EQ(d->Text(), *c.written);
        EXPECT_EQ(d->Scale(), c.scale);
    }
    // Digits only: no sign, no comma.
    EXPECT_EQ(ExactDecimal::FromDigits("000123"), ExactDecimal(123));
    EXPECT_EQ(ExactDecimal::FromDigits(kLargest)->Text(), kLargest);
    for (const std::string& bad : std::vector<std::string>{"", "-1", "1,5", "1 ", "x", kBeyond}) {
        EXPECT_EQ(ExactDecimal::FromDigits(bad), std::nullopt) << bad;
    }
}

TEST(ExactDecimal, WritesItsScaleAndTrimsOnlyWhenAsked) {
    const struct {
        Wide units;
        int scale;
        const char* written;
        const char* trimmed;
    } cases[] = {
        {5, 3, "0,005", "0,005"},     {-50, 2, "-0,50", "-0,5"}, {0, 2, "0,00", "0"},
        {3750, 3, "3,750", "3,75"},   {20, 1, "2,0", "2"},       {-7, 0, "-7", "-7"},
        {1000, 0, "1000", "1000"},    {100, 2, "1,00", "1"},
        {ExactDecimal::kLargestUnits, 38, "1,70141183460469231731687303715884105727",
         "1,70141183460469231731687303715884105727"},
        {-ExactDecimal::kLargestUnits, 0, "-170141183460469231731687303715884105727",
         "-170141183460469231731687303715884105727"},
    };
    for (const auto& c : cases) {
        const ExactDecimal d = *ExactDecimal::OfUnits(c.units, c.scale);
        EXPECT_EQ(d.Text(), c.written);
        EXPECT_EQ(d.Trimmed().Text(), c.trimmed);
        EXPECT_EQ(d.Trimmed(), d);
        std::string out = "x=";
        d.AppendTo(out);
        EXPECT_EQ(out, std::string("x=") + c.written);
    }
    EXPECT_EQ(ExactDecimal::OfUnits(-ExactDecimal::kLargestUnits - 1, 0), std::nullopt);
    EXPECT_EQ(ExactDecimal::OfUnits(1, 39), std::nullopt);
    EXPECT_EQ(ExactDecimal::OfUnits(1, -1), std::nullopt);

    EXPECT_EQ(ExactDecimal().DigitCount(), 0);
    EXPECT_EQ(Of("0,005").DigitCount(), 1);
    EXPECT_EQ(Of("-12,5").DigitCount(), 3);
    EXPECT_EQ(Of(kLargest).DigitCount(), 39);
}

// What is written reads back as the same number with the same scale.
TEST(ExactDecimal, WhatIsWrittenReadsBack) {
    RandomSource random;
    random.SeedRand(2008);
    for (int i = 0; i < 5000; ++i) {
        Wide units = 0;
        for (int part = random.RandomBelow(5); part >= 0; --part) units = units * 2147483647 + random.LongRand();
        if (random.RandomBelow(2) == 1) units = -units;
        const ExactDecimal d = *ExactDecimal::OfUnits(units, random.RandomBelow(ExactDecimal::kMostScale + 1));
        const std::optional<ExactDecimal> back = ExactDecimal::FromText(d.Text());
        ASSERT_TRUE(back) << d.Text();
        EXPECT_EQ(back->Units(), d.Units());
        EXPECT_EQ(back->Scale(), d.Scale());
    }
}

TEST(ExactDecimal, ComparesByValueAcrossScales) {
    const struct {
        std::string a;
        std::string b;
        int order;  // of a against b
    } cases[] = {
        {"1,50", "1,5", 0},
        {"0", "0,000", 0},
        {"-0,5", "0", -1},
        {"-0,5", "-0,49", -1},
        {"2", "1,999", 1},
        {"-2", "-1,999", -1},
        {"0,1", "0,09", 1},
        // Widening the one with fewer decimals leaves the range: its size is
        // the larger.
        {kLargest, "1,5", 1},
        {"-" + kLargest, "-1,5", -1},
        {"1,5", kLargest, -1},
        {"-1,5", "-" + kLargest, 1},
        {"0,1", "1,70141183460469231731687303715884105727", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " against " + c.b);
        const ExactDecimal a = Of(c.a);
        const ExactDecimal b = Of(c.b);
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a < b, c.order < 0);
        EXPECT_EQ(a > b, c.order > 0);
        EXPECT_EQ(b < a, c.order > 0);
    }
}

TEST(ExactDecimal, ArithmeticIsExactToTheEdgeOfTheRange) {
    const struct {
        std::string a;
        char op;
        std::string b;
        std::optional<std::string> result;
    } cases[] = {
        {"3,5", '+', "0,25", "3,75"},
        {"0,5", '+', "0,5", "1,0"},
        {"999999999,999999999", '+', "999999999,999999999", "1999999999,999999998"},
        {"10,1", '-', "9,99", "0,11"},
        {"3", '-', "8", "-5"},
        {"-2,5", '-', "-2,5", "0,0"},
        {"5,5", '*', "2,9", "15,95"},
        {"-0,5", '*', "0,5", "-0,25"},
        {"999999999,999999999", '*', "999999999,999999999", "999999999999999998,000000000000000001"},
        // The edges.
        {"170141183460469231731687303715884105726", '+', "1", kLargest},
        {kLargest, '+', "1", std::nullopt},
        {"-" + kLargest, '-', "1", std::nullopt},
        {"-" + kLargest, '+', kLargest, "0"},
        {"13043817825332782213", '*', "13043817825332782213", std::nullopt},
        {"13043817825332782212", '*', "-13043817825332782212", "-170141183460469231722567801800623612944"},
        // One operand written with the other's decimals leaves the range.
        {kLargest, '+', "0,1", std::nullopt},
        {"17014118346046923173168730371588410572", '-', "0,1", "17014118346046923173168730371588410571,9"},
        // Decimals beyond 38.
        {"0," + std::string(19, '0') + "1", '*', "0," + std::string(17, '0') + "1", "0," + std::string(37, '0') + "1"},
        {"0," + std::string(19, '0') + "1", '*', "0," + std::string(19, '0') + "1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " " + c.op + " " + c.b);
        const ExactDecimal a = Of(c.a);
        const ExactDecimal b = Of(c.b);
        const std::optional<ExactDecimal> r = c.op == '+' ? a.Plus(b) : c.op == '-' ? a.Minus(b) : a.Times(b);
        ASSERT_EQ(r.has_value(), c.result.has_value());
        if (r) {
            EXPECT_EQ(r->Text(), *c.result);
        }
    }
    EXPECT_EQ(Of("2,5").WithScale(4)->Text(), "2,5000");
    EXPECT_EQ(Of("2,5").WithScale(0), std::nullopt) << "fewer decimals than its own";
    EXPECT_EQ(Of("2,5").WithScale(39), std::nullopt);
    EXPECT_EQ(Of("0").WithScale(38)->Text(), "0," + std::string(38, '0'));
    EXPECT_EQ(Of(kLargest).WithScale(1), std::nullopt);
    EXPECT_EQ(ExactDecimal::TenTo(0), ExactDecimal(1));
    EXPECT_EQ(ExactDecimal::TenTo(38)->Text(), "1" + std::string(38, '0'));
    EXPECT_EQ(ExactDecimal::TenTo(39), std::nullopt);
    EXPECT_EQ(ExactDecimal::TenTo(-1), std::nullopt);
}

// Over many numbers of up to 18 digits: the laws of arithmetic, and the
// order agrees with the sign of the difference.
TEST(ExactDecimal, SumsDifferencesAndProductsKeepTheirLaws) {
    RandomSource random;
    random.SeedRand(77);
    const auto draw = [&random] {
        Wide units = static_cast<Wide>(random.LongRand()) * 1000000000 + random.LongRand() % 1000000000;
        if (random.RandomBelow(2) == 1) units = -units;
        return *ExactDecimal::OfUnits(units, random.RandomBelow(18));
    };
    for (int i = 0; i < 5000; ++i) {
        const ExactDecimal a = draw();
        const ExactDecimal b = draw();
        const ExactDecimal c = draw();
        SCOPED_TRACE(a.Text() + ", " + b.Text() + ", " + c.Text());
        const ExactDecimal sum = *a.Plus(b);
        EXPECT_EQ(sum, *b.Plus(a));
        EXPECT_EQ(*sum.Minus(b), a);
        EXPECT_EQ(sum.Scale(), std::max(a.Scale(), b.Scale()));
        const ExactDecimal difference = *a.Minus(b);
        EXPECT_EQ(difference.Sign() < 0, a < b);
        EXPECT_EQ(difference.Sign() == 0, a == b);
        const ExactDecimal product = *a.Times(b);
        EXPECT_EQ(product, *b.Times(a));
        EXPECT_EQ(product.Scale(), a.Scale() + b.Scale());
        const std::optional<ExactDecimal> bc = b.Plus(c);
        const std::optional<ExactDecimal> left = bc ? a.Times(*bc) : std::nullopt;
        const std::optional<ExactDecimal> ab = a.Times(b);
        const std::optional<ExactDecimal> ac = a.Times(c);
        const std::optional<ExactDecimal> right = ab && ac ? ab->Plus(*ac) : std::nullopt;
        if (left && right) {
            EXPECT_EQ(*left, *right);
        }
    }
}

TEST(ExactDecimal, WholeNumbersAsInt64) {
    EXPECT_EQ(Of("9223372036854775807").ToInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Of("-9223372036854775808").ToInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Of("9223372036854775808").ToInt64(), std::nullopt);
    EXPECT_EQ(Of("-9223372036854775809").ToInt64(), std::nullopt);
    EXPECT_EQ(Of("2,00").ToInt64(), 2);
    EXPECT_EQ(Of("2,5").ToInt64(), std::nullopt);
}

TEST(DivideWhole, TheRemainderIsNeverBelowZero) {
    const struct {
        std::string a;
        std::string b;
        std::string quotient;
        std::string remainder;
    } cases[] = {
        {"7", "2", "3", "1"},       {"-7", "2", "-4", "1"},   {"7", "-2", "-3", "1"},
        {"-7", "-2", "4", "1"},     {"6", "3", "2", "0"},     {"-6", "3", "-2", "0"},
        {"0", "5", "0", "0"},       {"845", "7", "120", "5"}, {"6", "7", "0", "6"},
        {"-" + kLargest, "-1", kLargest, "0"},
        {kLargest, "2", "85070591730234615865843651857942052863", "1"},
        {"-" + kLargest, "2", "-85070591730234615865843651857942052864", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " : " + c.b);
        const std::optional<WholeDivision> d = DivideWhole(Of(c.a), Of(c.b));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->quotient.Text(), c.quotient);
        EXPECT_EQ(d->remainder.Text(), c.remainder);
    }
    EXPECT_EQ(DivideWhole(Of("7"), Of("0")).has_value(), false);
    EXPECT_EQ(DivideWhole(Of("7,0"), Of("2")).has_value(), false);
    EXPECT_EQ(DivideWhole(Of("7"), Of("2,0")).has_value(), false);

    RandomSource random;
    random.SeedRand(5);
    for (int i = 0; i < 5000; ++i) {
        const ExactDecimal a(static_cast<std::int64_t>(random.LongRand() - random.LongRand()) * random.LongRand());
        const ExactDecimal b(random.LongRand() % 20000 - 10000);
        if (b.Sign() == 0) continue;
        const WholeDivision d = *DivideWhole(a, b);
        EXPECT_EQ(*d.quotient.Times(b)->Plus(d.remainder), a) << a.Text() << " : " << b.Text();
        EXPECT_GE(d.remainder.Sign(), 0);
        EXPECT_LT(d.remainder, b.Size());
    }
}

TEST(CommonDivisor, OfTheSizes) {
    EXPECT_EQ(CommonDivisor(Of("12"), Of("18")), ExactDecimal(6));
    EXPECT_EQ(CommonDivisor(Of("-12"), Of("18")), ExactDecimal(6));
    EXPECT_EQ(CommonDivisor(Of("0"), Of("5")), ExactDecimal(5));
    EXPECT_EQ(CommonDivisor(Of("0"), Of("0")), ExactDecimal(0));
    EXPECT_EQ(CommonDivisor(Of("17"), Of("5")), ExactDecimal(1));
    EXPECT_EQ(CommonDivisor(Of(kLargest), Of(kLargest)), Of(kLargest));
    EXPECT_EQ(CommonDivisor(Of("1,5"), Of("3")), std::nullopt);
}

// The whole part and the decimals, as many as asked; "..." when more follow.
std::string Written(const ExactDecimal& a, const ExactDecimal& b, int most) {
    std::optional<QuotientDigits> q = QuotientDigits::Of(a, b);
    if (!q) return "none";
    std::string text = q->Negative() ? "-" : "";
    q->Whole().AppendTo(text);
    if (q->Ended()) return text;
    text += ',';
    for (int i = 0; i < most && !q->Ended(); ++i) text += static_cast<char>('0' + q->NextDecimal());
    return q->Ended() ? text : text + "...";
}

TEST(QuotientDigits, WritesTheLongDivisionOut) {
    const struct {
        std::string a;
        std::string b;
        std::string written;
        std::optional<int> decimalsLeft;
    } cases[] = {
        {"1", "8", "0,125", 3},
        {"5,2", "0,4", "13", 0},
        {"7,3", "0,9", "8,1111111111...", std::nullopt},
        {"1,0", "1,024", "0,9765625", 7},
        {"1", "1024", "0,0009765625", 10},
        {"1", "3125", "0,00032", 5},
        {"-1", "4", "-0,25", 2},
        {"1", "-4", "-0,25", 2},
        {"-1", "-4", "0,25", 2},
        {"0", "-3", "0", 0},
        {"0,0", "3,5", "0", 0},
        {"-7", "7", "-1", 0},
        {"22", "7", "3,1428571428...", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " : " + c.b);
        EXPECT_EQ(Written(Of(c.a), Of(c.b), 10), c.written);
        EXPECT_EQ(QuotientDigits::Of(Of(c.a), Of(c.b))->DecimalsLeft(), c.decimalsLeft);
    }
    EXPECT_EQ(Written(Of("1"), Of("0"), 10), "none");
    EXPECT_EQ(Written(Of("1"), Of("0,00"), 10), "none");
    // The working multiplies what remains by ten: a divisor above 2^124 is
    // refused, 2^124 itself is not.
    const ExactDecimal twoTo124 = *ExactDecimal::FromDigits("21267647932558653966460912964485513216");
    EXPECT_EQ(Written(Of("1"), *twoTo124.Plus(ExactDecimal(1)), 3), "none");
    EXPECT_EQ(Written(Of("1"), twoTo124, 3), "0,000...");
    // Each operand's units are given the other's decimals: beyond the range
    // there is no quotient.
    EXPECT_EQ(Written(Of("17014118346046923173168730371588410572"), Of("0,1"), 3), "170141183460469231731687303715884105720");
    EXPECT_EQ(Written(Of("170141183460469231731687303715884105720"), Of("0,1"), 3), "none");
}

}  // namespace
}  // namespace tarvek
