// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A side-by-side sheet of a million lines with its answers (kind 402,
// divisions of up to nine digits) on its pages: making the sheet's and the
// key's documents, making one page anywhere in them, and drawing the first
// pages as the print job's PDF. Beside each, how much the program's memory
// grew, to show that it does not follow the count of lines or pages.

#include <benchmark/benchmark.h>

#include <QFile>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/bench_support.h"
#include "ground/random_source.h"
#include "page/page_output.h"
#include "page/page_text_measure.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_sheet_pages.h"

namespace tarvek {
namespace {

constexpr const char* kLines = "1000000";

// The sheet and its answers, written once for all the benchmarks and
// removed at the end.
struct SheetFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tarvek-pages-bench-" + std::to_string(getpid()));
    SheetFolder() {
        std::filesystem::create_directories(path);
        RandomSource random;
        random.SeedRand(2008);
        PrepareTextSheet(402, {kLines, "9", "5", true}, random, path);
    }
    ~SheetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
const std::filesystem::path& Folder() {
    static const SheetFolder folder;
    return folder.path;
}

TextSheetDocuments Open() {
    return OpenTextSheetDocuments(Folder() / kTextSheetName, Folder() / kAnswerSheetName, PageTextMeasure());
}

void BM_MillionLinesToDocuments(benchmark::State& state) {
    Open();
    const double before = bench::ResidentKiB();
    for (auto _ : state) benchmark::DoNotOptimize(Open());
    const TextSheetDocuments documents = Open();
    state.counters["pages"] = documents.sheet->PageCount();
    state.counters["key_pages"] = documents.key->PageCount();
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(Folder() / kTextSheetName)) / 1e6;
    state.counters["grown_KiB"] = bench::ResidentKiB() - before;
}
BENCHMARK(BM_MillionLinesToDocuments)->Unit(benchmark::kMillisecond);

// A page anywhere: most lie between two of the beginnings the document
// keeps, and are found by reading on from the one before.
void BM_MillionLinesPage(benchmark::State& state) {
    const TextSheetDocuments documents = Open();
    const int pages = documents.sheet->PageCount();
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(documents.sheet->Page(index));
        index = (index + 7919) % pages;
    }
}
BENCHMARK(BM_MillionLinesPage)->Unit(benchmark::kMicrosecond);

// The first pages of the sheet, as a document of their own.
class FirstPages final : public PageDocument {
public:
    FirstPages(std::shared_ptr<const PageDocument> whole, int count) : whole_(std::move(whole)), count_(count) {}
    std::string Title() const override { return whole_->Title(); }
    int PageCount() const override { return std::min(count_, whole_->PageCount()); }
    WorksheetPage Page(int index) const override { return whole_->Page(index); }

private:
    std::shared_ptr<const PageDocument> whole_;
    int count_;
};

// Drawn into a file, as printing draws its job: the memory grown after
// 100 and after 400 pages.
void BM_MillionLinesPdf(benchmark::State& state) {
    const TextSheetDocuments documents = Open();
    const int pages = static_cast<int>(state.range(0));
    const std::filesystem::path pdf = Folder() / "job.pdf";
    const double before = bench::ResidentKiB();
    for (auto _ : state) {
        QFile file(QString::fromStdString(pdf.string()));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        DrawDocumentPdf(FirstPages(documents.sheet, pages), file);
    }
    state.counters["grown_KiB"] = bench::ResidentKiB() - before;
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1e6;
}
BENCHMARK(BM_MillionLinesPdf)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace tarvek
