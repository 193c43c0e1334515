// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A number sheet as "Yeni Hazırla" makes it: draw the 48 items, number them
// onto the page and fit their font to the cells. Compared with the drawing
// alone, which is what the sheet would cost without the fitting.

#include <benchmark/benchmark.h>

#include "bench/bench_report.h"
#include "bench/bench_support.h"
#include "numbers/number_generators.h"
#include "numbers/number_page.h"
#include "page/page_text_measure.h"

namespace {

using namespace tarvek;

struct Drawing {
    // Every question left at its suggestion or answered no.
    bench::AnsweringSeam seam{std::nullopt, false, kReleaseDate};
    RandomSource random;
    AppContext context{random, seam};
    NumberItems items;
    Drawing() { random.SeedRand(2008); }
};

// state.range(0): the digit count of a writing sheet.
void BM_WritingSheetOnThePage(benchmark::State& state) {
    Drawing drawing;
    NumberItems& items = drawing.items;
    WorksheetPage page = MakeNumberPage();
    const PageTextMeasure measure;
    for (auto _ : state) {
        items.Clear();
        const WritingSheet sheet = MakeWritingItems(static_cast<int>(state.range(0)), items, drawing.context);
        SetInstruction(page, sheet.instruction);
        SetLeftCellWidth(page, sheet.leftCellWidth);
        FillNumberPage(page, items, kTwoColumns);
        FitItemFonts(page, measure);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_WritingSheetOnThePage)->Arg(3)->Arg(6)->Arg(9)->Apply([](auto* b) { bench::Repeated(b); });

void BM_WritingItemsOnly(benchmark::State& state) {
    Drawing drawing;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeWritingItems(static_cast<int>(state.range(0)), drawing.items, drawing.context));
    }
}
BENCHMARK(BM_WritingItemsOnly)->Arg(3)->Arg(6)->Arg(9)->Apply([](auto* b) { bench::Repeated(b); });

const bool kCompared = bench::AddComparison({"A writing sheet on the page against its items alone",
                                             "BM_WritingSheetOnThePage", "BM_WritingItemsOnly", "", 1, "sheet"});

}  // namespace
