// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current fraction sheet: six parallel lists of texts, one place per
// problem. Problem k (1 ... 26) uses place k of every list; place 0 is unused.

#include <array>
#include <string>

namespace tarvek {

inline constexpr int kFractionProblemCount = 26;

using FractionTexts = std::array<std::string, kFractionProblemCount + 1>;

struct FractionProblemStore {
    FractionTexts Numerator1;
    FractionTexts Denominator1;
    // The first operand's whole part; empty when it has none.
    FractionTexts Whole1;
    FractionTexts Numerator2;
    FractionTexts Denominator2;
    // The operation sign, then one blank and the second whole part when the
    // second operand has one.
    FractionTexts OperatorText;
};

// Empties places 1 ... 26 of all six lists.
void ClearFractionProblems(FractionProblemStore& store);

}  // namespace tarvek
