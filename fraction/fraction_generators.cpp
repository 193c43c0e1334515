// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_generators.h"

#include <string>

namespace tarvek {

namespace {

// One problem as drawn: w1 p1/d1 and w2 p2/d2; a whole part of 0 is none.
struct Drawn {
    int p1 = 0, d1 = 0, w1 = 0;
    int p2 = 0, d2 = 0, w2 = 0;
};

int R(RandomSource& random, int n) { return random.RandomBelow(n); }

std::string WholeText(int whole) { return whole == 0 ? std::string() : std::to_string(whole); }

using Draw = void (*)(RandomSource& random, Drawn& drawn);

enum class Wholes { None, Written };

void Generate(RandomSource& random, FractionProblemStore& store, const char* sign, Wholes wholes, Draw draw) {
    for (int k = 1; k <= kFractionProblemCount; ++k) {
        Drawn n;
        draw(random, n);
        store.Numerator1[k] = std::to_string(n.p1);
        store.Numerator2[k] = std::to_string(n.p2);
        store.Denominator1[k] = std::to_string(n.d1);
        store.Denominator2[k] = std::to_string(n.d2);
        if (wholes == Wholes::Written) store.Whole1[k] = WholeText(n.w1);
        store.OperatorText[k] = n.w2 == 0 ? std::string(sign) : std::string(sign) + " " + WholeText(n.w2);
    }
}

// Different denominators: two independent ones from 2 to 5, or one from 2
// to 5 and the other a multiple of it, on either side.
void PatternD(RandomSource& random, Drawn& n) {
    if (R(random, 2) == 0) {
        n.d1 = R(random, 4) + 2;
        n.d2 = R(random, 4) + 2;
    } else if (R(random, 2) != 0) {
        n.d1 = R(random, 4) + 2;
        n.d2 = (R(random, 3) + 2) * n.d1;
    } else {
        n.d2 = R(random, 4) + 2;
        n.d1 = (R(random, 3) + 2) * n.d2;
    }
}

// Multiple denominators: one from 2 to 5, the other 2 to 4 times it.
void PatternM(RandomSource& random, Drawn& n) {
    if (R(random, 2) != 0) {
        n.d1 = R(random, 4) + 2;
        n.d2 = (R(random, 3) + 2) * n.d1;
    } else {
        n.d2 = R(random, 4) + 2;
        n.d1 = (R(random, 3) + 2) * n.d2;
    }
}

void ProperNumerators(RandomSource& random, Drawn& n) {
    n.p1 = R(random, n.d1 - 1) + 1;
    n.p2 = R(random, n.d2 - 1) + 1;
}

void WholeParts(RandomSource& random, Drawn& n) {
    n.w1 = R(random, 5);
    n.w2 = R(random, 5);
}

void DrawAddSimpleEqual(RandomSource& random, Drawn& n) {
    n.d1 = n.d2 = R(random, 8) + 2;
    ProperNumerators(random, n);
}

void DrawAddSimpleDifferent(RandomSource& random, Drawn& n) {
    PatternD(random, n);
    ProperNumerators(random, n);
}

void DrawAddSimpleMultiple(RandomSource& random, Drawn& n) {
    PatternM(random, n);
    ProperNumerators(random, n);
}

void DrawAddMixedEqual(RandomSource& random, Drawn& n) {
    n.d1 = n.d2 = R(random, 10) + 2;
    ProperNumerators(random, n);
    WholeParts(random, n);
}

void DrawAddMixedDifferent(RandomSource& random, Drawn& n) {
    WholeParts(random, n);
    PatternD(random, n);
    ProperNumerators(random, n);
}

void DrawAddMixedMultiple(RandomSource& random, Drawn& n) {
    WholeParts(random, n);
    PatternM(random, n);
    ProperNumerators(random, n);
}

void DrawSubSimpleEqual(RandomSource& random, Drawn& n) {
    n.d1 = n.d2 = R(random, 7) + 3;
    n.p1 = R(random, n.d1 - 2) + 2;
    n.p2 = R(random, n.p1 - 1) + 1;
}

// A proper second fraction, then a first one above it, at most one whole.
void SimpleNumeratorsAbove(RandomSource& random, Drawn& n) {
    n.p2 = R(random, n.d2 - 1) + 1;
    const int r = R(random, 5);
    n.p1 = r + n.p2 * n.d1 / n.d2 + 1;
    if (n.p1 > n.d1) n.p1 = n.d1;
}

void DrawSubSimpleDifferent(RandomSource& random, Drawn& n) {
    PatternD(random, n);
    SimpleNumeratorsAbove(random, n);
}

void DrawSubSimpleMultiple(RandomSource& random, Drawn& n) {
    PatternM(random, n);
    SimpleNumeratorsAbove(random, n);
}

// The second whole part never exceeds the first.
void SubtractionWholeParts(RandomSource& random, Drawn& n) {
    n.w1 = R(random, 5);
    n.w2 = R(random, n.w1 + 1);
}

void DrawSubMixedEqual(RandomSource& random, Drawn& n) {
    SubtractionWholeParts(random, n);
    n.d1 = n.d2 = R(random, 8) + 2;
    const int d = n.d1;
    n.p1 = R(random, d - 1) + 2;
    if (n.w1 == n.w2) {
        n.p2 = R(random, n.p1 - 1) + 1;
    } else {
        n.p2 = R(random, (n.w1 - n.w2) * d) + 1;
        if (n.p2 > d) n.p2 = R(random, n.p1 - 1) + 1;
    }
}

// The numerators of the mixed subtraction with unlike denominators; a first
// fraction drawn as one whole is redrawn proper and the whole carried to the
// whole part, and a first operand not above the second gains one whole.
void MixedNumeratorsAbove(RandomSource& random, Drawn& n) {
    n.p1 = R(random, n.d1 - 1) + 2;
    if (n.w1 == n.w2) {
        n.p2 = R(random, n.p1 * n.d2 / n.d1 + 1) + 1;
    } else {
        n.p2 = R(random, (n.w1 * n.d1 + n.p1) * n.d2 / n.d1 - n.w2 * n.d2 + 1) + 1;
        if (n.p2 > n.d2) n.p2 = R(random, n.d2 - 1) + 1;
    }
    if (n.p1 >= n.d1) {
        n.p1 = R(random, n.d1 - 1) + 1;
        n.w1 += 1;
    }
    if ((n.w1 * n.d1 + n.p1) * n.d2 <= (n.w2 * n.d2 + n.p2) * n.d1) n.w1 += 1;
}

void DrawSubMixedDifferent(RandomSource& random, Drawn& n) {
    SubtractionWholeParts(random, n);
    PatternD(random, n);
    MixedNumeratorsAbove(random, n);
}

void DrawSubMixedMultiple(RandomSource& random, Drawn& n) {
    SubtractionWholeParts(random, n);
    PatternM(random, n);
    MixedNumeratorsAbove(random, n);
}

// Multiplication and division: independent denominators from 2 to 6.
void DrawProductSimple(RandomSource& random, Drawn& n) {
    n.d1 = R(random, 5) + 2;
    n.d2 = R(random, 5) + 2;
    ProperNumerators(random, n);
}

void DrawProductMixed(RandomSource& random, Drawn& n) {
    WholeParts(random, n);
    DrawProductSimple(random, n);
}

}  // namespace

void GenerateAddSimpleEqual(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kPlusSign, Wholes::None, DrawAddSimpleEqual);
}
void GenerateAddSimpleDifferent(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kPlusSign, Wholes::None, DrawAddSimpleDifferent);
}
void GenerateAddSimpleMultiple(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kPlusSign, Wholes::None, DrawAddSimpleMultiple);
}
void GenerateAddMixedEqual(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kPlusSign, Wholes::Written, DrawAddMixedEqual);
}
void GenerateAddMixedDifferent(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kPlusSign, Wholes::Written, DrawAddMixedDifferent);
}
void GenerateAddMixedMultiple(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kPlusSign, Wholes::Written, DrawAddMixedMultiple);
}
void GenerateSubSimpleEqual(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kMinusSign, Wholes::None, DrawSubSimpleEqual);
}
void GenerateSubSimpleDifferent(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kMinusSign, Wholes::None, DrawSubSimpleDifferent);
}
void GenerateSubSimpleMultiple(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kMinusSign, Wholes::None, DrawSubSimpleMultiple);
}
void GenerateSubMixedEqual(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kMinusSign, Wholes::Written, DrawSubMixedEqual);
}
void GenerateSubMixedDifferent(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kMinusSign, Wholes::Written, DrawSubMixedDifferent);
}
void GenerateSubMixedMultiple(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kMinusSign, Wholes::Written, DrawSubMixedMultiple);
}
void GenerateMulSimple(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kTimesSign, Wholes::None, DrawProductSimple);
}
void GenerateMulMixed(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kTimesSign, Wholes::Written, DrawProductMixed);
}
void GenerateDivSimple(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kDivideSign, Wholes::None, DrawProductSimple);
}
void GenerateDivMixed(RandomSource& random, FractionProblemStore& store) {
    Generate(random, store, kDivideSign, Wholes::Written, DrawProductMixed);
}

}  // namespace tarvek
