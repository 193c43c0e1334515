// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen fraction generators from any state of the random source, and
// the page filled from what they drew. Input: one byte choosing the
// generator, then up to eight bytes of the random state.
//
// Found: a crash, a hang, undefined behaviour, any error (no choice of the
// window can fail), or a problem outside the sheet's rules: denominators
// 2 ... 20, whole numbers 1 ... 6 or none, numerators from 1, the sign of the
// chosen operation, and every difference positive.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fraction/fraction_generators.h"
#include "fraction/fraction_kinds.h"
#include "fraction/fraction_page.h"
#include "fraction/fraction_store.h"
#include "fuzz/fuzz_input.h"
#include "ground/random_source.h"

namespace {

namespace kinds = tarvek::fraction_kinds;
using tarvek::fuzz::Check;

struct Choice {
    const char* operation;
    tarvek::FractionGenerator generator;
};

// Every valid choice of the window's three lists.
std::vector<Choice> AllChoices() {
    std::vector<Choice> choices;
    for (const char* operation : kinds::kOperations) {
        for (const char* kind : kinds::kKinds) {
            for (const char* relation : kinds::kRelations) {
                choices.push_back({operation, kinds::FindFractionGenerator(operation, kind, relation)});
                Check(choices.back().generator != nullptr);
                if (!kinds::NeedsRelation(operation)) break;
            }
        }
    }
    Check(choices.size() == 16);
    return choices;
}

const char* SignOf(std::string_view operation) {
    if (operation == kinds::kToplama) return tarvek::kPlusSign;
    if (operation == kinds::kCikarma) return tarvek::kMinusSign;
    if (operation == kinds::kCarpma) return tarvek::kTimesSign;
    return tarvek::kDivideSign;
}

// A plain decimal text without sign or leading zero, in low ... high.
std::int64_t Number(const std::string& text, std::int64_t low, std::int64_t high) {
    Check(!text.empty() && text.size() <= 2 && text[0] != '0');
    std::int64_t value = 0;
    for (char c : text) {
        Check(c >= '0' && c <= '9');
        value = value * 10 + (c - '0');
    }
    Check(value >= low && value <= high);
    return value;
}

// A whole part: none (the empty text) or 1 ... 6.
std::int64_t Whole(const std::string& text) { return text.empty() ? 0 : Number(text, 1, 6); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Choice> choices = AllChoices();
    if (size == 0) return 0;
    const Choice& choice = choices[data[0] % choices.size()];
    std::uint64_t state = 0;
    std::memcpy(&state, data + 1, std::min<std::size_t>(size - 1, sizeof state));

    tarvek::RandomSource random;
    random.SetState(state);
    tarvek::FractionProblemStore store;
    tarvek::ClearFractionProblems(store);
    choice.generator(random, store);

    const std::string sign = SignOf(choice.operation);
    for (int k = 1; k <= tarvek::kFractionProblemCount; ++k) {
        const std::int64_t d1 = Number(store.Denominator1[k], 2, 20);
        const std::int64_t d2 = Number(store.Denominator2[k], 2, 20);
        const std::int64_t p1 = Number(store.Numerator1[k], 1, d1);
        const std::int64_t p2 = Number(store.Numerator2[k], 1, d2 + 1);
        const std::int64_t w1 = Whole(store.Whole1[k]);
        const std::string& op = store.OperatorText[k];
        Check(op.starts_with(sign));
        const std::int64_t w2 = op.size() == sign.size() ? 0 : Number(op.substr(sign.size() + 1), 1, 6);
        Check(op.size() == sign.size() || op[sign.size()] == ' ');
        if (sign == tarvek::kMinusSign) Check((w1 * d1 + p1) * d2 > (w2 * d2 + p2) * d1);
    }
    for (const auto* list : {&store.Numerator1, &store.Denominator1, &store.Whole1, &store.Numerator2,
                             &store.Denominator2, &store.OperatorText}) {
        Check((*list)[0].empty());
    }

    tarvek::WorksheetPage page = tarvek::MakeFractionPage();
    tarvek::FillFractionPage(page, store);
    return 0;
}
