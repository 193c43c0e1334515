// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of ready-made sections, read from problems as their sheets and
// keys write them.

#include "mixed/problem_limits.h"

#include <gtest/gtest.h>

namespace tarvek {
namespace {

Problem Written(const char* text, const char* answer) {
    Problem problem;
    problem.text = text;
    problem.answer = answer;
    return problem;
}

TEST(ProblemLimits, AreReadFromTheProblemAndItsAnswer) {
    const ProblemLimit most100{.mostNumber = 100};
    const ProblemLimit carrying{.carrying = Carrying::With};
    const ProblemLimit noCarrying{.carrying = Carrying::Without};
    const ProblemLimit twoDigitDividend{.leastFirst = 10, .remainder = Remainder::With};
    const ProblemLimit noRemainder{.remainder = Remainder::Without};
    const ProblemLimit twoDigitDivisor{.leastFirst = 100, .leastSecond = 10};
    struct Case {
        const char* text;
        const char* answer;
        const ProblemLimit& limit;
        bool keeps;
    } cases[] = {
        {"45 + 55", "100", most100, true},
        {"45 + 56", "101", most100, false},
        {"9+92=", "101", most100, false},     // the answer is too large
        {"101 - 2", "99", most100, false},    // an operand is
        {"45 ..... 73", ">", most100, true},  // numbers of a comparison
        {"3, 150, 7", "150 > 7 > 3", most100, false},
        {"on yedi", "17", most100, true},  // the number of words
        {"38 + 2", "40", carrying, true},  // the units carry
        {"38+2=", "40", carrying, true},   // written side by side
        {"35 + 41", "76", carrying, false},
        {"35 + 41", "76", noCarrying, true},
        {"250 + 360", "610", carrying, true},  // the tens carry
        {"64 - 7", "57", carrying, true},      // a ten is broken
        {"67 - 64", "3", carrying, false},
        {"67 - 64", "3", noCarrying, true},
        {"130 - 40", "90", carrying, true},  // the tens
        {"8 x 6", "48", carrying, false},    // no carrying of additions
        {"8 x 6", "48", noCarrying, false},
        {"41 ÷ 6", "6, kalan 5", twoDigitDividend, true},
        {"41 ÷ 6", "6 (kalan 5)", twoDigitDividend, true},
        {"9 ÷ 2", "4, kalan 1", twoDigitDividend, false},  // one digit
        {"42 ÷ 6", "7, kalan 0", twoDigitDividend, false},
        {"42 ÷ 6", "7, kalan 0", noRemainder, true},
        {"42:6=", "7", noRemainder, true},
        {"43 ÷ 6", "7, kalan 1", noRemainder, false},
        {"609 ÷ 20", "30, kalan 9", twoDigitDivisor, true},
        {"609 ÷ 9", "67, kalan 6", twoDigitDivisor, false},
        {"99 ÷ 20", "4, kalan 19", twoDigitDivisor, false},
        {"12345678901234567890123 + 1", "12345678901234567890124", most100, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keeps(c.limit, Written(c.text, c.answer)), c.keeps) << c.text << " " << c.answer;
    }
    EXPECT_TRUE(Keeps(ProblemLimit{}, Written("", ""))) << "no limit keeps everything";
}

}  // namespace
}  // namespace tarvek
