// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ground/error.h"

namespace tarvek {
namespace {

// Checks a seeded pseudo-random source and the power-of-ten functions against fixed numbers, so a
// change in draw order or arithmetic shows as a different sequence. Draws collects successive
// results from one source held by reference, so each call goes on from the state the one before
// left. Tests about the number of steps run a second source from the same seed through six plain
// Rand15 calls and compare the two states. The TenPower tests need no source and compare with
// listed words and with floating-point powers.
std::vector<int> Draws(RandomSource& r, int count, int (*draw)(RandomSource&)) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(draw(r));
    return out;
}

TEST(RandomSource, SeedingConsumesOneDraw) {
    RandomSource raw;  // state 0: the sequence from s = 0
    // From state 0 the first draw is 0 and leaves 1, so the second draw here, 346, is the one
    // SeedRand(1) discards below, and both sequences meet at 130.
    EXPECT_EQ(Draws(raw, 3, [](RandomSource& r) { return r.Rand15(); }), (std::vector<int>{0, 346, 130}));

    RandomSource seeded;
    seeded.SeedRand(1);  // s = 1, then 346 is drawn and discarded
    EXPECT_EQ(Draws(seeded, 5, [](RandomSource& r) { return r.Rand15(); }),
              (std::vector<int>{130, 10982, 1090, 11656, 7117}));
}

TEST(RandomSource, RandomBelowExactSequences) {
    RandomSource r;
    r.SeedRand(12345);
    EXPECT_EQ(Draws(r, 16, [](RandomSource& s) { return s.RandomBelow(10); }),
              (std::vector<int>{6, 4, 0, 4, 6, 4, 0, 4, 9, 1, 0, 7, 0, 3, 9, 0}));

    r.SeedRand(12345);
    EXPECT_EQ(Draws(r, 5, [](RandomSource& s) { return s.RandomBelow(1000000000); }),
              (std::vector<int>{876772196, 146084, 653230, 84, 936}));

    r.SeedRand(99);
    EXPECT_EQ(Draws(r, 10, [](RandomSource& s) { return s.RandomBelow(7); }),
              (std::vector<int>{0, 1, 2, 1, 4, 1, 6, 4, 3, 2}));
}

TEST(RandomSource, RandomBelowMakesSixDrawsWhateverTheBound) {
    for (int n : {1, 2, 10, 1000000000, -5}) {
        RandomSource a;
        RandomSource b;
        a.SeedRand(77);
        b.SeedRand(77);
        a.RandomBelow(n);
        for (int i = 0; i < 6; ++i) b.Rand15();
        EXPECT_EQ(a.State(), b.State()) << "n = " << n;
    }
}

TEST(RandomSource, RandomBelowOneIsAlwaysZero) {
    RandomSource r;
    r.SeedRand(5);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(r.RandomBelow(1), 0);
}

TEST(RandomSource, ZeroBoundRaisesAfterTheSixDraws) {
    RandomSource a;
    RandomSource b;
    a.SeedRand(3);
    b.SeedRand(3);
    try {
        a.RandomBelow(0);
        FAIL() << "no error";
    } catch (const ZeroBoundError& e) {
        // The frame that knows the typed values names the one to blame; the
        // error's own text says only that the values give no sheet.
        EXPECT_STREQ(e.what(), "Girilen değerlerle alıştırma hazırlanamıyor.");
    }
    for (int i = 0; i < 6; ++i) b.Rand15();
    EXPECT_EQ(a.State(), b.State());
}

TEST(RandomSource, NegativeBoundActsAsItsMagnitude) {
    RandomSource r;
    r.SeedRand(7);
    EXPECT_EQ(Draws(r, 6, [](RandomSource& s) { return s.RandomBelow(-5); }),
              (std::vector<int>{4, 4, 2, 2, 3, 4}));
    RandomSource wide;
    wide.SeedRand(8);
    for (int i = 0; i < 2000; ++i) {
        // The lowest int has the magnitude 2147483648, which an int cannot hold, so only the sign
        // of the result is checked. It is written as a subtraction because that literal does not
        // fit an int either.
        const int v = wide.RandomBelow(-2147483647 - 1);
        ASSERT_GE(v, 0);
    }
}

TEST(RandomSource, BillionBoundStaysBelowTheDrawnPowerOfTen) {
    RandomSource r;
    r.SeedRand(2024);
    for (int i = 0; i < 20000; ++i) {
        // A copy looks ahead without moving r. Its sixth draw gives k from 0 to 7, so the limit
        // runs from 10^2 to 10^9; k = 0 allows at most 99.
        RandomSource peek = r;
        for (int j = 0; j < 5; ++j) peek.Rand15();
        const int k = peek.Rand15() % 8;
        const int v = r.RandomBelow(1000000000);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 999999999);
        ASSERT_LT(v, TenPower(k + 2)) << "k = " << k;
    }
}

TEST(RandomSource, LongRandAdvancesTheSharedLowWord) {
    RandomSource r;
    r.SeedRand(2008);
    EXPECT_EQ(Draws(r, 4, [](RandomSource& s) { return s.LongRand(); }),
              (std::vector<int>{1266233292, 179780539, 170440598, 1975844931}));
    // The next plain draw has to go on from the state the four LongRand calls left.
    EXPECT_EQ(r.Rand15(), 10315);
}

TEST(TenPower, FollowsTheTruncationRule) {
    // 10^10 less twice 2^32 is 1410065408. The low word of 10^12 has its top bit set, so it reads
    // as negative. From 19 up the power is beyond 2^63 and 0 is expected.
    const struct {
        int d;
        int expected;
    } cases[] = {{0, 1},           {1, 10},          {9, 1000000000}, {10, 1410065408},
                 {11, 1215752192}, {12, -727379968}, {18, -1486618624}, {19, 0},
                 {22, 0},          {-1, 0},          {-30, 0}};
    for (const auto& c : cases) EXPECT_EQ(TenPower(c.d), c.expected) << "d = " << c.d;
}

// The tables give what 10.0^d in floating point gives, across their ends
// (18 and 19, 22 and 23), for negative exponents and for the largest words.
TEST(TenPower, TablesAgreeWithThePowerInFloatingPoint) {
    std::vector<std::int32_t> exponents;
    // The range runs past both ends of a double: 10^309 is already infinite and 10^-400 is zero.
    for (std::int32_t d = -400; d <= 400; ++d) exponents.push_back(d);
    for (const std::int32_t d : {-2147483647 - 1, -2147483647, -65536, 65536, 2147483646, 2147483647}) {
        exponents.push_back(d);
    }
    for (const std::int32_t d : exponents) {
        const double power = std::pow(10.0, static_cast<double>(d));
        ASSERT_EQ(TenPower(d), TruncatedWord(power)) << "d = " << d;
        ASSERT_EQ(PowerOfTen(d), power) << "d = " << d;
    }
    // 10^22 is the last power of ten a double holds exactly, since 5^22 still fits in 53 bits.
    EXPECT_EQ(PowerOfTen(22), 1e22);
    EXPECT_EQ(TruncatedWord(PowerOfTen(-1) - 1.0), 0);  // 0.1 - 1 truncates to 0
    EXPECT_EQ(TruncatedWord(PowerOfTen(19) - 1.0), 0);  // beyond 2^63
}

}  // namespace
}  // namespace tarvek
