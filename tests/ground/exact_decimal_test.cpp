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

// Checks ExactDecimal and the helpers built on it, through tables of cases and through seeded
// random draws that repeat from run to run. Operands in the tables pass through Of, which reports
// a text that gives no number, while tests of reading and of limits call the factories directly.
// Equality goes by value alone, so wherever the number of decimals matters the tests compare
// Text(), or units and scale, instead. This printer lets failure messages show text and scale
// together, and it stands outside the unnamed namespace because GoogleTest finds it by the
// namespace of ExactDecimal.
void PrintTo(const ExactDecimal& d, std::ostream* os) {
    // Text() of no number is empty, so without this branch a failure message would show only a
    // blank and a scale.
    if (!d.IsNumber()) {
        *os << "no number";
        return;
    }
    *os << d.Text() << " (scale " << d.Scale() << ")";
}

namespace {

using Wide = ExactDecimal::Wide;

// The range is symmetric: this size is accepted with either sign, at scale 0 or with decimals,
// since the limit applies to the units and not to the value.
const std::string kLargest = "2658455991569831745807614120560689151";  // 2^121 - 1
const std::string kBeyond = "2658455991569831745807614120560689152";

// The failure recorded here does not stop the test, and the no number is still returned. It keeps
// a mistyped operand from passing for a result that was rightly expected to be no number.
ExactDecimal Of(const std::string& text) {
    const ExactDecimal d = ExactDecimal::FromText(text);
    if (!d.IsNumber()) ADD_FAILURE() << "no number: " << text;
    return d;
}

TEST(ExactDecimal, ReadsTheTextsOfTheSheetsAndNothingElse) {
    // An empty written means that the text must be refused, and the scale of such a row is not
    // looked at. Zeros in front go ("007" gives "7"), decimals stay as typed ("3,750" keeps scale
    // 3), and zero has no sign ("-0" gives "0").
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
        {"1234567890123456789", "1234567890123456789", 0},
        {"12345678901234567890", "12345678901234567890", 0},
        {kLargest, kLargest, 0},
        {"-" + kLargest, "-" + kLargest, 0},
        {"2,658455991569831745807614120560689151", "2,658455991569831745807614120560689151", 36},
        {"0," + std::string(35, '0') + "1", "0," + std::string(35, '0') + "1", 36},
        // Beyond the range: one more unit, or a 37th decimal.
        {kBeyond, std::nullopt, 0},
        {"-" + kBeyond, std::nullopt, 0},
        {"265845599156983174580761412056068915,2", std::nullopt, 0},
        {"0," + std::string(36, '0') + "1", std::nullopt, 0},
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
        const ExactDecimal d = ExactDecimal::FromText(c.text);
        // An ASSERT rather than an EXPECT: it leaves the test on a mismatch, so c.written below is
        // dereferenced only when it holds a text.
        ASSERT_EQ(d.IsNumber(), c.written.has_value());
        if (!d.IsNumber()) continue;
        // Comparing with == would let "3,75" pass for "3,750"; the text and the scale tell them
        // apart.
        EXPECT_EQ(d.Text(), *c.written);
        EXPECT_EQ(d.Scale(), c.scale);
    }
    // Digits only: no sign, no comma.
    EXPECT_EQ(ExactDecimal::FromDigits("000123"), ExactDecimal(123));
    EXPECT_EQ(ExactDecimal::FromDigits(kLargest).Text(), kLargest);
    // The minus and the comma that FromText takes are refused here, and so is a number one past
    // the range.
    for (const std::string& bad : std::vector<std::string>{"", "-1", "1,5", "1 ", "x", kBeyond}) {
        EXPECT_FALSE(ExactDecimal::FromDigits(bad).IsNumber()) << bad;
    }
}

// The number a text begins with, and how much of the text it takes.
TEST(ExactDecimal, ReadsTheNumberATextBeginsWith) {
    // With decimals false the comma ends the number: "3,75X2=" gives 3 and takes 1 character. With
    // it true, a comma counts only if a digit follows, so "7,=" also takes 1. A leading minus is
    // part of the length.
    const struct {
        const char* text;
        bool decimals;
        const char* number;  // empty: no number
        // A length of 0 means that no number begins the text. The last row differs: its 38 digits
        // are all taken although they give no number, so a caller can step over them.
        std::size_t length;
    } cases[] = {
        {"12+5=", true, "12", 2},
        {"-3,75X2=", true, "-3,75", 5},
        {"3,75X2=", false, "3", 1},
        {"7,=", true, "7", 1},          // a comma without a digit after it
        {"7,", true, "7", 1},
        {"0,0÷3", true, "0,0", 3},
        {"-x", true, "", 0},
        {"+1", true, "", 0},
        {"", true, "", 0},
        {"12345678901234567890123456789012345678+1", true, "", 38},  // beyond the range: all of it taken
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 99, so a call that left length untouched would be noticed.
        std::size_t length = 99;
        const ExactDecimal number = ExactDecimal::LeadingNumber(c.text, c.decimals, length);
        EXPECT_EQ(number.IsNumber() ? number.Text() : "", c.number);
        EXPECT_EQ(length, c.length);
    }
}

TEST(ExactDecimal, WritesItsScaleAndTrimsOnlyWhenAsked) {
    // The value is units divided by ten to the scale: 5 units at scale 3 are 0,005, and -50 at
    // scale 2 are -0,50. Trimming drops zeros behind the comma only, so 1000 at scale 0 stays 1000
    // while 100 at scale 2 becomes 1.
    const struct {
        Wide units;
        int scale;
        const char* written;
        const char* trimmed;
    } cases[] = {
        {5, 3, "0,005", "0,005"},   {-50, 2, "-0,50", "-0,5"}, {0, 2, "0,00", "0"},
        {3750, 3, "3,750", "3,75"}, {20, 1, "2,0", "2"},       {-7, 0, "-7", "-7"},
        {1000, 0, "1000", "1000"},  {100, 2, "1,00", "1"},     {-100000000000000000, 17, "-1,00000000000000000", "-1"},
        {ExactDecimal::kLargestUnits, 36, "2,658455991569831745807614120560689151",
         "2,658455991569831745807614120560689151"},
        {-ExactDecimal::kLargestUnits, 0, "-2658455991569831745807614120560689151",
         "-2658455991569831745807614120560689151"},
        {-ExactDecimal::kLargestUnits + 1, 2, "-26584559915698317458076141205606891,50",
         "-26584559915698317458076141205606891,5"},
    };
    for (const auto& c : cases) {
        const ExactDecimal d = ExactDecimal::OfUnits(c.units, c.scale);
        ASSERT_TRUE(d.IsNumber()) << c.written;
        EXPECT_EQ(d.Text(), c.written);
        EXPECT_EQ(d.Trimmed().Text(), c.trimmed);
        // Trimming changes the scale but not the value, and == looks at the value.
        EXPECT_EQ(d.Trimmed(), d);
        // The string starts with something in it to show that AppendTo adds to the end and does
        // not overwrite.
        std::string out = "x=";
        d.AppendTo(out);
        EXPECT_EQ(out, std::string("x=") + c.written);
    }
    // Wide has room past the range, so one unit more can be formed here and handed over to be
    // refused.
    EXPECT_FALSE(ExactDecimal::OfUnits(ExactDecimal::kLargestUnits + 1, 0).IsNumber());
    EXPECT_FALSE(ExactDecimal::OfUnits(-ExactDecimal::kLargestUnits - 1, 0).IsNumber());
    // The scale must lie from 0 to kMostScale; a scale outside gives no number even for a single
    // unit.
    EXPECT_FALSE(ExactDecimal::OfUnits(1, ExactDecimal::kMostScale + 1).IsNumber());
    EXPECT_FALSE(ExactDecimal::OfUnits(1, -1).IsNumber());
    EXPECT_EQ(ExactDecimal::NoNumber().Text(), "") << "no number writes nothing";
    EXPECT_FALSE(ExactDecimal::NoNumber().Trimmed().IsNumber());

    // Counts the digits of the units, without zeros in front, sign or comma: 0,005 has 5 units and
    // so one digit, -12,5 has 125 units and so three. Zero has none.
    EXPECT_EQ(ExactDecimal().DigitCount(), 0);
    EXPECT_EQ(Of("0,005").DigitCount(), 1);
    EXPECT_EQ(Of("-12,5").DigitCount(), 3);
    EXPECT_EQ(Of(kLargest).DigitCount(), 37);
}

// What is written reads back as the same number with the same scale.
TEST(ExactDecimal, WhatIsWrittenReadsBack) {
    RandomSource random;
    random.SeedRand(2008);
    for (int i = 0; i < 5000; ++i) {
        Wide units = 0;
        // Chains one to three draws: a first draw of 2 runs the loop for parts 2, 1 and 0. The
        // numbers thus differ widely in length, yet the assertion below expects each to be in
        // range.
        for (int part = random.RandomBelow(3); part >= 0; --part) units = units * 2147483647 + random.LongRand();
        if (random.RandomBelow(2) == 1) units = -units;
        // The bound is one more than kMostScale so that the largest scale itself can be drawn.
        const ExactDecimal d = ExactDecimal::OfUnits(units, random.RandomBelow(ExactDecimal::kMostScale + 1));
        ASSERT_TRUE(d.IsNumber());
        const ExactDecimal back = ExactDecimal::FromText(d.Text());
        ASSERT_TRUE(back.IsNumber()) << d.Text();
        // Units and scale are compared one by one because == would accept 1,5 for 1,50, which is
        // not the same writing.
        EXPECT_EQ(back.Units(), d.Units());
        EXPECT_EQ(back.Scale(), d.Scale());
    }
}

TEST(ExactDecimal, ComparesByValueAcrossScales) {
    const struct {
        std::string a;
        std::string b;
        // Negative when a is the smaller, 0 when equal, positive when a is the larger. The
        // operators below are all checked against this one value, so they cannot disagree with
        // each other.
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
        {"0,1", "2,658455991569831745807614120560689151", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " against " + c.b);
        const ExactDecimal a = Of(c.a);
        const ExactDecimal b = Of(c.b);
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a < b, c.order < 0);
        EXPECT_EQ(a > b, c.order > 0);
        // The same question with the sides exchanged, which also puts the operand that cannot be
        // widened on the other side.
        EXPECT_EQ(b < a, c.order > 0);
    }
    // No number equals no number and comes before every number.
    EXPECT_EQ(ExactDecimal::NoNumber(), ExactDecimal::NoNumber());
    // Even the lowest number of the range comes after no number.
    EXPECT_LT(ExactDecimal::NoNumber(), Of("-" + kLargest));
    EXPECT_NE(ExactDecimal::NoNumber(), ExactDecimal());
}

TEST(ExactDecimal, ArithmeticIsExactToTheEdgeOfTheRange) {
    // A sum or difference keeps the larger scale and a product adds the scales, with nothing
    // trimmed: 0,5 + 0,5 is 1,0, and 5,5 * 2,9 is 55 * 29 = 1595 units at scale 2, so 15,95. An
    // empty result means that the exact one does not fit.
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
        {"2658455991569831745807614120560689150", '+', "1", kLargest},
        {kLargest, '+', "1", std::nullopt},
        {"-" + kLargest, '-', "1", std::nullopt},
        {"-" + kLargest, '+', kLargest, "0"},
        {"1630477228166597777", '*', "1630477228166597777", std::nullopt},
        {"1630477228166597776", '*', "-1630477228166597776", "-2658455991569831744034644674968146176"},
        {"100000000000000000000", '*', "100000000000000000000", std::nullopt},  // beyond 64 bits each
        {"10000000000000000000", '*', "100000000000000000", "1000000000000000000000000000000000000"},
        // One operand written with the other's decimals leaves the range.
        {kLargest, '+', "0,1", std::nullopt},
        {"265845599156983174580761412056068915", '-', "0,1", "265845599156983174580761412056068914,9"},
        // Decimals beyond 36.
        {"0," + std::string(19, '0') + "1", '*', "0," + std::string(15, '0') + "1", "0," + std::string(35, '0') + "1"},
        {"0," + std::string(19, '0') + "1", '*', "0," + std::string(16, '0') + "1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " " + c.op + " " + c.b);
        const ExactDecimal a = Of(c.a);
        const ExactDecimal b = Of(c.b);
        // Any sign other than '+' and '-' multiplies, so a new operation in the table needs a
        // branch here.
        const ExactDecimal r = c.op == '+' ? a.Plus(b) : c.op == '-' ? a.Minus(b) : a.Times(b);
        ASSERT_EQ(r.IsNumber(), c.result.has_value());
        if (r.IsNumber()) {
            // Compared as text so that a wrong scale, such as 1 for 1,0, fails as well.
            EXPECT_EQ(r.Text(), *c.result);
        }
    }
    // Widening multiplies the units: 25 at scale 1 become 25000 at scale 4. It can only add
    // decimals, never take them away.
    EXPECT_EQ(Of("2,5").WithScale(4).Text(), "2,5000");
    EXPECT_FALSE(Of("2,5").WithScale(0).IsNumber()) << "fewer decimals than its own";
    EXPECT_FALSE(Of("2,5").WithScale(ExactDecimal::kMostScale + 1).IsNumber());
    // Zero can take every decimal, since its units stay 0, whereas the largest number cannot take
    // even one.
    EXPECT_EQ(Of("0").WithScale(36).Text(), "0," + std::string(36, '0'));
    EXPECT_FALSE(Of(kLargest).WithScale(1).IsNumber());
    EXPECT_EQ(ExactDecimal::TenTo(0), ExactDecimal(1));
    // Ten to the 36th is the last power below the limit of about 2,66 times that size; the next
    // one is already past it.
    EXPECT_EQ(ExactDecimal::TenTo(36).Text(), "1" + std::string(36, '0'));
    EXPECT_FALSE(ExactDecimal::TenTo(37).IsNumber());
    EXPECT_FALSE(ExactDecimal::TenTo(-1).IsNumber());
    // No number stays no number, whatever follows.
    const ExactDecimal none = ExactDecimal::NoNumber();
    // Zero is among the operands because no number times 0 must not become 0.
    for (const ExactDecimal r : {none.Plus(Of("1")), Of("1").Plus(none), none.Minus(none), none.Times(Of("0")),
                                 Of("0").Times(none), none.Negated(), none.Size(), none.WithScale(3)}) {
        EXPECT_FALSE(r.IsNumber());
    }
}

// Over many numbers of up to 18 digits: the laws of arithmetic, and the
// order agrees with the sign of the difference.
TEST(ExactDecimal, SumsDifferencesAndProductsKeepTheirLaws) {
    RandomSource random;
    random.SeedRand(77);
    const auto draw = [&random] {
        // Two parts below 1000000000 make up to 18 digits; the cast comes first so that the
        // product is formed in Wide. With scales up to 17, a product has units below ten to the
        // 36th and at most 34 decimals, so it fits. A sum widens one operand by at most 17 digits,
        // so it fits too.
        Wide units = static_cast<Wide>(random.LongRand() % 1000000000) * 1000000000 + random.LongRand() % 1000000000;
        if (random.RandomBelow(2) == 1) units = -units;
        return ExactDecimal::OfUnits(units, random.RandomBelow(18));
    };
    int distributed = 0;
    for (int i = 0; i < 5000; ++i) {
        const ExactDecimal a = draw();
        const ExactDecimal b = draw();
        const ExactDecimal c = draw();
        SCOPED_TRACE(a.Text() + ", " + b.Text() + ", " + c.Text());
        const ExactDecimal sum = a.Plus(b);
        ASSERT_TRUE(sum.IsNumber());
        EXPECT_EQ(sum, b.Plus(a));
        // Equal by value only: the sum may carry more decimals than a had.
        EXPECT_EQ(sum.Minus(b), a);
        EXPECT_EQ(sum.Scale(), std::max(a.Scale(), b.Scale()));
        const ExactDecimal difference = a.Minus(b);
        EXPECT_EQ(difference.Sign() < 0, a < b);
        EXPECT_EQ(difference.Sign() == 0, a == b);
        const ExactDecimal product = a.Times(b);
        ASSERT_TRUE(product.IsNumber());
        EXPECT_EQ(product, b.Times(a));
        EXPECT_EQ(product.Scale(), a.Scale() + b.Scale());
        const ExactDecimal left = a.Times(b.Plus(c));
        const ExactDecimal right = a.Times(b).Plus(a.Times(c));
        // Unlike a single product, these may leave the range: b.Plus(c) can have some 35 digits
        // before a multiplies it. A round where either side is no number is passed over.
        if (left.IsNumber() && right.IsNumber()) {
            EXPECT_EQ(left, right);
            ++distributed;
        }
    }
    // Guards against a test that proves nothing: if nearly every round were passed over, the law
    // would go unchecked without notice.
    EXPECT_GT(distributed, 500);
}

TEST(ExactDecimal, WholeNumbersAsInt64) {
    // Both ends of the 64-bit range are reached and one step past each is refused. The lower end
    // has a size one greater than the upper, so converting the size first and the sign afterwards
    // would lose it.
    EXPECT_EQ(Of("9223372036854775807").ToInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Of("-9223372036854775808").ToInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Of("9223372036854775808").ToInt64(), std::nullopt);
    EXPECT_EQ(Of("-9223372036854775809").ToInt64(), std::nullopt);
    // The value decides, not the scale: 2,00 is whole and gives 2, while 2,5 is refused rather
    // than rounded.
    EXPECT_EQ(Of("2,00").ToInt64(), 2);
    EXPECT_EQ(Of("2,5").ToInt64(), std::nullopt);
    EXPECT_EQ(ExactDecimal::NoNumber().ToInt64(), std::nullopt);
}

TEST(DivideWhole, TheRemainderIsNeverBelowZero) {
    // The quotient is chosen so that the remainder is 0 or more, whatever the signs: -7 : 2 is -4
    // remainder 1, as -4 * 2 + 1 = -7, and -7 : -2 is 4 remainder 1, as 4 * -2 + 1 = -7. Division
    // in C++ rounds towards zero and would leave -1 in both cases.
    const struct {
        std::string a;
        std::string b;
        std::string quotient;
        std::string remainder;
    } cases[] = {
        {"7", "2", "3", "1"},
        {"-7", "2", "-4", "1"},
        {"7", "-2", "-3", "1"},
        {"-7", "-2", "4", "1"},
        {"6", "3", "2", "0"},
        {"-6", "3", "-2", "0"},
        {"0", "5", "0", "0"},
        {"845", "7", "120", "5"},
        {"6", "7", "0", "6"},
        {"-9223372036854775808", "-1", "9223372036854775808", "0"},
        {"-" + kLargest, "-1", kLargest, "0"},
        {kLargest, "2", "1329227995784915872903807060280344575", "1"},
        {"-" + kLargest, "2", "-1329227995784915872903807060280344576", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " : " + c.b);
        const WholeDivision d = DivideWhole(Of(c.a), Of(c.b));
        EXPECT_EQ(d.quotient.Text(), c.quotient);
        EXPECT_EQ(d.remainder.Text(), c.remainder);
    }
    // Here the scale does matter, unlike in ToInt64: 7,0 is refused although its value is whole. A
    // divisor of 0 or an operand that is no number gives no number for both parts.
    for (const auto& [a, b] : {std::pair{Of("7"), Of("0")}, {Of("7,0"), Of("2")}, {Of("7"), Of("2,0")},
                               {ExactDecimal::NoNumber(), Of("2")}, {Of("7"), ExactDecimal::NoNumber()}}) {
        const WholeDivision d = DivideWhole(a, b);
        EXPECT_FALSE(d.quotient.IsNumber() || d.remainder.IsNumber()) << a.Text() << " : " << b.Text();
    }

    RandomSource random;
    random.SeedRand(5);
    for (int i = 0; i < 5000; ++i) {
        // The difference of two draws brings in both signs.
        Wide units = static_cast<Wide>(random.LongRand() - random.LongRand()) * random.LongRand();
        if (i % 2 == 1) units = units * 1099511627776;  // beyond 64 bits
        const ExactDecimal a = ExactDecimal::OfUnits(units, 0);
        ASSERT_TRUE(a.IsNumber());
        const ExactDecimal b(random.LongRand() % 20000 - 10000);
        // The divisor is drawn around 0 and can hit it; such a round has no quotient to check.
        if (b.Sign() == 0) continue;
        const WholeDivision d = DivideWhole(a, b);
        // This equation, with a remainder from 0 to below the size of the divisor, allows exactly
        // one quotient and remainder, so no expected values are needed.
        EXPECT_EQ(d.quotient.Times(b).Plus(d.remainder), a) << a.Text() << " : " << b.Text();
        EXPECT_GE(d.remainder.Sign(), 0);
        EXPECT_LT(d.remainder, b.Size());
    }
}

TEST(CommonDivisor, OfTheSizes) {
    // Signs do not count, and 0 is divisible by everything: with 5 it gives 5, and only two zeros
    // give 0.
    EXPECT_EQ(CommonDivisor(Of("12"), Of("18")), ExactDecimal(6));
    EXPECT_EQ(CommonDivisor(Of("-12"), Of("18")), ExactDecimal(6));
    EXPECT_EQ(CommonDivisor(Of("0"), Of("5")), ExactDecimal(5));
    EXPECT_EQ(CommonDivisor(Of("0"), Of("0")), ExactDecimal(0));
    EXPECT_EQ(CommonDivisor(Of("17"), Of("5")), ExactDecimal(1));
    EXPECT_EQ(CommonDivisor(Of(kLargest), Of(kLargest)), Of(kLargest));
    // Operands past 64 bits: 2^65 and 3 * 2^64, whose common divisor is 2^64.
    EXPECT_EQ(CommonDivisor(Of("36893488147419103232"), Of("55340232221128654848")), Of("18446744073709551616"));
    EXPECT_FALSE(CommonDivisor(Of("1,5"), Of("3")).IsNumber());
}

// The whole part and the decimals, as many as asked; "..." when more follow.
std::string Written(ExactDecimal a, ExactDecimal b, int most) {
    QuotientDigits q(a, b);
    // Must be asked first, since without a quotient there are no digits to fetch.
    if (!q.Exists()) return "none";
    // The sign is written apart from the whole part, which is 0 for -1 : 4 and could not carry a
    // minus itself.
    std::string text = q.Negative() ? "-" : "";
    q.Whole().AppendTo(text);
    if (q.Ended()) return text;
    text += ',';
    // Each NextDecimal moves on by one digit, so Ended is asked again before the next. 1 : 8 gives
    // 1, 2, 5 and stops there.
    for (int i = 0; i < most && !q.Ended(); ++i) text += static_cast<char>('0' + q.NextDecimal());
    // Asked once more because the last digit allowed may also be the final one: 1 : 1024 ends with
    // its tenth decimal and gets no dots.
    return q.Ended() ? text : text + "...";
}

TEST(QuotientDigits, WritesTheLongDivisionOut) {
    const struct {
        std::string a;
        std::string b;
        std::string written;
        // How many decimals follow the whole part; empty when they never end. A reduced divisor
        // made of twos and fives only ends: 1,0 : 1,024 is 125 : 128, and 128 = 2^7 gives 7
        // decimals. The count may exceed the 36 an ExactDecimal can hold, as 1 : 2^65 shows with
        // 65.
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
        // Divisors beyond 64 bits.
        {"1", "36893488147419103232", "0,0000000000...", 65},
        {kLargest, "18446744073709551616", "144115188075855871,9999999999...", 64},
        {"20000000000000000000", "30000000000000000000", "0,6666666666...", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " : " + c.b);
        EXPECT_EQ(Written(Of(c.a), Of(c.b), 10), c.written);
        // Asked of a fresh object, before any digit is taken, so the count covers all the
        // decimals.
        EXPECT_EQ(QuotientDigits(Of(c.a), Of(c.b)).DecimalsLeft(), c.decimalsLeft);
    }
    EXPECT_EQ(Written(Of("1"), Of("0"), 10), "none");
    EXPECT_EQ(Written(Of("1"), Of("0,00"), 10), "none");
    EXPECT_EQ(Written(ExactDecimal::NoNumber(), Of("3"), 10), "none");
    EXPECT_EQ(Written(Of("3"), ExactDecimal::NoNumber(), 10), "none");
    // Each operand's units are given the other's decimals: beyond the range
    // there is no quotient.
    EXPECT_EQ(Written(Of("265845599156983174580761412056068915"), Of("0,1"), 3),
              "2658455991569831745807614120560689150");
    // Ten times as large as the dividend above, so writing it with one decimal would need ten
    // times the units the range nearly ends at.
    EXPECT_EQ(Written(Of("2658455991569831745807614120560689150"), Of("0,1"), 3), "none");
}

}  // namespace
}  // namespace tarvek
