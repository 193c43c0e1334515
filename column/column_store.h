// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operand texts of a column window's current worksheet: problem k has
// its upper operand (the dividend on the division page) and its lower
// operand (the divisor). Slot 0 exists and is never used.

#include <array>
#include <string>

namespace tarvek {

inline constexpr int kColumnSlots = 50;

struct ColumnProblemStore {
    std::array<std::string, kColumnSlots + 1> Upper;
    std::array<std::string, kColumnSlots + 1> Lower;
};

// Empties slots 1 .. 50 of both lists.
void ClearColumnProblems(ColumnProblemStore& store);

}  // namespace tarvek
