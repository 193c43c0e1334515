// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_answers.h"

#include <numeric>
#include <string_view>

#include "fraction/fraction_generators.h"

namespace tarvek {

namespace {

// Every step checked: a result that would leave 64 bits is no result.
std::optional<std::int64_t> Times(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
    return r;
}
std::optional<std::int64_t> Plus(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
    return r;
}
std::optional<std::int64_t> Minus(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
    return r;
}

// A plain decimal text, as the generators write numbers; an empty text is
// `none` when it may stand for a missing whole part.
std::optional<std::int64_t> NumberOf(std::string_view text, std::optional<std::int64_t> none = std::nullopt) {
    if (text.empty()) return none;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::optional<std::int64_t> next = Times(value, 10);
        if (!next) return std::nullopt;
        const std::optional<std::int64_t> added = Plus(*next, c - '0');
        if (!added) return std::nullopt;
        value = *added;
    }
    return value;
}

struct Ratio {
    std::int64_t numerator, denominator;  // denominator > 0
};

// whole + numerator / denominator.
std::optional<Ratio> Operand(std::string_view whole, std::string_view numerator, std::string_view denominator) {
    const std::optional<std::int64_t> w = NumberOf(whole, 0), p = NumberOf(numerator), d = NumberOf(denominator);
    if (!w || !p || !d || *d == 0) return std::nullopt;
    const std::optional<std::int64_t> wd = Times(*w, *d);
    if (!wd) return std::nullopt;
    const std::optional<std::int64_t> n = Plus(*wd, *p);
    if (!n) return std::nullopt;
    return Ratio{*n, *d};
}

std::optional<Ratio> Combine(std::string_view sign, const Ratio& a, const Ratio& b) {
    if (sign == kTimesSign) {
        const auto n = Times(a.numerator, b.numerator), d = Times(a.denominator, b.denominator);
        if (!n || !d) return std::nullopt;
        return Ratio{*n, *d};
    }
    if (sign == kDivideSign) {
        if (b.numerator == 0) return std::nullopt;
        const auto n = Times(a.numerator, b.denominator), d = Times(a.denominator, b.numerator);
        if (!n || !d) return std::nullopt;
        return Ratio{*n, *d};
    }
    if (sign != kPlusSign && sign != kMinusSign) return std::nullopt;
    const auto left = Times(a.numerator, b.denominator), right = Times(b.numerator, a.denominator);
    const auto d = Times(a.denominator, b.denominator);
    if (!left || !right || !d) return std::nullopt;
    const auto n = sign == kPlusSign ? Plus(*left, *right) : Minus(*left, *right);
    if (!n) return std::nullopt;
    return Ratio{*n, *d};
}

// The forms the key writes: "7/4 = 1 3/4", "3/4", "2".
std::vector<WrittenFraction> FormsOf(const Ratio& r) {
    const std::string sign = r.numerator < 0 ? "-" : "";
    const std::int64_t size = r.numerator < 0 ? -r.numerator : r.numerator;
    const std::string denominator = std::to_string(r.denominator);
    if (r.denominator == 1) return {{sign + std::to_string(size), "", ""}};
    if (size < r.denominator) return {{"", sign + std::to_string(size), denominator}};
    return {{"", sign + std::to_string(size), denominator},
            {sign + std::to_string(size / r.denominator), std::to_string(size % r.denominator), denominator}};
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
    // above 0 and a numerator below 0 (from a subtraction) is never the
    // lowest 64-bit value, whose size has no 64-bit value.
    const std::int64_t g = std::gcd(r->numerator, r->denominator);
    r->numerator /= g;
    r->denominator /= g;
    return FractionAnswer{r->numerator, r->denominator, FormsOf(*r)};
}

}  // namespace tarvek
