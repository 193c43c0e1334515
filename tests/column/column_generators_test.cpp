// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "ground/error.h"
#include "tests/column/column_test_support.h"

namespace tarvek {
namespace {

using testing::GeneratorBench;
using Answers = std::vector<std::optional<std::string>>;
using Problem = std::pair<std::string, std::string>;

long long Value(const std::string& text) { return std::stoll(text); }

bool IsPlainNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (text.size() == 1 || text[0] != '0');
}

std::vector<Problem> Problems(const ColumnProblemStore& store, int count) {
    std::vector<Problem> problems;
    for (int k = 1; k <= count; ++k) problems.emplace_back(store.Upper[k], store.Lower[k]);
    return problems;
}

// Digit j of a text counted from the units place, 0 beyond its length.
int DigitAt(const std::string& text, std::size_t j) {
    return j < text.size() ? text[text.size() - 1 - j] - '0' : 0;
}

// ---------------------------------------------------------------------------
// Exact sheets from a fixed seed, worked out with an independent model of
// the random source and the drawing rules.

TEST(ColumnGeneratorSequence, AddNoCarryFullPageThreeDigits) {
    GeneratorBench bench(ColumnSheet::Full, 1234);
    bench.Run(GenerateAddNoCarry, {"3"});
    const std::vector<Problem> first{{"703", "32"}, {"878", "11"}, {"65", "33"},
                                     {"44", "13"},  {"670", "7"},  {"525", "461"}};
    EXPECT_EQ(Problems(bench.store, 6), first);
    EXPECT_EQ(Problem(bench.store.Upper[50], bench.store.Lower[50]), Problem("263", "34"));
}

TEST(ColumnGeneratorSequence, SubNoBorrowHalfPageFourDigits) {
    GeneratorBench bench(ColumnSheet::Half, 99);
    bench.Run(GenerateSubNoBorrow, {std::nullopt});  // the default "4"
    const std::vector<Problem> first{{"33", "11"}, {"9975", "74"}, {"645", "135"},
                                     {"392", "62"}, {"69", "58"},   {"46", "34"}};
    EXPECT_EQ(Problems(bench.store, 6), first);
    EXPECT_EQ(Problem(bench.store.Upper[50], bench.store.Lower[50]), Problem("587", "285"));
}

TEST(ColumnGeneratorSequence, MulNoCarryFullPageDefault) {
    GeneratorBench bench(ColumnSheet::Full, 7);
    bench.Run(GenerateMulNoCarry);
    const std::vector<Problem> first{{"20", "4"}, {"23", "3"}, {"34", "2"}, {"20", "4"}, {"12", "4"}, {"13", "2"}};
    EXPECT_EQ(Problems(bench.store, 6), first);
    EXPECT_EQ(Problem(bench.store.Upper[50], bench.store.Lower[50]), Problem("23", "3"));
}

TEST(ColumnGeneratorSequence, DivAdvancedHalfPageWithRemaindersFromLongRand) {
    GeneratorBench bench(ColumnSheet::Half, 2008);
    bench.Run(GenerateDivAdvanced, {}, {true});
    const std::vector<Problem> first{{"2526", "6"}, {"435", "5"},  {"9084", "8"},
                                     {"5033", "7"}, {"3337", "7"}, {"857", "5"}};
    EXPECT_EQ(Problems(bench.store, 6), first);
    EXPECT_EQ(Problem(bench.store.Upper[35], bench.store.Lower[35]), Problem("4367", "7"));
    EXPECT_TRUE(bench.store.Upper[36].empty());
}

// The other features and page sizes, likewise: the first six problems and
// the last, which every draw before it moves. Answers outside a window's
// range stand in for its fall-back.
struct SequenceCase {
    const char* name;
    ColumnSheet sheet;
    void (*generate)(ColumnRun&);
    Answers texts;
    std::vector<bool> yesNo;
    std::uint32_t seed;
    std::vector<Problem> first;
    Problem last;
};

const SequenceCase kSequenceCases[] = {
    {"AddOneDigitFullSevenWithoutZeros", ColumnSheet::Full, GenerateAddOneDigit, {"7"}, {false}, 11,
     {{"6", "4"}, {"7", "2"}, {"1", "4"}, {"4", "6"}, {"1", "2"}, {"2", "3"}}, {"4", "1"}},
    {"AddOneDigitHalfDefaultWithZeros", ColumnSheet::Half, GenerateAddOneDigit, {std::nullopt}, {true}, 12,
     {{"6", "4"}, {"5", "2"}, {"0", "4"}, {"0", "6"}, {"8", "7"}, {"4", "0"}}, {"1", "9"}},
    {"AddCarrySimpleFull", ColumnSheet::Full, GenerateAddCarrySimple, {}, {}, 21,
     {{"65", "9"}, {"81", "9"}, {"44", "7"}, {"27", "8"}, {"47", "7"}, {"27", "7"}}, {"46", "8"}},
    {"AddCarrySimpleHalf", ColumnSheet::Half, GenerateAddCarrySimple, {}, {}, 22,
     {{"69", "1"}, {"63", "8"}, {"29", "1"}, {"61", "9"}, {"56", "7"}, {"83", "8"}}, {"15", "5"}},
    {"AddNoCarryHalfSeven", ColumnSheet::Half, GenerateAddNoCarry, {"7"}, {}, 31,
     {{"7362263", "37721"}, {"3411", "221"}, {"51437", "13142"}, {"2306642", "351"}, {"4108002", "81325"},
      {"707310", "30670"}},
     {"53427", "46422"}},
    {"AddMixedCarryFullFive", ColumnSheet::Full, GenerateAddMixedCarry, {"5"}, {}, 41,
     {{"72", "28"}, {"8", "8"}, {"19", "4"}, {"826", "57"}, {"60112", "6"}, {"86676", "84310"}}, {"74082", "65647"}},
    {"AddMixedCarryHalfDefault", ColumnSheet::Half, GenerateAddMixedCarry, {std::nullopt}, {}, 42,
     {{"2556", "84"}, {"4869", "475"}, {"3876", "2174"}, {"9311", "7231"}, {"379", "50"}, {"1022", "312"}},
     {"7420", "990"}},
    {"SubOneDigitFullWithZeros", ColumnSheet::Full, GenerateSubOneDigit, {"9"}, {true}, 51,
     {{"8", "5"}, {"7", "3"}, {"6", "3"}, {"8", "8"}, {"7", "5"}, {"8", "8"}}, {"7", "6"}},
    {"SubOneDigitHalfSixWithoutZeros", ColumnSheet::Half, GenerateSubOneDigit, {"6"}, {false}, 52,
     {{"5", "3"}, {"4", "2"}, {"3", "3"}, {"3", "1"}, {"3", "1"}, {"4", "2"}}, {"2", "2"}},
    {"SubBelowTwentyFull", ColumnSheet::Full, GenerateSubBelowTwenty, {}, {}, 61,
     {{"19", "1"}, {"14", "1"}, {"15", "8"}, {"14", "7"}, {"19", "7"}, {"19", "8"}}, {"13", "6"}},
    {"SubBelowTwentyHalf", ColumnSheet::Half, GenerateSubBelowTwenty, {}, {}, 62,
     {{"19", "2"}, {"14", "5"}, {"11", "7"}, {"16", "2"}, {"17", "5"}, {"15", "3"}}, {"10", "5"}},
    {"SubNoBorrowFullThree", ColumnSheet::Full, GenerateSubNoBorrow, {"3"}, {}, 71,
     {{"59", "43"}, {"16", "13"}, {"339", "339"}, {"32", "21"}, {"13", "13"}, {"261", "141"}}, {"99", "31"}},
    {"SubBorrowFullSevenFallsBackToThree", ColumnSheet::Full, GenerateSubBorrow, {"7"}, {}, 81,
     {{"15", "11"}, {"54", "7"}, {"8", "7"}, {"125", "121"}, {"816", "771"}, {"56", "29"}}, {"143", "32"}},
    {"SubBorrowHalfEight", ColumnSheet::Half, GenerateSubBorrow, {"8"}, {}, 82,
     {{"584831", "395451"}, {"22276296", "4001087"}, {"802", "591"}, {"50164814", "6915418"}, {"8328", "5672"},
      {"3215685", "1065292"}},
     {"46146", "22975"}},
    {"MulOneDigitFullNine", ColumnSheet::Full, GenerateMulOneDigit, {"9"}, {}, 91,
     {{"7", "4"}, {"7", "7"}, {"9", "4"}, {"5", "7"}, {"3", "8"}, {"7", "2"}}, {"7", "6"}},
    {"MulOneDigitHalfDefault", ColumnSheet::Half, GenerateMulOneDigit, {std::nullopt}, {}, 92,
     {{"4", "3"}, {"3", "4"}, {"2", "4"}, {"4", "4"}, {"2", "4"}, {"3", "4"}}, {"2", "4"}},
    {"MulTableFullFive", ColumnSheet::Full, GenerateMulTable, {"5"}, {}, 101,
     {{"6", "2"}, {"3", "3"}, {"8", "5"}, {"5", "2"}, {"4", "5"}, {"6", "2"}}, {"3", "2"}},
    {"MulTableHalfTwo", ColumnSheet::Half, GenerateMulTable, {"2"}, {}, 102,
     {{"2", "2"}, {"3", "2"}, {"7", "2"}, {"7", "2"}, {"9", "2"}, {"5", "2"}}, {"2", "2"}},
    {"MulNoCarryHalfSix", ColumnSheet::Half, GenerateMulNoCarry, {"6"}, {}, 111,
     {{"211022", "3"}, {"323000", "3"}, {"3403", "2"}, {"312332", "3"}, {"134", "2"}, {"202212", "4"}},
     {"20110", "4"}},
    {"MulByOneDigitFull", ColumnSheet::Full, GenerateMulByOneDigit, {"3", "9"}, {}, 121,
     {{"778", "5"}, {"127", "2"}, {"726", "9"}, {"305", "5"}, {"840", "4"}, {"320", "6"}}, {"332", "9"}},
    {"MulByOneDigitHalf", ColumnSheet::Half, GenerateMulByOneDigit, {"7", "5"}, {}, 122,
     {{"904", "5"}, {"30766", "5"}, {"242167", "3"}, {"785844", "3"}, {"7344", "5"}, {"5894252", "5"}},
     {"81311", "5"}},
    {"MulManyDigitsSimpleFull", ColumnSheet::Full, GenerateMulManyDigitsSimple, {"4", "3", "3"}, {}, 131,
     {{"3012", "130"}, {"3201", "320"}, {"331", "112"}, {"1221", "223"}, {"331", "112"}, {"2200", "112"}},
     {"213", "121"}},
    {"MulManyDigitsSimpleHalf", ColumnSheet::Half, GenerateMulManyDigitsSimple, {"5", "2", "9"}, {}, 132,
     {{"25057", "11"}, {"15177", "83"}, {"54730", "41"}, {"86300", "50"}, {"47529", "88"}, {"81067", "62"}},
     {"30147", "46"}},
    {"MulManyDigitsCarryFull", ColumnSheet::Full, GenerateMulManyDigitsCarry, {"5", "3"}, {}, 141,
     {{"1616", "557"}, {"60", "18"}, {"853", "214"}, {"772", "605"}, {"958", "948"}, {"60845", "375"}},
     {"62017", "39"}},
    {"MulManyDigitsCarryHalf", ColumnSheet::Half, GenerateMulManyDigitsCarry, {"8", "4"}, {}, 142,
     {{"276", "100"}, {"70416426", "1294"}, {"1577", "104"}, {"36320", "8743"}, {"9345", "561"}, {"918561", "489"}},
     {"80519", "607"}},
    {"DivBasicFullWithRemainders", ColumnSheet::Full, GenerateDivBasic, {"9", "9"}, {true}, 151,
     {{"44", "7"}, {"52", "8"}, {"17", "5"}, {"25", "4"}, {"28", "7"}, {"30", "9"}}, {"12", "6"}},
    {"DivBasicHalfExact", ColumnSheet::Half, GenerateDivBasic, {"5", "7"}, {false}, 152,
     {{"18", "3"}, {"12", "2"}, {"10", "5"}, {"25", "5"}, {"14", "2"}, {"20", "4"}}, {"8", "4"}},
    {"DivAdvancedFullFiveDigitsByThreeWithRemainders", ColumnSheet::Full, GenerateDivAdvanced, {"5", "3"}, {true},
     161,
     {{"15809", "863"}, {"33777", "158"}, {"43627", "781"}, {"64654", "13"}, {"28536", "762"}, {"22295", "318"}},
     {"6732", "687"}},
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class ColumnGeneratorSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ColumnGeneratorSequenceTest, FirstAndLastProblemsFromAFixedSeed) {
    const SequenceCase& c = GetParam();
    GeneratorBench bench(c.sheet, c.seed);
    bench.Run(c.generate, c.texts, c.yesNo);
    const bool division = c.generate == GenerateDivBasic || c.generate == GenerateDivAdvanced;
    const int count = division ? DivisionProblemCount(c.sheet) : 50;
    EXPECT_EQ(Problems(bench.store, 6), c.first);
    EXPECT_EQ(Problem(bench.store.Upper[count], bench.store.Lower[count]), c.last);
    if (division) {
        EXPECT_TRUE(bench.store.Upper[count + 1].empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Features, ColumnGeneratorSequenceTest, ::testing::ValuesIn(kSequenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Properties over many seeds.

struct PropertyCase {
    const char* name;
    ColumnSheet sheet;
    void (*generate)(ColumnRun&);
    Answers texts;
    std::vector<bool> yesNo;
    // Checks one problem; returns the empty text or what is wrong.
    std::function<std::string(const std::string& upper, const std::string& lower)> check;
};

std::string Expect(bool ok, const char* what) { return ok ? "" : what; }

std::string NoCarry(const std::string& u, const std::string& l) {
    if (l.size() > u.size()) return "lower longer than upper";
    for (std::size_t j = 0; j < u.size(); ++j) {
        if (DigitAt(u, j) + DigitAt(l, j) > 9) return "a column carries";
        if (DigitAt(u, j) == 9) return "upper holds a 9";
    }
    return "";
}

std::string NoBorrowNoZero(const std::string& u, const std::string& l, std::size_t n) {
    if (l.size() < 2 || l.size() > u.size() || u.size() > n) return "bad lengths";
    for (std::size_t j = 0; j < u.size(); ++j) {
        if (DigitAt(u, j) == 0) return "zero in upper";
        if (j < l.size() && (DigitAt(l, j) == 0 || DigitAt(l, j) > DigitAt(u, j))) return "borrow or zero";
    }
    return "";
}

std::string MulNoCarryCheck(const std::string& u, const std::string& l, std::size_t n) {
    const int m = static_cast<int>(Value(l));
    if (m < 2 || m > 4) return "multiplier outside 2 .. 4";
    if (u.size() < 2 || u.size() > n) return "bad length";
    for (const char d : u) {
        if ((d - '0') * m > 9) return "a digit carries";
    }
    return "";
}

std::string DigitsAtMost(const std::string& text, int largest) {
    for (const char d : text) {
        if (d - '0' > largest) return "digit above the largest";
    }
    return "";
}

const PropertyCase kPropertyCases[] = {
    {"AddOneDigitNoZeros", ColumnSheet::Full, GenerateAddOneDigit, {"6"}, {false},
     [](auto& u, auto& l) { return Expect(Value(u) >= 1 && Value(u) <= 6 && Value(l) >= 1 && Value(l) <= 6, "range"); }},
    {"AddOneDigitZeros", ColumnSheet::Half, GenerateAddOneDigit, {"3"}, {true},
     [](auto& u, auto& l) { return Expect(Value(u) <= 3 && Value(l) <= 3, "range"); }},
    {"AddCarrySimple", ColumnSheet::Full, GenerateAddCarrySimple, {}, {},
     [](auto& u, auto& l) {
         return Expect(u.size() == 2 && u[0] != '0' && u[1] != '0' && l.size() == 1 && (u[1] - '0') + (l[0] - '0') >= 10,
                       "units must carry, no zero above");
     }},
    {"AddNoCarryTwoDigits", ColumnSheet::Full, GenerateAddNoCarry, {"2"}, {},
     [](auto& u, auto& l) { return u.size() != 2 ? "upper not two digits" : NoCarry(u, l); }},
    {"AddNoCarryFour", ColumnSheet::Full, GenerateAddNoCarry, {"4"}, {},
     [](auto& u, auto& l) { return u.size() < 3 || u.size() > 4 || l.size() < 2 ? "lengths" : NoCarry(u, l); }},
    {"AddNoCarryNineHalf", ColumnSheet::Half, GenerateAddNoCarry, {"9"}, {},
     [](auto& u, auto& l) { return u.size() < 5 || u.size() > 9 || l.size() < 4 ? "lengths" : NoCarry(u, l); }},
    {"AddMixedCarrySix", ColumnSheet::Full, GenerateAddMixedCarry, {"6"}, {},
     [](auto& u, auto& l) { return Expect(Value(l) >= 1 && Value(l) <= Value(u) && Value(u) <= 999999, "range"); }},
    {"SubOneDigitZeros", ColumnSheet::Full, GenerateSubOneDigit, {"9"}, {true},
     [](auto& u, auto& l) { return Expect(Value(u) >= 1 && Value(u) <= 8 && Value(l) <= Value(u), "range"); }},
    {"SubOneDigitNoZeros", ColumnSheet::Half, GenerateSubOneDigit, {"5"}, {false},
     [](auto& u, auto& l) { return Expect(Value(u) >= 2 && Value(u) <= 4 && Value(l) >= 1 && Value(l) <= Value(u), "range"); }},
    {"SubBelowTwenty", ColumnSheet::Full, GenerateSubBelowTwenty, {}, {},
     [](auto& u, auto& l) { return Expect(Value(u) >= 10 && Value(u) <= 19 && Value(l) >= 1 && Value(l) <= 9, "range"); }},
    {"SubNoBorrowFour", ColumnSheet::Full, GenerateSubNoBorrow, {"4"}, {},
     [](auto& u, auto& l) { return NoBorrowNoZero(u, l, 4); }},
    {"SubNoBorrowNineHalf", ColumnSheet::Half, GenerateSubNoBorrow, {"9"}, {},
     [](auto& u, auto& l) { return NoBorrowNoZero(u, l, 9); }},
    {"SubBorrowThree", ColumnSheet::Full, GenerateSubBorrow, {"3"}, {},
     [](auto& u, auto& l) { return Expect(Value(l) >= 1 && Value(l) <= Value(u) && Value(u) <= 999, "range"); }},
    {"MulOneDigit", ColumnSheet::Full, GenerateMulOneDigit, {"7"}, {},
     [](auto& u, auto& l) { return Expect(Value(u) >= 2 && Value(u) <= 7 && Value(l) >= 2 && Value(l) <= 7, "range"); }},
    {"MulTableLimitsTheLowerFactorOnly", ColumnSheet::Half, GenerateMulTable, {"3"}, {},
     [](auto& u, auto& l) { return Expect(Value(u) >= 2 && Value(u) <= 9 && Value(l) >= 2 && Value(l) <= 3, "range"); }},
    {"MulNoCarryFour", ColumnSheet::Full, GenerateMulNoCarry, {"4"}, {},
     [](auto& u, auto& l) { return MulNoCarryCheck(u, l, 4); }},
    {"MulNoCarryNineHalf", ColumnSheet::Half, GenerateMulNoCarry, {"9"}, {},
     [](auto& u, auto& l) { return MulNoCarryCheck(u, l, 9); }},
    {"MulByOneDigitTwo", ColumnSheet::Full, GenerateMulByOneDigit, {"2", "6"}, {},
     [](auto& u, auto& l) { return Expect(Value(u) >= 1 && Value(u) <= 99 && Value(l) >= 2 && Value(l) <= 6, "range"); }},
    {"MulManyDigitsSimple", ColumnSheet::Half, GenerateMulManyDigitsSimple, {"5", "4", "3"}, {},
     [](auto& u, auto& l) {
         if (Value(l) < 10 || Value(u) < Value(l) || u.size() > 5) return std::string("range");
         return DigitsAtMost(u, 3) + DigitsAtMost(l, 3);
     }},
    {"MulManyDigitsCarry", ColumnSheet::Half, GenerateMulManyDigitsCarry, {"9", "3"}, {},
     [](auto& u, auto& l) { return Expect(Value(l) >= 10 && Value(u) >= Value(l) && Value(l) <= 999999999, "range"); }},
    {"DivBasicExact", ColumnSheet::Full, GenerateDivBasic, {"6", "9"}, {false},
     [](auto& u, auto& l) {
         const long long v = Value(l);
         return Expect(v >= 2 && v <= 6 && Value(u) % v == 0 && Value(u) / v >= 2 && Value(u) / v <= 9, "exact");
     }},
    {"DivBasicRemainder", ColumnSheet::Half, GenerateDivBasic, {"9", "3"}, {true},
     [](auto& u, auto& l) {
         const long long v = Value(l);
         return Expect(v >= 2 && v <= 9 && Value(u) / v >= 2 && Value(u) / v <= 3, "quotient and remainder");
     }},
    {"DivAdvancedDefaultsFull", ColumnSheet::Full, GenerateDivAdvanced, {}, {false},
     [](auto& u, auto& l) {
         return Expect(Value(l) >= 2 && Value(l) <= 9 && Value(u) < 100 && Value(u) % Value(l) == 0, "exact, small");
     }},
    {"DivAdvancedDividendThreeDivisorTwo", ColumnSheet::Full, GenerateDivAdvanced, {"3", "2"}, {true},
     [](auto& u, auto& l) { return Expect(Value(l) >= 2 && Value(l) <= 99 && Value(u) < 1000 && Value(u) >= Value(l), "range"); }},
    {"DivAdvancedFourDigitDivisorOfTwoDigitsHasOneDigit", ColumnSheet::Full, GenerateDivAdvanced, {"2", "4"}, {true},
     [](auto& u, auto& l) { return Expect(Value(l) <= 9 && Value(u) < 100, "one-digit divisor"); }},
    {"DivAdvancedDefaultsHalf", ColumnSheet::Half, GenerateDivAdvanced, {}, {true},
     [](auto& u, auto& l) {
         return Expect(Value(l) >= 2 && Value(l) <= 9 && Value(u) < 10000 && Value(u) >= Value(l), "one-digit divisor, four-digit dividend");
     }},
    {"DivAdvancedNineHalf", ColumnSheet::Half, GenerateDivAdvanced, {"9", "8"}, {true},
     [](auto& u, auto& l) { return Expect(Value(l) >= 2 && Value(l) <= 99999999 && Value(u) <= 999999999, "range"); }},
};

class ColumnGeneratorProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(ColumnGeneratorProperty, HoldsForEveryProblemOverManySeeds) {
    const PropertyCase& c = GetParam();
    const bool division = c.generate == GenerateDivBasic || c.generate == GenerateDivAdvanced;
    const int count = division ? DivisionProblemCount(c.sheet) : 50;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        GeneratorBench bench(c.sheet, seed * 7919u);
        bench.Run(c.generate, c.texts, c.yesNo);
        for (int k = 1; k <= 50; ++k) {
            const std::string& u = bench.store.Upper[k];
            const std::string& l = bench.store.Lower[k];
            if (k > count) {
                ASSERT_TRUE(u.empty() && l.empty()) << "slot " << k << " written";
                continue;
            }
            ASSERT_TRUE(IsPlainNumber(u) && IsPlainNumber(l)) << u << " " << l;
            ASSERT_EQ(c.check(u, l), "") << "seed " << seed << " problem " << k << ": " << u << " / " << l;
            if (division && c.yesNo == std::vector<bool>{true}) {
                ASSERT_LT(Value(u) % Value(l), Value(l));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Generators, ColumnGeneratorProperty, ::testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnGeneratorProperty, ZerosAppearOnlyWhenAllowed) {
    bool upperZeroSeen = false;
    bool lowerZeroSeen = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        GeneratorBench bench(ColumnSheet::Full, seed);
        bench.Run(GenerateAddOneDigit, {"3"}, {true});
        for (int k = 1; k <= 50; ++k) {
            upperZeroSeen |= bench.store.Upper[k] == "0";
            lowerZeroSeen |= bench.store.Lower[k] == "0";
        }
    }
    // With zeros allowed, 0 can stand in either operand.
    EXPECT_TRUE(upperZeroSeen);
    EXPECT_TRUE(lowerZeroSeen);
}

// The half page takes nine digits, and the digit-built operands reach them.
TEST(ColumnGeneratorProperty, NineDigitsOnTheHalfPageReachNineDigitOperands) {
    for (const auto generate : {GenerateAddNoCarry, GenerateSubNoBorrow, GenerateMulNoCarry}) {
        std::size_t longest = 0;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            GeneratorBench bench(ColumnSheet::Half, seed);
            bench.Run(generate, {"9"});
            for (int k = 1; k <= 50; ++k) longest = std::max(longest, bench.store.Upper[k].size());
        }
        EXPECT_EQ(longest, 9u);
    }
}

TEST(ColumnGeneratorProperty, RemaindersOccurWhenAskedFor) {
    int remainders = 0;
    GeneratorBench bench(ColumnSheet::Half, 5);
    bench.Run(GenerateDivBasic, {"9", "9"}, {true});
    for (int k = 1; k <= 35; ++k) remainders += Value(bench.store.Upper[k]) % Value(bench.store.Lower[k]) != 0;
    EXPECT_GT(remainders, 0);
}

// Every range a feature draws from is reached at both its ends, and never
// left, over many seeds: a bound off by one (a "20'den küçük" sheet that
// never shows 10, a divisor that never reaches 9) shows here. Where one
// end needs two rare draws at once, only the other is required.
enum class Reached { Both, Low, High };

struct Measure {
    const char* what;
    std::vector<long long> (*values)(const std::string& upper, const std::string& lower);
    long long low, high;
    Reached reached = Reached::Both;
};

struct RangeCase {
    const char* name;
    ColumnSheet sheet;
    void (*generate)(ColumnRun&);
    Answers texts;
    std::vector<bool> yesNo;
    std::vector<Measure> measures;
};

std::vector<long long> Digits(const std::string& text) {
    std::vector<long long> digits;
    for (const char d : text) digits.push_back(d - '0');
    return digits;
}

long long Quotient(const std::string& u, const std::string& l) { return Value(u) / Value(l); }
long long Remainder(const std::string& u, const std::string& l) { return Value(u) % Value(l); }

using Values = std::vector<long long>;
using Text = const std::string&;

const Measure kUpper99{"upper", [](Text u, Text) { return Values{Value(u)}; }, 1, 99};
// The lower operand lies in 1 .. upper: it starts at 1 and reaches the upper.
const Measure kLowerFromOne{"lower", [](Text, Text l) { return Values{Value(l)}; }, 1, 99, Reached::Low};
const Measure kLowerReachesUpper{"upper - lower", [](Text u, Text l) { return Values{Value(u) - Value(l)}; }, 0, 98,
                                 Reached::Low};

const RangeCase kRangeCases[] = {
    {"AddOneDigitWithoutZeros", ColumnSheet::Full, GenerateAddOneDigit, {"5"}, {false},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 1, 5},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 1, 5}}},
    {"AddOneDigitWithZeros", ColumnSheet::Half, GenerateAddOneDigit, {"4"}, {true},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 0, 4},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 0, 4}}},
    {"AddCarrySimple", ColumnSheet::Full, GenerateAddCarrySimple, {}, {},
     {{"tens", [](Text u, Text) { return Values{DigitAt(u, 1)}; }, 1, 9},
      {"units", [](Text u, Text) { return Values{DigitAt(u, 0)}; }, 1, 9},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 1, 9},
      {"units plus lower", [](Text u, Text l) { return Values{DigitAt(u, 0) + Value(l)}; }, 10, 18}}},
    {"AddNoCarryFour", ColumnSheet::Full, GenerateAddNoCarry, {"4"}, {},
     {{"upper's digit count", [](Text u, Text) { return Values{static_cast<long long>(u.size())}; }, 3, 4},
      {"lower's digit count", [](Text, Text l) { return Values{static_cast<long long>(l.size())}; }, 2, 4},
      {"upper's first digit", [](Text u, Text) { return Values{u[0] - '0'}; }, 1, 8},
      {"upper's digits", [](Text u, Text) { return Digits(u); }, 0, 8},
      {"lower's first digit", [](Text, Text l) { return Values{l[0] - '0'}; }, 1, 9},
      {"lower's digits", [](Text, Text l) { return Digits(l); }, 0, 9},
      {"room left in a column",
       [](Text u, Text l) {
           Values room;
           for (std::size_t j = 0; j < l.size(); ++j) room.push_back(9 - DigitAt(u, j) - DigitAt(l, j));
           return room;
       },
       0, 9}}},
    {"AddNoCarryNineHalf", ColumnSheet::Half, GenerateAddNoCarry, {"9"}, {},
     {{"upper's digit count", [](Text u, Text) { return Values{static_cast<long long>(u.size())}; }, 5, 9},
      {"lower's digit count", [](Text, Text l) { return Values{static_cast<long long>(l.size())}; }, 4, 9}}},
    {"AddMixedCarryTwo", ColumnSheet::Full, GenerateAddMixedCarry, {"2"}, {},
     {kUpper99, kLowerFromOne, kLowerReachesUpper}},
    {"SubOneDigitWithZeros", ColumnSheet::Full, GenerateSubOneDigit, {"9"}, {true},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 1, 8},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 0, 8},
      {"upper - lower", [](Text u, Text l) { return Values{Value(u) - Value(l)}; }, 0, 8}}},
    {"SubOneDigitWithoutZeros", ColumnSheet::Half, GenerateSubOneDigit, {"4"}, {false},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 2, 3},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 1, 3},
      {"upper - lower", [](Text u, Text l) { return Values{Value(u) - Value(l)}; }, 0, 2}}},
    {"SubBelowTwenty", ColumnSheet::Half, GenerateSubBelowTwenty, {}, {},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 10, 19},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 1, 9}}},
    {"SubNoBorrowFour", ColumnSheet::Full, GenerateSubNoBorrow, {"4"}, {},
     {{"upper's digit count", [](Text u, Text) { return Values{static_cast<long long>(u.size())}; }, 2, 4},
      {"lower's digit count", [](Text, Text l) { return Values{static_cast<long long>(l.size())}; }, 2, 4},
      {"upper's digits", [](Text u, Text) { return Digits(u); }, 1, 9},
      {"lower's digits", [](Text, Text l) { return Digits(l); }, 1, 9},
      {"upper digit - lower digit",
       [](Text u, Text l) {
           Values room;
           for (std::size_t j = 0; j < l.size(); ++j) room.push_back(DigitAt(u, j) - DigitAt(l, j));
           return room;
       },
       0, 8}}},
    {"SubNoBorrowNineHalf", ColumnSheet::Half, GenerateSubNoBorrow, {"9"}, {},
     {{"upper's digit count", [](Text u, Text) { return Values{static_cast<long long>(u.size())}; }, 2, 9},
      {"lower's digit count", [](Text, Text l) { return Values{static_cast<long long>(l.size())}; }, 2, 9}}},
    {"SubBorrowTwo", ColumnSheet::Full, GenerateSubBorrow, {"2"}, {}, {kUpper99, kLowerFromOne, kLowerReachesUpper}},
    {"MulOneDigit", ColumnSheet::Full, GenerateMulOneDigit, {"6"}, {},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 2, 6},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 2, 6}}},
    {"MulTable", ColumnSheet::Half, GenerateMulTable, {"3"}, {},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 2, 9},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 2, 3}}},
    {"MulNoCarryFour", ColumnSheet::Full, GenerateMulNoCarry, {"4"}, {},
     {{"multiplier", [](Text, Text l) { return Values{Value(l)}; }, 2, 4},
      {"upper's digit count", [](Text u, Text) { return Values{static_cast<long long>(u.size())}; }, 2, 4},
      {"upper's first digit", [](Text u, Text) { return Values{u[0] - '0'}; }, 1, 4},
      {"digits times 2", [](Text u, Text l) { return l == "2" ? Digits(u) : Values{}; }, 0, 4},
      {"digits times 3", [](Text u, Text l) { return l == "3" ? Digits(u) : Values{}; }, 0, 3},
      {"digits times 4", [](Text u, Text l) { return l == "4" ? Digits(u) : Values{}; }, 0, 2}}},
    {"MulNoCarryNineHalf", ColumnSheet::Half, GenerateMulNoCarry, {"9"}, {},
     {{"upper's digit count", [](Text u, Text) { return Values{static_cast<long long>(u.size())}; }, 2, 9}}},
    {"MulByOneDigit", ColumnSheet::Full, GenerateMulByOneDigit, {"2", "5"}, {},
     {kUpper99, {"lower", [](Text, Text l) { return Values{Value(l)}; }, 2, 5}}},
    {"MulManyDigitsSimple", ColumnSheet::Full, GenerateMulManyDigitsSimple, {"3", "2", "2"}, {},
     {{"digits", [](Text u, Text l) {
           Values digits = Digits(u);
           for (const long long d : Digits(l)) digits.push_back(d);
           return digits;
       }, 0, 2},
      {"upper", [](Text u, Text) { return Values{Value(u)}; }, 10, 222},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 10, 22},
      {"upper - lower", [](Text u, Text l) { return Values{Value(u) - Value(l)}; }, 0, 212, Reached::Low}}},
    // The smallest upper needs both factors at 10.
    {"MulManyDigitsCarry", ColumnSheet::Half, GenerateMulManyDigitsCarry, {"3", "2"}, {},
     {{"upper", [](Text u, Text) { return Values{Value(u)}; }, 10, 999, Reached::High},
      {"lower", [](Text, Text l) { return Values{Value(l)}; }, 10, 99}}},
    {"DivBasicWithRemainders", ColumnSheet::Full, GenerateDivBasic, {"5", "4"}, {true},
     {{"divisor", [](Text, Text l) { return Values{Value(l)}; }, 2, 5},
      {"quotient", [](Text u, Text l) { return Values{Quotient(u, l)}; }, 2, 4},
      {"remainder", [](Text u, Text l) { return Values{Remainder(u, l)}; }, 0, 4},
      {"divisor - 1 - remainder", [](Text u, Text l) { return Values{Value(l) - 1 - Remainder(u, l)}; }, 0, 4}}},
    {"DivBasicExact", ColumnSheet::Half, GenerateDivBasic, {"3", "9"}, {false},
     {{"divisor", [](Text, Text l) { return Values{Value(l)}; }, 2, 3},
      {"quotient", [](Text u, Text l) { return Values{Quotient(u, l)}; }, 2, 9},
      {"remainder", [](Text u, Text l) { return Values{Remainder(u, l)}; }, 0, 0}}},
    // Dividends below 100: the quotient runs from 1 to 100 / divisor - 1.
    {"DivAdvancedWithRemainders", ColumnSheet::Full, GenerateDivAdvanced, {"2", "1"}, {true},
     {{"divisor", [](Text, Text l) { return Values{Value(l)}; }, 2, 9},
      {"quotient", [](Text u, Text l) { return Values{Quotient(u, l)}; }, 1, 49, Reached::Low},
      {"largest quotient - quotient", [](Text u, Text l) { return Values{100 / Value(l) - 1 - Quotient(u, l)}; }, 0,
       48, Reached::Low},
      {"remainder", [](Text u, Text l) { return Values{Remainder(u, l)}; }, 0, 8},
      {"divisor - 1 - remainder", [](Text u, Text l) { return Values{Value(l) - 1 - Remainder(u, l)}; }, 0, 8,
       Reached::Low}}},
    // 5 digits asked for the divisor of a three-digit dividend: 5 mod 3 = 2.
    {"DivAdvancedTwoDigitDivisors", ColumnSheet::Half, GenerateDivAdvanced, {"3", "5"}, {false},
     {{"divisor", [](Text, Text l) { return Values{Value(l)}; }, 2, 99},
      {"quotient", [](Text u, Text l) { return Values{Quotient(u, l)}; }, 1, 499, Reached::Low},
      {"largest quotient - quotient", [](Text u, Text l) { return Values{1000 / Value(l) - 1 - Quotient(u, l)}; }, 0,
       498, Reached::Low},
      {"remainder", [](Text u, Text l) { return Values{Remainder(u, l)}; }, 0, 0}}},
    // 4 mod 4 = 0 gives one-digit divisors.
    {"DivAdvancedDigitCountsThatDivide", ColumnSheet::Half, GenerateDivAdvanced, {"4", "4"}, {false},
     {{"divisor", [](Text, Text l) { return Values{Value(l)}; }, 2, 9}}},
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ColumnGeneratorRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ColumnGeneratorRangeTest, EveryRangeIsReachedAtItsEndsAndNeverLeft) {
    const RangeCase& c = GetParam();
    const bool division = c.generate == GenerateDivBasic || c.generate == GenerateDivAdvanced;
    const int count = division ? DivisionProblemCount(c.sheet) : 50;
    std::vector<long long> lowest(c.measures.size(), LLONG_MAX), highest(c.measures.size(), LLONG_MIN);
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        GeneratorBench bench(c.sheet, seed * 7919u);
        bench.Run(c.generate, c.texts, c.yesNo);
        for (int k = 1; k <= count; ++k) {
            const std::string& u = bench.store.Upper[k];
            const std::string& l = bench.store.Lower[k];
            ASSERT_TRUE(IsPlainNumber(u) && IsPlainNumber(l)) << "seed " << seed << " problem " << k;
            for (std::size_t m = 0; m < c.measures.size(); ++m) {
                for (const long long value : c.measures[m].values(u, l)) {
                    lowest[m] = std::min(lowest[m], value);
                    highest[m] = std::max(highest[m], value);
                }
            }
        }
    }
    for (std::size_t m = 0; m < c.measures.size(); ++m) {
        const Measure& measure = c.measures[m];
        EXPECT_GE(lowest[m], measure.low) << measure.what << " below its range";
        EXPECT_LE(highest[m], measure.high) << measure.what << " above its range";
        if (measure.reached != Reached::High) {
            EXPECT_EQ(lowest[m], measure.low) << measure.what << " never at its lowest";
        }
        if (measure.reached != Reached::Low) {
            EXPECT_EQ(highest[m], measure.high) << measure.what << " never at its highest";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Features, ColumnGeneratorRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Sign and answer-line width of each column generator.

struct WidthCase {
    void (*generate)(ColumnRun&);
    Answers texts;
    int fullWidth;
    int halfWidth;
    const char* sign;
};

TEST(ColumnGeneratorLine, EveryColumnGeneratorSetsItsSignAndWidth) {
    const WidthCase cases[] = {
        {GenerateAddOneDigit, {}, 30, 20, "+"},
        {GenerateAddCarrySimple, {}, 40, 30, "+"},
        {GenerateAddNoCarry, {"3"}, 52, 40, "+"},
        {GenerateAddMixedCarry, {"6"}, 82, 70, "+"},  // the half page accepts 6 as well
        {GenerateSubOneDigit, {}, 30, 25, "-"},
        {GenerateSubBelowTwenty, {}, 40, 30, "-"},
        {GenerateSubNoBorrow, {"2"}, 42, 30, "-"},
        {GenerateSubBorrow, {"4"}, 62, 50, "-"},
        {GenerateMulOneDigit, {}, 30, 25, "x"},
        {GenerateMulTable, {}, 30, 25, "x"},
        {GenerateMulNoCarry, {"4"}, 62, 50, "x"},
        {GenerateMulByOneDigit, {"3"}, 52, 40, "x"},
        {GenerateMulManyDigitsSimple, {"2", "4"}, 62, 62, "x"},
        {GenerateMulManyDigitsCarry, {"2", "4"}, 62, 50, "x"},
    };
    for (const WidthCase& c : cases) {
        for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
            GeneratorBench bench(sheet);
            bench.Run(c.generate, c.texts, {true});
            const int width = sheet == ColumnSheet::Full ? c.fullWidth : c.halfWidth;
            EXPECT_EQ(bench.columnPage.lineWidth, width);
            EXPECT_EQ(bench.columnPage.sign, c.sign);
            EXPECT_EQ(bench.columnPage.page.Label("QRLabel7").caption, c.sign);
        }
    }
}

TEST(ColumnGeneratorLine, TheWidthFollowsTheAcceptedDigitCount) {
    GeneratorBench bench(ColumnSheet::Full);
    bench.Run(GenerateAddNoCarry, {"7"});  // outside 2 .. 4: three digits
    EXPECT_EQ(bench.columnPage.lineWidth, 52);
}

TEST(ColumnGeneratorLine, DivisionLeavesTheColumnPageAlone) {
    GeneratorBench bench(ColumnSheet::Full);
    bench.Run(GenerateSubBorrow, {"3"});
    bench.Run(GenerateDivBasic, {}, {false});
    EXPECT_EQ(bench.columnPage.lineWidth, 52);
    EXPECT_EQ(bench.columnPage.sign, "-");
}

// ---------------------------------------------------------------------------
// The dialogs.

TEST(ColumnDialogs, AskNumberRangeFallBackCancelAndBadText) {
    const NumberQuestion question{"En büyük sayı kaç olsun?", "9", 3, 9, 9};
    struct {
        std::optional<std::string> answer;
        int expected;
    } cases[] = {{"3", 3}, {"9", 9}, {"5", 5}, {"2", 9}, {"1", 9}, {"10", 9}, {"-4", 9},
                 {std::nullopt, 9}, {" 7", 7}, {"+6", 6}, {"$8", 8}};
    for (const auto& c : cases) {
        testing::ScriptedSeam seam;
        seam.textAnswers.push_back(c.answer);
        EXPECT_EQ(AskNumber(seam, question), c.expected) << c.answer.value_or("<cancel>");
        ASSERT_EQ(seam.askedTexts.size(), 1u);
        EXPECT_EQ(seam.askedTexts[0].caption, "Tarvek");
        EXPECT_EQ(seam.askedTexts[0].prompt, "En büyük sayı kaç olsun?");
        EXPECT_EQ(seam.askedTexts[0].defaultText, "9");
    }
    for (const char* bad : {"", " ", "abc", "4.5", "5 ", "99999999999"}) {
        testing::ScriptedSeam seam;
        seam.textAnswers.push_back(std::string(bad));
        const std::string typed(bad);
        try {
            AskNumber(seam, question);
            ADD_FAILURE() << "no error for '" << bad << "'";
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()),
                      typed.find_first_not_of(' ') == std::string::npos
                          ? "\"En büyük sayı kaç olsun?\" boş bırakılamaz."
                          : "\"En büyük sayı kaç olsun?\" için yazılan '" + typed + "' geçerli bir tam sayı değil.");
        }
    }
}

TEST(ColumnDialogs, YesNoQuestionCarriesThePublisherCaption) {
    GeneratorBench bench(ColumnSheet::Full);
    bench.Run(GenerateDivBasic, {}, {true});
    ASSERT_EQ(bench.seam.askedYesNo.size(), 1u);
    EXPECT_EQ(bench.seam.askedYesNo[0].caption, "Tarvek");
    EXPECT_EQ(bench.seam.askedYesNo[0].prompt, "Bölmede kalan olsun mu?");
}

// The prompts and default texts of every generator, in the order asked.
struct DialogCase {
    void (*generate)(ColumnRun&);
    std::vector<std::string> prompts;
    std::vector<std::string> fullDefaults;
    std::vector<std::string> halfDefaults;
    std::vector<std::string> questions;
};

TEST(ColumnDialogs, PromptsAndDefaultsOfEveryGenerator) {
    const std::string largest = "En büyük sayı kaç olsun?";
    const std::string most = "En fazla kaç basamaklı olsun?";
    const std::string first = "1. sayı en fazla kaç basamaklı olsun?";
    const std::string zeros = "İşlemlerde sıfır bulunmasını ister misiniz?";
    const std::string remainder = "Bölmede kalan olsun mu?";
    const DialogCase cases[] = {
        {GenerateAddOneDigit, {largest}, {"9"}, {"9"}, {zeros}},
        {GenerateAddCarrySimple, {}, {}, {}, {}},
        {GenerateAddNoCarry, {most}, {"2"}, {"4"}, {}},
        {GenerateAddMixedCarry, {most}, {"2"}, {"4"}, {}},
        {GenerateSubOneDigit, {largest}, {"9"}, {"9"}, {zeros}},
        {GenerateSubBelowTwenty, {}, {}, {}, {}},
        {GenerateSubNoBorrow, {most}, {"2"}, {"4"}, {}},
        {GenerateSubBorrow, {most}, {"2"}, {"4"}, {}},
        {GenerateMulOneDigit, {largest}, {"4"}, {"4"}, {}},
        {GenerateMulTable, {largest}, {"4"}, {"4"}, {}},
        {GenerateMulNoCarry, {most}, {"2"}, {"4"}, {}},
        {GenerateMulByOneDigit, {first, "2. sayı en fazla kaç! olsun?"}, {"2", "4"}, {"4", "4"}, {}},
        {GenerateMulManyDigitsSimple,
         {first, "2. sayı en fazla kaç basamaklı olsun?", "En büyük rakam kaç olsun?"},
         {"3", "2", "5"}, {"3", "2", "5"}, {}},
        {GenerateMulManyDigitsCarry, {first, "2. sayı en fazla kaç basamaklı olsun?"}, {"3", "2"}, {"4", "2"}, {}},
        {GenerateDivBasic, {"Bölen sayı en fazla kaç olsun?", "Bölmenin sonucu (bölüm) en fazla kaç olsun?"},
         {"4", "4"}, {"4", "4"}, {remainder}},
        {GenerateDivAdvanced, {"Bölünen en fazla kaç basamaklı olsun?", "Bölen en fazla kaç basamaklı olsun?"},
         {"2", "1"}, {"4", "1"}, {remainder}},
    };
    for (const DialogCase& c : cases) {
        for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
            GeneratorBench bench(sheet);
            bench.Run(c.generate);
            std::vector<std::string> prompts, defaults, questions;
            for (const auto& asked : bench.seam.askedTexts) {
                EXPECT_EQ(asked.caption, "Tarvek");
                prompts.push_back(asked.prompt);
                defaults.push_back(asked.defaultText);
            }
            for (const auto& asked : bench.seam.askedYesNo) questions.push_back(asked.prompt);
            EXPECT_EQ(prompts, c.prompts);
            EXPECT_EQ(defaults, sheet == ColumnSheet::Full ? c.fullDefaults : c.halfDefaults);
            EXPECT_EQ(questions, c.questions);
        }
    }
}

// The accepted ranges that differ between the windows: the highest value
// each window takes, and what one above it falls back to.
TEST(ColumnDialogs, AcceptedRangesOfTheTwoWindows) {
    struct RangeCase {
        const NumberQuestion ColumnConstants::*question;
        int fullHigh, fullElse, halfHigh, halfElse;
    } cases[] = {
        {&ColumnConstants::addNoCarryDigits, 4, 3, 9, 4},     {&ColumnConstants::addMixedCarryDigits, 6, 3, 9, 4},
        {&ColumnConstants::subNoBorrowDigits, 4, 3, 9, 4},    {&ColumnConstants::subBorrowDigits, 4, 3, 9, 4},
        {&ColumnConstants::mulNoCarryDigits, 4, 3, 9, 4},     {&ColumnConstants::mulByOneDigitFirst, 4, 3, 9, 4},
        {&ColumnConstants::mulSimpleFirst, 5, 3, 5, 3},       {&ColumnConstants::mulSimpleSecond, 4, 3, 4, 3},
        {&ColumnConstants::mulCarryFirst, 5, 3, 9, 4},        {&ColumnConstants::mulCarrySecond, 4, 3, 9, 4},
        {&ColumnConstants::divAdvancedDividend, 6, 2, 9, 4},  {&ColumnConstants::divAdvancedDivisor, 4, 2, 9, 2},
    };
    for (const RangeCase& c : cases) {
        const NumberQuestion& full = ColumnConstantsOf(ColumnSheet::Full).*c.question;
        const NumberQuestion& half = ColumnConstantsOf(ColumnSheet::Half).*c.question;
        for (const auto& [q, high, fallback] : {std::tuple{full, c.fullHigh, c.fullElse}, std::tuple{half, c.halfHigh, c.halfElse}}) {
            testing::ScriptedSeam seam;
            seam.textAnswers = {std::to_string(high), std::to_string(high + 1), std::to_string(q.low), std::to_string(q.low - 1)};
            EXPECT_EQ(AskNumber(seam, q), high) << q.prompt;
            EXPECT_EQ(AskNumber(seam, q), fallback) << q.prompt;
            EXPECT_EQ(AskNumber(seam, q), q.low) << q.prompt;
            EXPECT_EQ(AskNumber(seam, q), fallback) << q.prompt;
        }
    }
}

// The questions both windows ask alike: lowest and highest accepted value
// and the fall-back for anything outside; and the lowest digit count of
// every digit-count question.
TEST(ColumnDialogs, AcceptedRangesBothWindowsShare) {
    struct {
        const NumberQuestion ColumnConstants::*question;
        int low, high, fallback;
    } shared[] = {
        {&ColumnConstants::addOneDigitLargest, 3, 9, 9},   {&ColumnConstants::subOneDigitLargest, 2, 9, 9},
        {&ColumnConstants::mulOneDigitLargest, 2, 9, 4},   {&ColumnConstants::mulTableLargest, 2, 9, 4},
        {&ColumnConstants::mulByOneDigitSecond, 2, 9, 4},  {&ColumnConstants::mulSimpleLargestDigit, 2, 9, 5},
        {&ColumnConstants::divBasicDivisor, 2, 9, 4},      {&ColumnConstants::divBasicQuotient, 2, 9, 4},
    };
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        for (const auto& c : shared) {
            const NumberQuestion& q = ColumnConstantsOf(sheet).*c.question;
            testing::ScriptedSeam seam;
            seam.textAnswers = {std::to_string(c.low), std::to_string(c.low - 1), std::to_string(c.high),
                                std::to_string(c.high + 1)};
            EXPECT_EQ(AskNumber(seam, q), c.low) << q.prompt;
            EXPECT_EQ(AskNumber(seam, q), c.fallback) << q.prompt;
            EXPECT_EQ(AskNumber(seam, q), c.high) << q.prompt;
            EXPECT_EQ(AskNumber(seam, q), c.fallback) << q.prompt;
        }
        const ColumnConstants& k = ColumnConstantsOf(sheet);
        for (const NumberQuestion* q : {&k.addNoCarryDigits, &k.addMixedCarryDigits, &k.subNoBorrowDigits,
                                        &k.subBorrowDigits, &k.mulNoCarryDigits, &k.mulByOneDigitFirst,
                                        &k.mulSimpleFirst, &k.mulSimpleSecond, &k.mulCarryFirst, &k.mulCarrySecond,
                                        &k.divAdvancedDividend}) {
            EXPECT_EQ(q->low, 2) << q->prompt;
        }
        EXPECT_EQ(k.divAdvancedDivisor.low, 1);
    }
}

TEST(ColumnDialogs, AddOneDigitStartsAtThreeWhileSubOneDigitTakesTwo) {
    GeneratorBench add(ColumnSheet::Full);
    add.Run(GenerateAddOneDigit, {"2"}, {false});
    bool nineSeen = false;
    for (int k = 1; k <= 50; ++k) nineSeen |= add.store.Upper[k] == "9" || add.store.Lower[k] == "9";
    EXPECT_TRUE(nineSeen);  // 2 fell back to 9

    GeneratorBench sub(ColumnSheet::Full);
    sub.Run(GenerateSubOneDigit, {"2"}, {true});
    for (int k = 1; k <= 50; ++k) {
        EXPECT_EQ(sub.store.Upper[k], "1");
        EXPECT_TRUE(sub.store.Lower[k] == "0" || sub.store.Lower[k] == "1");
    }
}

TEST(ColumnDialogs, BadTextStopsBeforeLaterDialogsAndWritesNothing) {
    GeneratorBench bench(ColumnSheet::Half);
    bench.Run(GenerateSubBorrow, {"3"});
    ClearColumnProblems(bench.store);
    EXPECT_THROW(bench.Run(GenerateMulManyDigitsSimple, {"3", "iki", "5"}), TarvekError);
    EXPECT_EQ(bench.seam.askedTexts.size(), 3u);  // one of the earlier run, then two
    for (int k = 1; k <= 50; ++k) EXPECT_TRUE(bench.store.Upper[k].empty() && bench.store.Lower[k].empty());
    EXPECT_EQ(bench.columnPage.lineWidth, 40);
    EXPECT_EQ(bench.columnPage.sign, "-");
}

TEST(ColumnDialogs, SubOneDigitWithTwoAndNoZerosLeavesNoUpperOperand) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        GeneratorBench bench(sheet, 8);
        RandomSource sixDrawsOn;
        sixDrawsOn.SeedRand(8);
        for (int i = 0; i < 6; ++i) sixDrawsOn.Rand15();
        try {
            bench.Run(GenerateSubOneDigit, {"2"}, {false});
            ADD_FAILURE() << "no error";
        } catch (const TarvekError& e) {
            EXPECT_STREQ(e.what(), "İşlemlerde sıfır istenmiyorsa \"En büyük sayı kaç olsun?\" 2 olamaz; "
                                   "en az 3 olmalıdır.");
        }
        // Stopped at its first draw, as the draw of a bound of 0 stops.
        EXPECT_EQ(bench.random.State(), sixDrawsOn.State());
        for (int k = 1; k <= 50; ++k) EXPECT_TRUE(bench.store.Upper[k].empty());
        EXPECT_EQ(bench.columnPage.lineWidth, MakeColumnPage(sheet).lineWidth);  // the layout's line, untouched
    }
    // With zeros allowed, 2 gives a sheet.
    GeneratorBench bench(ColumnSheet::Full);
    bench.Run(GenerateSubOneDigit, {"2"}, {true});
    EXPECT_EQ(bench.store.Upper[50], "1");
}

// Every message names the dialog it is about, and comes where the run
// stops: the dialogs after it are not asked.
TEST(ColumnDialogs, MessagesNameTheirDialogAndStopTheRunThere) {
    const struct {
        ColumnSheet sheet;
        void (*generate)(ColumnRun&);
        GeneratorBench::Answers texts;
        std::vector<bool> yesNo;
        const char* message;
        std::vector<std::string> asked;  // the prompts, then the questions
    } cases[] = {
        {ColumnSheet::Full, GenerateAddOneDigit, {"bir"}, {true},
         "\"En büyük sayı kaç olsun?\" için yazılan 'bir' geçerli bir tam sayı değil.",
         {"En büyük sayı kaç olsun?"}},
        {ColumnSheet::Half, GenerateMulManyDigitsSimple, {"3", "iki", "5"}, {},
         "\"2. sayı en fazla kaç basamaklı olsun?\" için yazılan 'iki' geçerli bir tam sayı değil.",
         {"1. sayı en fazla kaç basamaklı olsun?", "2. sayı en fazla kaç basamaklı olsun?"}},
        {ColumnSheet::Full, GenerateMulByOneDigit, {"2", ""}, {},
         "\"2. sayı en fazla kaç! olsun?\" boş bırakılamaz.",
         {"1. sayı en fazla kaç basamaklı olsun?", "2. sayı en fazla kaç! olsun?"}},
        {ColumnSheet::Half, GenerateDivBasic, {"4", "4,5"}, {true},
         "\"Bölmenin sonucu (bölüm) en fazla kaç olsun?\" için yazılan '4,5' geçerli bir tam sayı değil.",
         {"Bölen sayı en fazla kaç olsun?", "Bölmenin sonucu (bölüm) en fazla kaç olsun?"}},
        {ColumnSheet::Full, GenerateDivAdvanced, {"3x"}, {true},
         "\"Bölünen en fazla kaç basamaklı olsun?\" için yazılan '3x' geçerli bir tam sayı değil.",
         {"Bölünen en fazla kaç basamaklı olsun?"}},
        {ColumnSheet::Half, GenerateSubOneDigit, {"2"}, {false},
         "İşlemlerde sıfır istenmiyorsa \"En büyük sayı kaç olsun?\" 2 olamaz; en az 3 olmalıdır.",
         {"En büyük sayı kaç olsun?", "İşlemlerde sıfır bulunmasını ister misiniz?"}},
    };
    for (const auto& c : cases) {
        GeneratorBench bench(c.sheet);
        try {
            bench.Run(c.generate, c.texts, c.yesNo);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const TarvekError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        std::vector<std::string> asked;
        for (const auto& a : bench.seam.askedTexts) asked.push_back(a.prompt);
        for (const auto& a : bench.seam.askedYesNo) asked.push_back(a.prompt);
        EXPECT_EQ(asked, c.asked) << c.message;
        for (int k = 1; k <= 50; ++k) EXPECT_TRUE(bench.store.Upper[k].empty() && bench.store.Lower[k].empty());
    }
}

TEST(ColumnFeatures, DispatchComparesBothTextsExactly) {
    EXPECT_EQ(FindColumnFeature("Toplama", "Tek Basamaklı Sayılarla")->generate, GenerateAddOneDigit);
    EXPECT_EQ(FindColumnFeature("Çarpma", "Tek Basamaklı Sayılarla")->generate, GenerateMulOneDigit);
    EXPECT_EQ(FindColumnFeature("Bölme", "İleri seviye bölme (3-4-5. sınıf)")->generate, GenerateDivAdvanced);
    EXPECT_EQ(FindColumnFeature("Toplama", "tek basamaklı sayılarla"), nullptr);
    EXPECT_EQ(FindColumnFeature("Bölme", "Eldesiz Toplama"), nullptr);
    EXPECT_EQ(ColumnFeatures().size(), 16u);
}

}  // namespace
}  // namespace tarvek
