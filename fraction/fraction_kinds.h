// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choices of the fraction window and the generator each valid choice
// runs: operation, fraction kind and, for addition and subtraction, the
// relation between the denominators.

#include <span>
#include <string_view>

#include "fraction/fraction_generators.h"

namespace tarvek::fraction_kinds {

inline constexpr const char* kToplama = "Toplama";
inline constexpr const char* kCikarma = "Çıkarma";
inline constexpr const char* kCarpma = "Çarpma";
inline constexpr const char* kBolme = "Bölme";
inline constexpr const char* kOperations[] = {kToplama, kCikarma, kCarpma, kBolme};

inline constexpr const char* kBasit = "Basit Kesir";
inline constexpr const char* kTamSayili = "Tam Sayılı Kesir";
inline constexpr const char* kKinds[] = {kBasit, kTamSayili};

inline constexpr const char* kEsit = "Paydaları Eşit";
inline constexpr const char* kFarkli = "Paydaları Farklı";
inline constexpr const char* kKati = "Paydaları Birbirinin Katı";
inline constexpr const char* kRelations[] = {kEsit, kFarkli, kKati};

// One choice and its generator.
struct FractionKind {
    const char* operation;
    const char* kind;
    const char* relation;  // nullptr: no relation is asked
    FractionGenerator generator;
};

// Every choice, in a fixed order: the code of a sheet names its choice by
// its place here.
std::span<const FractionKind> FractionKinds();

// The choice that the list items name, compared exactly with the item
// texts; the relation is not consulted for multiplication and division.
// nullptr when none matches.
const FractionKind* FindFractionKind(std::string_view operation, std::string_view kind, std::string_view relation);

// True for the operations that ask for a denominator relation.
bool NeedsRelation(std::string_view operation);

// The generator of FindFractionKind's choice, or nullptr.
FractionGenerator FindFractionGenerator(std::string_view operation, std::string_view kind,
                                        std::string_view relation);

}  // namespace tarvek::fraction_kinds
