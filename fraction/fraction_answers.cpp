// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_answers.h"

#include <string_view>

#include "fraction/fraction_generators.h"
#include "ground/exact_decimal.h"

namespace tarvek {

namespace {

// Every value of the working stays within the 64 bits the answer holds: a
// step whose result would leave them is no result.
std::optional<ExactDecimal> Within64(const std::optional<ExactDecimal>& value) {
    if (!value || !value->ToInt64()) return std::nullopt;
    return value;
}

// A plain decimal text, as the generators write numbers; an empty text is
// `none` when it may stand for a missing whole part.
std::optional<ExactDecimal> NumberOf(std::string_view text, std::optional<ExactDecimal> none = std::nullopt) {
    if (text.empty()) return none;
    return Within64(ExactDecimal::FromDigits(text));
}

struct Ratio {
    ExactDecimal numerator, denominator;  // whole numbers, the denominator above 0
};

// whole + numerator / denominator.
std::optional<Ratio> Operand(std::string_view whole, std::string_view numerator, std::string_view denominator) {
    const std::optional<ExactDecimal> w = NumberOf(whole, ExactDecimal()), p = NumberOf(numerator),
                                      d = NumberOf(denominator);
    if (!w || !p || !d || d->Sign() == 0) return std::nullopt;
    const std::optional<ExactDecimal> wd = Within64(w->Times(*d));
    if (!wd) return std::nullopt;
    const std::optional<ExactDecimal> n = Within64(wd->Plus(*p));
    if (!n) return std::nullopt;
    return Ratio{*n, *d};
}

// a × b over c × d.
std::optional<Ratio> Over(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c, const ExactDecimal& d) {
    const std::optional<ExactDecimal> n = Within64(a.Times(b)), m = Within64(c.Times(d));
    if (!n || !m) return std::nullopt;
    return Ratio{*n, *m};
}

std::optional<Ratio> Combine(std::string_view sign, const Ratio& a, const Ratio& b) {
    if (sign == kTimesSign) return Over(a.numerator, b.numerator, a.denominator, b.denominator);
    if (sign == kDivideSign) {
        if (b.numerator.Sign() == 0) return std::nullopt;
        return Over(a.numerator, b.denominator, a.denominator, b.numerator);
    }
    if (sign != kPlusSign && sign != kMinusSign) return std::nullopt;
    const auto left = Within64(a.numerator.Times(b.denominator)), right = Within64(b.numerator.Times(a.denominator));
    const auto d = Within64(a.denominator.Times(b.denominator));
    if (!left || !right || !d) return std::nullopt;
    const auto n = Within64(sign == kPlusSign ? left->Plus(*right) : left->Minus(*right));
    if (!n) return std::nullopt;
    return Ratio{*n, *d};
}

// The forms the key writes: "7/4 = 1 3/4", "3/4", "2".
std::vector<WrittenFraction> FormsOf(const Ratio& r) {
    const std::string sign = r.numerator.Sign() < 0 ? "-" : "";
    const ExactDecimal size = r.numerator.Size();
    const std::string denominator = r.denominator.Text();
    if (r.denominator == ExactDecimal(1)) return {{sign + size.Text(), "", ""}};
    if (size < r.denominator) return {{"", sign + size.Text(), denominator}};
    const WholeDivision mixed = *DivideWhole(size, r.denominator);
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
    const ExactDecimal g = *CommonDivisor(r->numerator, r->denominator);
    r->numerator = DivideWhole(r->numerator, g)->quotient;
    r->denominator = DivideWhole(r->denominator, g)->quotient;
    return FractionAnswer{*r->numerator.ToInt64(), *r->denominator.ToInt64(), FormsOf(*r)};
}

}  // namespace tarvek
