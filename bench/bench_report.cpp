// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_report.h"

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace tarvek::bench {
namespace {

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }
double Slowest(const std::vector<double>& runs) { return *std::max_element(runs.begin(), runs.end()); }

// The median, fastest and slowest run of one benchmark with one set of
// arguments, in seconds.
struct Figures {
    double median = 0;
    double fastest = 0;
    double slowest = 0;
    std::int64_t runs = 0;
    std::string label;
};

class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate) continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figures& figures = figures_[{run.run_name.function_name, run.run_name.args}];
            if (run.aggregate_name == "median") figures.median = seconds;
            figures.runs = run.repetitions;
            if (run.aggregate_name == "fastest") figures.fastest = seconds;
            if (run.aggregate_name == "slowest") figures.slowest = seconds;
            if (!run.report_label.empty()) figures.label = run.report_label;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Comparison& comparison : Comparisons()) Print(comparison);
    }

private:
    using Key = std::pair<std::string, std::string>;

    const Figures* Find(const std::string& function, const std::string& args) const {
        const auto found = figures_.find({function, args});
        return found == figures_.end() || found->second.median == 0 ? nullptr : &found->second;
    }

    // A time in seconds as the table shows it: per unit, in the time unit
    // that suits the first row.
    struct Scale {
        double factor;
        std::string unit;
    };
    static Scale ScaleFor(const Figures& first, const Comparison& comparison) {
        const double perUnit = first.median / comparison.unitsPerRun;
        const std::string per = comparison.unit.empty() ? "" : " per " + comparison.unit;
        if (perUnit < 1e-6) return {1e9 / comparison.unitsPerRun, "ns" + per};
        if (perUnit < 1e-3) return {1e6 / comparison.unitsPerRun, "us" + per};
        return {1e3 / comparison.unitsPerRun, "ms" + per};
    }
    static std::string Shown(const Figures& figures, const Scale& scale) {
        char text[64];
        std::snprintf(text, sizeof text, "%8.2f [%.2f-%.2f]", figures.median * scale.factor,
                      figures.fastest * scale.factor, figures.slowest * scale.factor);
        return text;
    }

    void Print(const Comparison& comparison) const {
        std::vector<std::pair<const Figures*, const Figures*>> rows;
        std::vector<const Figures*> floors;
        for (const auto& [key, figures] : figures_) {
            if (key.first != comparison.measured) continue;
            const Figures* measured = Find(key.first, key.second);
            const Figures* reference = Find(comparison.reference, key.second);
            if (measured == nullptr || reference == nullptr) continue;
            rows.emplace_back(measured, reference);
            floors.push_back(comparison.floor.empty() ? nullptr : Find(comparison.floor, key.second));
        }
        if (rows.empty()) return;
        const Scale scale = ScaleFor(*rows.front().first, comparison);
        std::printf("\n%s\n%s, median of %lld runs [fastest-slowest]\n", comparison.title.c_str(), scale.unit.c_str(),
                    static_cast<long long>(rows.front().first->runs));
        std::printf("%-28s %-28s %-28s %7s %7s", "", comparison.measured.c_str(), comparison.reference.c_str(),
                    "ratio", "fastest");
        if (!comparison.floor.empty()) std::printf("  %s", comparison.floor.c_str());
        std::printf("\n");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto [measured, reference] = rows[i];
            std::printf("%-28s %-28s %-28s %7.2f %7.2f", measured->label.c_str(), Shown(*measured, scale).c_str(),
                        Shown(*reference, scale).c_str(), measured->median / reference->median,
                        measured->fastest / reference->fastest);
            if (floors[i] != nullptr) std::printf("  %s", Shown(*floors[i], scale).c_str());
            std::printf("\n");
        }
        std::fflush(stdout);
    }

    std::map<Key, Figures> figures_;
};

}  // namespace

benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark, int repetitions) {
    return benchmark->Repetitions(repetitions)
        ->ComputeStatistics("fastest", Fastest)
        ->ComputeStatistics("slowest", Slowest)
        ->ReportAggregatesOnly();
}

benchmark::internal::Benchmark* RepeatedOnce(benchmark::internal::Benchmark* benchmark, int repetitions) {
    return Repeated(benchmark->Unit(benchmark::kMillisecond)->Iterations(1), repetitions);
}

bool AddComparison(Comparison comparison) {
    Comparisons().push_back(std::move(comparison));
    return true;
}

int RunBenchmarks(int argc, char** argv) {
    // Interleaved unless the command line says otherwise (a later flag wins).
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 1) {
        std::fprintf(stderr, "Not pinned to one core: run it as taskset -c <core> %s\n", argv[0]);
    }
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tarvek::bench
