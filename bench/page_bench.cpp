// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one full page: the full-page column sheet (100 operand cells, 50
// answer lines, 50 sign labels and the furniture) and the fraction sheet
// (182 cells), to a PDF file and to an A4 image at 300 dpi.

#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "column/column_layouts.h"
#include "fraction/fraction_page.h"
#include "page/page_output.h"
#include "page/page_skeletons.h"

namespace tarvek {
namespace {

WorksheetPage FilledColumnPage() {
    ColumnPage column = MakeColumnPage(ColumnSheet::Full);
    ColumnProblemStore store;
    for (int k = 1; k <= kColumnSlots; ++k) {
        store.Upper[k] = std::to_string(1000 + 173 * k);
        store.Lower[k] = std::to_string(17 * k);
    }
    SetSignAndLineWidth(column, 62, "+");
    FillColumnPage(column, store);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::FullColumn);
    WriteTeacherAndDate(column.page, labels.teacher, labels.date, "Ayşe Öğretmen", "22/12/2026");
    return column.page;
}

WorksheetPage FilledFractionPage() {
    WorksheetPage page = MakeFractionPage();
    for (int number = 1; number <= 7 * kFractionProblemCount; ++number) {
        const std::string name = FractionCellName(number);
        if (page.Cell(name).text.empty()) SetCellText(page, name, std::to_string(number % 19 + 1));
    }
    return page;
}

std::filesystem::path BenchPdf() {
    return std::filesystem::temp_directory_path() / ("tarvek-bench-" + std::to_string(getpid()) + ".pdf");
}

void BM_ColumnPageToPdf(benchmark::State& state) {
    const WorksheetPage page = FilledColumnPage();
    const std::filesystem::path pdf = BenchPdf();
    for (auto _ : state) WritePagePdf(page, pdf.string());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_ColumnPageToPdf)->Unit(benchmark::kMillisecond);

void BM_ColumnPageToImage300(benchmark::State& state) {
    const WorksheetPage page = FilledColumnPage();
    for (auto _ : state) benchmark::DoNotOptimize(RenderPageImage(page, 300));
}
BENCHMARK(BM_ColumnPageToImage300)->Unit(benchmark::kMillisecond);

void BM_FractionPageToPdf(benchmark::State& state) {
    const WorksheetPage page = FilledFractionPage();
    const std::filesystem::path pdf = BenchPdf();
    for (auto _ : state) WritePagePdf(page, pdf.string());
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_FractionPageToPdf)->Unit(benchmark::kMillisecond);

void BM_FractionPageToImage300(benchmark::State& state) {
    const WorksheetPage page = FilledFractionPage();
    for (auto _ : state) benchmark::DoNotOptimize(RenderPageImage(page, 300));
}
BENCHMARK(BM_FractionPageToImage300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvek
