// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Class sets of 20 and 200 sheets: making their recipes, and drawing every
// sheet, made again from its recipe, into one PDF as printing and saving do.
// Beside each drawing, how far the program's memory rose above what it held
// before, at its highest while the pages were drawn: it does not follow the
// count of sheets.

#include <benchmark/benchmark.h>

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/bench_support.h"
#include "column/column_subject.h"
#include "fraction/fraction_subject.h"
#include "ground/random_source.h"
#include "page/page_output.h"
#include "page/page_text_measure.h"
#include "sheet/class_set.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {
namespace {

std::vector<Pupil> Pupils(std::int64_t count) {
    std::vector<Pupil> pupils;
    for (std::int64_t k = 1; k <= count; ++k) {
        pupils.push_back({std::to_string(k), "Öğrenci Adı Soyadı " + std::to_string(k)});
    }
    return pupils;
}

const SheetFurniture kFurniture{"Ayşe Öğretmen", "22/12/2026"};

// Answers every dialog of a column sheet: four-digit divisions by two
// digits, with remainders.
bench::AnsweringSeam& Seam() {
    static bench::AnsweringSeam seam{"4", true, {2026, 12, 22}};
    return seam;
}

const FractionSubject kFractions;
const PageTextMeasure kMeasure;
const ColumnSubject kFullColumns(ColumnSheet::Full, kMeasure);

// A set of the subject's sheets of the kind: its first sheet asks the
// dialogs, the others take its answers.
ClassSet MakeSet(const Subject& subject, int kind, std::int64_t count) {
    RandomSource random;
    random.SeedRand(2008);
    SharedSheet first;
    return MakeClassSet("4-B", Pupils(count), [&](std::size_t k) {
        Making making{random, Seam()};
        if (k == 0) return first = subject.Make({kind, {}, false}, making);
        return subject.Remake(first->Recipe(), making);
    });
}

// A fraction set: addition of fractions of different denominators.
ClassSet FractionSet(std::int64_t count) { return MakeSet(kFractions, 1, count); }

// A division set of the full-page column window.
ClassSet DivisionSet(std::int64_t count) {
    const auto features = ColumnFeatures();
    const auto division = std::find_if(features.begin(), features.end(), [](const ColumnFeature& f) {
        return std::string(f.operation) == kDivisionOperation;
    });
    const int feature = static_cast<int>(division - features.begin()) + 1;  // the advanced divisions
    return MakeSet(kFullColumns, feature, count);
}

std::shared_ptr<const PageDocument> Sheets(const ClassSet& set, bool divisions) {
    const Subject& subject = divisions ? static_cast<const Subject&>(kFullColumns) : kFractions;
    const SetSheet& first = set.sheets.front();
    return ClassSetDocuments(subject, *subject.Reopen(first.recipe, nullptr, Seam()),
                             std::make_shared<const ClassSet>(set), kFurniture, Seam())
        .sheet;
}

void BM_MakeFractionSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FractionSet(state.range(0)));
    state.counters["sheets"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MakeFractionSet)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_MakeDivisionSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DivisionSet(state.range(0)));
    state.counters["sheets"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MakeDivisionSet)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// Draws the set's sheets into a PDF file, as a print job's is drawn.
void DrawSet(benchmark::State& state, bool divisions) {
    const ClassSet set = divisions ? DivisionSet(state.range(0)) : FractionSet(state.range(0));
    const std::shared_ptr<const PageDocument> document = Sheets(set, divisions);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tarvek-set-bench-" + std::to_string(getpid()) + ".pdf")).string();
    const auto draw = [&](const PageDocument& drawn, Progress* progress) {
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        DrawDocumentPdf(drawn, file, progress);
    };
    // The fonts and pictures the pages use are loaded once, by the first
    // page drawn, whatever the count.
    draw(SinglePageDocument("Tarvek", document->Page(0)), nullptr);
    double grown = 0;
    for (auto _ : state) {
        bench::MemoryWatch watch;
        const double before = bench::ResidentKiB();
        draw(*document, &watch);
        grown = std::max(grown, watch.highest - before);
    }
    state.counters["pages"] = document->PageCount();
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.counters["highest_grown_KiB"] = grown;
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(document->PageCount()), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(path);
}

void BM_FractionSetToPdf(benchmark::State& state) { DrawSet(state, false); }
BENCHMARK(BM_FractionSetToPdf)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DivisionSetToPdf(benchmark::State& state) { DrawSet(state, true); }
BENCHMARK(BM_DivisionSetToPdf)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace tarvek
