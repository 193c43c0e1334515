// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of writing a side-by-side sheet beside the cost of its random
// draws alone, at ten million lines per kind. The loops of the draws-only
// runs make exactly the RandomBelow and LongRand calls of the kinds' lines
// and write nothing; every run checks that against the real generator first.
// Peak memory is reported to show that it stays flat whatever the count.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/random_source.h"
#include "sidebyside/text_kinds.h"

namespace {

using tarvek::RandomSource;

constexpr std::int64_t kLines = 10000000;
constexpr std::uint32_t kSeed = 2008;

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

// 402 with a dividend of up to 9 digits, a divisor of up to 5, remainders.
void Draws402(RandomSource& r) {
    const std::int32_t divisor = r.RandomBelow(99998) + 2;
    const auto bound = static_cast<std::int32_t>(1e9 / divisor);
    std::int32_t quotient;
    do {
        quotient = r.RandomBelow(bound);
    } while (quotient == 0);
    benchmark::DoNotOptimize(divisor * quotient + r.LongRand() % divisor);
}

// 501 with numbers of up to 15 digits.
void Draws501(RandomSource& r) {
    const std::int32_t length = r.RandomBelow(8) + 8;
    for (std::int32_t j = 0; j < length; ++j) {
        std::int32_t digit = r.RandomBelow(10);
        for (int draws = 1; digit != 0 && draws < 3; ++draws) digit = r.RandomBelow(10);
        benchmark::DoNotOptimize(digit);
    }
}

// 603: odd patterns draw the value below 20, even ones the multiple below 9.
void Draws603(RandomSource& r) {
    const std::int32_t pattern = r.RandomBelow(8) + 1;
    if (r.RandomBelow(2) == 1) benchmark::DoNotOptimize(r.RandomBelow(2));
    benchmark::DoNotOptimize(r.RandomBelow(pattern % 2 == 1 ? 20 : 9));
}

struct Kind {
    int code;
    tarvek::SheetFields fields;
    void (*draws)(RandomSource&);
};
// 101: largest value 9, no zeros; 102: 6 and 4 digits; 105: up to 5 terms of
// up to 4 digits; 402: 9 and 5 digits with remainders; 501: 15 digits.
const Kind kKinds[] = {{101, {"10000000", "9", "", false}, Draws101},
                       {102, {"10000000", "6", "4", false}, Draws102},
                       {105, {"10000000", "5", "4", false}, Draws105},
                       {402, {"10000000", "9", "5", true}, Draws402},
                       {501, {"10000000", "15", "", false}, Draws501},
                       {603, {"10000000", "", "", false}, Draws603}};

std::filesystem::path SheetFolder() {
    return std::filesystem::temp_directory_path() / ("tarvek-bench-" + std::to_string(getpid()));
}

// The draws-only loop leaves the random source where the generator does.
bool SameDraws(const Kind& kind, const std::filesystem::path& sheet) {
    tarvek::SheetFields fields = kind.fields;
    fields.count = "100000";
    RandomSource written;
    written.SeedRand(kSeed);
    tarvek::WriteTextSheet(*tarvek::FindTextGenerator(kind.code), fields, written, sheet);
    RandomSource bare;
    bare.SeedRand(kSeed);
    for (int i = 0; i < 100000; ++i) kind.draws(bare);
    return written.State() == bare.State();
}

// Seconds per line, shown with an SI prefix (n for nanoseconds), and the
// peak memory of the process.
void Report(benchmark::State& state) {
    state.SetLabel(std::to_string(kKinds[state.range(0)].code));
    state.counters["per_line"] = benchmark::Counter(
        static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

void BM_SheetWritten(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    const std::filesystem::path folder = SheetFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path sheet = folder / tarvek::kTextSheetName;
    if (!SameDraws(kind, sheet)) {
        state.SkipWithError("the draws-only loop does not make the generator's draws");
        return;
    }
    const tarvek::TextGenerator& generator = *tarvek::FindTextGenerator(kind.code);
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        tarvek::WriteTextSheet(generator, kind.fields, random, sheet);
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(sheet)) / 1e6;
    std::filesystem::remove_all(folder);
    Report(state);
}

void BM_DrawsOnly(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        for (std::int64_t i = 0; i < kLines; ++i) kind.draws(random);
        benchmark::DoNotOptimize(random.State());
    }
    Report(state);
}

// The machine is shared: the fastest of five runs is the figure.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

constexpr auto kKindCount = static_cast<std::int64_t>(std::size(kKinds));
BENCHMARK(BM_SheetWritten)->DenseRange(0, kKindCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly();
BENCHMARK(BM_DrawsOnly)->DenseRange(0, kKindCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
