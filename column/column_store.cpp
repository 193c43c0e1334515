// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_store.h"

namespace tarvek {

void ClearColumnProblems(ColumnProblemStore& store) {
    for (int k = 1; k <= kColumnSlots; ++k) {
        store.Upper[k].clear();
        store.Lower[k].clear();
    }
}

}  // namespace tarvek
