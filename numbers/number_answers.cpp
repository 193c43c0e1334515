// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_answers.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "ground/exact_decimal.h"
#include "ground/number_words.h"
#include "numbers/number_generators.h"

namespace tarvek {

namespace {

// The answer of an odd and even item without a number of the asked kind.
constexpr const char* kNone = "yok";

// A number of the form has at most this many digits; the sheets write at
// most nine.
constexpr std::size_t kMostDigits = 18;

// A number as the sheets write it: decimal digits, no sign, no leading
// zero; no number for any other text.
ExactDecimal PlainNumber(std::string_view text) {
    if (text.size() > kMostDigits || (text.size() > 1 && text[0] == '0')) return ExactDecimal::NoNumber();
    return ExactDecimal::FromDigits(text);
}

// The numbers of a list with ", " between them.
std::optional<std::vector<ExactDecimal>> NumberList(std::string_view text) {
    std::vector<ExactDecimal> numbers;
    const std::string_view separator = kListSeparator;
    for (;;) {
        const std::size_t end = text.find(separator);
        const ExactDecimal number = PlainNumber(text.substr(0, end));
        if (!number.IsNumber()) return std::nullopt;
        numbers.push_back(number);
        if (end == std::string_view::npos) return numbers;
        text.remove_prefix(end + separator.size());
    }
}

const char* SignBetween(ExactDecimal a, ExactDecimal b) { return a < b ? "<" : a > b ? ">" : "="; }

std::optional<std::string> Reading(std::string_view item) {
    if (!PlainNumber(item).IsNumber()) return std::nullopt;
    return NumberWords(item);
}

std::optional<std::string> Writing(std::string_view item) { return NumberFromWords(item); }

std::optional<std::string> Comparison(std::string_view item) {
    const std::size_t gap = item.find(kComparisonGap);
    if (gap == std::string_view::npos) return std::nullopt;
    const ExactDecimal x = PlainNumber(item.substr(0, gap));
    const ExactDecimal y = PlainNumber(item.substr(gap + std::string_view(kComparisonGap).size()));
    if (!x.IsNumber() || !y.IsNumber()) return std::nullopt;
    return SignBetween(x, y);
}

std::optional<std::string> Ordered(std::string_view item, bool largestFirst) {
    std::optional<std::vector<ExactDecimal>> numbers = NumberList(item);
    if (!numbers) return std::nullopt;
    if (largestFirst) {
        std::sort(numbers->begin(), numbers->end(), std::greater<>());
    } else {
        std::sort(numbers->begin(), numbers->end());
    }
    std::string text = numbers->front().Text();
    for (std::size_t i = 1; i < numbers->size(); ++i) {
        text.append(" ").append(SignBetween((*numbers)[i - 1], (*numbers)[i])).append(" ");
        (*numbers)[i].AppendTo(text);
    }
    return text;
}

bool IsOdd(ExactDecimal number) { return DivideWhole(number, ExactDecimal(2)).remainder.Sign() != 0; }

std::optional<std::string> Marked(std::string_view item, bool odd) {
    const std::optional<std::vector<ExactDecimal>> numbers = NumberList(item);
    if (!numbers) return std::nullopt;
    std::string text;
    for (const ExactDecimal number : *numbers) {
        if (IsOdd(number) != odd) continue;
        if (!text.empty()) text += kListSeparator;
        number.AppendTo(text);
    }
    return text.empty() ? std::string(kNone) : text;
}

// To the nearest multiple of the place's unit, a half rounded up: the
// number and half the unit, divided by the unit, times the unit. Numbers of
// the form stay far inside an exact decimal.
std::optional<std::string> Rounded(std::string_view item) {
    const std::size_t gap = item.find(kRoundingGap);
    if (gap == std::string_view::npos) return std::nullopt;
    const ExactDecimal number = PlainNumber(item.substr(0, gap));
    const std::string_view place = item.substr(gap + std::string_view(kRoundingGap).size());
    const auto named = std::find(std::begin(kRoundingPlaces), std::end(kRoundingPlaces), place);
    if (!number.IsNumber() || named == std::end(kRoundingPlaces)) return std::nullopt;
    const ExactDecimal unit = ExactDecimal::TenTo(static_cast<int>(named - std::begin(kRoundingPlaces)) + 1);
    const ExactDecimal half = DivideWhole(unit, ExactDecimal(2)).quotient;
    return DivideWhole(number.Plus(half), unit).quotient.Times(unit).Text();
}

struct AnswerRule {
    NumberTask task;
    NumberAnswerKind kind;
    std::function<std::optional<std::string>(std::string_view)> answer;
};

const std::vector<AnswerRule>& Rules() {
    static const std::vector<AnswerRule> rules = {
        {NumberTask::Reading, NumberAnswerKind::Reading, Reading},
        {NumberTask::Writing, NumberAnswerKind::Writing, Writing},
        {NumberTask::Comparison, NumberAnswerKind::Comparison, Comparison},
        {NumberTask::LargestFirst, NumberAnswerKind::Ordering, [](std::string_view i) { return Ordered(i, true); }},
        {NumberTask::SmallestFirst, NumberAnswerKind::Ordering,
         [](std::string_view i) { return Ordered(i, false); }},
        {NumberTask::EvenNumbers, NumberAnswerKind::OddEven, [](std::string_view i) { return Marked(i, false); }},
        {NumberTask::OddNumbers, NumberAnswerKind::OddEven, [](std::string_view i) { return Marked(i, true); }},
        {NumberTask::Rounding, NumberAnswerKind::Rounding, Rounded},
    };
    return rules;
}

}  // namespace

std::optional<NumberAnswers> AnswerNumberItems(const NumberItems& items) {
    if (!items.task) return std::nullopt;
    const auto rule = std::find_if(Rules().begin(), Rules().end(),
                                   [&](const AnswerRule& r) { return r.task == *items.task; });
    if (rule == Rules().end()) return std::nullopt;
    NumberAnswers result{rule->kind, {}};
    for (int k = 1; k <= NumberItems::kCount; ++k) result.answers[k - 1] = rule->answer(items.Item(k));
    return result;
}

}  // namespace tarvek
