// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_generators.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fraction/fraction_kinds.h"
#include "fraction/fraction_store.h"

namespace tarvek {
namespace {

// A problem as written in the store: six texts.
struct Texts {
    std::string p1, d1, w1, p2, d2, op;
    bool operator==(const Texts&) const = default;
};

void PrintTo(const Texts& t, std::ostream* os) {
    *os << '{' << t.p1 << ", " << t.d1 << ", \"" << t.w1 << "\", " << t.p2 << ", " << t.d2 << ", \"" << t.op << "\"}";
}

Texts ProblemOf(const FractionProblemStore& s, int k) {
    return {s.Numerator1[k], s.Denominator1[k], s.Whole1[k], s.Numerator2[k], s.Denominator2[k], s.OperatorText[k]};
}

std::vector<Texts> Generated(FractionGenerator generator, std::uint32_t seed) {
    RandomSource random;
    random.SeedRand(seed);
    FractionProblemStore store;
    generator(random, store);
    std::vector<Texts> problems;
    for (int k = 1; k <= kFractionProblemCount; ++k) problems.push_back(ProblemOf(store, k));
    return problems;
}

// Worked out by hand from the draw order, with an independent model of the
// random source (seed 2008).
TEST(FractionGenerators, ExactProblemsFromAFixedSeed) {
    const std::vector<Texts> addSimpleEqual = {
        {"1", "6", "", "5", "6", "+"}, {"1", "3", "", "1", "3", "+"}, {"1", "4", "", "3", "4", "+"},
        {"2", "7", "", "3", "7", "+"}, {"2", "3", "", "2", "3", "+"}, {"7", "9", "", "3", "9", "+"},
    };
    const std::vector<Texts> subSimpleDifferent = {
        {"3", "5", "", "1", "2", "-"}, {"4", "4", "", "2", "5", "-"}, {"9", "9", "", "2", "3", "-"},
        {"4", "4", "", "1", "2", "-"}, {"4", "4", "", "2", "3", "-"}, {"16", "20", "", "3", "5", "-"},
    };
    const std::vector<Texts> divMixed = {
        {"1", "6", "2", "1", "2", "÷"},   {"2", "3", "", "4", "6", "÷ 4"},  {"1", "3", "", "3", "5", "÷ 4"},
        {"1", "6", "2", "3", "4", "÷ 2"}, {"1", "2", "1", "1", "2", "÷ 2"}, {"3", "6", "4", "3", "5", "÷ 3"},
    };
    const struct {
        const char* name;
        FractionGenerator generator;
        const std::vector<Texts>& first;
    } cases[] = {
        {"add simple equal", GenerateAddSimpleEqual, addSimpleEqual},
        {"sub simple different", GenerateSubSimpleDifferent, subSimpleDifferent},
        {"div mixed", GenerateDivMixed, divMixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Texts> got = Generated(c.generator, 2008);
        EXPECT_EQ(std::vector<Texts>(got.begin(), got.begin() + static_cast<long>(c.first.size())), c.first);
    }
}

TEST(FractionGenerators, ExactSheetOfMixedSubtractionWithUnlikeDenominators) {
    const std::vector<Texts> expected = {
        {"2", "3", "2", "4", "4", "- 1"},   {"3", "4", "4", "4", "16", "- 1"}, {"3", "4", "1", "1", "5", "-"},
        {"1", "5", "5", "1", "4", "- 1"},   {"3", "4", "5", "5", "5", "- 3"},  {"2", "3", "1", "2", "3", "-"},
        {"7", "8", "3", "1", "2", "-"},     {"2", "4", "4", "4", "5", "- 1"},  {"1", "2", "1", "2", "4", "-"},
        {"3", "5", "5", "2", "4", "-"},     {"2", "5", "2", "3", "2", "-"},    {"1", "2", "2", "4", "3", "- 1"},
        {"1", "3", "3", "1", "2", "- 1"},   {"3", "5", "", "1", "2", "-"},     {"3", "5", "4", "18", "20", "- 3"},
        {"5", "6", "4", "1", "2", "- 1"},   {"3", "5", "1", "5", "15", "- 1"}, {"1", "2", "1", "5", "6", "-"},
        {"2", "5", "4", "1", "2", "-"},     {"3", "4", "5", "2", "5", "- 3"},  {"2", "5", "2", "1", "2", "-"},
        {"3", "4", "", "2", "3", "-"},      {"2", "3", "4", "1", "4", "-"},    {"18", "20", "2", "2", "5", "- 1"},
        {"2", "4", "", "1", "5", "-"},      {"6", "9", "3", "2", "3", "-"},
    };
    EXPECT_EQ(Generated(GenerateSubMixedDifferent, 2008), expected);
}

// ---- Properties over many seeds -------------------------------------------

// A number as the store writes it: plain decimal, no sign, no leading zero.
int Number(const std::string& text) {
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text[0], '0') << text;
    for (char c : text) EXPECT_TRUE(c >= '0' && c <= '9') << text;
    return text.empty() ? 0 : std::stoi(text);
}

// A whole part: the empty text for none, never "0".
int Whole(const std::string& text) { return text.empty() ? 0 : Number(text); }

struct Problem {
    int p1, d1, w1, p2, d2, w2;
};

// The operator text: the sign alone, or the sign, one blank and the whole part.
Problem Parse(const Texts& t, const std::string& sign) {
    Problem p{Number(t.p1), Number(t.d1), Whole(t.w1), Number(t.p2), Number(t.d2), 0};
    EXPECT_EQ(t.op.substr(0, sign.size()), sign);
    const std::string rest = t.op.substr(std::min(sign.size(), t.op.size()));
    if (!rest.empty()) {
        EXPECT_EQ(rest[0], ' ') << t.op;
        p.w2 = Whole(rest.substr(1));
        EXPECT_NE(p.w2, 0) << t.op;
    }
    return p;
}

enum class Denominators { Equal, PatternD, PatternM, Independent };

bool IsMultiple(int base, int other) {
    return base >= 2 && base <= 5 && other % base == 0 && other / base >= 2 && other / base <= 4;
}

struct Range {
    int low, high;
    bool Holds(int v) const { return v >= low && v <= high; }
};

struct GeneratorCase {
    const char* name;
    FractionGenerator generator;
    const char* sign;
    bool mixed;
    Denominators relation;
    Range equalDenominators;  // for Denominators::Equal
    // The numerator and whole ranges of the problem's kind.
    std::function<void(const Problem&)> ranges;
    bool subtraction;
};

void ProperNumerators(const Problem& p) {
    EXPECT_TRUE((Range{1, p.d1 - 1}.Holds(p.p1))) << p.p1 << "/" << p.d1;
    EXPECT_TRUE((Range{1, p.d2 - 1}.Holds(p.p2))) << p.p2 << "/" << p.d2;
}

void WholesUpTo4(const Problem& p) {
    EXPECT_TRUE((Range{0, 4}.Holds(p.w1)));
    EXPECT_TRUE((Range{0, 4}.Holds(p.w2)));
}

void AddOrProduct(const Problem& p) {
    ProperNumerators(p);
    WholesUpTo4(p);
}

void SubSimpleEqual(const Problem& p) {
    EXPECT_TRUE((Range{2, p.d1 - 1}.Holds(p.p1)));
    EXPECT_TRUE((Range{1, p.p1 - 1}.Holds(p.p2)));
}

void SubSimpleUnlike(const Problem& p) {
    EXPECT_TRUE((Range{1, p.d2 - 1}.Holds(p.p2)));
    EXPECT_TRUE((Range{1, p.d1}.Holds(p.p1)));
}

void SubMixedEqual(const Problem& p) {
    EXPECT_TRUE((Range{2, p.d1}.Holds(p.p1)));
    EXPECT_TRUE((Range{1, p.d2}.Holds(p.p2)));
    EXPECT_TRUE((Range{0, 4}.Holds(p.w1)));
    EXPECT_TRUE((Range{0, p.w1}.Holds(p.w2)));
}

void SubMixedUnlike(const Problem& p) {
    EXPECT_TRUE((Range{1, p.d1 - 1}.Holds(p.p1)));
    EXPECT_TRUE((Range{1, p.d2 + 1}.Holds(p.p2)));
    EXPECT_TRUE((Range{0, 6}.Holds(p.w1)));
    EXPECT_TRUE((Range{0, 4}.Holds(p.w2)));
    EXPECT_LE(p.w2, p.w1);
}

const GeneratorCase kCases[] = {
    {"AddSimpleEqual", GenerateAddSimpleEqual, "+", false, Denominators::Equal, {2, 9}, AddOrProduct, false},
    {"AddSimpleDifferent", GenerateAddSimpleDifferent, "+", false, Denominators::PatternD, {}, AddOrProduct, false},
    {"AddSimpleMultiple", GenerateAddSimpleMultiple, "+", false, Denominators::PatternM, {}, AddOrProduct, false},
    {"AddMixedEqual", GenerateAddMixedEqual, "+", true, Denominators::Equal, {2, 11}, AddOrProduct, false},
    {"AddMixedDifferent", GenerateAddMixedDifferent, "+", true, Denominators::PatternD, {}, AddOrProduct, false},
    {"AddMixedMultiple", GenerateAddMixedMultiple, "+", true, Denominators::PatternM, {}, AddOrProduct, false},
    {"SubSimpleEqual", GenerateSubSimpleEqual, "-", false, Denominators::Equal, {3, 9}, SubSimpleEqual, true},
    {"SubSimpleDifferent", GenerateSubSimpleDifferent, "-", false, Denominators::PatternD, {}, SubSimpleUnlike, true},
    {"SubSimpleMultiple", GenerateSubSimpleMultiple, "-", false, Denominators::PatternM, {}, SubSimpleUnlike, true},
    {"SubMixedEqual", GenerateSubMixedEqual, "-", true, Denominators::Equal, {2, 9}, SubMixedEqual, true},
    {"SubMixedDifferent", GenerateSubMixedDifferent, "-", true, Denominators::PatternD, {}, SubMixedUnlike, true},
    {"SubMixedMultiple", GenerateSubMixedMultiple, "-", true, Denominators::PatternM, {}, SubMixedUnlike, true},
    {"MulSimple", GenerateMulSimple, "x", false, Denominators::Independent, {}, AddOrProduct, false},
    {"MulMixed", GenerateMulMixed, "x", true, Denominators::Independent, {}, AddOrProduct, false},
    {"DivSimple", GenerateDivSimple, "÷", false, Denominators::Independent, {}, AddOrProduct, false},
    {"DivMixed", GenerateDivMixed, "÷", true, Denominators::Independent, {}, AddOrProduct, false},
};

void PrintTo(const GeneratorCase& c, std::ostream* os) { *os << c.name; }

class EveryGenerator : public ::testing::TestWithParam<GeneratorCase> {};

// What a run over many seeds saw, to show that the ranges are reached.
struct Seen {
    std::set<int> denominators;
    std::set<int> wholes1, wholes2;
    int equalPairs = 0, problems = 0;
};

TEST_P(EveryGenerator, KeepsItsRangesOverManySeeds) {
    const GeneratorCase& c = GetParam();
    Seen seen;
    for (std::uint32_t seed = 0; seed < 600; ++seed) {
        RandomSource random;
        random.SeedRand(seed * 7919u + 11u);
        FractionProblemStore store;
        c.generator(random, store);
        for (const FractionTexts* list : {&store.Numerator1, &store.Denominator1, &store.Whole1, &store.Numerator2,
                                          &store.Denominator2, &store.OperatorText}) {
            ASSERT_TRUE((*list)[0].empty());
        }
        for (int k = 1; k <= kFractionProblemCount; ++k) {
            const Texts t = ProblemOf(store, k);
            SCOPED_TRACE(::testing::PrintToString(t));
            const Problem p = Parse(t, c.sign);
            if (!c.mixed) {
                EXPECT_EQ(t.w1, "");
                EXPECT_EQ(t.op, c.sign);
            }
            switch (c.relation) {
            case Denominators::Equal:
                EXPECT_EQ(p.d1, p.d2);
                EXPECT_TRUE(c.equalDenominators.Holds(p.d1));
                break;
            case Denominators::PatternD:
                EXPECT_TRUE((Range{2, 5}.Holds(p.d1) && Range{2, 5}.Holds(p.d2)) || IsMultiple(p.d1, p.d2) ||
                            IsMultiple(p.d2, p.d1));
                break;
            case Denominators::PatternM:
                EXPECT_TRUE(IsMultiple(p.d1, p.d2) || IsMultiple(p.d2, p.d1));
                break;
            case Denominators::Independent:
                EXPECT_TRUE((Range{2, 6}.Holds(p.d1)));
                EXPECT_TRUE((Range{2, 6}.Holds(p.d2)));
                break;
            }
            c.ranges(p);
            if (c.subtraction) {
                // The whole mixed numbers, not the parts: w1 p1/d1 > w2 p2/d2.
                EXPECT_GT(static_cast<long>(p.w1 * p.d1 + p.p1) * p.d2, static_cast<long>(p.w2 * p.d2 + p.p2) * p.d1);
            }
            seen.denominators.insert(p.d1);
            seen.denominators.insert(p.d2);
            seen.wholes1.insert(p.w1);
            seen.wholes2.insert(p.w2);
            seen.equalPairs += p.d1 == p.d2 ? 1 : 0;
            seen.problems += 1;
        }
        if (::testing::Test::HasFailure()) return;
    }

    const std::set<int> base = {2, 3, 4, 5};
    const std::set<int> baseAndMultiples = {2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 20};
    std::set<int> equalRange;
    for (int d = c.equalDenominators.low; c.relation == Denominators::Equal && d <= c.equalDenominators.high; ++d)
        equalRange.insert(d);
    switch (c.relation) {
    case Denominators::Equal: EXPECT_EQ(seen.denominators, equalRange); break;
    case Denominators::PatternD:
        EXPECT_EQ(seen.denominators, baseAndMultiples);
        // Equal denominators are not excluded: about one problem in eight.
        EXPECT_NEAR(static_cast<double>(seen.equalPairs) / seen.problems, 1.0 / 8, 0.02);
        break;
    case Denominators::PatternM:
        EXPECT_EQ(seen.denominators, baseAndMultiples);
        EXPECT_EQ(seen.equalPairs, 0);
        break;
    case Denominators::Independent: EXPECT_EQ(seen.denominators, (std::set<int>{2, 3, 4, 5, 6})); break;
    }
    const std::set<int> upTo4 = {0, 1, 2, 3, 4};
    if (c.mixed) {
        const bool reachesSix = c.subtraction && c.relation != Denominators::Equal;
        EXPECT_EQ(seen.wholes1, reachesSix ? (std::set<int>{0, 1, 2, 3, 4, 5, 6}) : upTo4);
        EXPECT_EQ(seen.wholes2, upTo4);
    }
}

INSTANTIATE_TEST_SUITE_P(FractionGenerators, EveryGenerator, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether any problem of the generator's sheets from 200 seeds has the property.
bool AnyProblem(FractionGenerator generator, const std::function<bool(const Texts&)>& holds) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        for (const Texts& t : Generated(generator, seed)) {
            if (holds(t)) return true;
        }
    }
    return false;
}

// The quirks the sheets are known for: a first fraction of one whole, and
// a second numerator one above its denominator after the minus sign.
TEST(FractionGenerators, UnlikeSubtractionsShowOneWholeAndTheRaisedSecondNumerator) {
    const auto oneWhole = [](const Texts& t) { return t.p1 == t.d1; };
    const auto raised = [](const Texts& t) { return std::stoi(t.p2) == std::stoi(t.d2) + 1; };
    EXPECT_TRUE(AnyProblem(GenerateSubSimpleDifferent, oneWhole));
    EXPECT_TRUE(AnyProblem(GenerateSubSimpleMultiple, oneWhole));
    EXPECT_TRUE(AnyProblem(GenerateSubMixedDifferent, raised));
    EXPECT_TRUE(AnyProblem(GenerateSubMixedMultiple, raised));
    // With d = 2 the first numerator of a mixed subtraction is always 2.
    EXPECT_TRUE(AnyProblem(GenerateSubMixedEqual, [](const Texts& t) { return t.d1 == "2"; }));
    EXPECT_FALSE(AnyProblem(GenerateSubMixedEqual, [](const Texts& t) { return t.d1 == "2" && t.p1 != "2"; }));
}

// Fractions are written as drawn, never reduced.
TEST(FractionGenerators, FractionsAreNeverReduced) {
    EXPECT_TRUE(AnyProblem(GenerateAddSimpleEqual, [](const Texts& t) { return t.p1 == "2" && t.d1 == "4"; }));
    EXPECT_TRUE(AnyProblem(GenerateAddSimpleMultiple, [](const Texts& t) {
        return (t.p1 == "6" && t.d1 == "12") || (t.p2 == "6" && t.d2 == "12");
    }));
    // 1 2/2 - 1/2: the first fraction stays one whole.
    EXPECT_TRUE(AnyProblem(GenerateSubMixedEqual, [](const Texts& t) {
        return t == Texts{"2", "2", "1", "1", "2", "-"};
    }));
}

TEST(FractionProblemStore, ClearingEmptiesEveryPlaceAndASimpleSheetLeavesWholePartsEmpty) {
    RandomSource random;
    random.SeedRand(5);
    FractionProblemStore store;
    GenerateMulMixed(random, store);
    ClearFractionProblems(store);
    for (int k = 1; k <= kFractionProblemCount; ++k) EXPECT_EQ(ProblemOf(store, k), (Texts{}));
    GenerateMulSimple(random, store);
    for (int k = 1; k <= kFractionProblemCount; ++k) EXPECT_EQ(store.Whole1[k], "");
}

// ---- The choices of the window ---------------------------------------------

TEST(FractionKinds, EveryValidChoiceRunsItsGeneratorAndNoOtherChoiceRunsAny) {
    using namespace fraction_kinds;
    const struct {
        const char* operation;
        const char* kind;
        const char* relation;
        FractionGenerator expected;
    } cases[] = {
        {"Toplama", "Basit Kesir", "Paydaları Eşit", GenerateAddSimpleEqual},
        {"Toplama", "Basit Kesir", "Paydaları Farklı", GenerateAddSimpleDifferent},
        {"Toplama", "Basit Kesir", "Paydaları Birbirinin Katı", GenerateAddSimpleMultiple},
        {"Toplama", "Tam Sayılı Kesir", "Paydaları Eşit", GenerateAddMixedEqual},
        {"Toplama", "Tam Sayılı Kesir", "Paydaları Farklı", GenerateAddMixedDifferent},
        {"Toplama", "Tam Sayılı Kesir", "Paydaları Birbirinin Katı", GenerateAddMixedMultiple},
        {"Çıkarma", "Basit Kesir", "Paydaları Eşit", GenerateSubSimpleEqual},
        {"Çıkarma", "Basit Kesir", "Paydaları Farklı", GenerateSubSimpleDifferent},
        {"Çıkarma", "Basit Kesir", "Paydaları Birbirinin Katı", GenerateSubSimpleMultiple},
        {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Eşit", GenerateSubMixedEqual},
        {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Farklı", GenerateSubMixedDifferent},
        {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Birbirinin Katı", GenerateSubMixedMultiple},
        {"Çarpma", "Basit Kesir", "", GenerateMulSimple},
        {"Çarpma", "Tam Sayılı Kesir", "Paydaları Eşit", GenerateMulMixed},  // the relation is not consulted
        {"Bölme", "Basit Kesir", "", GenerateDivSimple},
        {"Bölme", "Tam Sayılı Kesir", "", GenerateDivMixed},
        {"Toplama", "Basit Kesir", "", nullptr},  // no relation chosen yet
        {"Toplama", "", "Paydaları Eşit", nullptr},
        {"", "Basit Kesir", "", nullptr},
        {"toplama", "Basit Kesir", "Paydaları Eşit", nullptr},  // exact comparison
        {"Çarpma", "Basit Kesir ", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " / " + c.kind + " / " + c.relation);
        EXPECT_EQ(FindFractionGenerator(c.operation, c.kind, c.relation), c.expected);
    }
}

}  // namespace
}  // namespace tarvek
