// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ground/number_words.h"
#include "numbers/number_generators.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// The answer of one item on a sheet of the given instruction.
std::optional<std::string> AnswerOf(const char* instruction, const std::string& item) {
    NumberItems items;
    items.Item(30) = item;
    const std::optional<NumberAnswers> answers = AnswerNumberItems(instruction, items);
    if (!answers) ADD_FAILURE() << "no sheet for " << instruction;
    return answers ? answers->answers[29] : std::nullopt;
}

// Worked out by hand.
TEST(NumberAnswers, WorkedItems) {
    const struct {
        const char* instruction;
        const char* item;
        const char* answer;
    } cases[] = {
        {kReadingInstruction, "7", "yedi"},
        {kReadingInstruction, "1000", "bin"},
        {kReadingInstruction, "1000000", "bir milyon"},
        {kReadingInstruction, "2000450", "iki milyon dört yüz elli"},
        {kReadingInstruction, "100000001", "yüz milyon bir"},
        {kReadingInstruction, "999999999",
         "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
        {kReadingInstruction, "40708", "kırk bin yedi yüz sekiz"},
        {kWritingInstruction, "bin", "1000"},
        {kWritingInstruction, "bir milyon", "1000000"},
        {kWritingInstruction, "iki milyon dört yüz elli", "2000450"},
        {kWritingInstruction, "yüz milyon bir", "100000001"},
        {kWritingInstruction, "sıfır", "0"},
        {kWritingInstruction, "on bir bin yedi", "11007"},
        {kComparisonInstruction, "24053 ..... 63576", "<"},
        {kComparisonInstruction, "52145 ..... 1306", ">"},
        {kComparisonInstruction, "851 ..... 851", "="},
        {kComparisonInstruction, "99 ..... 100", "<"},
        {kOrderingInstructions[0], "424053, 363576, 52145, 1306, 851", "424053 > 363576 > 52145 > 1306 > 851"},
        {kOrderingInstructions[1], "424053, 363576, 52145, 1306, 851", "851 < 1306 < 52145 < 363576 < 424053"},
        {kOrderingInstructions[1], "5, 3, 5, 1, 10", "1 < 3 < 5 = 5 < 10"},  // equal numbers
        {kOrderingInstructions[0], "7, 7, 7, 7, 7", "7 = 7 = 7 = 7 = 7"},
        {kOddEvenInstructions[0], "53, 76, 45, 6, 51", "76, 6"},
        {kOddEvenInstructions[1], "53, 76, 45, 6, 51", "53, 45, 51"},
        {kOddEvenInstructions[0], "1, 3, 5, 7, 9", "yok"},
        {kOddEvenInstructions[1], "10, 10, 2, 1000, 4", "yok"},
        {kOddEvenInstructions[1], "11, 11, 2, 1, 4", "11, 11, 1"},
        // Rounding at every place, with a half rounded up and numbers
        // below the place.
        {kRoundingInstruction, "4521   (onlar)", "4520"},
        {kRoundingInstruction, "4525   (onlar)", "4530"},
        {kRoundingInstruction, "4   (onlar)", "0"},
        {kRoundingInstruction, "5   (onlar)", "10"},
        {kRoundingInstruction, "4549   (yüzler)", "4500"},
        {kRoundingInstruction, "4550   (yüzler)", "4600"},
        {kRoundingInstruction, "49   (yüzler)", "0"},
        {kRoundingInstruction, "50   (yüzler)", "100"},
        {kRoundingInstruction, "1499   (binler)", "1000"},
        {kRoundingInstruction, "1500   (binler)", "2000"},
        {kRoundingInstruction, "99500   (binler)", "100000"},
        {kRoundingInstruction, "149999   (onbinler)", "150000"},
        {kRoundingInstruction, "4999   (onbinler)", "0"},
        {kRoundingInstruction, "44905219   (yüzbinler)", "44900000"},
        {kRoundingInstruction, "44950000   (yüzbinler)", "45000000"},
        {kRoundingInstruction, "999999999   (yüzbinler)", "1000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerOf(c.instruction, c.item), c.answer) << c.item;
}

TEST(NumberAnswers, ItemsNotInTheFormOfTheirSheetHaveNoAnswer) {
    const struct {
        const char* instruction;
        const char* item;
    } cases[] = {
        {kReadingInstruction, ""},
        {kReadingInstruction, "12a"},
        {kReadingInstruction, "012"},
        {kReadingInstruction, "1 000"},
        {kWritingInstruction, ""},
        {kWritingInstruction, " bin iki"},
        {kWritingInstruction, "bir bin"},
        {kComparisonInstruction, "5 .... 7"},
        {kComparisonInstruction, "5 ..... "},
        {kComparisonInstruction, "x ..... 7"},
        {kOrderingInstructions[0], "1, 2,3"},
        {kOrderingInstructions[1], ""},
        {kOrderingInstructions[1], "1, , 3"},
        {kOddEvenInstructions[0], "1, 2, -3"},
        {kRoundingInstruction, "4521  (onlar)"},
        {kRoundingInstruction, "4521   (milyonlar)"},
        {kRoundingInstruction, "   (onlar)"},
        {kRoundingInstruction, "1234567890123456789   (onlar)"},  // beyond the numbers of the sheets
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerOf(c.instruction, c.item), std::nullopt) << '"' << c.item << '"';
    NumberItems items;
    items.Item(1) = "5";
    EXPECT_EQ(AnswerNumberItems("Aşağıdaki sayıları okuyunuz.", items), std::nullopt);
    EXPECT_EQ(AnswerNumberItems("", items), std::nullopt);
}

struct Drawing {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    NumberItems items;
    explicit Drawing(std::uint32_t seed) { random.SeedRand(seed); }
};

std::vector<std::int64_t> Numbers(const std::string& text, const std::string& separator) {
    std::vector<std::int64_t> numbers;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find(separator, at);
        numbers.push_back(std::stoll(text.substr(at, end - at)));
        if (end == std::string::npos) return numbers;
        at = end + separator.size();
    }
}

// For every sheet, digit count and many seeds, each answer does what the
// sheet asks of the item.
TEST(NumberAnswers, EveryGeneratedItemIsAnswered) {
    for (const NumberKind& kind : kNumberKinds) {
        for (int d = 1; d <= 9; ++d) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(d) + " digits");
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                Drawing s(seed);
                const NumberSheet sheet = kind.make(d, s.items, s.context);
                const std::optional<NumberAnswers> answers = AnswerNumberItems(sheet.instruction, s.items);
                ASSERT_TRUE(answers);
                for (int k = 1; k <= NumberItems::kCount; ++k) {
                    const std::string& item = s.items.Item(k);
                    const std::optional<std::string>& answer = answers->answers[static_cast<std::size_t>(k - 1)];
                    ASSERT_TRUE(answer) << "seed " << seed << ", item " << k << ": " << item;
                    const std::string& a = *answer;
                    switch (answers->kind) {
                        case NumberAnswerKind::Reading:  // read back, the reading is the number
                            EXPECT_EQ(NumberFromWords(a), item) << a;
                            break;
                        case NumberAnswerKind::Writing:  // the number, read, is the item
                            EXPECT_EQ(NumberWords(a), item) << a;
                            break;
                        case NumberAnswerKind::Comparison: {
                            const std::vector<std::int64_t> pair = Numbers(item, " ..... ");
                            ASSERT_EQ(pair.size(), 2u);
                            EXPECT_EQ(a, pair[0] < pair[1] ? "<" : pair[0] > pair[1] ? ">" : "=") << item;
                            break;
                        }
                        case NumberAnswerKind::Ordering: {
                            // Numbers with a sign between neighbours.
                            std::vector<std::int64_t> ordered;
                            std::vector<std::string> signs;
                            std::istringstream in(a);
                            for (std::string token; in >> token;) {
                                if (ordered.size() > signs.size()) {
                                    signs.push_back(token);
                                } else {
                                    ordered.push_back(std::stoll(token));
                                }
                            }
                            ASSERT_EQ(signs.size() + 1, ordered.size()) << a;
                            const std::vector<std::int64_t> drawn = Numbers(item, ", ");
                            EXPECT_TRUE(std::is_permutation(ordered.begin(), ordered.end(), drawn.begin(), drawn.end()))
                                << item << " -> " << a;
                            const bool largestFirst = sheet.instruction == kOrderingInstructions[0];
                            for (std::size_t i = 0; i < signs.size(); ++i) {
                                const std::int64_t x = ordered[i], y = ordered[i + 1];
                                EXPECT_TRUE(largestFirst ? x >= y : x <= y) << a;
                                EXPECT_EQ(signs[i], x < y ? "<" : x > y ? ">" : "=") << a;
                            }
                            break;
                        }
                        case NumberAnswerKind::OddEven: {
                            const int asked = sheet.instruction == kOddEvenInstructions[1] ? 1 : 0;
                            std::vector<std::int64_t> expected;
                            for (const std::int64_t n : Numbers(item, ", ")) {
                                if (n % 2 == asked) expected.push_back(n);
                            }
                            // Every marked number has the asked parity, and no other one has it.
                            const std::vector<std::int64_t> marked =
                                a == "yok" ? std::vector<std::int64_t>{} : Numbers(a, ", ");
                            EXPECT_EQ(marked, expected) << item << " -> " << a;
                            break;
                        }
                        case NumberAnswerKind::Rounding: {
                            const std::int64_t number = std::stoll(item);
                            const std::string place = item.substr(item.find('('));
                            const char* const* found =
                                std::find(std::begin(kRoundingPlaces), std::end(kRoundingPlaces), place);
                            ASSERT_NE(found, std::end(kRoundingPlaces)) << item;
                            std::int64_t unit = 10;
                            for (auto p = std::begin(kRoundingPlaces); p != found; ++p) unit *= 10;
                            const std::int64_t rounded = std::stoll(a);
                            EXPECT_EQ(rounded % unit, 0) << item << " -> " << a;
                            // The nearest multiple; of two, the larger.
                            EXPECT_GT(rounded - number, -unit / 2) << item << " -> " << a;
                            EXPECT_LE(rounded - number, unit / 2) << item << " -> " << a;
                            break;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvek
