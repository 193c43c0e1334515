// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A mixed sheet of eight sections and 60 problems of every window's kinds:
// made and laid out, its pages and its key's pages built; then drawn into a
// PDF. A class set of 200 such sheets: making its recipes, and drawing every
// sheet, made again from its recipe, into one PDF, with how far the
// program's memory rose above what it held before, at its highest while the
// pages were drawn: it does not follow the count of sheets.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "mixed/mixed_subject.h"
#include "mixed/presets.h"
#include "page/page_output.h"
#include "page/page_text_measure.h"
#include "sheet/class_set.h"

namespace tarvek {
namespace {

bench::AnsweringSeam& Seam() {
    static bench::AnsweringSeam seam{std::nullopt, false, {2026, 12, 22}};
    return seam;
}

const SheetFurniture kFurniture{"Ayşe Öğretmen", "22/12/2026"};

// The subjects of every window, as the window has them.
struct Subjects {
    PageTextMeasure measure;
    EverySubject every{measure};
    MixedSubject& mixed = every.mixed;
    Subjects() { mixed.SetHeading("4-B Haftalık Tekrar"); }
};

Subjects& All() {
    static Subjects subjects;
    return subjects;
}

// Eight sections, 60 problems: column additions and divisions, half-page
// multiplications, fractions, readings and comparisons, side-by-side
// additions and conversions of measures.
const std::vector<Section> kSections = {
    SectionOf(*FindPresetSection(7)),
    {SheetWindow::FullColumn, 15, {3, 1, 1}, 8, 0},
    {SheetWindow::HalfColumn, 13, {3, 2}, 8, 0},
    {SheetWindow::Fraction, 3, {}, 8, 0},
    {SheetWindow::Number, 0, {6, 1}, 6, 0},
    {SheetWindow::Number, 2, {4, 1}, 6, 0},
    {SheetWindow::SideBySide, 104, {8, 3, 2, 0}, 8, 0},
    {SheetWindow::SideBySide, 603, {6, 0, 0, 0}, 6, 0},
};

SharedSheet Make(RandomSource& random) {
    Making making{random, Seam()};
    return All().mixed.Make(MixedSubject::ChoiceOf(kSections), making);
}

void BM_MakeAndLayOutMixedSheet(benchmark::State& state) {
    RandomSource random;
    random.SeedRand(2026);
    int pages = 0;
    std::size_t code = 0;
    for (auto _ : state) {
        const SharedSheet sheet = Make(random);
        pages = 0;
        for (const SheetSide side : {SheetSide::Sheet, SheetSide::Key}) {
            const SharedDocument document = sheet->Pages(side).document;
            for (int p = 0; p < document->PageCount(); ++p, ++pages) benchmark::DoNotOptimize(document->Page(p));
        }
        code = EncodeSheetCode(sheet->Recipe()).size();
    }
    state.counters["problems"] = 60;
    state.counters["pages_with_key"] = pages;
    state.counters["code_chars"] = static_cast<double>(code);
}
BENCHMARK(BM_MakeAndLayOutMixedSheet)->Unit(benchmark::kMillisecond);

std::string PdfPath() {
    return (std::filesystem::temp_directory_path() / ("tarvek-mixed-bench-" + std::to_string(getpid()) + ".pdf"))
        .string();
}

void Draw(const PageDocument& document, const std::string& path, Progress* progress) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    DrawDocumentPdf(document, file, progress);
}

void BM_MixedSheetToPdf(benchmark::State& state) {
    RandomSource random;
    random.SeedRand(2026);
    const PreviewDocuments documents = SheetDocuments(Make(random), kFurniture);
    const std::string path = PdfPath();
    Draw(SinglePageDocument("Tarvek", documents.sheet->Page(0)), path, nullptr);
    for (auto _ : state) {
        Draw(*documents.sheet, path, nullptr);
        Draw(*documents.key, path, nullptr);
    }
    state.counters["pages_with_key"] = documents.sheet->PageCount() + documents.key->PageCount();
    std::filesystem::remove(path);
}
BENCHMARK(BM_MixedSheetToPdf)->Unit(benchmark::kMillisecond);

std::vector<Pupil> Pupils(std::int64_t count) {
    std::vector<Pupil> pupils;
    for (std::int64_t k = 1; k <= count; ++k) {
        pupils.push_back({std::to_string(k), "Öğrenci Adı Soyadı " + std::to_string(k)});
    }
    return pupils;
}

ClassSet MixedSet(std::int64_t count) {
    RandomSource random;
    random.SeedRand(2008);
    SharedSheet first;
    return MakeClassSet("4-B", Pupils(count), [&](std::size_t k) {
        if (k == 0) return first = Make(random);
        Making making{random, Seam()};
        return All().mixed.Remake(first->Recipe(), making);
    });
}

void BM_MakeMixedSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MixedSet(state.range(0)));
    state.counters["sheets"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MakeMixedSet)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_MixedSetToPdf(benchmark::State& state) {
    const ClassSet set = MixedSet(state.range(0));
    const SetSheet& first = set.sheets.front();
    const std::shared_ptr<const PageDocument> document =
        ClassSetDocuments(All().mixed, *All().mixed.Reopen(first.recipe, nullptr, Seam()),
                          std::make_shared<const ClassSet>(set), kFurniture, Seam())
            .sheet;
    const std::string path = PdfPath();
    // The fonts and pictures the pages use are loaded once, by the first
    // page drawn, whatever the count.
    Draw(SinglePageDocument("Tarvek", document->Page(0)), path, nullptr);
    double grown = 0;
    for (auto _ : state) {
        bench::MemoryWatch watch;
        const double before = bench::ResidentKiB();
        Draw(*document, path, &watch);
        grown = std::max(grown, watch.highest - before);
    }
    state.counters["pages"] = document->PageCount();
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.counters["highest_grown_KiB"] = grown;
    std::filesystem::remove(path);
}
BENCHMARK(BM_MixedSetToPdf)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tarvek
