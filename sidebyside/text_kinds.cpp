// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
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
