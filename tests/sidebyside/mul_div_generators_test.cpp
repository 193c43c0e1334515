// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Multiplication and division sheets, kinds 301-308 and 401-404.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ground/error.h"
#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::DigitRuns;
using testing::Numbers;
using testing::Shape;
using testing::SheetFolder;
using testing::SplitLines;
using Nums = std::vector<std::int64_t>;

constexpr int kSeeds = 40;
constexpr const char* kLinesPerSheet = "60";

SheetFields Fields(const char* a, const char* b = "", bool option = false) {
    return SheetFields{kLinesPerSheet, a, b, option};
}

bool PowerOfTenUpToThousand(std::int64_t w) { return w == 10 || w == 100 || w == 1000; }

// One kind with one choice of fields: every line has the shape and passes
// the check, over many seeds.
struct LineCase {
    const char* name;
    int code;
    SheetFields fields;
    const char* shape;  // the line with every run of digits as '#'
    void (*check)(const Nums& n, const std::string& line);
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const LineCase kLineCases[] = {
    {"MulTableTwo", 301, Fields("2"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_EQ(n[0], 2);
         EXPECT_TRUE(n[1] >= 1 && n[1] <= 10);
     }},
    {"MulTableNine", 301, Fields("9"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[0] >= 2 && n[0] <= 9);
         EXPECT_TRUE(n[1] >= 1 && n[1] <= 10);
     }},
    {"MulSingleDigitNine", 302, Fields("9"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[0] >= 2 && n[0] <= 9);
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 9);
     }},
    {"MulNoCarryOneDigitFactor", 303, Fields("2", "1"), "#X#=",
     [](const Nums& n, const std::string& line) {
         const std::string first = DigitRuns(line)[0];
         EXPECT_EQ(first.size(), 2u);
         EXPECT_NE(first[0], '0');
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 4);
         for (char d : first) EXPECT_LE((d - '0') * n[1], 9);
     }},
    {"MulNoCarryTwoDigitFactor", 303, Fields("5", "2"), "#X#=",
     [](const Nums& n, const std::string& line) {
         const std::string first = DigitRuns(line)[0];
         EXPECT_TRUE(first.size() >= 2 && first.size() <= 5);
         EXPECT_NE(first[0], '0');
         const std::int64_t tens = n[1] / 10;
         const std::int64_t ones = n[1] % 10;
         EXPECT_TRUE(tens >= 2 && tens <= 4);
         EXPECT_TRUE(ones >= 0 && ones <= 4);
         for (char d : first) {
             EXPECT_LE((d - '0') * tens, 9);
             EXPECT_LE((d - '0') * ones, 9);
         }
     }},
    {"MulBySingleDigitOneDigit", 304, Fields("1", "9"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[0] >= 1 && n[0] <= 9);
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 9);
     }},
    {"MulBySingleDigitFourDigits", 304, Fields("4", "3"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[0] >= 1 && n[0] <= 9999);
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 3);
     }},
    {"MulMultiDigitTwoByTwo", 305, Fields("2", "2"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[0] >= 10 && n[0] <= 99);
         EXPECT_TRUE(n[1] >= 10 && n[1] <= 99);
     }},
    {"MulMultiDigitNineByThree", 305, Fields("9", "3"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[0] >= 10 && n[0] <= 999999999);
         EXPECT_TRUE(n[1] >= 10 && n[1] <= 999);
     }},
    {"MulDecimal", 306, Fields("2", "3"), "#,#X#,#=",
     [](const Nums& n, const std::string&) {
         EXPECT_LT(n[0], 100);
         EXPECT_LT(n[1], 1000);
         EXPECT_LT(n[2], 100);
         EXPECT_LT(n[3], 1000);
     }},
    {"MulDecimalByPowerOfTen", 307, Fields("3", "2"), "#,#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_LT(n[0], 1000);
         EXPECT_LT(n[1], 100);
         EXPECT_TRUE(PowerOfTenUpToThousand(n[2]));
     }},
    {"MulNaturalByPowerOfTen", 308, Fields("3"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_LT(n[0], 1000);
         EXPECT_TRUE(PowerOfTenUpToThousand(n[1]));
     }},
    {"DivBasicExact", 401, Fields("9", "9"), "#\xF7#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 9);
         EXPECT_EQ(n[0] % n[1], 0);
         EXPECT_TRUE(n[0] / n[1] >= 2 && n[0] / n[1] <= 9);
     }},
    {"DivBasicWithRemainders", 401, Fields("5", "4", true), "#\xF7#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 5);
         EXPECT_TRUE(n[0] / n[1] >= 2 && n[0] / n[1] <= 4);
     }},
    {"DivAdvancedTwoDigits", 402, Fields("2", "7"), "#\xF7#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 9);
         EXPECT_LT(n[0], 100);
         EXPECT_EQ(n[0] % n[1], 0);
         EXPECT_GE(n[0] / n[1], 1);
     }},
    {"DivAdvancedEqualCountsGiveOneDigitDivisor", 402, Fields("3", "3"), "#\xF7#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 9);
         EXPECT_LT(n[0], 1000);
         EXPECT_EQ(n[0] % n[1], 0);
     }},
    {"DivAdvancedWithRemainders", 402, Fields("5", "8", true), "#\xF7#=",
     [](const Nums& n, const std::string&) {
         // b = 8 mod 5 = 3: divisors of at most three digits.
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 999);
         EXPECT_LT(n[0], 100000);
         EXPECT_GE(n[0] / n[1], 1);
     }},
    {"DivDecimal", 403, Fields("1", "2"), "#,#\xF7#,#=",
     [](const Nums& n, const std::string&) {
         EXPECT_LT(n[0], 10);
         EXPECT_LT(n[1], 100);
         EXPECT_LT(n[2], 10);
         EXPECT_LT(n[3], 100);
     }},
    {"DivDecimalByPowerOfTen", 404, Fields("2", "1"), "#,#\xF7#=",
     [](const Nums& n, const std::string&) {
         EXPECT_LT(n[0], 100);
         EXPECT_LT(n[1], 10);
         EXPECT_TRUE(PowerOfTenUpToThousand(n[2]));
     }},
    // Typed values outside the lists go through RandomBelow's rule for
    // negative bounds and the 32-bit bounds of the machine.
    {"MulTableNegative", 301, Fields("-5"), "#X#=",
     [](const Nums& n, const std::string&) { EXPECT_TRUE(n[0] >= 2 && n[0] <= 7); }},
    {"MulSingleDigitSmallestInteger", 302, Fields("-2147483648"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[0] >= 2 && n[0] <= 1000000000);
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 1000000000);
     }},
    {"MulNoCarryNegativeDigitCount", 303, Fields("-4", "1"), "#X#=",
     [](const Nums&, const std::string& line) {
         const std::size_t length = DigitRuns(line)[0].size();
         EXPECT_TRUE(length >= 2 && length <= 6);
     }},
    {"MulBySingleDigitNegative", 304, Fields("-3", "-3"), "#X#=",
     [](const Nums& n, const std::string&) {
         EXPECT_EQ(n[0], 1);
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 5);
     }},
    {"MulMultiDigitNegative", 305, Fields("-1", "0"), "#X#=",
     [](const Nums& n, const std::string&) {
         // 10^-1 - 10 truncates to -9, 10^0 - 10 is -9.
         EXPECT_TRUE(n[0] >= 10 && n[0] <= 18);
         EXPECT_TRUE(n[1] >= 10 && n[1] <= 18);
     }},
    {"DivBasicLargestSound", 401, Fields("46340", "46340", true), "#\xF7#=",
     [](const Nums& n, const std::string&) {
         EXPECT_TRUE(n[1] >= 2 && n[1] <= 46340);
         EXPECT_LE(n[0], 2147483647);
     }},
    {"DivAdvancedSmallestDivisorCount", 402, Fields("9", "-2147483648", true), "#\xF7#=",
     [](const Nums& n, const std::string&) {
         // b = -2147483648 mod 9 = -2: 10^-2 - 2 truncates to -1, so every
         // divisor is 2.
         EXPECT_EQ(n[1], 2);
         EXPECT_LT(n[0], 1000000000);
     }},
};

class MulDivLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(MulDivLines, EveryLineHasItsShapeAndRanges) {
    const LineCase& c = GetParam();
    SheetFolder folder;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const std::vector<std::string> lines = SplitLines(folder.Write(c.code, c.fields, seed));
        ASSERT_EQ(lines.size(), 60u);
        for (const std::string& line : lines) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ": " + line);
            ASSERT_EQ(Shape(line), c.shape);
            c.check(Numbers(line), line);
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MulDivLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The option of 401 and 402 brings remainders, sometimes 0; without it
// there are none.
TEST(MulDivRemainders, OptionBringsRemaindersOfEverySize) {
    SheetFolder folder;
    // Divisors up to 9 (401) and up to 99 (402).
    for (const auto& [code, a, b] : {std::tuple{401, "9", "9"}, std::tuple{402, "3", "2"}}) {
        for (bool option : {false, true}) {
            SCOPED_TRACE("kind " + std::to_string(code) + (option ? " with" : " without") + " remainders");
            std::set<std::int64_t> remainders;
            for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
                for (const std::string& line : SplitLines(folder.Write(code, Fields(a, b, option), seed))) {
                    const Nums n = Numbers(line);
                    const std::int64_t r = n[0] % n[1];
                    ASSERT_LT(r, n[1]);
                    remainders.insert(r);
                }
            }
            if (option) {
                EXPECT_TRUE(remainders.count(0) && remainders.count(1) && remainders.count(8));
            } else {
                EXPECT_EQ(remainders, std::set<std::int64_t>{0});
            }
        }
    }
}

// The small outcomes every teacher expects to see at some point.
TEST(MulDivRanges, TheEdgesOfTheRangesOccur) {
    SheetFolder folder;
    std::set<std::string> lines;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        for (const std::string& line : SplitLines(folder.Write(308, Fields("2"), seed))) lines.insert(line);
        for (const std::string& line : SplitLines(folder.Write(401, Fields("9", "9"), seed))) lines.insert(line);
    }
    EXPECT_TRUE(lines.count("0X10=") || lines.count("0X100=") || lines.count("0X1000="));
    EXPECT_TRUE(lines.count("81\xF7" "9="));
    EXPECT_TRUE(lines.count("4\xF7" "2="));
}

// Exact sheets from a fixed seed, worked out by hand from the draws.
TEST(MulDivExactSheets, DivisionLinesByteForByte) {
    SheetFolder folder;
    EXPECT_EQ(folder.Write(401, SheetFields{"3", "9", "9", true}, 2026),
              "39\xF7" "4=\r\n38\xF7" "5=\r\n77\xF7" "8=\r\n");
    EXPECT_EQ(folder.Write(401, SheetFields{"3", "9", "9", false}, 2026),
              "36\xF7" "4=\r\n45\xF7" "9=\r\n42\xF7" "7=\r\n");
    // The remainders of 402 come from LongRand.
    EXPECT_EQ(folder.Write(402, SheetFields{"3", "5", "3", true}, 7),
              "68716\xF7" "344=\r\n68268\xF7" "42=\r\n49209\xF7" "411=\r\n");
}

// Every multiplication kind and the decimal divisions, worked out from the
// drawing rules with a separate model of the random source, seeded with 2008.
TEST(MulDivExactSheets, EveryKindByteForByte) {
    const struct {
        int code;
        SheetFields fields;
        const char* bytes;
    } cases[] = {
        {301, {"3", "9", ""}, "6X6=\r\n2X6=\r\n4X3=\r\n"},
        {302, {"3", "5", ""}, "2X5=\r\n2X3=\r\n4X2=\r\n"},
        {303, {"3", "4", "1"}, "402X2=\r\n11X4=\r\n222X2=\r\n"},
        {303, {"3", "5", "2"}, "20X32=\r\n1222X34=\r\n20201X40=\r\n"},
        {304, {"3", "4", "7"}, "8200X3=\r\n2950X5=\r\n851X2=\r\n"},
        {305, {"3", "3", "2"}, "982X65=\r\n484X55=\r\n860X82=\r\n"},
        {306, {"3", "2", "2"}, "5,5X2,9=\r\n69,98X19,63=\r\n8,2X92,9=\r\n"},
        {307, {"3", "3", "2"}, "5,5X100=\r\n0,1X100=\r\n98,19X10=\r\n"},
        {308, {"3", "4", ""}, "4052X100=\r\n2144X10=\r\n850X10=\r\n"},
        {403, {"3", "2", "3"}, "5,5\xF7" "2,119=\r\n69,98\xF7" "19,3=\r\n8,122\xF7" "92,9=\r\n"},
        {404, {"3", "3", "1"}, "5,5\xF7" "100=\r\n0,1\xF7" "100=\r\n98,9\xF7" "10=\r\n"},
    };
    SheetFolder folder;
    for (const auto& c : cases) {
        EXPECT_EQ(folder.Write(c.code, c.fields, 2008), c.bytes) << c.code << " A=" << c.fields.a << " B=" << c.fields.b;
    }
}

// 403 draws its numbers as 306 does, but a divisor of 0,0 has its two parts
// drawn again while both are 0. The model draws the lines by the rule, with
// that redraw or, as the kind once did, without it.
std::string DecimalDivisions(std::uint32_t seed, std::int32_t a, std::int32_t b, int lines, bool redraw) {
    RandomSource random;
    random.SeedRand(seed);
    const auto part = [&random](std::int32_t digits) { return random.RandomBelow(TenPower(random.RandomBelow(digits) + 1)); };
    std::string bytes;
    for (int i = 0; i < lines; ++i) {
        const std::int32_t p1 = part(a);
        const std::int32_t q1 = part(b);
        std::int32_t p2;
        std::int32_t q2;
        do {
            p2 = part(a);
            q2 = part(b);
        } while (redraw && p2 == 0 && q2 == 0);
        bytes += std::to_string(p1) + "," + std::to_string(q1) + "\xF7" + std::to_string(p2) + "," +
                 std::to_string(q2) + "=\r\n";
    }
    return bytes;
}

constexpr const char* kZeroDivisor = "\xF7" "0,0=";

TEST(MulDivDecimalDivision, ADivisorOfZeroIsDrawnAgain) {
    SheetFolder folder;
    const std::vector<std::string> lines = SplitLines(folder.Write(403, {"300", "1", "1"}, 5));
    const std::vector<std::string> before = SplitLines(DecimalDivisions(5, 1, 1, 300, false));
    ASSERT_EQ(lines.size(), 300u);
    // Line 136 of this sheet divided 0,0 by 0,0; the lines before it stay.
    EXPECT_EQ(before[135], "0,0\xF7" "0,0=");
    EXPECT_TRUE(std::equal(lines.begin(), lines.begin() + 135, before.begin()));
    EXPECT_EQ(lines[135].find(kZeroDivisor), std::string::npos) << lines[135];
    EXPECT_EQ(lines, SplitLines(DecimalDivisions(5, 1, 1, 300, true)));

    int changed = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        for (const auto& [a, b] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}}) {
            const std::string sheet = folder.Write(403, {"200", std::to_string(a), std::to_string(b)}, seed);
            EXPECT_EQ(sheet.find(kZeroDivisor), std::string::npos) << seed;
            // A sheet that never drew a zero divisor is as it was.
            const std::string old = DecimalDivisions(seed, a, b, 200, false);
            if (old.find(kZeroDivisor) == std::string::npos) {
                EXPECT_EQ(sheet, old) << seed;
            } else {
                ++changed;
            }
        }
    }
    EXPECT_GT(changed, 0);
}

// Input whose draws could never end, or whose numbers would not fit, is
// refused before the file is touched.
struct Refusal {
    int code;
    SheetFields fields;
    const char* message;
};

constexpr const char* kNoCarryRefusal =
    "\"1. sayı en fazla kaç basamaklı olsun?\" 2 ile 6 arasında bir sayı olmalıdır: "
    "eldesiz çarpmada birinci sayı en çok 6 basamaklı olabilir.";
constexpr const char* kDivBasicRefusal =
    "\"Bölen sayı en fazla kaç olsun?\" ve \"Bölmenin sonucu (bölüm) en fazla kaç olsun?\" "
    "bu kadar büyük olamaz: bölünen sayı 2147483647'yi geçer.";
constexpr const char* kDivAdvancedRefusal =
    "\"Bölünen en fazla kaç basamaklı olsun?\" 2 ile 9 arasında bir sayı olmalıdır.";

TEST(MulDivRefusals, RefusedBeforeTheFileIsTouched) {
    const Refusal refusals[] = {
        {303, {"5", "7", "1"}, kNoCarryRefusal},
        {303, {"5", "-5", "2"}, kNoCarryRefusal},
        {303, {"0", "2147483647", "1"}, kNoCarryRefusal},
        {303, {"5", "-2147483648", "1"}, kNoCarryRefusal},
        {401, {"5", "46341", "46341"}, kDivBasicRefusal},
        {401, {"5", "46340", "46341", true}, kDivBasicRefusal},
        {401, {"5", "-2147483648", "2", true}, kDivBasicRefusal},
        {401, {"5", "2147483647", "2147483647"}, kDivBasicRefusal},
        {402, {"5", "1", "1"}, kDivAdvancedRefusal},
        {402, {"5", "1", "9", true}, kDivAdvancedRefusal},
        {402, {"5", "10", "3"}, kDivAdvancedRefusal},
        {402, {"0", "2147483647", "-2147483648"}, kDivAdvancedRefusal},
    };
    SheetFolder folder;
    for (const Refusal& r : refusals) {
        SCOPED_TRACE("kind " + std::to_string(r.code) + " A=" + r.fields.a + " B=" + r.fields.b);
        folder.Fill("eski ödev\r\n");
        try {
            folder.Write(r.code, r.fields, 1);
            ADD_FAILURE() << "not refused";
        } catch (const TarvekError& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
        EXPECT_EQ(folder.Bytes(), "eski ödev\r\n");
    }
}

TEST(MulDivRefusals, TheLargestSoundValuesAreAccepted) {
    SheetFolder folder;
    EXPECT_EQ(SplitLines(folder.Write(303, {"20", "6", "2"}, 3)).size(), 20u);
    EXPECT_EQ(SplitLines(folder.Write(401, {"20", "46340", "46340", true}, 3)).size(), 20u);
    EXPECT_EQ(SplitLines(folder.Write(401, {"20", "-2147483648", "2"}, 3)).size(), 20u);
    EXPECT_EQ(SplitLines(folder.Write(402, {"20", "9", "8", true}, 3)).size(), 20u);
    EXPECT_EQ(SplitLines(folder.Write(402, {"20", "2", "2147483647", true}, 3)).size(), 20u);
}

// A zero bound stops the sheet at the first line: the file, emptied when it
// was opened, stays empty, and the message names the typed value.
TEST(MulDivZeroBounds, AZeroBoundLeavesAnEmptyFile) {
    const struct {
        int code;
        SheetFields fields;
        const char* message;
    } cases[] = {
        {301, {"5", "1", ""}, "\"Çarpım tablosunda en büyük sayı kaç olsun?\" 1 olamaz; en az 2 olmalıdır."},
        {302, {"5", "1", ""}, "\"Çarpılan sayıların en büyük değeri kaç olsun?\" 1 olamaz; en az 2 olmalıdır."},
        {303, {"5", "1", "1"},
         "\"1. sayı en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 6 arasında bir sayı olmalıdır."},
        {304, {"5", "3", "1"}, "\"2. sayının değeri en fazla kaç olsun?\" 1 olamaz; en az 2 olmalıdır."},
        {305, {"5", "1", "3"},
         "\"1. sayı en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 18 arasında bir sayı olmalıdır."},
        {305, {"5", "3", "1"},
         "\"2. sayı en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 18 arasında bir sayı olmalıdır."},
        {306, {"5", "0", "2"},
         "\"Sayıların tam kısmı en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 18 arasında bir sayı olmalıdır."},
        {308, {"5", "-1", ""},
         "\"Doğal sayı en fazla kaç basamaklı olsun?\" -1 olamaz; 0 ile 18 arasında bir sayı olmalıdır."},
        {401, {"5", "1", "5"}, "\"Bölen sayı en fazla kaç olsun?\" 1 olamaz; en az 2 olmalıdır."},
        {402, {"5", "0", "3"},
         "\"Bölünen en fazla kaç basamaklı olsun?\" 0 olamaz; 2 ile 9 arasında bir sayı olmalıdır."},
        {402, {"5", "-3", "2"},
         "\"Bölünen en fazla kaç basamaklı olsun?\" -3 olamaz; 2 ile 9 arasında bir sayı olmalıdır."},
    };
    SheetFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.code) + " A=" + c.fields.a + " B=" + c.fields.b);
        folder.Fill("eski ödev\r\n");
        try {
            folder.Write(c.code, c.fields, 1);
            ADD_FAILURE() << "no error";
        } catch (const TarvekError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(folder.Bytes(), "");
    }
}

// 402 works out B mod A right after B, before the count is converted: with
// A = 0 that division fails whatever the count is, also one that writes no
// line or is no number at all.
TEST(MulDivZeroBounds, DivisorDigitsModuloZeroFailBeforeTheCount) {
    SheetFolder folder;
    for (const char* count : {"5", "0", "-3", "x", ""}) {
        SCOPED_TRACE(std::string("count '") + count + "'");
        folder.Fill("eski ödev\r\n");
        try {
            folder.Write(402, {count, "0", "4", true}, 1);
            ADD_FAILURE() << "no error";
        } catch (const TarvekError& e) {
            EXPECT_STREQ(e.what(), "\"Bölünen en fazla kaç basamaklı olsun?\" 0 olamaz; "
                                   "2 ile 9 arasında bir sayı olmalıdır.");
        }
        EXPECT_EQ(folder.Bytes(), "");
    }
}

// Every choice a teacher can make from the lists writes its sheet; only the
// lowest items whose bound is 0 stop, naming the item chosen.
TEST(MulDivOfferedItems, EveryListChoiceWritesItsSheet) {
    struct Offer {
        int code;
        int aFirst, aLast;
        int bFirst, bLast;  // 0, 0: the kind has no second list
        bool option;
    };
    const Offer offers[] = {
        {301, 2, 9, 0, 0, false}, {302, 2, 9, 0, 0, false}, {303, 1, 5, 1, 2, false}, {304, 1, 9, 1, 9, false},
        {305, 1, 9, 1, 9, false}, {306, 1, 9, 1, 9, false}, {307, 1, 9, 1, 9, false}, {308, 1, 9, 0, 0, false},
        {401, 2, 9, 2, 9, true},  {402, 2, 9, 1, 9, true},  {403, 1, 9, 1, 9, false}, {404, 1, 9, 1, 9, false},
    };
    SheetFolder folder;
    for (const Offer& o : offers) {
        for (int a = o.aFirst; a <= o.aLast; ++a) {
            for (int b = o.bFirst; b <= o.bLast; ++b) {
                for (bool option : {false, o.option}) {
                    SCOPED_TRACE("kind " + std::to_string(o.code) + " A=" + std::to_string(a) +
                                 " B=" + std::to_string(b) + (option ? " with the option" : ""));
                    const bool zeroBound = (o.code == 303 && a == 1) || (o.code == 304 && b == 1) ||
                                           (o.code == 305 && (a == 1 || b == 1));
                    const SheetFields fields{"30", std::to_string(a), o.bLast == 0 ? "" : std::to_string(b), option};
                    try {
                        EXPECT_EQ(SplitLines(folder.Write(o.code, fields, static_cast<std::uint32_t>(10 * a + b))).size(),
                                  30u);
                        EXPECT_FALSE(zeroBound) << "no error";
                    } catch (const TarvekError& e) {
                        EXPECT_TRUE(zeroBound) << e.what();
                        EXPECT_NE(std::string(e.what()).find("\" 1 olamaz; "), std::string::npos) << e.what();
                    }
                }
            }
        }
    }
}

// A, then B, then the count: the first text that is not a number is named.
TEST(MulDivConversion, FieldsAreConvertedInTheOrderABCount) {
    struct Case {
        SheetFields fields;
        const char* message;
    };
    const Case cases[] = {
        {{"x", "y", "z"}, "\"Bölünen en fazla kaç basamaklı olsun?\" için yazılan 'y' geçerli bir tam sayı değil."},
        {{"x", "5", "z"}, "\"Bölen en fazla kaç basamaklı olsun?\" için yazılan 'z' geçerli bir tam sayı değil."},
        {{"x", "5", "3"}, "\"Alıştırma sayısı\" için yazılan 'x' geçerli bir tam sayı değil."},
        {{"", "5", "3"}, "\"Alıştırma sayısı\" boş bırakılamaz."},
    };
    SheetFolder folder;
    for (const Case& c : cases) {
        folder.Fill("eski ödev\r\n");
        try {
            folder.Write(402, c.fields, 1);
            ADD_FAILURE() << "no error";
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(folder.Bytes(), "");
    }
}

}  // namespace
}  // namespace tarvek
