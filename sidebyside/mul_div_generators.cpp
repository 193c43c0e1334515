// Kinds 301-308 and 401-404: multiplication and division.

#include "sidebyside/text_kinds.h"

namespace tarvek {

std::span<const KindGenerator> MulDivGenerators() { return {}; }

}  // namespace tarvek
