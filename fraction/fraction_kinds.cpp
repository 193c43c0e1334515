// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_kinds.h"

namespace tarvek::fraction_kinds {

namespace {

constexpr FractionKind kRows[] = {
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

std::span<const FractionKind> FractionKinds() { return kRows; }

const FractionKind* FindFractionKind(std::string_view operation, std::string_view kind, std::string_view relation) {
    for (const FractionKind& row : kRows) {
        if (operation != row.operation || kind != row.kind) continue;
        if (row.relation == nullptr || relation == row.relation) return &row;
    }
    return nullptr;
}

bool NeedsRelation(std::string_view operation) { return operation == kToplama || operation == kCikarma; }

FractionGenerator FindFractionGenerator(std::string_view operation, std::string_view kind,
                                        std::string_view relation) {
    const FractionKind* row = FindFractionKind(operation, kind, relation);
    return row != nullptr ? row->generator : nullptr;
}

}  // namespace tarvek::fraction_kinds
