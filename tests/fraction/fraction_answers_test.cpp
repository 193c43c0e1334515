// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_answers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>

#include "fraction/fraction_generators.h"
#include "fraction/fraction_kinds.h"
#include "ground/random_source.h"

namespace tarvek {
namespace {

// A problem as the store holds it: first whole part, numerator and
// denominator, operator text, second numerator and denominator.
struct Problem {
    const char* w1;
    const char* p1;
    const char* d1;
    const char* op;
    const char* p2;
    const char* d2;
};

FractionProblemStore StoreWith(const Problem& p, int k = 1) {
    FractionProblemStore store;
    store.Whole1[k] = p.w1;
    store.Numerator1[k] = p.p1;
    store.Denominator1[k] = p.d1;
    store.OperatorText[k] = p.op;
    store.Numerator2[k] = p.p2;
    store.Denominator2[k] = p.d2;
    return store;
}

// The answer as a person reads it off the key: "7/4 = 1 3/4".
std::string Read(const FractionAnswer& answer) {
    std::string text;
    for (const WrittenFraction& form : answer.forms) {
        if (!text.empty()) text += " = ";
        text += form.whole;
        if (!form.whole.empty() && !form.numerator.empty()) text += ' ';
        if (!form.numerator.empty()) text += form.numerator + "/" + form.denominator;
    }
    return text;
}

// Worked out by hand.
TEST(FractionAnswers, WorkedProblems) {
    const struct {
        Problem problem;
        const char* answer;
    } cases[] = {
        {{"", "1", "3", "+", "1", "3"}, "2/3"},
        {{"", "2", "6", "+", "1", "6"}, "1/2"},             // reduces
        {{"", "1", "6", "+", "5", "6"}, "1"},               // a whole result
        {{"", "3", "4", "+", "2", "3"}, "17/12 = 1 5/12"},  // improper
        {{"", "3", "4", "+", "3", "4"}, "3/2 = 1 1/2"},     // improper after reducing
        {{"4", "3", "4", "+ 4", "1", "4"}, "9"},
        {{"2", "1", "6", "x", "1", "2"}, "13/12 = 1 1/12"},       // a mixed operand
        {{"4", "5", "6", "x 4", "5", "6"}, "841/36 = 23 13/36"},  // the largest product of the sheets
        {{"", "2", "4", "x", "2", "4"}, "1/4"},
        {{"", "3", "3", "-", "1", "2"}, "1/2"},  // a first fraction of one whole
        {{"1", "2", "2", "-", "1", "2"}, "3/2 = 1 1/2"},
        {{"2", "2", "3", "- 1", "4", "4"}, "2/3"},
        {{"3", "1", "4", "- 1", "5", "4"}, "1"},  // a numerator above its denominator: 1 5/4
        {{"2", "2", "5", "-", "3", "2"}, "9/10"},
        {{"6", "1", "20", "- 4", "19", "20"}, "11/10 = 1 1/10"},
        {{"", "1", "2", "÷", "1", "4"}, "2"},  // division by a fraction
        {{"", "2", "3", "÷ 4", "4", "6"}, "1/7"},
        {{"1", "1", "2", "÷", "1", "3"}, "9/2 = 4 1/2"},
        {{"2", "1", "6", "÷", "1", "2"}, "13/3 = 4 1/3"},
        {{"", "1", "6", "÷ 4", "5", "6"}, "1/29"},
        {{"0", "1", "2", "+ 0", "1", "2"}, "1"},  // whole parts of 0 written out
    };
    for (const auto& c : cases) {
        const Problem& p = c.problem;
        SCOPED_TRACE(std::string(p.w1) + " " + p.p1 + "/" + p.d1 + " " + p.op + " " + p.p2 + "/" + p.d2);
        const std::optional<FractionAnswer> answer = AnswerFractionProblem(StoreWith(p), 1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(Read(*answer), c.answer);
    }
    // The value itself, and the texts of each form.
    const std::optional<FractionAnswer> answer =
        AnswerFractionProblem(StoreWith({"", "3", "4", "+", "2", "3"}, 26), 26);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->numerator, 17);
    EXPECT_EQ(answer->denominator, 12);
    EXPECT_EQ(answer->forms, (std::vector<WrittenFraction>{{"", "17", "12"}, {"1", "5", "12"}}));
    const std::optional<FractionAnswer> whole = AnswerFractionProblem(StoreWith({"", "1", "2", "÷", "1", "4"}), 1);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->numerator, 2);
    EXPECT_EQ(whole->denominator, 1);
    EXPECT_EQ(whole->forms, (std::vector<WrittenFraction>{{"2", "", ""}}));
}

// No sheet has them, but a difference below 0 or of 0 is still exact.
TEST(FractionAnswers, DifferencesOfZeroAndBelow) {
    const struct {
        Problem problem;
        const char* answer;
    } cases[] = {
        {{"", "1", "2", "-", "2", "4"}, "0"},
        {{"", "1", "4", "-", "3", "4"}, "-1/2"},
        {{"", "1", "4", "- 2", "1", "4"}, "-2"},
        {{"", "1", "4", "-", "7", "4"}, "-3/2 = -1 1/2"},
    };
    for (const auto& c : cases) {
        const std::optional<FractionAnswer> answer = AnswerFractionProblem(StoreWith(c.problem), 1);
        ASSERT_TRUE(answer) << c.answer;
        EXPECT_EQ(Read(*answer), c.answer);
    }
}

TEST(FractionAnswers, TextsThatMakeNoProblemHaveNoAnswer) {
    const Problem cases[] = {
        {"", "", "", "", "", ""},       // an empty place
        {"", "1", "0", "+", "1", "2"},  // a denominator of 0
        {"", "1", "2", "+", "1", "0"},
        {"", "1", "2", "÷", "0", "5"},  // a division by 0
        {"", "1", "2", "?", "1", "2"},  // no operation
        {"", "1", "2", "", "1", "2"},
        {"", "1", "2", "+ ", "1", "2"},  // a blank without a whole part
        {"", "1", "2", "+ x", "1", "2"},
        {"", "1", "2", "+  1", "1", "2"},
        {"", "-1", "2", "+", "1", "2"},  // numbers are written without a sign
        {"x", "1", "2", "+", "1", "2"},
        {"", "1", "2", "+", "1", "2 "},
        {"", "1", "", "+", "1", "2"},
        // Every step is checked: nothing wraps.
        {"", "9223372036854775807", "1", "x", "2", "1"},
        {"", "9223372036854775807", "2", "+", "1", "3"},
        {"4294967296", "1", "4294967296", "+", "1", "2"},
        {"", "2", "3", "x", "1", "9223372036854775807"},
        {"", "92233720368547758070", "1", "+", "1", "2"},  // beyond 64 bits as written
    };
    for (const Problem& p : cases) {
        EXPECT_EQ(AnswerFractionProblem(StoreWith(p), 1), std::nullopt)
            << '"' << p.w1 << "\" " << p.p1 << "/" << p.d1 << " \"" << p.op << "\" " << p.p2 << "/" << p.d2;
    }
    const FractionProblemStore store = StoreWith({"", "1", "2", "+", "1", "2"});
    EXPECT_EQ(AnswerFractionProblem(store, 0), std::nullopt);
    EXPECT_EQ(AnswerFractionProblem(store, 27), std::nullopt);
    // The largest values that stay inside 64 bits are exact.
    const std::optional<FractionAnswer> large =
        AnswerFractionProblem(StoreWith({"", "3037000499", "1", "x", "3037000499", "1"}), 1);
    ASSERT_TRUE(large);
    EXPECT_EQ(Read(*large), "9223372030926249001");
}

// An exact fraction of the test's own, for checking answers against the
// problems without the arithmetic under test.
struct Exact {
    std::int64_t n, d;
    bool operator==(const Exact& o) const { return n * o.d == o.n * d; }
};
Exact operator+(Exact a, Exact b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
Exact operator-(Exact a, Exact b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
Exact operator*(Exact a, Exact b) { return {a.n * b.n, a.d * b.d}; }
Exact operator/(Exact a, Exact b) { return {a.n * b.d, a.d * b.n}; }
void PrintTo(const Exact& e, std::ostream* os) { *os << e.n << '/' << e.d; }

std::int64_t Int(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

Exact Operand(const std::string& whole, const std::string& p, const std::string& d) {
    return {Int(whole) * Int(d) + Int(p), Int(d)};
}

// For every generator and many seeds: the answer, put back into the
// operation with the second operand, gives the first; it is in lowest
// terms; and its forms are the improper fraction and the mixed number, or
// the one form that the value needs.
TEST(FractionAnswers, EveryGeneratedProblemIsAnsweredExactly) {
    for (const char* operation : fraction_kinds::kOperations) {
        for (const char* kind : fraction_kinds::kKinds) {
            for (const char* relation : fraction_kinds::kRelations) {
                const FractionGenerator generator = fraction_kinds::FindFractionGenerator(operation, kind, relation);
                ASSERT_NE(generator, nullptr);
                SCOPED_TRACE(std::string(operation) + ", " + kind + ", " + relation);
                for (std::uint32_t seed = 1; seed <= 300; ++seed) {
                    RandomSource random;
                    random.SeedRand(seed);
                    FractionProblemStore store;
                    generator(random, store);
                    for (int k = 1; k <= kFractionProblemCount; ++k) {
                        const std::optional<FractionAnswer> answer = AnswerFractionProblem(store, k);
                        ASSERT_TRUE(answer) << "seed " << seed << ", problem " << k;
                        const std::string& op = store.OperatorText[k];
                        const std::string sign = op.substr(0, op.find(' '));
                        const std::string whole2 = op.find(' ') == std::string::npos ? "" : op.substr(op.find(' ') + 1);
                        const Exact a = Operand(store.Whole1[k], store.Numerator1[k], store.Denominator1[k]);
                        const Exact b = Operand(whole2, store.Numerator2[k], store.Denominator2[k]);
                        const Exact r{answer->numerator, answer->denominator};
                        const Exact back = sign == "+" ? r - b : sign == "-" ? r + b : sign == "x" ? r / b : r * b;
                        EXPECT_TRUE(sign == "+" || sign == "-" || sign == "x" || sign == "÷") << sign;
                        EXPECT_EQ(back, a) << "seed " << seed << ", problem " << k;
                        EXPECT_GT(r.n, 0);  // every difference is positive, every product and quotient too
                        EXPECT_GE(r.d, 1);
                        EXPECT_EQ(std::gcd(r.n, r.d), 1);

                        const std::vector<WrittenFraction>& forms = answer->forms;
                        if (r.d == 1) {
                            EXPECT_EQ(forms, (std::vector<WrittenFraction>{{std::to_string(r.n), "", ""}}));
                        } else if (r.n < r.d) {
                            EXPECT_EQ(forms,
                                      (std::vector<WrittenFraction>{{"", std::to_string(r.n), std::to_string(r.d)}}));
                        } else {
                            ASSERT_EQ(forms.size(), 2u);
                            EXPECT_EQ(forms[0], (WrittenFraction{"", std::to_string(r.n), std::to_string(r.d)}));
                            const std::int64_t w = Int(forms[1].whole), p = Int(forms[1].numerator);
                            EXPECT_EQ(forms[1].denominator, std::to_string(r.d));
                            EXPECT_GE(w, 1);
                            EXPECT_GE(p, 1);
                            EXPECT_LT(p, r.d);
                            EXPECT_EQ(w * r.d + p, r.n);
                        }
                    }
                }
                if (!fraction_kinds::NeedsRelation(operation)) break;
            }
        }
    }
}

}  // namespace
}  // namespace tarvek
