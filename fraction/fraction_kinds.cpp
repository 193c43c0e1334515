// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_kinds.h"

namespace tarvek::fraction_kinds {

namespace {

struct KindRow {
    const char* operation;
    const char* kind;
    const char* relation;  // nullptr: no relation is asked
    FractionGenerator generator;
};

constexpr KindRow kRows[] = {
    {kToplama, kBasit, kEsit, GenerateAddSimpleEqual},
    {kToplama, kBasit, kFarkli, GenerateAddSimpleDifferent},
    {kToplama, kBasit, kKati, GenerateAddSimpleMultiple},
    {kToplama, kTamSayili, kEsit, GenerateAddMixedEqual},
    {kToplama, kTamSayili, kFarkli, GenerateAddMixedDifferent},
    {kToplama, kTamSayili, kKati, GenerateAddMixedMultiple},
    {kCikarma, kBasit, kEsit, GenerateSubSimpleEqual},
    {kCikarma, kBasit, kFarkli, GenerateSubSimpleDifferent},
    {kCikarma, kBasit, kKati, GenerateSubSimpleMultiple},
    {kCikarma, kTamSayili, kEsit, GenerateSubMixedEqual},
    {kCikarma, kTamSayili, kFarkli, GenerateSubMixedDifferent},
    {kCikarma, kTamSayili, kKati, GenerateSubMixedMultiple},
    {kCarpma, kBasit, nullptr, GenerateMulSimple},
    {kCarpma, kTamSayili, nullptr, GenerateMulMixed},
    {kBolme, kBasit, nullptr, GenerateDivSimple},
    {kBolme, kTamSayili, nullptr, GenerateDivMixed},
};

}  // namespace

bool NeedsRelation(std::string_view operation) { return operation == kToplama || operation == kCikarma; }

FractionGenerator FindFractionGenerator(std::string_view operation, std::string_view kind,
                                        std::string_view relation) {
    for (const KindRow& row : kRows) {
        if (operation != row.operation || kind != row.kind) continue;
        if (row.relation == nullptr || relation == row.relation) return row.generator;
    }
    return nullptr;
}

}  // namespace tarvek::fraction_kinds
