// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen generators of both column windows with any dialog answers:
// typed texts, cancels, yes and no. Input: a first line naming the window
// ("Y..." the half page, anything else the full page) and, by the number
// after its first byte, the feature; then one line per dialog as the
// fuzzed seam reads them.
//
// Found: a crash, a hang, undefined behaviour, an error that is not the
// program's own, a failed run that wrote the store or changed the page, or
// a sheet outside its rules: every slot of the sheet holds two plain
// decimal operands, the slots after it stay empty, a difference or a
// division never has its upper operand below the lower one, and the column
// page carries the operation's sign and a positive answer line.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "column/column_generators.h"
#include "column/column_layouts.h"
#include "column/column_store.h"
#include "fuzz/byte_widths.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzzed_seam.h"
#include "ground/error.h"
#include "ground/random_source.h"

namespace {

using tarvek::fuzz::Check;

// Value of a plain decimal operand: digits only, no leading zero, and a
// signed 32-bit value.
std::int64_t Operand(const std::string& text) {
    Check(!text.empty() && text.size() <= 10);
    Check(text.size() == 1 || text[0] != '0');
    std::int64_t value = 0;
    for (char c : text) {
        Check(c >= '0' && c <= '9');
        value = value * 10 + (c - '0');
    }
    Check(value <= 2147483647);
    return value;
}

bool AllEmpty(const tarvek::ColumnProblemStore& store) {
    for (int k = 0; k <= tarvek::kColumnSlots; ++k) {
        if (!store.Upper[k].empty() || !store.Lower[k].empty()) return false;
    }
    return true;
}

const char* SignOf(const std::string& operation) {
    if (operation == "Toplama") return "+";
    if (operation == "Çıkarma") return "-";
    return "x";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines = tarvek::fuzz::InputLines(data, size, 16);
    const std::string head = lines.front();
    lines.erase(lines.begin());
    const tarvek::ColumnSheet sheet = head.starts_with('Y') ? tarvek::ColumnSheet::Half : tarvek::ColumnSheet::Full;
    unsigned index = 0;
    if (!head.empty()) std::from_chars(head.data() + 1, head.data() + head.size(), index);
    const std::span<const tarvek::ColumnFeature> features = tarvek::ColumnFeatures();
    Check(features.size() == 16);
    const tarvek::ColumnFeature& feature = features[index % features.size()];
    const std::string operation = feature.operation;
    const bool division = operation == tarvek::kDivisionOperation;

    tarvek::fuzz::FuzzedSeam seam(std::move(lines));
    tarvek::RandomSource random;
    random.SeedRand(tarvek::fuzz::InputSeed(data, size));
    tarvek::ColumnProblemStore store;
    tarvek::ClearColumnProblems(store);
    std::optional<tarvek::ColumnSign> sign;
    tarvek::ColumnRun run{seam, random, tarvek::ColumnConstantsOf(sheet), store, sign};
    try {
        feature.generate(run);
    } catch (const tarvek::TarvekError& error) {
        Check(*error.what() != '\0');
        // The one bound of 0 the dialogs allow is told as the value asked.
        Check(error.what() != std::string(tarvek::ZeroBoundError().what()));
        Check(AllEmpty(store));
        Check(!sign);
        return 0;
    }
    Check(seam.dialogs <= 4 && seam.notes == 0);

    const int count = division ? tarvek::DivisionProblemCount(sheet) : tarvek::kColumnSlots;
    Check(store.Upper[0].empty() && store.Lower[0].empty());
    for (int k = 1; k <= tarvek::kColumnSlots; ++k) {
        if (k > count) {
            Check(store.Upper[k].empty() && store.Lower[k].empty());
            continue;
        }
        const std::int64_t upper = Operand(store.Upper[k]);
        const std::int64_t lower = Operand(store.Lower[k]);
        if (operation == "Çıkarma" || division) Check(upper >= lower);
        if (division) Check(lower >= 2);
    }

    if (division) {
        Check(!sign);
        tarvek::DivisionPage page = tarvek::MakeDivisionPage(sheet);
        tarvek::FillDivisionPage(page, store, tarvek::fuzz::ByteWidths());
    } else {
        Check(sign && sign->sign == SignOf(operation) && sign->lineWidth > 0);
        tarvek::ColumnPage columnPage = tarvek::MakeColumnPage(sheet);
        tarvek::SetSignAndLineWidth(columnPage, sign->lineWidth, sign->sign);
        tarvek::FillColumnPage(columnPage, store, tarvek::fuzz::ByteWidths());
    }
    return 0;
}
