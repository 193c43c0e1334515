// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_answers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "column/column_generators.h"
#include "ground/error.h"
#include "tests/column/column_test_support.h"

namespace tarvek {
namespace {

using testing::GeneratorBench;
using Answers = GeneratorBench::Answers;

std::string AnswerOf(ColumnOperation operation, const std::string& upper, const std::string& lower) {
    ColumnProblemStore store;
    store.Upper[7] = upper;
    store.Lower[7] = lower;
    return ColumnAnswers(store, operation)[7];
}

TEST(ColumnAnswers, SumsDifferencesAndProductsExactForTheWidestOperands) {
    const struct {
        ColumnOperation operation;
        const char* upper;
        const char* lower;
        const char* answer;
    } cases[] = {
        {ColumnOperation::Addition, "999999999", "999999999", "1999999998"},
        {ColumnOperation::Addition, "999999", "1", "1000000"},
        {ColumnOperation::Addition, "0", "0", "0"},
        {ColumnOperation::Addition, "7", "5", "12"},
        {ColumnOperation::Subtraction, "5", "5", "0"},
        {ColumnOperation::Subtraction, "1000", "1", "999"},
        {ColumnOperation::Subtraction, "999999999", "1", "999999998"},
        {ColumnOperation::Subtraction, "10", "0", "10"},
        {ColumnOperation::Subtraction, "3", "8", "-5"},
        {ColumnOperation::Multiplication, "999999999", "999999999", "999999998000000001"},
        {ColumnOperation::Multiplication, "99999", "9999", "999890001"},
        {ColumnOperation::Multiplication, "25", "4", "100"},
        {ColumnOperation::Multiplication, "0", "7", "0"},
        {ColumnOperation::Multiplication, "4321", "0", "0"},
        // Leading zeros are read as the number they stand for.
        {ColumnOperation::Addition, "007", "3", "10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswerOf(c.operation, c.upper, c.lower), c.answer) << c.upper << " " << c.lower;
    }
}

TEST(ColumnAnswers, TheSignNamesTheOperation) {
    EXPECT_EQ(ColumnOperationOfSign("+"), ColumnOperation::Addition);
    EXPECT_EQ(ColumnOperationOfSign("-"), ColumnOperation::Subtraction);
    EXPECT_EQ(ColumnOperationOfSign("x"), ColumnOperation::Multiplication);
    EXPECT_THROW(ColumnOperationOfSign("÷"), TarvekError);
}

TEST(ColumnAnswers, EmptySlotsHaveNoAnswerAndAnythingElseMustBeANumber) {
    ColumnProblemStore store;
    store.Upper[3] = "12";
    store.Lower[3] = "30";
    const ColumnAnswerList answers = ColumnAnswers(store, ColumnOperation::Addition);
    for (int k = 0; k <= kColumnSlots; ++k) EXPECT_EQ(answers[k], k == 3 ? "42" : "") << k;

    for (const auto& [upper, lower] : {std::pair{"12a", "3"}, {" 12", "3"}, {"-3", "4"}, {"12", ""}, {"", "5"}}) {
        try {
            AnswerOf(ColumnOperation::Addition, upper, lower);
            ADD_FAILURE() << "no error for '" << upper << "' and '" << lower << "'";
        } catch (const TarvekError& e) {
            const std::string bad = std::string(upper).find_first_not_of("0123456789") != std::string::npos ||
                                            std::string(upper).empty()
                                        ? upper
                                        : lower;
            EXPECT_EQ(std::string(e.what()), "Cevap anahtarı hazırlanamadı: '" + bad + "' bir sayı değil.");
        }
    }
}

// Operands of up to 18 digits have exact answers; a longer one is refused,
// saying so.
TEST(ColumnAnswers, OperandsOfEighteenDigitsAtMost) {
    const std::string nines(18, '9');
    EXPECT_EQ(AnswerOf(ColumnOperation::Multiplication, nines, nines), "999999999999999998000000000000000001");
    EXPECT_EQ(AnswerOf(ColumnOperation::Addition, "000" + nines, nines), "1999999999999999998");
    EXPECT_EQ(AnswerOf(ColumnOperation::Subtraction, "1", nines), "-999999999999999998");
    const LongDivision d = WorkLongDivision(nines, "999999999");
    EXPECT_EQ(d.quotient, "1000000001");
    EXPECT_EQ(d.remainder, "0");

    const std::string nineteen = "1" + std::string(18, '0');
    const std::string refused =
        "Cevap anahtarı hazırlanamadı: '" + nineteen + "' çok uzun bir sayı (en çok 18 basamaklı olabilir).";
    for (const auto& [upper, lower] : {std::pair{nineteen, std::string("1")}, {std::string("1"), nineteen}}) {
        try {
            AnswerOf(ColumnOperation::Addition, upper, lower);
            ADD_FAILURE() << "no error for " << upper << " + " << lower;
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()), refused);
        }
    }
    for (const auto& [dividend, divisor] : {std::pair{nineteen, std::string("7")}, {std::string("7"), nineteen}}) {
        try {
            WorkLongDivision(dividend, divisor);
            ADD_FAILURE() << "no error for " << dividend << " : " << divisor;
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()), refused);
        }
    }
}

// ---------------------------------------------------------------------------
// Long division

TEST(LongDivision, WorkedInTheTurkishLayout) {
    const struct {
        const char* dividend;
        const char* divisor;
        const char* quotient;
        const char* remainder;
        std::vector<DivisionStep> steps;  // first place, last place, product, rest, rest's last place
    } cases[] = {
        // Inner zeros: 0 and then 2 come down without a product of their own.
        {"4020", "4", "1005", "0", {{0, 0, "4", "0020", 3}, {2, 3, "20", "00", 3}}},
        {"1204", "4", "301", "0", {{0, 1, "12", "0004", 3}, {3, 3, "4", "0", 3}}},
        {"9576", "9", "1064", "0", {{0, 0, "9", "057", 2}, {1, 2, "54", "036", 3}, {2, 3, "36", "00", 3}}},
        {"2571", "8", "321", "3", {{0, 1, "24", "017", 2}, {1, 2, "16", "011", 3}, {2, 3, "8", "03", 3}}},
        // The zeros of the quotient's end.
        {"400", "4", "100", "0", {{0, 0, "4", "000", 2}}},
        // The difference keeps a digit in every place of its partial dividend.
        {"89", "9", "9", "8", {{0, 1, "81", "08", 1}}},
        {"100", "99", "1", "1", {{0, 2, "99", "001", 2}}},
        // One-digit dividends, and dividends smaller than the divisor.
        {"7", "2", "3", "1", {{0, 0, "6", "1", 0}}},
        {"3", "5", "0", "3", {{0, 0, "0", "3", 0}}},
        {"0", "7", "0", "0", {{0, 0, "0", "0", 0}}},
        // Nine-digit dividends.
        {"123456789", "98765432", "1", "24691357", {{0, 8, "98765432", "024691357", 8}}},
        {"999999999", "99999999", "10", "9", {{0, 7, "99999999", "000000009", 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dividend) + " : " + c.divisor);
        const LongDivision d = WorkLongDivision(c.dividend, c.divisor);
        EXPECT_EQ(d.dividend, c.dividend);
        EXPECT_EQ(d.divisor, c.divisor);
        EXPECT_EQ(d.quotient, c.quotient);
        EXPECT_EQ(d.remainder, c.remainder);
        ASSERT_EQ(d.steps.size(), c.steps.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d.steps[i].firstPlace, c.steps[i].firstPlace);
            EXPECT_EQ(d.steps[i].lastPlace, c.steps[i].lastPlace);
            EXPECT_EQ(d.steps[i].product, c.steps[i].product);
            EXPECT_EQ(d.steps[i].rest, c.steps[i].rest);
            EXPECT_EQ(d.steps[i].restLastPlace, c.steps[i].restLastPlace);
        }
    }
}

TEST(LongDivision, TheAnswerTextAndItsTwoHalves) {
    const LongDivision d = WorkLongDivision("845", "7");
    EXPECT_EQ(DivisionAnswerText(d), "120, kalan 5");
    EXPECT_EQ(QuotientPart(d), "120,");
    EXPECT_EQ(RemainderPart(d), "kalan 5");
    EXPECT_EQ(DivisionAnswerText(WorkLongDivision("36", "4")), "9, kalan 0");
}

TEST(LongDivision, ZeroDivisorsAndTextsThatAreNoNumbersAreRefused) {
    for (const char* zero : {"0", "000"}) {
        try {
            WorkLongDivision("15", zero);
            ADD_FAILURE() << "no error for the divisor " << zero;
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()), "Cevap anahtarı hazırlanamadı: 15 sıfıra bölünemez.");
        }
    }
    EXPECT_THROW(WorkLongDivision("", "3"), TarvekError);
    EXPECT_THROW(WorkLongDivision("12", "x"), TarvekError);

    ColumnProblemStore store;
    store.Upper[2] = "96";
    store.Lower[2] = "8";
    store.Upper[40] = "5";  // beyond the page's problems: never read
    const DivisionAnswerList answers = DivisionAnswers(store, 35);
    for (int k = 0; k <= kColumnSlots; ++k) EXPECT_EQ(answers[k].has_value(), k == 2) << k;
    EXPECT_EQ(answers[2]->quotient, "12");
}

// ---------------------------------------------------------------------------
// The answers of every sheet the generators make, over many seeds, checked
// against the machine's own arithmetic.

std::uint64_t Value(const std::string& text) { return std::stoull(text); }

// Every step of the working, read back against the dividend and divisor;
// empty when all is right.
std::string WorkingFault(const LongDivision& d) {
    const std::uint64_t v = Value(d.divisor);
    const std::string& digits = d.dividend;
    const int n = static_cast<int>(digits.size());
    if (Value(d.quotient) * v + Value(d.remainder) != Value(digits)) return "quotient x divisor + remainder";
    if (Value(d.remainder) >= v) return "remainder not below the divisor";
    if (d.steps.empty()) return "no step";
    const int start = d.steps.front().lastPlace;
    if (start > 0 && Value(digits.substr(0, start)) >= v) return "the first partial dividend is too long";
    if (d.quotient != "0" && static_cast<int>(d.quotient.size()) != n - start) return "quotient's places";
    const auto quotientDigit = [&](int place) { return d.quotient == "0" ? 0 : d.quotient[place - start] - '0'; };

    std::string partial = digits.substr(0, start + 1);
    for (std::size_t i = 0; i < d.steps.size(); ++i) {
        const DivisionStep& s = d.steps[i];
        const std::uint64_t p = Value(partial);
        const int significant = static_cast<int>(std::to_string(p).size());
        if (s.firstPlace != s.lastPlace - significant + 1) return "first place of step " + std::to_string(i);
        if (Value(s.product) != quotientDigit(s.lastPlace) * v || Value(s.product) > p || p - Value(s.product) >= v) {
            return "product of step " + std::to_string(i);
        }
        if (s.rest.size() != static_cast<std::size_t>(s.restLastPlace - s.firstPlace + 1)) return "rest's places";
        const std::string difference = s.rest.substr(0, significant);
        if (Value(difference) != p - Value(s.product)) return "difference of step " + std::to_string(i);
        if (s.rest.substr(significant) != digits.substr(s.lastPlace + 1, s.restLastPlace - s.lastPlace)) {
            return "digits brought down in step " + std::to_string(i);
        }
        // Every digit brought down that leaves the partial dividend below
        // the divisor is a 0 of the quotient; the last one starts the next
        // step, or ends the division.
        for (int place = s.lastPlace + 1; place <= s.restLastPlace; ++place) {
            const std::uint64_t so = Value(s.rest.substr(0, place - s.firstPlace + 1));
            const bool next = place == s.restLastPlace && i + 1 < d.steps.size();
            if (next != (so >= v)) return "a digit brought down in step " + std::to_string(i);
            if (!next && quotientDigit(place) != 0) return "a 0 missing from the quotient";
        }
        if (i + 1 < d.steps.size() && d.steps[i + 1].lastPlace != s.restLastPlace) return "steps do not join";
        partial = s.rest;
    }
    if (d.steps.back().restLastPlace != n - 1 || Value(partial) != Value(d.remainder)) return "the last rest";
    return "";
}

struct SheetCase {
    const char* name;
    ColumnSheet sheet;
    void (*generate)(ColumnRun&);
    Answers texts;
    std::vector<bool> yesNo;
};

// Every generator with its default answers, and the widest answers each
// window accepts.
std::vector<SheetCase> EveryGeneratorCase() {
    std::vector<SheetCase> cases;
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        for (const ColumnFeature& f : ColumnFeatures()) cases.push_back({f.feature, sheet, f.generate, {}, {true}});
    }
    const SheetCase widest[] = {
        {"six-digit sums", ColumnSheet::Full, GenerateAddMixedCarry, {"6"}, {}},
        {"nine-digit sums", ColumnSheet::Half, GenerateAddMixedCarry, {"9"}, {}},
        {"nine digits without carrying", ColumnSheet::Half, GenerateAddNoCarry, {"9"}, {}},
        {"one digit with zeros", ColumnSheet::Full, GenerateAddOneDigit, {"9"}, {true}},
        {"subtraction with zeros", ColumnSheet::Half, GenerateSubOneDigit, {"9"}, {true}},
        {"nine-digit differences", ColumnSheet::Half, GenerateSubBorrow, {"9"}, {}},
        {"nine digits without borrowing", ColumnSheet::Half, GenerateSubNoBorrow, {"9"}, {}},
        {"nine digits times 2 to 4", ColumnSheet::Half, GenerateMulNoCarry, {"9"}, {}},
        {"nine digits times one digit", ColumnSheet::Half, GenerateMulByOneDigit, {"9", "9"}, {}},
        {"five by four digits", ColumnSheet::Full, GenerateMulManyDigitsCarry, {"5", "4"}, {}},
        {"nine by nine digits", ColumnSheet::Half, GenerateMulManyDigitsCarry, {"9", "9"}, {}},
        {"simple, largest digit 9", ColumnSheet::Full, GenerateMulManyDigitsSimple, {"5", "4", "9"}, {}},
        {"basic, with remainders", ColumnSheet::Half, GenerateDivBasic, {"9", "9"}, {true}},
        {"six digits by four", ColumnSheet::Full, GenerateDivAdvanced, {"6", "4"}, {true}},
        {"six digits by one", ColumnSheet::Full, GenerateDivAdvanced, {"6", "1"}, {true}},
        {"nine digits by eight", ColumnSheet::Half, GenerateDivAdvanced, {"9", "8"}, {true}},
        {"nine digits by one", ColumnSheet::Half, GenerateDivAdvanced, {"9", "1"}, {true}},
        {"nine digits by five, exact", ColumnSheet::Half, GenerateDivAdvanced, {"9", "5"}, {false}},
    };
    cases.insert(cases.end(), std::begin(widest), std::end(widest));
    return cases;
}

bool IsDivision(void (*generate)(ColumnRun&)) { return generate == GenerateDivBasic || generate == GenerateDivAdvanced; }

TEST(ColumnAnswersOfEverySheet, SatisfyTheirOperationOverManySeeds) {
    for (const SheetCase& c : EveryGeneratorCase()) {
        SCOPED_TRACE(std::string(c.name) + (c.sheet == ColumnSheet::Full ? ", full page" : ", half page"));
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            GeneratorBench bench(c.sheet, seed * 104729u);
            bench.Run(c.generate, c.texts, c.yesNo);
            const ColumnProblemStore& store = bench.store;
            if (IsDivision(c.generate)) {
                const DivisionAnswerList answers = DivisionAnswers(store, DivisionProblemCount(c.sheet));
                for (int k = 1; k <= DivisionProblemCount(c.sheet); ++k) {
                    ASSERT_TRUE(answers[k]);
                    ASSERT_EQ(WorkingFault(*answers[k]), "")
                        << "seed " << seed << ": " << store.Upper[k] << " : " << store.Lower[k];
                }
                continue;
            }
            const ColumnOperation operation = ColumnOperationOfSign(bench.columnPage.sign);
            const ColumnAnswerList answers = ColumnAnswers(store, operation);
            for (int k = 1; k <= kColumnSlots; ++k) {
                const std::uint64_t u = Value(store.Upper[k]);
                const std::uint64_t l = Value(store.Lower[k]);
                const std::uint64_t expected = operation == ColumnOperation::Addition      ? u + l
                                               : operation == ColumnOperation::Subtraction ? u - l
                                                                                           : u * l;
                ASSERT_EQ(answers[k], std::to_string(expected)) << "seed " << seed << ": " << u << ", " << l;
            }
        }
    }
}

// The divisors are 2 and more on every sheet either division generator can
// make, whatever the dialogs are answered, so no key meets a zero divisor.
TEST(ColumnAnswersOfEverySheet, NoDivisionGeneratorWritesAZeroDivisor) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        for (int first = 1; first <= 10; ++first) {
            for (int second = 1; second <= 10; ++second) {
                for (const bool remainder : {false, true}) {
                    SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
                    for (void (*generate)(ColumnRun&) : {GenerateDivBasic, GenerateDivAdvanced}) {
                        GeneratorBench bench(sheet, 31u * first + second);
                        bench.Run(generate, {std::to_string(first), std::to_string(second)}, {remainder});
                        for (int k = 1; k <= DivisionProblemCount(sheet); ++k) {
                            ASSERT_GE(Value(bench.store.Lower[k]), 2u);
                        }
                        EXPECT_NO_THROW(DivisionAnswers(bench.store, DivisionProblemCount(sheet)));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvek
