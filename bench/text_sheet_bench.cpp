// The cost of writing a side-by-side sheet beside the cost of its random
// draws alone: kinds 101, 102 and 105 at ten million lines each. The loops of
// the draws-only runs make exactly the RandomBelow calls of the kinds' lines
// and write nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/random_source.h"
#include "sidebyside/text_kinds.h"

namespace {

using tarvek::RandomSource;

constexpr std::int64_t kLines = 10000000;
constexpr std::uint32_t kSeed = 2008;

struct Kind {
    int code;
    tarvek::SheetFields fields;
};
// 101: largest value 9, no zeros; 102: 6 and 4 digits; 105: up to 5 terms of up to 4 digits.
const Kind kKinds[] = {{101, {"10000000", "9", "", false}},
                       {102, {"10000000", "6", "4", false}},
                       {105, {"10000000", "5", "4", false}}};

void Draws101(RandomSource& r) {
    for (int term = 0; term < 2; ++term) {
        std::int32_t v = r.RandomBelow(10);
        while (v == 0) v = r.RandomBelow(10);
        benchmark::DoNotOptimize(v);
    }
}

void Draws102(RandomSource& r) {
    const std::int32_t l1 = r.RandomBelow(6) + 1;
    std::int32_t l2 = r.RandomBelow(4) + 1;
    if (l1 < l2) l2 = l1;
    std::int32_t a[10];
    for (std::int32_t j = 0; j < l1; ++j) {
        a[j] = r.RandomBelow(9);
        if (j == l1 - 1) {
            while (a[j] == 0) a[j] = r.RandomBelow(9);
        }
    }
    for (std::int32_t j = 0; j < l2; ++j) {
        std::int32_t b;
        do {
            b = r.RandomBelow(10 - a[j]);
            if (b == 0) b = r.RandomBelow(10 - a[j]);
        } while (j == l2 - 1 && b == 0);
        benchmark::DoNotOptimize(b);
    }
}

void Draws105(RandomSource& r) {
    const std::int32_t terms = r.RandomBelow(4) + 2;
    for (std::int32_t t = 0; t < terms; ++t) {
        const std::int32_t digits = r.RandomBelow(3) + 2;
        benchmark::DoNotOptimize(r.RandomBelow(tarvek::TenPower(digits)));
    }
}

void (*const kDraws[])(RandomSource&) = {Draws101, Draws102, Draws105};

// Seconds per line, shown with an SI prefix (n for nanoseconds).
void PerLine(benchmark::State& state) {
    state.counters["per_line"] = benchmark::Counter(
        static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SheetWritten(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvek-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const tarvek::TextGenerator& generator = *tarvek::FindTextGenerator(kind.code);
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        tarvek::WriteTextSheet(generator, kind.fields, random, folder / tarvek::kTextSheetName);
    }
    std::filesystem::remove_all(folder);
    state.SetLabel(std::to_string(kind.code));
    PerLine(state);
}

void BM_DrawsOnly(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        for (std::int64_t i = 0; i < kLines; ++i) kDraws[state.range(0)](random);
        benchmark::DoNotOptimize(random.State());
    }
    state.SetLabel(std::to_string(kind.code));
    PerLine(state);
}

// The machine is shared: the fastest of five runs is the figure.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

BENCHMARK(BM_SheetWritten)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ComputeStatistics("min", Fastest)->ReportAggregatesOnly();
BENCHMARK(BM_DrawsOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ComputeStatistics("min", Fastest)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
