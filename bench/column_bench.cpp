// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a column sheet takes: drawing 50 problems into the store and
// laying them onto the page, against the same draws alone.

#include <benchmark/benchmark.h>

#include "bench/bench_report.h"
#include "column/column_generators.h"

namespace tarvek {
namespace {

// Answers every dialog with the given digit count and every question with yes.
class AnsweringSeam : public UserSeam {
public:
    explicit AnsweringSeam(std::string answer) : answer_(std::move(answer)) {}
    std::string AskText(const std::string&, const std::string&, const std::string&) override { return answer_; }
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    void ShowInformation(const std::string&) override {}
    void ShowError(const std::string&) override {}
    std::string AskSavePath(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string AskOpenPath(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string AskFolder(const std::string&, const std::string&) override { return {}; }
    std::string ReadSetting(const std::string&) override { return {}; }
    void WriteSetting(const std::string&, const std::string&) override {}
    bool OpenDocument(const std::string&) override { return false; }
    std::string FindProgram(const std::string&) override { return {}; }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    CalendarDate Today() override { return {2026, 12, 22}; }
    std::int64_t CalendarSeconds() override { return 0; }

private:
    std::string answer_;
};

struct Bench {
    AnsweringSeam seam{"9"};
    RandomSource random;
    ColumnProblemStore store;
    ColumnPage columnPage = MakeColumnPage(ColumnSheet::Half);
    DivisionPage divisionPage = MakeDivisionPage(ColumnSheet::Half);
    ColumnRun run{seam, random, ColumnConstantsOf(ColumnSheet::Half), store, columnPage};
};

// The widest half-page sheet: nine-digit operands, the font made smaller.
void BM_NineDigitColumnSheet(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        ClearColumnProblems(b.store);
        GenerateMulManyDigitsCarry(b.run);
        FillColumnPage(b.columnPage, b.store);
        benchmark::DoNotOptimize(b.columnPage.page.Elements().data());
    }
}
BENCHMARK(BM_NineDigitColumnSheet)->Apply([](auto* b) { bench::Repeated(b); });

void BM_NineDigitDivisionSheet(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        ClearColumnProblems(b.store);
        GenerateDivAdvanced(b.run);
        FillDivisionPage(b.divisionPage, b.store);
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

int main(int argc, char** argv) { return tarvek::bench::RunBenchmarks(argc, argv); }
