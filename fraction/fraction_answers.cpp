// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_answers.h"

#include <string_view>

#include "fraction/fraction_generators.h"
#include "ground/exact_decimal.h"

namespace tarvek {

namespace {

// Every value of the working stays within the 64 bits the answer holds: a
// step whose result would leave them gives no number, and so does every
// later step.
ExactDecimal Within64(ExactDecimal value) { return value.ToInt64() ? value : ExactDecimal::NoNumber(); }

// A plain decimal text, as the generators write numbers; an empty text is
// `none` when it may stand for a missing whole part.
ExactDecimal NumberOf(std::string_view text, ExactDecimal none = ExactDecimal::NoNumber()) {
    if (text.empty()) return none;
    return Within64(ExactDecimal::FromDigits(text));
}

struct Ratio {
    ExactDecimal numerator, denominator;  // whole numbers, the denominator above 0
};

// numerator / denominator, none when either is no number or the
// denominator is 0.
std::optional<Ratio> RatioOf(ExactDecimal numerator, ExactDecimal denominator) {
    if (!numerator.IsNumber() || denominator.Sign() == 0) return std::nullopt;
    return Ratio{numerator, denominator};
}

// whole + numerator / denominator.
std::optional<Ratio> Operand(std::string_view whole, std::string_view numerator, std::string_view denominator) {
    const ExactDecimal d = NumberOf(denominator);
    return RatioOf(Within64(Within64(NumberOf(whole, ExactDecimal()).Times(d)).Plus(NumberOf(numerator))), d);
}

std::optional<Ratio> Combine(std::string_view sign, const Ratio& a, const Ratio& b) {
    if (sign == kTimesSign) {
        return RatioOf(Within64(a.numerator.Times(b.numerator)), Within64(a.denominator.Times(b.denominator)));
    }
    if (sign == kDivideSign) {
        return RatioOf(Within64(a.numerator.Times(b.denominator)), Within64(a.denominator.Times(b.numerator)));
    }
    if (sign != kPlusSign && sign != kMinusSign) return std::nullopt;
    const ExactDecimal left = Within64(a.numerator.Times(b.denominator));
    const ExactDecimal right = Within64(b.numerator.Times(a.denominator));
    return RatioOf(Within64(sign == kPlusSign ? left.Plus(right) : left.Minus(right)),
                   Within64(a.denominator.Times(b.denominator)));
}

// The forms the key writes: "7/4 = 1 3/4", "3/4", "2".
std::vector<WrittenFraction> FormsOf(const Ratio& r) {
    const std::string sign = r.numerator.Sign() < 0 ? "-" : "";
    const ExactDecimal size = r.numerator.Size();
    const std::string denominator = r.denominator.Text();
    if (r.denominator == ExactDecimal(1)) return {{sign + size.Text(), "", ""}};
    if (size < r.denominator) return {{"", sign + size.Text(), denominator}};
    const WholeDivision mixed = DivideWhole(size, r.denominator);
    return {{"", sign + size.Text(), denominator},
            {sign + mixed.quotient.Text(), mixed.remainder.Text(), denominator}};
}

}  // namespace

std::optional<FractionAnswer> AnswerFractionProblem(const FractionProblemStore& store, int k) {
    if (k < 1 || k > kFractionProblemCount) return std::nullopt;
    // The operator text is the sign, or the sign, one blank and the second
    // whole part.
    const std::string_view op = store.OperatorText[k];
    const std::size_t blank = op.find(' ');
    const std::string_view sign = op.substr(0, blank);
    const std::string_view whole2 = blank == std::string_view::npos ? std::string_view() : op.substr(blank + 1);
    if (blank != std::string_view::npos && whole2.empty()) return std::nullopt;

    const std::optional<Ratio> a = Operand(store.Whole1[k], store.Numerator1[k], store.Denominator1[k]);
    const std::optional<Ratio> b = Operand(whole2, store.Numerator2[k], store.Denominator2[k]);
    if (!a || !b) return std::nullopt;
    std::optional<Ratio> r = Combine(sign, *a, *b);
    if (!r) return std::nullopt;
    // Lowest terms. The operands are not below 0, so the denominator is
    // above 0.
    const ExactDecimal g = CommonDivisor(r->numerator, r->denominator);
    r->numerator = DivideWhole(r->numerator, g).quotient;
    r->denominator = DivideWhole(r->denominator, g).quotient;
    return FractionAnswer{*r->numerator.ToInt64(), *r->denominator.ToInt64(), FormsOf(*r)};
}

}  // namespace tarvek
