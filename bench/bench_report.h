// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every benchmark program prints after Google Benchmark's own table:
// each measured figure beside its reference, measured in the same run, as
// the median of the repetitions with their spread (fastest and slowest) and
// the ratio of the medians.
//
// A benchmark takes part when it is registered through Repeated or
// RepeatedOnce, which repeat it and add the fastest and the slowest run to
// its aggregates. The repetitions of all benchmarks are run
// interleaved in random order, so that a busy moment of the machine does not
// fall on one side of a comparison only.

#include <benchmark/benchmark.h>

#include <string>

namespace tarvek::bench {

inline constexpr int kRepetitions = 7;

// Sets up a benchmark as described above: `repetitions` runs, each of
// Google Benchmark's own number of iterations.
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark, int repetitions = kRepetitions);
// The same for a benchmark that takes milliseconds or more: one iteration a
// run, timed in milliseconds.
benchmark::internal::Benchmark* RepeatedOnce(benchmark::internal::Benchmark* benchmark,
                                             int repetitions = kRepetitions);

// A row of the comparison table: the runs of `measured` against those of
// `reference` (benchmark function names) with the same arguments; `floor`
// (may be empty) is a third figure shown beside them, for example the random
// draws alone. The time of an iteration is divided by `unitsPerRun` and
// shown per `unit` ("line"; empty: per iteration), in ns, us or ms.
struct Comparison {
    std::string title;
    std::string measured;
    std::string reference;
    std::string floor;
    double unitsPerRun = 1;
    std::string unit;
};

// Registers a comparison; returns true, for use at namespace scope:
//     const bool kCompared = AddComparison({...});
bool AddComparison(Comparison comparison);

// Runs the benchmarks chosen on the command line and prints the comparison
// tables; the main of every benchmark program.
int RunBenchmarks(int argc, char** argv);

}  // namespace tarvek::bench
