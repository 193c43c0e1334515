// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen fraction generators. Each draws 26 problems from the random
// source, in order, and writes them as texts into places 1 ... 26 of the
// store. Fractions are never reduced and no answer is computed.

#include "fraction/fraction_store.h"
#include "ground/random_source.h"

namespace tarvek {

using FractionGenerator = void (*)(RandomSource& random, FractionProblemStore& store);

// The operation signs.
inline constexpr const char* kPlusSign = "+";
inline constexpr const char* kMinusSign = "-";
inline constexpr const char* kTimesSign = "x";
inline constexpr const char* kDivideSign = "÷";

void GenerateAddSimpleEqual(RandomSource& random, FractionProblemStore& store);
void GenerateAddSimpleDifferent(RandomSource& random, FractionProblemStore& store);
void GenerateAddSimpleMultiple(RandomSource& random, FractionProblemStore& store);
void GenerateAddMixedEqual(RandomSource& random, FractionProblemStore& store);
void GenerateAddMixedDifferent(RandomSource& random, FractionProblemStore& store);
void GenerateAddMixedMultiple(RandomSource& random, FractionProblemStore& store);
void GenerateSubSimpleEqual(RandomSource& random, FractionProblemStore& store);
void GenerateSubSimpleDifferent(RandomSource& random, FractionProblemStore& store);
void GenerateSubSimpleMultiple(RandomSource& random, FractionProblemStore& store);
void GenerateSubMixedEqual(RandomSource& random, FractionProblemStore& store);
void GenerateSubMixedDifferent(RandomSource& random, FractionProblemStore& store);
void GenerateSubMixedMultiple(RandomSource& random, FractionProblemStore& store);
void GenerateMulSimple(RandomSource& random, FractionProblemStore& store);
void GenerateMulMixed(RandomSource& random, FractionProblemStore& store);
void GenerateDivSimple(RandomSource& random, FractionProblemStore& store);
void GenerateDivMixed(RandomSource& random, FractionProblemStore& store);

}  // namespace tarvek
