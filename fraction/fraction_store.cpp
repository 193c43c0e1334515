// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_store.h"

namespace tarvek {

void ClearFractionProblems(FractionProblemStore& store) {
    for (FractionTexts* list : {&store.Numerator1, &store.Denominator1, &store.Whole1, &store.Numerator2,
                                &store.Denominator2, &store.OperatorText}) {
        for (int k = 1; k <= kFractionProblemCount; ++k) (*list)[k].clear();
    }
}

}  // namespace tarvek
