#include "sidebyside/text_kinds.h"

namespace tarvek {

const TextGenerator* FindTextGenerator(int code) {
    for (auto group : {AddSubGenerators(), MulDivGenerators(), ReadMeasureGenerators()}) {
        for (const KindGenerator& kind : group) {
            if (kind.code == code) return &kind.generator;
        }
    }
    return nullptr;
}

}  // namespace tarvek
