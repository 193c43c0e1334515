// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_answers.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "ground/number_words.h"
#include "numbers/number_generators.h"

namespace tarvek {

namespace {

// The answer of an odd and even item without a number of the asked kind.
constexpr const char* kNone = "yok";

// A number as the sheets write it: decimal digits, no sign, no leading zero,
// small enough for the rounding to stay inside 64 bits.
std::optional<std::int64_t> PlainNumber(std::string_view text) {
    if (text.empty() || text.size() > 18 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = 10 * value + (c - '0');
    }
    return value;
}

// The numbers of a list with ", " between them.
std::optional<std::vector<std::int64_t>> NumberList(std::string_view text) {
    std::vector<std::int64_t> numbers;
    const std::string_view separator = kListSeparator;
    for (;;) {
        const std::size_t end = text.find(separator);
        const std::optional<std::int64_t> number = PlainNumber(text.substr(0, end));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (end == std::string_view::npos) return numbers;
        text.remove_prefix(end + separator.size());
    }
}

const char* SignBetween(std::int64_t a, std::int64_t b) { return a < b ? "<" : a > b ? ">" : "="; }

std::optional<std::string> Reading(std::string_view item) {
    if (!PlainNumber(item)) return std::nullopt;
    return NumberWords(item);
}

std::optional<std::string> Writing(std::string_view item) { return NumberFromWords(item); }

std::optional<std::string> Comparison(std::string_view item) {
    const std::size_t gap = item.find(kComparisonGap);
    if (gap == std::string_view::npos) return std::nullopt;
    const std::optional<std::int64_t> x = PlainNumber(item.substr(0, gap));
    const std::optional<std::int64_t> y = PlainNumber(item.substr(gap + std::string_view(kComparisonGap).size()));
    if (!x || !y) return std::nullopt;
    return SignBetween(*x, *y);
}

std::optional<std::string> Ordered(std::string_view item, bool largestFirst) {
    std::optional<std::vector<std::int64_t>> numbers = NumberList(item);
    if (!numbers) return std::nullopt;
    if (largestFirst) {
        std::sort(numbers->begin(), numbers->end(), std::greater<>());
    } else {
        std::sort(numbers->begin(), numbers->end());
    }
    std::string text = std::to_string(numbers->front());
    for (std::size_t i = 1; i < numbers->size(); ++i) {
        text.append(" ").append(SignBetween((*numbers)[i - 1], (*numbers)[i])).append(" ");
        text.append(std::to_string((*numbers)[i]));
    }
    return text;
}

std::optional<std::string> Marked(std::string_view item, bool odd) {
    const std::optional<std::vector<std::int64_t>> numbers = NumberList(item);
    if (!numbers) return std::nullopt;
    std::string text;
    for (const std::int64_t number : *numbers) {
        if ((number % 2 == 1) != odd) continue;
        if (!text.empty()) text += kListSeparator;
        text += std::to_string(number);
    }
    return text.empty() ? std::string(kNone) : text;
}

std::optional<std::string> Rounded(std::string_view item) {
    const std::size_t gap = item.find(kRoundingGap);
    if (gap == std::string_view::npos) return std::nullopt;
    const std::optional<std::int64_t> number = PlainNumber(item.substr(0, gap));
    const std::string_view place = item.substr(gap + std::string_view(kRoundingGap).size());
    const auto named = std::find(std::begin(kRoundingPlaces), std::end(kRoundingPlaces), place);
    if (!number || named == std::end(kRoundingPlaces)) return std::nullopt;
    std::int64_t unit = 1;
    for (auto p = std::begin(kRoundingPlaces); p <= named; ++p) unit *= 10;
    return std::to_string((*number + unit / 2) / unit * unit);
}

struct AnswerRule {
    const char* instruction;
    NumberAnswerKind kind;
    std::function<std::optional<std::string>(std::string_view)> answer;
};

const std::vector<AnswerRule>& Rules() {
    static const std::vector<AnswerRule> rules = {
        {kReadingInstruction, NumberAnswerKind::Reading, Reading},
        {kWritingInstruction, NumberAnswerKind::Writing, Writing},
        {kComparisonInstruction, NumberAnswerKind::Comparison, Comparison},
        {kOrderingInstructions[0], NumberAnswerKind::Ordering, [](std::string_view i) { return Ordered(i, true); }},
        {kOrderingInstructions[1], NumberAnswerKind::Ordering, [](std::string_view i) { return Ordered(i, false); }},
        {kOddEvenInstructions[0], NumberAnswerKind::OddEven, [](std::string_view i) { return Marked(i, false); }},
        {kOddEvenInstructions[1], NumberAnswerKind::OddEven, [](std::string_view i) { return Marked(i, true); }},
        {kRoundingInstruction, NumberAnswerKind::Rounding, Rounded},
    };
    return rules;
}

}  // namespace

std::optional<NumberAnswers> AnswerNumberItems(std::string_view instruction, const NumberItems& items) {
    const auto rule =
        std::find_if(Rules().begin(), Rules().end(), [&](const AnswerRule& r) { return instruction == r.instruction; });
    if (rule == Rules().end()) return std::nullopt;
    NumberAnswers result{rule->kind, {}};
    for (int k = 1; k <= NumberItems::kCount; ++k) result.answers[k - 1] = rule->answer(items.Item(k));
    return result;
}

}  // namespace tarvek
