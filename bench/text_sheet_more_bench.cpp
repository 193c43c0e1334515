// Time per line of the division, number-reading and time sheets, each against
// a loop that makes exactly the same draws and writes nothing. The figure is
// the ratio of the two; peak memory is reported to show that it stays flat
// whatever the count.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/random_source.h"
#include "sidebyside/text_kinds.h"
#include "sidebyside/text_sheet.h"

namespace tarvek {
namespace {

constexpr std::int64_t kLines = 10'000'000;
constexpr std::uint32_t kSeed = 2026;

// 402 with a dividend of up to 9 digits, a divisor of up to 5, remainders.
void DivAdvancedDraws(RandomSource& random) {
    const std::int32_t divisor = random.RandomBelow(99998) + 2;
    const auto bound = static_cast<std::int32_t>(1e9 / divisor);
    std::int32_t quotient;
    do {
        quotient = random.RandomBelow(bound);
    } while (quotient == 0);
    benchmark::DoNotOptimize(divisor * quotient + random.LongRand() % divisor);
}

// 501 with numbers of up to 15 digits.
void ReadNaturalDraws(RandomSource& random) {
    const std::int32_t length = random.RandomBelow(8) + 8;
    for (std::int32_t j = 0; j < length; ++j) {
        std::int32_t digit = random.RandomBelow(10);
        for (int draws = 1; digit != 0 && draws < 3; ++draws) digit = random.RandomBelow(10);
        benchmark::DoNotOptimize(digit);
    }
}

// 603: odd patterns draw the value below 20, even ones the multiple below 9.
void MeasureTimeDraws(RandomSource& random) {
    const std::int32_t pattern = random.RandomBelow(8) + 1;
    if (random.RandomBelow(2) == 1) benchmark::DoNotOptimize(random.RandomBelow(2));
    benchmark::DoNotOptimize(random.RandomBelow(pattern % 2 == 1 ? 20 : 9));
}

struct Kind {
    int code;
    SheetFields fields;
    void (*draws)(RandomSource&);
};

const Kind kDivAdvanced{402, {std::to_string(kLines), "9", "5", true}, DivAdvancedDraws};
const Kind kReadNatural{501, {std::to_string(kLines), "15", "", false}, ReadNaturalDraws};
const Kind kMeasureTime{603, {std::to_string(kLines), "", "", false}, MeasureTimeDraws};

std::filesystem::path SheetPath() {
    const auto folder = std::filesystem::temp_directory_path() / "tarvek_text_sheet_more_bench";
    std::filesystem::create_directories(folder);
    return folder / kTextSheetName;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

void PerLine(benchmark::State& state) {
    state.counters["ns_per_line"] = benchmark::Counter(static_cast<double>(kLines) * 1e-9,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

// The bare loop must make the same draws as the generator: both leave the
// random source in the same state.
bool SameDraws(const Kind& kind) {
    SheetFields fields = kind.fields;
    fields.count = "100000";
    RandomSource written;
    written.SeedRand(kSeed);
    WriteTextSheet(*FindTextGenerator(kind.code), fields, written, SheetPath());
    RandomSource bare;
    bare.SeedRand(kSeed);
    for (int i = 0; i < 100000; ++i) kind.draws(bare);
    return written.State() == bare.State();
}

void WrittenSheet(benchmark::State& state, const Kind& kind) {
    if (!SameDraws(kind)) {
        state.SkipWithError("the bare loop does not make the generator's draws");
        return;
    }
    RandomSource random;
    random.SeedRand(kSeed);
    const TextGenerator& generator = *FindTextGenerator(kind.code);
    const auto path = SheetPath();
    for (auto _ : state) WriteTextSheet(generator, kind.fields, random, path);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
    PerLine(state);
    ReportPeakMemory(state);
}

void BareDraws(benchmark::State& state, const Kind& kind) {
    RandomSource random;
    random.SeedRand(kSeed);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kLines; ++i) kind.draws(random);
    }
    PerLine(state);
    ReportPeakMemory(state);
}

BENCHMARK_CAPTURE(BareDraws, DivAdvanced402, kDivAdvanced)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(WrittenSheet, DivAdvanced402, kDivAdvanced)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BareDraws, ReadNatural501, kReadNatural)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(WrittenSheet, ReadNatural501, kReadNatural)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BareDraws, MeasureTime603, kMeasureTime)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(WrittenSheet, MeasureTime603, kMeasureTime)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarvek

BENCHMARK_MAIN();
