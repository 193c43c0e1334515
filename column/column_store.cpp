#include "column/column_store.h"

namespace tarvek {

void ClearColumnProblems(ColumnProblemStore& store) {
    for (int k = 1; k <= kColumnSlots; ++k) {
        store.Upper[k].clear();
        store.Lower[k].clear();
    }
}

}  // namespace tarvek
