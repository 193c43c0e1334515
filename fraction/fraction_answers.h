// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers of a fraction sheet: the exact result of each problem, read
// from the problem's texts as the page shows them, in lowest terms.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fraction/fraction_store.h"

namespace tarvek {

// A number as the page writes it: a whole part at mid height, a numerator
// over a denominator, or a whole part before a fraction. An empty text is
// not written; a minus sign, should a result ever be below 0, leads the
// first text that is.
struct WrittenFraction {
    std::string whole;
    std::string numerator;
    std::string denominator;

    bool operator==(const WrittenFraction&) const = default;
};

struct FractionAnswer {
    // The result in lowest terms; the denominator is 1 or more, and 1 for a
    // whole number.
    std::int64_t numerator;
    std::int64_t denominator;
    // What follows the problem's "=", one form after the other with "="
    // between them: a fraction greater than 1 that is not whole comes as
    // itself and as a mixed number ("7/4 = 1 3/4"); any other result as one
    // form ("3/4", "2").
    std::vector<WrittenFraction> forms;
};

// The answer of problem k (1 ... 26). The first operand is the whole part
// (none when its text is empty) and the numerator over the denominator, the
// second the whole part in the operator text and its numerator over its
// denominator; a numerator may exceed its denominator ("1 5/4"). Nothing is
// rounded and nothing wraps: std::nullopt when the texts make no problem (an
// empty place, a text that is not a plain number, a denominator of 0, a
// division by 0) or a step of the arithmetic would leave 64 bits.
std::optional<FractionAnswer> AnswerFractionProblem(const FractionProblemStore& store, int k);

}  // namespace tarvek
