// Kinds 101-106 and 201-205: addition and subtraction.

#include "sidebyside/text_kinds.h"

namespace tarvek {

std::span<const KindGenerator> AddSubGenerators() { return {}; }

}  // namespace tarvek
