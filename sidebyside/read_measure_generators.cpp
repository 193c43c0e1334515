// Kinds 501, 502 and 601-603: reading numbers and measures.

#include "sidebyside/text_kinds.h"

namespace tarvek {

std::span<const KindGenerator> ReadMeasureGenerators() { return {}; }

}  // namespace tarvek
