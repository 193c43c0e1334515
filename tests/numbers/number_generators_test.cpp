// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_generators.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "ground/error.h"
#include "ground/number_words.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

constexpr int kSeeds = 100;

TEST(ClampDigitCount, OutOfRangeCountsAreReplacedWithANotice) {
    const std::string tooSmall =
        "Bu alıştırmalarda 1 sayısından daha küçük değer kabul edilemeyeceğinden \n"
        "dolayı basamak sayısı 3 olarak işleme konmuştur";
    const std::string tooLarge =
        "Bu alıştırmalarda 9 sayısından daha büyük değer kabul edilemeyeceğinden \n"
        "dolayı basamak sayısı 9 olarak işleme konmuştur";
    const struct {
        int d;
        int clamped;
        std::vector<std::string> notices;
    } cases[] = {
        {0, 3, {tooSmall}},  {-5, 3, {tooSmall}}, {INT_MIN, 3, {tooSmall}}, {10, 9, {tooLarge}},
        {75, 9, {tooLarge}}, {INT_MAX, 9, {tooLarge}}, {1, 1, {}}, {3, 3, {}}, {9, 9, {}},
    };
    for (const auto& c : cases) {
        testing::ScriptedSeam seam;
        EXPECT_EQ(ClampDigitCount(c.d, seam), c.clamped) << c.d;
        EXPECT_EQ(seam.informations, c.notices) << c.d;
    }
}

struct Drawing {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    NumberItems items;
    explicit Drawing(std::uint32_t seed) { random.SeedRand(seed); }
};

std::vector<std::int64_t> NumbersOf(const std::string& list) {
    std::vector<std::int64_t> numbers;
    std::istringstream in(list);
    std::string part;
    while (std::getline(in, part, ',')) numbers.push_back(std::stoll(part));
    return numbers;
}

std::int64_t Power10(int e) {
    std::int64_t v = 1;
    while (e-- > 0) v *= 10;
    return v;
}

// Exact items from seed 2008, worked out apart from this program.
TEST(NumberGenerators, ExactSheetsFromAFixedSeed) {
    const std::vector<std::pair<int, std::string>> reading3 = {{1, "25"}, {25, "59"}, {2, "726"}, {26, "840"},
                                                                {24, "260"}, {27, "804"}};
    {
        Drawing s(2008);
        EXPECT_EQ(MakeReadingItems(3, s.items, s.context), "Aşağıdaki sayıların okunuşunu yazınız.");
        for (const auto& [k, text] : reading3) EXPECT_EQ(s.items.Item(k), text) << k;
    }
    {
        Drawing s(2008);
        MakeReadingItems(8, s.items, s.context);
        EXPECT_EQ(s.items.Item(1), "359005");
        EXPECT_EQ(s.items.Item(2), "8014802");
        EXPECT_EQ(s.items.Item(25), "40202");
        EXPECT_EQ(s.items.Item(27), "93247542");
    }
    {
        Drawing s(2008);
        const WritingSheet sheet = MakeWritingItems(4, s.items, s.context);
        EXPECT_EQ(sheet.instruction, "Aşağıdaki sayıları rakamla yazınız.");
        EXPECT_EQ(sheet.leftCellWidth, 330);
        EXPECT_EQ(s.items.Item(1), "beş bin yedi yüz on");
        EXPECT_EQ(s.items.Item(2), "beş bin doksan iki");
        EXPECT_EQ(s.items.Item(3), "bin sekiz yüz seksen dört");
        EXPECT_EQ(s.items.Item(24), "yüz yetmiş dokuz");
        EXPECT_EQ(s.items.Item(26), "beş bin dört yüz altmış bir");
    }
    {
        Drawing s(2008);
        EXPECT_EQ(MakeWritingItems(7, s.items, s.context).leftCellWidth, 1000);
        EXPECT_EQ(s.items.Item(1), "beş milyon yedi yüz on bin altı yüz on beş");
        EXPECT_EQ(s.items.Item(3), "yetmiş dört bin yirmi yedi");
        EXPECT_EQ(s.items.Item(4), "beş milyon iki yüz doksan sekiz bin seksen");
    }
    {
        Drawing s(2008);
        MakeWritingItems(6, s.items, s.context);
        EXPECT_EQ(s.items.Item(4), "beş yüz kırk bin yetmiş dört");
        EXPECT_EQ(s.items.Item(24), "üç yüz yirmi bin dokuz");
    }
    {
        Drawing s(2008);
        EXPECT_EQ(MakeComparisonItems(5, s.items, s.context), "Aşağıdaki sayıları karşılaştırınız.");
        EXPECT_EQ(s.items.Item(1), "24053 ..... 63576");
        EXPECT_EQ(s.items.Item(2), "52145 ..... 1306");
        EXPECT_EQ(s.items.Item(3), "851 ..... 2233");
        EXPECT_EQ(s.items.Item(27), "11193 ..... 62664");
    }
    {
        Drawing s(2008);
        EXPECT_EQ(MakeOrderingItems(6, s.items, s.context), "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.");
        EXPECT_EQ(s.items.Item(1), "424053, 363576, 52145, 1306, 851");
        EXPECT_EQ(s.items.Item(23), "853, 401754, 892853, 695, 669");
        EXPECT_EQ(s.items.Item(24), "2914, 18, 4435, 72, 1118");
        EXPECT_EQ(s.items.Item(25), "23, 197, 395, 319184, 257731");
    }
    {
        Drawing s(2008);
        EXPECT_EQ(MakeOddEvenItems(2, s.items, s.context), "Aşağıdaki sayılardan tek olanları işaretleyiniz.");
        EXPECT_EQ(s.items.Item(1), "53, 76, 45, 6, 51");
        EXPECT_EQ(s.items.Item(24), "32, 16, 24, 69, 18");
    }
    {
        Drawing s(2008);
        EXPECT_EQ(MakeRoundingItems(3, s.items, s.context), "Aşağıdaki sayıları yuvarlayınız.");
        EXPECT_EQ(s.items.Item(1), "54   (onlar)");
        EXPECT_EQ(s.items.Item(3), "587   (yüzler)");
        EXPECT_EQ(s.items.Item(27), "378   (yüzler)");
    }
    {
        Drawing s(2008);
        MakeRoundingItems(9, s.items, s.context);
        EXPECT_EQ(s.items.Item(1), "91902054   (yüzler)");
        EXPECT_EQ(s.items.Item(2), "922863195   (binler)");
        EXPECT_EQ(s.items.Item(3), "44905219   (yüzbinler)");
    }
    {
        Drawing s(2008);
        MakeRoundingItems(2, s.items, s.context);
        EXPECT_EQ(s.items.Item(1), "4   (onlar)");
        EXPECT_EQ(s.items.Item(2), "92   (onlar)");
        EXPECT_EQ(s.items.Item(24), "2   (onlar)");
    }
    {
        Drawing s(2008);
        MakeRoundingItems(1, s.items, s.context);
        EXPECT_EQ(s.items.Item(1), "4   (onlar)");
        EXPECT_EQ(s.items.Item(3), "1   (onlar)");
    }
}

TEST(NumberGenerators, OutOfRangeCountsDrawWithTheClampedCount) {
    const struct {
        int d;
        int clamped;
    } cases[] = {{0, 3}, {-5, 3}, {10, 9}, {75, 9}};
    for (const auto& c : cases) {
        for (const NumberKind& kind : kNumberKinds) {
            Drawing asked(7), clamped(7);
            const NumberSheet a = kind.make(c.d, asked.items, asked.context);
            const NumberSheet b = kind.make(c.clamped, clamped.items, clamped.context);
            EXPECT_EQ(asked.seam.informations.size(), 1u) << kind.name << " " << c.d;
            EXPECT_TRUE(clamped.seam.informations.empty());
            EXPECT_EQ(a.instruction, b.instruction);
            EXPECT_EQ(a.leftCellWidth, b.leftCellWidth);
            for (int k = 1; k <= 48; ++k) ASSERT_EQ(asked.items.Item(k), clamped.items.Item(k)) << kind.name << " " << k;
        }
    }
}

TEST(NumberGenerators, KindTableInTheWindowsOrder) {
    const char* names[] = {"Sayı Okuma", "Sayı Yazma", "Karşılaştırma", "Sıralama", "Tek ve Çift Sayılar",
                           "Sayı Yuvarlama"};
    for (std::size_t i = 0; i < kNumberKinds.size(); ++i) EXPECT_STREQ(kNumberKinds[i].name, names[i]);
    Drawing s(5);
    EXPECT_EQ(kNumberKinds[1].make(8, s.items, s.context).leftCellWidth, std::optional<int>(1000));
    EXPECT_EQ(kNumberKinds[2].make(8, s.items, s.context).leftCellWidth, std::nullopt);
}

// Every sheet keeps in its store what its instruction asks, and the
// ordering and the odd and even sheets draw both of their ways.
TEST(NumberGenerators, EachSheetKeepsWhatItsInstructionAsks) {
    const std::pair<const char*, NumberTask> asked[] = {
        {kReadingInstruction, NumberTask::Reading},
        {kWritingInstruction, NumberTask::Writing},
        {kComparisonInstruction, NumberTask::Comparison},
        {kOrderingInstructions[0], NumberTask::LargestFirst},
        {kOrderingInstructions[1], NumberTask::SmallestFirst},
        {kOddEvenInstructions[0], NumberTask::EvenNumbers},
        {kOddEvenInstructions[1], NumberTask::OddNumbers},
        {kRoundingInstruction, NumberTask::Rounding},
    };
    std::set<NumberTask> seen;
    for (const NumberKind& kind : kNumberKinds) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Drawing s(seed);
            s.items.task.reset();
            const NumberSheet sheet = kind.make(1 + static_cast<int>(seed % 9), s.items, s.context);
            const auto named = std::find_if(std::begin(asked), std::end(asked),
                                            [&](const auto& a) { return sheet.instruction == a.first; });
            ASSERT_NE(named, std::end(asked)) << sheet.instruction;
            ASSERT_EQ(s.items.task, named->second) << kind.name << ", seed " << seed;
            seen.insert(*s.items.task);
        }
    }
    EXPECT_EQ(seen.size(), std::size(asked));
}

TEST(NumberGenerators, ReadingNumbersHaveTheirDigitCounts) {
    const std::regex digits("[1-9][0-9]*");
    for (int d = 1; d <= 9; ++d) {
        std::set<std::size_t> lengths;
        std::set<char> leading;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Drawing s(seed);
            MakeReadingItems(d, s.items, s.context);
            for (int k = 1; k <= 48; ++k) {
                const std::string& item = s.items.Item(k);
                ASSERT_TRUE(std::regex_match(item, digits)) << d << ": " << item;
                lengths.insert(item.size());
                leading.insert(item[0]);
            }
        }
        std::set<std::size_t> expected;
        for (int n = d / 2 + 1; n <= d; ++n) expected.insert(static_cast<std::size_t>(n));
        EXPECT_EQ(lengths, expected) << d;
        EXPECT_EQ(leading.size(), 9u) << d;  // a leading 1 comes from three tries ending on 1
    }
}

// Three tries lean the digits to 0: a digit is 0 with a share of about
// 1 - 0.9^3 = 0.271. A leading 0 becomes 2 ... 9, never 1, so a leading 1
// (0.081) is rarer than any other leading digit (0.081 + 0.271 / 8 = 0.115).
TEST(NumberGenerators, ReadingDigitsLeanToZeroAndLeadingZerosNeverBecomeOne) {
    std::array<int, 10> leading{};
    int inner = 0, innerZeros = 0, items = 0;
    for (int d = 1; d <= 9; ++d) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Drawing s(seed);
            MakeReadingItems(d, s.items, s.context);
            for (int k = 1; k <= 48; ++k) {
                const std::string& item = s.items.Item(k);
                ++leading[static_cast<std::size_t>(item[0] - '0')];
                ++items;
                inner += static_cast<int>(item.size()) - 1;
                innerZeros += static_cast<int>(std::count(item.begin() + 1, item.end(), '0'));
            }
        }
    }
    EXPECT_EQ(leading[0], 0);
    EXPECT_NEAR(static_cast<double>(leading[1]) / items, 0.081, 0.01);
    for (int digit = 2; digit <= 9; ++digit) {
        EXPECT_NEAR(static_cast<double>(leading[static_cast<std::size_t>(digit)]) / items, 0.115, 0.012) << digit;
    }
    EXPECT_NEAR(static_cast<double>(innerZeros) / inner, 0.271, 0.012);
}

// Each item is the reading of exactly one number, of at most d digits; on the
// bottom row of a sheet of 5 or 6 digits its tens and hundreds are 0.
TEST(NumberGenerators, WrittenNumbersNameOneNumberEach) {
    const std::set<std::string> ones = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    for (int d = 1; d <= 9; ++d) {
        std::set<std::size_t> lengths;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Drawing s(seed);
            const WritingSheet sheet = MakeWritingItems(d, s.items, s.context);
            EXPECT_EQ(sheet.leftCellWidth, d >= 7 ? 1000 : 330);
            for (int k = 1; k <= 48; ++k) {
                const std::string& item = s.items.Item(k);
                const std::optional<std::string> number = NumberFromWords(item);
                ASSERT_TRUE(number) << '"' << item << '"';
                EXPECT_LE(number->size(), static_cast<std::size_t>(d)) << item;
                lengths.insert(number->size());
                if ((d == 5 || d == 6) && (k == 24 || k == 48)) {
                    EXPECT_LT(std::stoll(*number) % 1000, 10) << item;
                }
                if (d == 1) {
                    EXPECT_TRUE(ones.contains(item)) << item;
                }
            }
        }
        // The leading digit is drawn like any other, so shorter numbers come too.
        EXPECT_TRUE(lengths.contains(static_cast<std::size_t>(d))) << d;
        if (d > 1) {
            EXPECT_TRUE(lengths.contains(static_cast<std::size_t>(d - 1))) << d;
        }
    }
}

TEST(NumberGenerators, ComparisonPairsInRange) {
    const std::regex pair("([1-9][0-9]*) \\.\\.\\.\\.\\. ([1-9][0-9]*)");
    for (int d = 1; d <= 9; ++d) {
        const std::int64_t top = Power10(d);
        const std::int64_t bound = Power10(d / 2);
        int low = 0, total = 0;
        bool sawTop = false;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Drawing s(seed);
            MakeComparisonItems(d, s.items, s.context);
            for (int k = 1; k <= 48; ++k) {
                std::smatch m;
                const std::string& item = s.items.Item(k);
                ASSERT_TRUE(std::regex_match(item, m, pair)) << item;
                for (int i : {1, 2}) {
                    const std::int64_t v = std::stoll(m[i]);
                    ASSERT_LE(v, top) << item;
                    sawTop = sawTop || v == top;
                    low += v < bound ? 1 : 0;
                    ++total;
                }
            }
        }
        if (d <= 3) {
            EXPECT_TRUE(sawTop) << d;
        }
        if (d >= 4) {
            // A number below the bound survives only three single draws in
            // a row below it.
            RandomSource single;
            single.SeedRand(99);
            int singleLow = 0;
            for (int i = 0; i < total; ++i) singleLow += single.RandomBelow(TenPower(d)) + 1 < bound ? 1 : 0;
            const double p = static_cast<double>(singleLow) / total;
            const double share = static_cast<double>(low) / total;
            EXPECT_LT(share, 1.3 * p * p * p + 0.002) << d;
            if (d >= 8) {
                EXPECT_GT(share, 0.7 * p * p * p) << d;
            }
        }
    }
}

TEST(NumberGenerators, OrderingAndOddEvenLists) {
    struct Kind {
        const char* name;
        std::function<std::string(int, NumberItems&, AppContext&)> make;
        bool shortBottomRow;
        std::set<std::string> instructions;
    };
    const Kind kinds[] = {
        {"ordering", MakeOrderingItems, true,
         {"Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız.",
          "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız."}},
        {"odd-even", MakeOddEvenItems, false,
         {"Aşağıdaki sayılardan çift olanları işaretleyiniz.", "Aşağıdaki sayılardan tek olanları işaretleyiniz."}},
    };
    const std::regex list("[1-9][0-9]*(, [1-9][0-9]*){4}");
    for (const Kind& kind : kinds) {
        for (int d = 1; d <= 9; ++d) {
            std::set<std::string> seen;
            std::int64_t largestBottom = 0;
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                Drawing s(seed);
                seen.insert(kind.make(d, s.items, s.context));
                for (int k = 1; k <= 48; ++k) {
                    const std::string& item = s.items.Item(k);
                    ASSERT_TRUE(std::regex_match(item, list)) << item;
                    const bool shortened = kind.shortBottomRow && d > 4 && (k == 24 || k == 48);
                    for (std::int64_t v : NumbersOf(item)) {
                        ASSERT_LE(v, shortened ? 10000 : Power10(d)) << kind.name << " " << d << ": " << item;
                        if (k == 24 || k == 48) largestBottom = std::max(largestBottom, v);
                    }
                }
            }
            EXPECT_EQ(seen, kind.instructions) << kind.name << " " << d;
            if (d == 9 && !kind.shortBottomRow) {
                EXPECT_GT(largestBottom, 10000) << kind.name;
            }
        }
    }
}

// Ordering and odd-even draw alike, except that from five digits on the
// ordering redraws its bottom rows.
TEST(NumberGenerators, OrderingRedrawsItsBottomRowsFromFiveDigits) {
    for (int d = 1; d <= 9; ++d) {
        Drawing ordering(31), oddEven(31);
        MakeOrderingItems(d, ordering.items, ordering.context);
        MakeOddEvenItems(d, oddEven.items, oddEven.context);
        for (int k = 1; k <= 23; ++k) ASSERT_EQ(ordering.items.Item(k), oddEven.items.Item(k)) << d << " " << k;
        if (d <= 4) {
            EXPECT_EQ(ordering.items.Item(24), oddEven.items.Item(24)) << d;
            EXPECT_EQ(ordering.items.Item(48), oddEven.items.Item(48)) << d;
            EXPECT_EQ(ordering.random.State(), oddEven.random.State()) << d;
        } else {
            EXPECT_NE(ordering.items.Item(24), oddEven.items.Item(24)) << d;
        }
    }
}

TEST(NumberGenerators, RoundingAlwaysHasAPlace) {
    const std::vector<std::string> places = {"(onlar)", "(yüzler)", "(binler)", "(onbinler)", "(yüzbinler)"};
    const std::regex rounding("([1-9][0-9]*)   (\\([a-zçğıöşü]+\\))");
    for (int d = 1; d <= 9; ++d) {
        std::set<std::size_t> lengths;
        int hundredThousands = 0;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Drawing s(seed);
            ASSERT_NO_THROW(MakeRoundingItems(d, s.items, s.context)) << d << " seed " << seed;
            for (int k = 1; k <= 48; ++k) {
                std::smatch m;
                const std::string& item = s.items.Item(k);
                ASSERT_TRUE(std::regex_match(item, m, rounding)) << item;
                const std::size_t n = m[1].length();
                lengths.insert(n);
                const auto place = std::find(places.begin(), places.end(), m[2].str());
                ASSERT_NE(place, places.end()) << item;
                const std::size_t p = static_cast<std::size_t>(place - places.begin()) + 1;
                // The place lies below the leading digit; one digit is rounded to the tens.
                EXPECT_LE(p, std::clamp<std::size_t>(n - 1, 1, 5)) << item;
                hundredThousands += p == 5 ? 1 : 0;
            }
        }
        const std::set<std::size_t> expected = d == 1   ? std::set<std::size_t>{1}
                                               : d == 2 ? std::set<std::size_t>{1, 2}
                                                        : std::set<std::size_t>{std::size_t(d - 1), std::size_t(d)};
        EXPECT_EQ(lengths, expected) << d;
        if (d == 9) {  // places 5 to 7 or 8 all read "(yüzbinler)"
            EXPECT_GT(hundredThousands, 48 * kSeeds * 4 / 10);
            EXPECT_LT(hundredThousands, 48 * kSeeds * 6 / 10);
        }
    }
}

}  // namespace
}  // namespace tarvek
