// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers of a column window's sheet, worked out from the store the
// sheet was filled from: the sum, difference or product of every column
// problem, and for the division page the quotient, the remainder and the
// long division written out as Turkish primary-school books write it.
// Numbers are exact decimals (ground/exact_decimal.h): every answer of
// operands of up to 18 digits is exact; nothing is drawn at random.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "column/column_store.h"

namespace tarvek {

enum class ColumnOperation { Addition, Subtraction, Multiplication };

// The operation whose sign the column page shows: "+", "-" or "x".
ColumnOperation ColumnOperationOfSign(std::string_view sign);

// Answers by problem number like the store: slot k belongs to problem k,
// slot 0 is never used.
using ColumnAnswerList = std::array<std::string, kColumnSlots + 1>;

// The decimal text of Upper[k] + Lower[k], Upper[k] - Lower[k] (with a
// leading "-" should the lower operand be the larger) or Upper[k] x
// Lower[k]; empty where both slots are empty. An operand that is not a
// number, or has more than 18 digits after its leading zeros, raises an
// error.
ColumnAnswerList ColumnAnswers(const ColumnProblemStore& store, ColumnOperation operation);

// A long division in the Turkish layout. The dividend stands on top; each
// step writes its product under the partial dividend with a minus sign to
// its left and a line under it, and under the line the difference with one
// digit in every place of the partial dividend (so 25 - 24 is "01"),
// followed by the digits brought down. A digit brought down that leaves the
// partial dividend smaller than the divisor puts a 0 into the quotient and
// the next digit comes down beside it on the same line; such a 0 gets no
// product of its own ("0 x divisor" is not written). Only a dividend smaller
// than the divisor, whose quotient is the single digit 0, has the product 0.
//
// Places are the dividend's digit places counted from its first digit (0)
// to its last (dividend length - 1).
struct DivisionStep {
    int firstPlace;       // first digit of the partial dividend without its leading zeros
    int lastPlace;        // last digit of the partial dividend: the product and the difference end here
    std::string product;  // the quotient's digit of lastPlace times the divisor
    std::string rest;     // the difference, then the digits brought down
    int restLastPlace;    // the place of rest's last digit
};

struct LongDivision {
    std::string dividend;
    std::string divisor;
    std::string quotient;   // without leading zeros; its last digit belongs to the dividend's last place
    std::string remainder;  // without leading zeros
    std::vector<DivisionStep> steps;
};

// The worked division of two digit texts; an empty or non-digit text, one
// of more than 18 digits after its leading zeros, or a zero divisor raises
// an error.
LongDivision WorkLongDivision(std::string_view dividend, std::string_view divisor);

using DivisionAnswerList = std::array<std::optional<LongDivision>, kColumnSlots + 1>;

// The divisions of problems 1 .. count (dividend Upper[k], divisor
// Lower[k]); none where both slots are empty.
DivisionAnswerList DivisionAnswers(const ColumnProblemStore& store, int count);

// The answer as the key writes it when the working has no room:
// "q, kalan r", and its halves for a key that needs more lines.
inline constexpr const char* kRemainderWord = "kalan";
std::string DivisionAnswerText(const LongDivision& division);
std::string QuotientPart(const LongDivision& division);   // "q,"
std::string RemainderPart(const LongDivision& division);  // "kalan r"

}  // namespace tarvek
