// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generators of the side-by-side kinds, one for each row of the
// catalogue, which names them.

#include "sidebyside/text_kind.h"

namespace tarvek {

// Kinds 101-106 and 201-205 (sidebyside/add_sub_generators.cpp).
extern const TextGenerator WriteAddSingleDigit;
extern const TextGenerator WriteAddNoCarry;
extern const TextGenerator WriteAddCarrySimple;
extern const TextGenerator WriteAddMixed;
extern const TextGenerator WriteAddManyTerms;
extern const TextGenerator WriteAddDecimal;
extern const TextGenerator WriteSubSingleDigit;
extern const TextGenerator WriteSubBelowTwenty;
extern const TextGenerator WriteSubNoBorrow;
extern const TextGenerator WriteSubMixed;
extern const TextGenerator WriteSubDecimal;
// Kinds 301-308 and 401-404 (sidebyside/mul_div_generators.cpp).
extern const TextGenerator WriteMulTable;
extern const TextGenerator WriteMulSingleDigit;
extern const TextGenerator WriteMulNoCarry;
extern const TextGenerator WriteMulBySingleDigit;
extern const TextGenerator WriteMulMultiDigit;
extern const TextGenerator WriteMulDecimal;
extern const TextGenerator WriteMulDecimalByPowerOfTen;
extern const TextGenerator WriteMulNaturalByPowerOfTen;
extern const TextGenerator WriteDivBasic;
extern const TextGenerator WriteDivAdvanced;
extern const TextGenerator WriteDivDecimal;
extern const TextGenerator WriteDivDecimalByPowerOfTen;
// Kinds 501, 502 and 601-603 (sidebyside/read_measure_generators.cpp).
extern const TextGenerator WriteReadNatural;
extern const TextGenerator WriteReadDecimal;
extern const TextGenerator WriteMeasureAdvanced;
extern const TextGenerator WriteMeasureSimple;
extern const TextGenerator WriteMeasureTime;

// The generator of the kind's catalogue row; nullptr for a code that is no
// kind.
const TextGenerator* FindTextGenerator(int code);

}  // namespace tarvek
