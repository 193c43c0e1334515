// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers of the six number sheets, from what the sheet asks, as its
// generator kept it in the store, and its bare item texts.

#include <array>
#include <optional>
#include <string>

#include "numbers/number_items.h"

namespace tarvek {

enum class NumberAnswerKind {
    Reading,     // the Turkish words of the number
    Writing,     // the number the words name, in digits
    Comparison,  // the sign between the two numbers: "<", ">" or "="
    Ordering,    // the five numbers in the asked order, "<" or ">" between
                 // neighbours ("=" between equal ones)
    OddEven,     // the asked numbers in the order of the item, ", " between
                 // them; "yok" when the item has none
    Rounding,    // the number rounded to its place, a half rounded up
};

struct NumberAnswers {
    NumberAnswerKind kind;
    // Item k's answer at index k - 1; std::nullopt for an item that is
    // empty or not in the form of its sheet.
    std::array<std::optional<std::string>, NumberItems::kCount> answers;
};

// std::nullopt for a store no generator has filled.
std::optional<NumberAnswers> AnswerNumberItems(const NumberItems& items);

}  // namespace tarvek
