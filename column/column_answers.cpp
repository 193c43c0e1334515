// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_answers.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ground/error.h"
#include "ground/exact_decimal.h"

namespace tarvek {

namespace {

constexpr const char* kKeyFailed = "Cevap anahtarı hazırlanamadı: ";

// Operands of so many digits keep every sum, difference and product of two
// within an exact decimal, and so every step of a long division: a partial
// dividend stays below ten times the divisor, a quotient has no more digits
// than its dividend. The sheets write at most nine.
constexpr std::size_t kMostDigits = 18;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number as the store holds it: decimal digits, leading zeros read past.
ExactDecimal Number(std::string_view text) {
    if (!AllDigits(text)) {
        throw TarvekError(std::string(kKeyFailed) + "'" + std::string(text) + "' bir sayı değil.");
    }
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
    if (text.size() - first > kMostDigits) {
        throw TarvekError(std::string(kKeyFailed) + "'" + std::string(text) + "' çok uzun bir sayı (en çok " +
                          std::to_string(kMostDigits) + " basamaklı olabilir).");
    }
    return ExactDecimal::FromDigits(text);
}

std::string Answer(const std::string& upper, const std::string& lower, ColumnOperation operation) {
    const ExactDecimal u = Number(upper);
    const ExactDecimal l = Number(lower);
    switch (operation) {
        case ColumnOperation::Addition: return u.Plus(l).Text();
        case ColumnOperation::Subtraction: return u.Minus(l).Text();
        case ColumnOperation::Multiplication: return u.Times(l).Text();
    }
    return {};
}

// A partial dividend with the next digit of the dividend brought down beside it.
ExactDecimal BroughtDown(ExactDecimal partial, char digit) {
    return partial.Times(ExactDecimal(10)).Plus(ExactDecimal(digit - '0'));
}

// The digits a partial dividend takes without its leading zeros: one for 0.
int PlacesOf(ExactDecimal partial) { return std::max(partial.DigitCount(), 1); }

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
    const ExactDecimal divisor = Number(divisorText);
    if (divisor.Sign() == 0) {
        throw TarvekError(std::string(kKeyFailed) + std::string(dividendText) + " sıfıra bölünemez.");
    }
    LongDivision division{std::string(dividendText), std::string(divisorText), {}, {}, {}};
    const std::string& digits = division.dividend;
    const int n = static_cast<int>(digits.size());

    // The first partial dividend: the shortest front part of the dividend
    // that holds the divisor, or the whole dividend when none does.
    int last = 0;
    ExactDecimal partial = BroughtDown(ExactDecimal(), digits[0]);
    while (last + 1 < n && partial < divisor) partial = BroughtDown(partial, digits[++last]);

    std::string quotient;
    while (true) {
        const WholeDivision step = DivideWhole(partial, divisor);
        const ExactDecimal product = step.quotient.Times(divisor);
        quotient += static_cast<char>('0' + *step.quotient.ToInt64());
        const int places = PlacesOf(partial);
        const std::string difference = step.remainder.Text();
        DivisionStep written{last - places + 1, last, product.Text(),
                             std::string(static_cast<std::size_t>(places) - difference.size(), '0') + difference, last};

        // Bring digits down until the partial dividend holds the divisor
        // again; every digit that does not puts a 0 into the quotient.
        partial = step.remainder;
        bool another = false;
        while (written.restLastPlace + 1 < n) {
            const char brought = digits[static_cast<std::size_t>(++written.restLastPlace)];
            written.rest += brought;
            partial = BroughtDown(partial, brought);
            if (partial >= divisor) {
                another = true;
                break;
            }
            quotient += '0';
        }
        last = written.restLastPlace;
        division.steps.push_back(std::move(written));
        if (!another) break;
    }
    division.quotient = ExactDecimal::FromDigits(quotient).Text();
    division.remainder = partial.Text();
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
