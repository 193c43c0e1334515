// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running a column generator without a window: scripted answers, a seeded
// random source, a store, and a column page that shows the last sign a
// generator chose.

#include <optional>
#include <string>
#include <vector>

#include "column/column_generators.h"
#include "tests/support/scripted_seam.h"

namespace tarvek::testing {

struct GeneratorBench {
    using Answers = std::vector<std::optional<std::string>>;

    ScriptedSeam seam;
    RandomSource random;
    ColumnSheet sheet;
    ColumnProblemStore store;
    ColumnPage columnPage;
    std::optional<ColumnSign> sign;

    explicit GeneratorBench(ColumnSheet s, std::uint32_t seed = 1) : sheet(s), columnPage(MakeColumnPage(s)) {
        random.SeedRand(seed);
    }

    // Runs the generator with the given dialog texts (std::nullopt cancels)
    // and yes-or-no answers.
    void Run(void (*generate)(ColumnRun&), std::vector<std::optional<std::string>> texts = {},
             std::vector<bool> yesNo = {}) {
        seam.textAnswers.assign(texts.begin(), texts.end());
        seam.yesNoAnswers.assign(yesNo.begin(), yesNo.end());
        ColumnRun run{seam, random, ColumnConstantsOf(sheet), store, sign};
        generate(run);
        if (sign) SetSignAndLineWidth(columnPage, sign->lineWidth, sign->sign);
    }
};

}  // namespace tarvek::testing
