// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a column sheet takes: drawing 50 problems into the store and
// laying them onto the page with the renderer's measure of texts, against
// the same draws alone.

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/bench_report.h"
#include "bench/bench_support.h"
#include "column/column_generators.h"
#include "page/page_text_measure.h"

namespace tarvek {
namespace {

struct Bench {
    // Every dialog answered with nine digits, every question with yes.
    bench::AnsweringSeam seam{"9", true, {2026, 12, 22}};
    RandomSource random;
    ColumnProblemStore store;
    ColumnPage columnPage = MakeColumnPage(ColumnSheet::Half);
    DivisionPage divisionPage = MakeDivisionPage(ColumnSheet::Half);
    std::optional<ColumnSign> sign;
    ColumnRun run{seam, random, ColumnConstantsOf(ColumnSheet::Half), store, sign};
    PageTextMeasure measure;
};

// The widest half-page sheet: nine-digit operands, the font made smaller.
void BM_NineDigitColumnSheet(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        ClearColumnProblems(b.store);
        GenerateMulManyDigitsCarry(b.run);
        SetSignAndLineWidth(b.columnPage, b.sign->lineWidth, b.sign->sign);
        FillColumnPage(b.columnPage, b.store, b.measure);
        benchmark::DoNotOptimize(b.columnPage.page.Elements().data());
    }
}
BENCHMARK(BM_NineDigitColumnSheet)->Apply([](auto* b) { bench::Repeated(b); });

void BM_NineDigitDivisionSheet(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        ClearColumnProblems(b.store);
        GenerateDivAdvanced(b.run);
        FillDivisionPage(b.divisionPage, b.store, b.measure);
        benchmark::DoNotOptimize(b.divisionPage.page.Elements().data());
    }
}
BENCHMARK(BM_NineDigitDivisionSheet);

// The draws of the column sheet above without store or page: two
// RandomBelow a problem.
void BM_DrawsAlone(benchmark::State& state) {
    RandomSource random;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) benchmark::DoNotOptimize(random.RandomBelow(999999990));
    }
}
BENCHMARK(BM_DrawsAlone)->Apply([](auto* b) { bench::Repeated(b); });

const bool kCompared = bench::AddComparison(
    {"A nine-digit column sheet against its draws alone", "BM_NineDigitColumnSheet", "BM_DrawsAlone", "", 1, "sheet"});

}  // namespace
}  // namespace tarvek
