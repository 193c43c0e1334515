// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every benchmark program prints after Google Benchmark's own table:
// each measured figure beside its reference, measured in the same run, as
// the median of the repetitions with their spread (fastest and slowest) and
// the ratio of the medians.
//
// A benchmark takes part when it is registered through Repeated, which runs
// it in single timed iterations, repeated, and adds the fastest and the
// slowest run to its aggregates. The repetitions of all benchmarks are run
// interleaved in random order, so that a busy moment of the machine does not
// fall on one side of a comparison only.

#include <benchmark/benchmark.h>

#include <string>

namespace tarvek::bench {

inline constexpr int kRepetitions = 7;

// Sets up a benchmark as described above: one iteration per run, timed in
// milliseconds, kRepetitions runs.
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark);

// A row of the comparison table: the runs of `measured` against those of
// `reference` (benchmark function names) with the same arguments; `floor`
// (may be empty) is a third figure shown beside them, for example the random
// draws alone. A run's time is divided by `unitsPerRun` and shown in
// nanoseconds per `unit` ("line"), or in milliseconds when unitsPerRun is 1.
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
