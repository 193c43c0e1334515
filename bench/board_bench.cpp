// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The board at 1920 x 1080: the next problem drawn, for every subject, a
// long division of a nine-digit dividend with its working revealed, and a
// side-by-side line of a thousand terms; and opening the board on a
// side-by-side sheet of a million lines, with how much the program's memory
// grew, beside the same for ten thousand lines: it does not follow the
// sheet's length.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "bench/bench_support.h"
#include "column/column_generators.h"
#include "column/column_subject.h"
#include "fraction/fraction_subject.h"
#include "numbers/number_subject.h"
#include "page/page_text_measure.h"
#include "sheet/board_window.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_answers.h"
#include "sidebyside/text_subject.h"

namespace tarvek {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

bench::AnsweringSeam& Seam() {
    static bench::AnsweringSeam seam{std::nullopt, true, {2026, 12, 22}};
    return seam;
}

// A folder for the side-by-side sheets, removed at the end.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tarvek-board-bench-" + std::to_string(getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
const std::filesystem::path& FolderPath() {
    static const Folder folder;
    return folder.path;
}

const TextSubject& Texts() {
    static const PageTextMeasure measure;
    static const TextSubject subject(measure);
    return subject;
}

// A side-by-side sheet of the kind and fields, in a folder of its own,
// written once.
SharedSheet TextSheet(const std::string& name, int kind, const SheetFields& fields) {
    static std::map<std::string, SharedSheet> written;
    if (const auto found = written.find(name); found != written.end()) return found->second;
    const std::filesystem::path folder = FolderPath() / name;
    std::filesystem::create_directories(folder);
    RandomSource random;
    random.SeedRand(2008);
    const SheetRecipe recipe = PrepareTextSheet(kind, fields, random, folder);
    const SheetFiles files{folder / kTextSheetName, folder / kAnswerSheetName};
    return written[name] = Texts().Reopen(recipe, &files, Seam());
}

// One line of kind 105 with a thousand terms, and its answer.
SharedSheet ThousandTerms() {
    const std::filesystem::path folder = FolderPath() / "terms";
    std::filesystem::create_directories(folder);
    std::string line;
    for (int term = 1; term <= 1000; ++term) line += std::to_string(term * 7919 % 100000) + (term < 1000 ? "+" : "=");
    std::string answer;
    AnswerSumLine(line, answer);
    std::ofstream(folder / kTextSheetName, std::ios::binary) << line << "\r\n";
    std::ofstream(folder / kAnswerSheetName, std::ios::binary) << "Sayfa kodu: X\r\n" << answer << "\r\n";
    const SheetFiles files{folder / kTextSheetName, folder / kAnswerSheetName};
    return Texts().Reopen({SheetWindow::SideBySide, 105, 0, {1}}, &files, Seam());
}

const PageTextMeasure& Measure() {
    static const PageTextMeasure measure;
    return measure;
}

// Thirty long divisions of nine-digit dividends by one digit.
SharedSheet NineDigitDivisions() {
    const ColumnFeature* feature = FindColumnFeature("Bölme", "İleri seviye bölme (3-4-5. sınıf)");
    ColumnProblemStore store;
    for (int k = 1; k <= 30; ++k) {
        store.Upper[k] = std::to_string(123456789 + 7654321 * k);
        store.Lower[k] = std::to_string(2 + k % 8);
    }
    return std::make_shared<const ColumnMadeSheet>(
        SheetRecipe{SheetWindow::FullColumn, static_cast<int>(feature - ColumnFeatures().data()), 0, {}}, *feature,
        ColumnSheet::Full, store, std::nullopt, Measure());
}

SharedSheet Made(const Subject& subject, SheetChoice choice) {
    RandomSource random;
    random.SeedRand(2008);
    Making making{random, Seam()};
    return subject.Make(choice, making);
}

SharedSheet SheetOf(int which) {
    static const PageTextMeasure measure;
    switch (which) {
        case 0: return Made(ColumnSubject(ColumnSheet::Full, measure), {0, {}, false});
        case 1: return Made(ColumnSubject(ColumnSheet::Half, measure), {6, {}, false});
        case 2: return NineDigitDivisions();
        case 3: return Made(FractionSubject(), {4, {}, false});
        case 4: return Made(NumberSubject(measure), {0, {"9", kColumnChoices[1]}, false});
        case 5: return Made(NumberSubject(measure), {3, {"9", kColumnChoices[1]}, false});
        case 6: return TextSheet("divisions", 402, {"100", "9", "5", true});
        default: return ThousandTerms();
    }
}
const char* const kNames[] = {"column A4",         "column A5",   "division 9 digits", "fraction",
                              "number reading 9",  "ordering 9",  "side-by-side 402",  "105 of 1000 terms"};

std::unique_ptr<BoardWindow> Board(SharedSheet sheet) {
    auto board = std::make_unique<BoardWindow>(OneBoardSheet(std::move(sheet)), 0, BoardMode::Board, Seam(), nullptr);
    board->setAttribute(Qt::WA_DeleteOnClose, false);
    board->resize(kWidth, kHeight);
    board->show();
    QApplication::processEvents();
    return board;
}

// The next problem, read from its sheet and drawn at the board's size; a
// long division with all of its working revealed.
void BM_NextProblemDrawn(benchmark::State& state) {
    const auto board = Board(SheetOf(static_cast<int>(state.range(0))));
    const bool revealed = state.range(1) != 0;
    const std::int64_t count = board->Sheet().problems->Count();
    for (auto _ : state) {
        if (board->Position() + 1 >= count) {
            board->GoTo(0);
        } else {
            board->Next();
        }
        if (revealed) board->RevealAll();
        benchmark::DoNotOptimize(board->DrawnProblem());
    }
    state.SetLabel(std::string(kNames[state.range(0)]) + (revealed ? ", answer shown" : ""));
    state.counters["key_steps"] = static_cast<double>(board->Shown().keySteps.size());
}
BENCHMARK(BM_NextProblemDrawn)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// Opening the board on a side-by-side sheet: the window made and its first
// problem drawn, the lines read as they are needed.
void BM_OpenBoardOnTextSheet(benchmark::State& state) {
    const std::string lines = std::to_string(state.range(0));
    const SharedSheet sheet = TextSheet("lines-" + lines, 402, {lines, "9", "5", true});
    // The file is in the system's cache, as just written.
    const double before = bench::ResidentKiB();
    double grown = 0;
    for (auto _ : state) {
        const auto board = Board(sheet);
        benchmark::DoNotOptimize(board->DrawnProblem());
        grown = std::max(grown, bench::ResidentKiB() - before);
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(static_cast<const TextMadeSheet&>(*sheet).Files().sheet)) / 1e6;
    state.counters["grown_KiB"] = grown;
}
BENCHMARK(BM_OpenBoardOnTextSheet)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A problem anywhere in the million lines, read from the nearest line whose
// place was kept, and drawn.
void BM_ProblemAnywhereInAMillionLines(benchmark::State& state) {
    const auto board = Board(TextSheet("lines-1000000", 402, {"1000000", "9", "5", true}));
    std::int64_t position = 0;
    for (auto _ : state) {
        position = (position + 7919 * 1021) % 1000000;
        board->GoTo(position);
        benchmark::DoNotOptimize(board->DrawnProblem());
    }
}
BENCHMARK(BM_ProblemAnywhereInAMillionLines)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
}  // namespace tarvek
