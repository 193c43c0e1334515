// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of writing a side-by-side sheet of ten million lines, against a
// minimal writer of the very same bytes: the kind's draws (the powers of ten
// from a table), std::to_chars into one 64 KiB buffer and a plain write(2).
// Before it is timed, every minimal writer is checked against the real
// generator: the same bytes, and the random source left in the same state.
// The same draws writing nothing are shown too, as the floor below which no
// writer can go. Then the sheets of ten million lines with their answer
// files, as the window prepares them, against the sheet alone: the kinds
// above and those whose answers work with decimals. Then the longest wait between two progress steps, where a
// stop is taken, for every kind; last, the peak memory of writing a sheet of
// a million and of a hundred million lines, which stays flat whatever the
// count.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_report.h"
#include "ground/random_source.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_kinds.h"
#include "sidebyside/text_sheet.h"

namespace {

using tarvek::RandomSource;
using tarvek::TenPower;

constexpr std::int64_t kLines = 10000000;
constexpr std::int64_t kCheckedLines = 100000;
constexpr std::uint32_t kSeed = 2008;

// The minimal writer's file.
class MinimalFile {
public:
    explicit MinimalFile(const std::filesystem::path& path)
        : fd_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
        if (fd_ < 0) throw std::runtime_error("cannot open " + path.string());
    }
    ~MinimalFile() {
        Flush();
        close(fd_);
    }
    MinimalFile(const MinimalFile&) = delete;
    MinimalFile& operator=(const MinimalFile&) = delete;

    void Int(std::int32_t value) { at_ = std::to_chars(at_, buffer_.end(), value).ptr; }
    void Put(char byte) { *at_++ = byte; }
    void Put(std::string_view bytes) { at_ = std::copy(bytes.begin(), bytes.end(), at_); }
    void EndLine() {
        Put("\r\n");
        if (buffer_.end() - at_ < kLongestLine) Flush();
    }

private:
    static constexpr std::ptrdiff_t kLongestLine = 256;

    void Flush() {
        const auto size = static_cast<std::size_t>(at_ - buffer_.begin());
        if (write(fd_, buffer_.data(), size) != static_cast<ssize_t>(size)) throw std::runtime_error("write failed");
        at_ = buffer_.begin();
    }

    int fd_;
    std::array<char, std::size_t{1} << 16> buffer_;
    char* at_ = buffer_.begin();
};

// The same draws writing nothing.
struct NoFile {
    void Int(std::int32_t value) { benchmark::DoNotOptimize(value); }
    void Put(char) {}
    void Put(std::string_view) {}
    void EndLine() {}
};

// Each kind's line with the typed values of its row in kKinds below.

// 101: largest value 9, no zeros.
template <typename File>
void Line101(RandomSource& r, File& file) {
    const auto term = [&r] {
        std::int32_t v = r.RandomBelow(10);
        while (v == 0) v = r.RandomBelow(10);
        return v;
    };
    const std::int32_t x = term();
    const std::int32_t y = term();
    file.Int(x);
    file.Put('+');
    file.Int(y);
    file.Put('=');
    file.EndLine();
}

// 102: 6 and 4 digits, without carrying.
template <typename File>
void Line102(RandomSource& r, File& file) {
    const std::int32_t l1 = r.RandomBelow(6) + 1;
    std::int32_t l2 = r.RandomBelow(4) + 1;
    if (l1 < l2) l2 = l1;
    std::int32_t a[6];
    std::int32_t b[6];
    for (std::int32_t j = 0; j < l1; ++j) {
        a[j] = r.RandomBelow(9);
        if (j == l1 - 1) {
            while (a[j] == 0) a[j] = r.RandomBelow(9);
        }
    }
    for (std::int32_t j = 0; j < l2; ++j) {
        do {
            b[j] = r.RandomBelow(10 - a[j]);
            if (b[j] == 0) b[j] = r.RandomBelow(10 - a[j]);
        } while (j == l2 - 1 && b[j] == 0);
    }
    for (std::int32_t j = l1 - 1; j >= 0; --j) file.Int(a[j]);
    file.Put('+');
    for (std::int32_t j = l2 - 1; j >= 0; --j) file.Int(b[j]);
    file.Put('=');
    file.EndLine();
}

// 105: 2 ... 5 terms of 2 ... 4 digits.
template <typename File>
void Line105(RandomSource& r, File& file) {
    const std::int32_t terms = r.RandomBelow(4) + 2;
    for (std::int32_t t = 1; t <= terms; ++t) {
        const std::int32_t digits = r.RandomBelow(3) + 2;
        file.Int(r.RandomBelow(TenPower(digits)));
        file.Put(t < terms ? '+' : '=');
    }
    file.EndLine();
}

// 205: whole parts of up to 6 digits, fractions of up to 3.
template <typename File>
void Line205(RandomSource& r, File& file) {
    const auto fraction = [&r] { return r.RandomBelow(TenPower(r.RandomBelow(3) + 1)); };
    const std::int32_t k = r.RandomBelow(6) + 1;
    const std::int32_t p1 = r.RandomBelow(TenPower(k) - 1) + 1;
    const std::int32_t q1 = fraction();
    const std::int32_t p2 = r.RandomBelow(p1);
    const std::int32_t q2 = fraction();
    file.Int(p1);
    file.Put(',');
    file.Int(q1);
    file.Put('-');
    file.Int(p2);
    file.Put(',');
    file.Int(q2);
    file.Put('=');
    file.EndLine();
}

// 305: factors of up to 5 and 3 digits.
template <typename File>
void Line305(RandomSource& r, File& file) {
    const std::int32_t x = r.RandomBelow(TenPower(5) - 10) + 10;
    const std::int32_t y = r.RandomBelow(TenPower(3) - 10) + 10;
    file.Int(x);
    file.Put('X');
    file.Int(y);
    file.Put('=');
    file.EndLine();
}

// 402: dividends of up to 9 digits, divisors of up to 5, remainders.
template <typename File>
void Line402(RandomSource& r, File& file) {
    const std::int32_t divisor = r.RandomBelow(TenPower(5) - 2) + 2;
    const std::int32_t bound = TenPower(9) / divisor;
    std::int32_t quotient;
    do {
        quotient = r.RandomBelow(bound);
    } while (quotient == 0);
    file.Int(divisor * quotient + r.LongRand() % divisor);
    file.Put('\xF7');
    file.Int(divisor);
    file.Put('=');
    file.EndLine();
}

// 501: numbers of 8 ... 15 digits.
template <typename File>
void Line501(RandomSource& r, File& file) {
    const std::int32_t length = r.RandomBelow(8) + 8;
    for (std::int32_t j = 1; j <= length; ++j) {
        std::int32_t digit = r.RandomBelow(10);
        for (int draws = 1; digit != 0 && draws < 3; ++draws) digit = r.RandomBelow(10);
        file.Put(static_cast<char>('0' + (j == 1 && digit == 0 ? 1 : digit)));
    }
    file.EndLine();
}

// 603: time conversions, by pattern and pair; factor 0 for a smaller unit.
struct TimeConversion {
    std::string_view from;
    std::string_view to;
    std::int32_t factor;
};
constexpr TimeConversion kTimeConversions[8][3] = {
    {{"sa", "dk", 0}, {"sa", "sn", 0}, {"dk", "sn", 0}},
    {{"sn", "dk", 60}, {"sn", "sa", 3600}, {"dk", "sa", 60}},
    {{"y\xFDl", "ay", 0}, {"y\xFDl", "g\xFCn", 0}, {"ay", "g\xFCn", 0}},
    {{"g\xFCn", "ay", 30}, {"g\xFCn", "y\xFDl", 365}, {"ay", "y\xFDl", 12}},
    {{"ay", "g\xFCn", 0}, {"ay", "sa", 0}, {"g\xFCn", "sa", 0}},
    {{"sa", "g\xFCn", 24}, {"sa", "ay", 720}, {"g\xFCn", "ay", 30}},
    {{"g\xFCn", "sa", 0}, {"g\xFCn", "dk", 0}, {"sa", "dk", 0}},
    {{"dk", "sa", 60}, {"dk", "g\xFCn", 1440}, {"sa", "g\xFCn", 24}},
};

template <typename File>
void Line603(RandomSource& r, File& file) {
    const std::int32_t pattern = r.RandomBelow(8);
    int pair = 2;
    if (r.RandomBelow(2) == 1) pair = r.RandomBelow(2) == 1 ? 0 : 1;
    const TimeConversion& conversion = kTimeConversions[pattern][pair];
    const std::int32_t value =
        conversion.factor == 0 ? r.RandomBelow(20) + 2 : (r.RandomBelow(9) + 2) * conversion.factor;
    file.Int(value);
    file.Put(' ');
    file.Put(conversion.from);
    file.Put("=.....");
    file.Put(conversion.to);
    file.EndLine();
}

struct Kind {
    int code;
    tarvek::SheetFields fields;
    void (*minimal)(RandomSource&, MinimalFile&);
    void (*drawsOnly)(RandomSource&, NoFile&);
};

const Kind kKinds[] = {{101, {"10000000", "9", "", false}, Line101<MinimalFile>, Line101<NoFile>},
                       {102, {"10000000", "6", "4", false}, Line102<MinimalFile>, Line102<NoFile>},
                       {105, {"10000000", "5", "4", false}, Line105<MinimalFile>, Line105<NoFile>},
                       {205, {"10000000", "6", "3", false}, Line205<MinimalFile>, Line205<NoFile>},
                       {305, {"10000000", "5", "3", false}, Line305<MinimalFile>, Line305<NoFile>},
                       {402, {"10000000", "9", "5", true}, Line402<MinimalFile>, Line402<NoFile>},
                       {501, {"10000000", "15", "", false}, Line501<MinimalFile>, Line501<NoFile>},
                       {603, {"10000000", "", "", false}, Line603<MinimalFile>, Line603<NoFile>}};

std::filesystem::path SheetFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("tarvek-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// A file of its own for each run, removed after it, so that no run pays for
// emptying another's file.
std::filesystem::path SheetPath(const char* role, const Kind& kind) {
    return SheetFolder() / (std::string(role) + "-" + std::to_string(kind.code) + ".txt");
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteMinimal(const Kind& kind, const std::filesystem::path& path, RandomSource& random, std::int64_t lines) {
    MinimalFile file(path);
    for (std::int64_t i = 0; i < lines; ++i) kind.minimal(random, file);
}

// The minimal writer writes the generator's bytes and makes its draws.
bool SameSheet(const Kind& kind) {
    tarvek::SheetFields fields = kind.fields;
    fields.count = std::to_string(kCheckedLines);
    const std::filesystem::path sheet = SheetPath("checked-program", kind);
    const std::filesystem::path minimal = SheetPath("checked-minimal", kind);
    RandomSource written;
    written.SeedRand(kSeed);
    tarvek::WriteTextSheet(*tarvek::FindTextGenerator(kind.code), fields, written, sheet);
    RandomSource bare;
    bare.SeedRand(kSeed);
    WriteMinimal(kind, minimal, bare, kCheckedLines);
    const bool same = written.State() == bare.State() && Bytes(sheet) == Bytes(minimal);
    std::filesystem::remove(sheet);
    std::filesystem::remove(minimal);
    return same;
}

void Label(benchmark::State& state, const Kind& kind) { state.SetLabel(std::to_string(kind.code)); }

void BM_ProgramSheet(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    Label(state, kind);
    if (!SameSheet(kind)) {
        state.SkipWithError("the minimal writer does not write the generator's sheet");
        return;
    }
    const tarvek::TextGenerator& generator = *tarvek::FindTextGenerator(kind.code);
    const std::filesystem::path sheet = SheetPath("program", kind);
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        tarvek::WriteTextSheet(generator, kind.fields, random, sheet);
    }
    std::filesystem::remove(sheet);
}

void BM_MinimalWriter(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    Label(state, kind);
    if (!SameSheet(kind)) {
        state.SkipWithError("the minimal writer does not write the generator's sheet");
        return;
    }
    const std::filesystem::path sheet = SheetPath("minimal", kind);
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        WriteMinimal(kind, sheet, random, kLines);
    }
    std::filesystem::remove(sheet);
}

void BM_DrawsOnly(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    Label(state, kind);
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        NoFile nothing;
        for (std::int64_t i = 0; i < kLines; ++i) kind.drawsOnly(random, nothing);
        benchmark::DoNotOptimize(random.State());
    }
}

constexpr auto kKindCount = static_cast<std::int64_t>(std::size(kKinds));
BENCHMARK(BM_ProgramSheet)->DenseRange(0, kKindCount - 1)->Apply([](auto* b) { tarvek::bench::RepeatedOnce(b); });
BENCHMARK(BM_MinimalWriter)->DenseRange(0, kKindCount - 1)->Apply([](auto* b) { tarvek::bench::RepeatedOnce(b); });
BENCHMARK(BM_DrawsOnly)->DenseRange(0, kKindCount - 1)->Apply([](auto* b) { tarvek::bench::RepeatedOnce(b); });

const bool kCompared = tarvek::bench::AddComparison({"Text sheets of 10^7 lines: the program against a minimal writer",
                                                     "BM_ProgramSheet", "BM_MinimalWriter", "BM_DrawsOnly",
                                                     static_cast<double>(kLines), "line"});

// The sheet with its answer file line for line beside it, as the window
// prepares it, for the kinds above and those whose answers are decimals.
struct AnsweredKind {
    int code;
    tarvek::SheetFields fields;
};

const AnsweredKind kAnsweredKinds[] = {
    {101, kKinds[0].fields}, {105, kKinds[2].fields},       {106, {"10000000", "9", "9", false}},
    {205, kKinds[3].fields}, {305, kKinds[4].fields},       {306, {"10000000", "9", "9", false}},
    {402, kKinds[5].fields}, {403, {"10000000", "9", "9", false}}, {501, kKinds[6].fields},
    {601, {"10000000", "Metre", "Ondalık Sayı", false}}, {603, kKinds[7].fields},
};

std::filesystem::path AnsweredPath(const char* role, int code) {
    return SheetFolder() / (std::string(role) + "-" + std::to_string(code) + ".txt");
}

void BM_SheetAlone(benchmark::State& state) {
    const AnsweredKind& kind = kAnsweredKinds[state.range(0)];
    state.SetLabel(std::to_string(kind.code));
    const std::filesystem::path sheet = AnsweredPath("alone", kind.code);
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        tarvek::WriteTextSheet(*tarvek::FindTextGenerator(kind.code), kind.fields, random, sheet);
    }
    std::filesystem::remove(sheet);
}

void BM_SheetWithAnswers(benchmark::State& state) {
    const AnsweredKind& kind = kAnsweredKinds[state.range(0)];
    state.SetLabel(std::to_string(kind.code));
    const std::filesystem::path sheet = AnsweredPath("answered", kind.code);
    const std::filesystem::path answers = AnsweredPath("answers", kind.code);
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        tarvek::PrepareTextSheet(kind.code, kind.fields, random, sheet, answers);
    }
    std::filesystem::remove(sheet);
    std::filesystem::remove(answers);
}

constexpr auto kAnsweredKindCount = static_cast<std::int64_t>(std::size(kAnsweredKinds));
BENCHMARK(BM_SheetWithAnswers)->DenseRange(0, kAnsweredKindCount - 1)->Apply([](auto* b) {
    tarvek::bench::RepeatedOnce(b);
});
BENCHMARK(BM_SheetAlone)->DenseRange(0, kAnsweredKindCount - 1)->Apply([](auto* b) {
    tarvek::bench::RepeatedOnce(b);
});

const bool kAnswersCompared = tarvek::bench::AddComparison(
    {"Text sheets of 10^7 lines with their answer files, against the sheet alone", "BM_SheetWithAnswers",
     "BM_SheetAlone", "", static_cast<double>(kLines), "line"});

// The longest time between two progress steps, where the window takes a
// stop: every kind with the largest values of its lists (and the option on),
// and the longest lines a typed value can ask for.
struct StepCase {
    int code;
    tarvek::SheetFields fields;
};

const std::vector<StepCase>& StepCases() {
    static const std::vector<StepCase> cases = [] {
        std::vector<StepCase> all;
        const auto largest = [](const tarvek::KindField& field) {
            const std::vector<std::string> items = tarvek::ItemTexts(field.items);
            return items.empty() ? std::string() : items.back();
        };
        for (const tarvek::KindEntry& kind : tarvek::KindEntries()) {
            all.push_back({kind.code, {"999999999", largest(kind.a), largest(kind.b), true}});
        }
        all.push_back({105, {"999999999", "1000", "10", false}});
        all.push_back({501, {"999999999", "1000", "", false}});
        all.push_back({502, {"999999999", "1000", "1000", false}});
        return all;
    }();
    return cases;
}

// Stops after kSteps steps and keeps the longest wait, the first counted
// from the start of the sheet.
class StepClock : public tarvek::Progress {
public:
    static constexpr int kSteps = 100;
    using Clock = std::chrono::steady_clock;

    bool Continue(std::int64_t, std::int64_t) override {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        return ++steps_ < kSteps;
    }
    double LongestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }

private:
    Clock::time_point last_ = Clock::now();
    Clock::duration longest_{};
    int steps_ = 0;
};

void BM_LongestProgressStep(benchmark::State& state) {
    const StepCase& step = StepCases()[static_cast<std::size_t>(state.range(0))];
    std::string label = std::to_string(step.code);
    if (!step.fields.a.empty()) label += " A=" + step.fields.a;
    if (!step.fields.b.empty()) label += " B=" + step.fields.b;
    state.SetLabel(label);
    const std::filesystem::path sheet = SheetFolder() / ("steps-" + std::to_string(state.range(0)) + ".txt");
    double longestMs = 0;
    for (auto _ : state) {
        RandomSource random;
        random.SeedRand(kSeed);
        StepClock clock;
        try {
            tarvek::WriteTextSheet(*tarvek::FindTextGenerator(step.code), step.fields, random, sheet, &clock);
        } catch (const tarvek::Cancelled&) {
        }
        longestMs = std::max(longestMs, clock.LongestMs());
    }
    state.counters["longest_step_ms"] = longestMs;
    std::filesystem::remove(sheet);
}
BENCHMARK(BM_LongestProgressStep)
    ->DenseRange(0, static_cast<std::int64_t>(StepCases().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The peak memory of a process that writes a sheet of kind 101 of
// state.range(0) lines: this program started afresh with the count and the
// file, so that nothing but the writing and the libraries counts.
constexpr const char* kWriteSheetFlag = "--write-sheet";

void WriteSheetForPeakMemory(const char* count, const char* path) {
    tarvek::SheetFields fields = kKinds[0].fields;
    fields.count = count;
    RandomSource random;
    random.SeedRand(kSeed);
    tarvek::WriteTextSheet(*tarvek::FindTextGenerator(kKinds[0].code), fields, random, path);
}

void BM_PeakMemory(benchmark::State& state) {
    const std::string count = std::to_string(state.range(0));
    const std::filesystem::path sheet = SheetPath("peak", kKinds[0]);
    long peakKiB = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            execl("/proc/self/exe", "text_sheet_bench", kWriteSheetFlag, count.c_str(), sheet.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the writing process failed");
            break;
        }
        peakKiB = usage.ru_maxrss;
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
    std::filesystem::remove(sheet);
}
BENCHMARK(BM_PeakMemory)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == kWriteSheetFlag) {
        WriteSheetForPeakMemory(argv[2], argv[3]);
        return 0;
    }
    const int result = tarvek::bench::RunBenchmarks(argc, argv);
    std::filesystem::remove_all(SheetFolder());
    return result;
}
