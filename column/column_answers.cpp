// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_answers.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ground/error.h"

namespace tarvek {

namespace {

constexpr const char* kKeyFailed = "Cevap anahtarı hazırlanamadı: ";

// Decimal numbers as digit texts, most significant digit first, without
// leading zeros ("0" for zero).

std::string Stripped(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

std::string Number(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw TarvekError(std::string(kKeyFailed) + "'" + std::string(text) + "' bir sayı değil.");
    }
    return Stripped(text);
}

int Compare(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

int DigitFromRight(const std::string& n, std::size_t i) { return i < n.size() ? n[n.size() - 1 - i] - '0' : 0; }

std::string Sum(const std::string& a, const std::string& b) {
    std::string result;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int d = DigitFromRight(a, i) + DigitFromRight(b, i) + carry;
        result += static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    std::reverse(result.begin(), result.end());
    return Stripped(result);
}

// a - b for a >= b.
std::string Difference(const std::string& a, const std::string& b) {
    std::string result;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = DigitFromRight(a, i) - DigitFromRight(b, i) - borrow;
        borrow = d < 0 ? 1 : 0;
        result += static_cast<char>('0' + d + 10 * borrow);
    }
    std::reverse(result.begin(), result.end());
    return Stripped(result);
}

std::string Product(const std::string& a, const std::string& b) {
    std::vector<int> places(a.size() + b.size(), 0);  // from the units up
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) places[i + j] += DigitFromRight(a, i) * DigitFromRight(b, j);
    }
    std::string result;
    int carry = 0;
    for (const int place : places) {
        const int d = place + carry;
        result += static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    std::reverse(result.begin(), result.end());
    return Stripped(result);
}

std::string Answer(const std::string& upper, const std::string& lower, ColumnOperation operation) {
    const std::string u = Number(upper);
    const std::string l = Number(lower);
    switch (operation) {
        case ColumnOperation::Addition: return Sum(u, l);
        case ColumnOperation::Subtraction: return Compare(u, l) >= 0 ? Difference(u, l) : "-" + Difference(l, u);
        case ColumnOperation::Multiplication: return Product(u, l);
    }
    return {};
}

}  // namespace

ColumnOperation ColumnOperationOfSign(std::string_view sign) {
    if (sign == "+") return ColumnOperation::Addition;
    if (sign == "-") return ColumnOperation::Subtraction;
    if (sign == "x") return ColumnOperation::Multiplication;
    throw TarvekError(std::string(kKeyFailed) + "'" + std::string(sign) + "' bir işlem işareti değil.");
}

ColumnAnswerList ColumnAnswers(const ColumnProblemStore& store, ColumnOperation operation) {
    ColumnAnswerList answers;
    for (int k = 1; k <= kColumnSlots; ++k) {
        if (store.Upper[k].empty() && store.Lower[k].empty()) continue;
        answers[k] = Answer(store.Upper[k], store.Lower[k], operation);
    }
    return answers;
}

LongDivision WorkLongDivision(std::string_view dividendText, std::string_view divisorText) {
    Number(dividendText);
    const std::string divisor = Number(divisorText);
    if (divisor == "0") {
        throw TarvekError(std::string(kKeyFailed) + std::string(dividendText) + " sıfıra bölünemez.");
    }
    LongDivision division{std::string(dividendText), std::string(divisorText), {}, {}, {}};
    const std::string& digits = division.dividend;
    const int n = static_cast<int>(digits.size());

    // The first partial dividend: the shortest front part of the dividend
    // that holds the divisor, or the whole dividend when none does.
    int last = 0;
    std::string partial(1, digits[0]);
    while (last + 1 < n && Compare(Stripped(partial), divisor) < 0) partial += digits[++last];

    while (true) {
        const std::string value = Stripped(partial);
        int quotientDigit = 0;
        std::string product = "0";
        for (std::string next = divisor; Compare(next, value) <= 0; next = Sum(next, divisor)) {
            ++quotientDigit;
            product = next;
        }
        division.quotient += static_cast<char>('0' + quotientDigit);
        const std::string difference = Difference(value, product);
        DivisionStep step{last - static_cast<int>(value.size()) + 1, last, product,
                          std::string(value.size() - difference.size(), '0') + difference, last};

        // Bring digits down until the partial dividend holds the divisor
        // again; every digit that does not puts a 0 into the quotient.
        partial = step.rest;
        bool another = false;
        while (step.restLastPlace + 1 < n) {
            const char brought = digits[++step.restLastPlace];
            step.rest += brought;
            partial += brought;
            if (Compare(Stripped(partial), divisor) >= 0) {
                another = true;
                break;
            }
            division.quotient += '0';
        }
        last = step.restLastPlace;
        division.steps.push_back(std::move(step));
        if (!another) break;
    }
    division.quotient = Stripped(division.quotient);
    division.remainder = Stripped(partial);
    return division;
}

DivisionAnswerList DivisionAnswers(const ColumnProblemStore& store, int count) {
    DivisionAnswerList answers;
    for (int k = 1; k <= std::min(count, kColumnSlots); ++k) {
        if (store.Upper[k].empty() && store.Lower[k].empty()) continue;
        answers[k] = WorkLongDivision(store.Upper[k], store.Lower[k]);
    }
    return answers;
}

std::string QuotientPart(const LongDivision& division) { return division.quotient + ","; }
std::string RemainderPart(const LongDivision& division) { return std::string(kRemainderWord) + " " + division.remainder; }
std::string DivisionAnswerText(const LongDivision& division) {
    return QuotientPart(division) + " " + RemainderPart(division);
}

}  // namespace tarvek
