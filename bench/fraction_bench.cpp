// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A fraction sheet as "Yeni Hazırla" makes it: clear the store, draw 26
// problems, copy them onto the page. Compared with the random draws alone.

#include <benchmark/benchmark.h>

#include "bench/bench_report.h"
#include "fraction/fraction_generators.h"
#include "fraction/fraction_page.h"
#include "fraction/fraction_store.h"

namespace {

using namespace tarvek;

void BM_FractionSheet(benchmark::State& state) {
    RandomSource random;
    random.SeedRand(2008);
    FractionProblemStore store;
    WorksheetPage page = MakeFractionPage();
    for (auto _ : state) {
        ClearFractionProblems(store);
        GenerateSubMixedDifferent(random, store);
        FillFractionPage(page, store);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_FractionSheet)->Apply([](auto* b) { tarvek::bench::Repeated(b); });

void BM_FractionGeneratorOnly(benchmark::State& state) {
    RandomSource random;
    random.SeedRand(2008);
    FractionProblemStore store;
    for (auto _ : state) {
        GenerateSubMixedDifferent(random, store);
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_FractionGeneratorOnly)->Apply([](auto* b) { tarvek::bench::Repeated(b); });

// 26 problems of eight draws each, about what a mixed subtraction sheet draws.
void BM_FractionDrawsOnly(benchmark::State& state) {
    RandomSource random;
    random.SeedRand(2008);
    for (auto _ : state) {
        for (int i = 0; i < 26 * 8; ++i) benchmark::DoNotOptimize(random.RandomBelow(5));
    }
}
BENCHMARK(BM_FractionDrawsOnly)->Apply([](auto* b) { tarvek::bench::Repeated(b); });

const bool kCompared = tarvek::bench::AddComparison({"A fraction sheet against its generator alone", "BM_FractionSheet",
                                                     "BM_FractionGeneratorOnly", "BM_FractionDrawsOnly", 1, "sheet"});

}  // namespace

int main(int argc, char** argv) { return tarvek::bench::RunBenchmarks(argc, argv); }
