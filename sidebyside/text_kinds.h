// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generators of the side-by-side kinds, found by kind code.

#include <span>

#include "sidebyside/text_kind.h"

namespace tarvek {

struct KindGenerator {
    int code;
    TextGenerator generator;
};

// Kinds 101-106 and 201-205.
std::span<const KindGenerator> AddSubGenerators();
// Kinds 301-308 and 401-404.
std::span<const KindGenerator> MulDivGenerators();
// Kinds 501, 502 and 601-603.
std::span<const KindGenerator> ReadMeasureGenerators();

// nullptr for a code without a generator.
const TextGenerator* FindTextGenerator(int code);

}  // namespace tarvek
