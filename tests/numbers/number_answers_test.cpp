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

// The answer of one item on a sheet that asks it.
std::optional<std::string> AnswerOf(NumberTask task, const std::string& item) {
    NumberItems items;
    items.Item(30) = item;
    items.task = task;
    const std::optional<NumberAnswers> answers = AnswerNumberItems(items);
    if (!answers) ADD_FAILURE() << "no sheet for task " << static_cast<int>(task);
    return answers ? answers->answers[29] : std::nullopt;
}

// Worked out by hand.
TEST(NumberAnswers, WorkedItems) {
    const struct {
        NumberTask task;
        const char* item;
        const char* answer;
    } cases[] = {
        {NumberTask::Reading, "7", "yedi"},
        {NumberTask::Reading, "1000", "bin"},
        {NumberTask::Reading, "1000000", "bir milyon"},
        {NumberTask::Reading, "2000450", "iki milyon dört yüz elli"},
        {NumberTask::Reading, "100000001", "yüz milyon bir"},
        {NumberTask::Reading, "999999999",
         "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
        {NumberTask::Reading, "40708", "kırk bin yedi yüz sekiz"},
        {NumberTask::Writing, "bin", "1000"},
        {NumberTask::Writing, "bir milyon", "1000000"},
        {NumberTask::Writing, "iki milyon dört yüz elli", "2000450"},
        {NumberTask::Writing, "yüz milyon bir", "100000001"},
        {NumberTask::Writing, "sıfır", "0"},
        {NumberTask::Writing, "on bir bin yedi", "11007"},
        {NumberTask::Comparison, "24053 ..... 63576", "<"},
        {NumberTask::Comparison, "52145 ..... 1306", ">"},
        {NumberTask::Comparison, "851 ..... 851", "="},
        {NumberTask::Comparison, "99 ..... 100", "<"},
        {NumberTask::LargestFirst, "424053, 363576, 52145, 1306, 851", "424053 > 363576 > 52145 > 1306 > 851"},
        {NumberTask::SmallestFirst, "424053, 363576, 52145, 1306, 851", "851 < 1306 < 52145 < 363576 < 424053"},
        {NumberTask::SmallestFirst, "5, 3, 5, 1, 10", "1 < 3 < 5 = 5 < 10"},  // equal numbers
        {NumberTask::LargestFirst, "7, 7, 7, 7, 7", "7 = 7 = 7 = 7 = 7"},
        {NumberTask::EvenNumbers, "53, 76, 45, 6, 51", "76, 6"},
        {NumberTask::OddNumbers, "53, 76, 45, 6, 51", "53, 45, 51"},
        {NumberTask::EvenNumbers, "1, 3, 5, 7, 9", "yok"},
        {NumberTask::OddNumbers, "10, 10, 2, 1000, 4", "yok"},
        {NumberTask::OddNumbers, "11, 11, 2, 1, 4", "11, 11, 1"},
        // Rounding at every place, with a half rounded up and numbers
        // below the place.
        {NumberTask::Rounding, "4521   (onlar)", "4520"},
        {NumberTask::Rounding, "4525   (onlar)", "4530"},
        {NumberTask::Rounding, "4   (onlar)", "0"},
        {NumberTask::Rounding, "5   (onlar)", "10"},
        {NumberTask::Rounding, "4549   (yüzler)", "4500"},
        {NumberTask::Rounding, "4550   (yüzler)", "4600"},
        {NumberTask::Rounding, "49   (yüzler)", "0"},
        {NumberTask::Rounding, "50   (yüzler)", "100"},
        {NumberTask::Rounding, "1499   (binler)", "1000"},
        {NumberTask::Rounding, "1500   (binler)", "2000"},
        {NumberTask::Rounding, "99500   (binler)", "100000"},
        {NumberTask::Rounding, "149999   (onbinler)", "150000"},
        {NumberTask::Rounding, "4999   (onbinler)", "0"},
        {NumberTask::Rounding, "44905219   (yüzbinler)", "44900000"},
        {NumberTask::Rounding, "44950000   (yüzbinler)", "45000000"},
        {NumberTask::Rounding, "999999999   (yüzbinler)", "1000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerOf(c.task, c.item), c.answer) << c.item;
}

TEST(NumberAnswers, ItemsNotInTheFormOfTheirSheetHaveNoAnswer) {
    const struct {
        NumberTask task;
        const char* item;
    } cases[] = {
        {NumberTask::Reading, ""},
        {NumberTask::Reading, "12a"},
        {NumberTask::Reading, "012"},
        {NumberTask::Reading, "1 000"},
        {NumberTask::Writing, ""},
        {NumberTask::Writing, " bin iki"},
        {NumberTask::Writing, "bir bin"},
        {NumberTask::Comparison, "5 .... 7"},
        {NumberTask::Comparison, "5 ..... "},
        {NumberTask::Comparison, "x ..... 7"},
        {NumberTask::LargestFirst, "1, 2,3"},
        {NumberTask::SmallestFirst, ""},
        {NumberTask::SmallestFirst, "1, , 3"},
        {NumberTask::EvenNumbers, "1, 2, -3"},
        {NumberTask::Rounding, "4521  (onlar)"},
        {NumberTask::Rounding, "4521   (milyonlar)"},
        {NumberTask::Rounding, "   (onlar)"},
        {NumberTask::Rounding, "1234567890123456789   (onlar)"},  // beyond the numbers of the sheets
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerOf(c.task, c.item), std::nullopt) << '"' << c.item << '"';
    // A store no generator has filled asks nothing.
    NumberItems items;
    items.Item(1) = "5";
    EXPECT_EQ(AnswerNumberItems(items), std::nullopt);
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
                const std::optional<NumberAnswers> answers = AnswerNumberItems(s.items);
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
