// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Every side-by-side kind with any typed texts for the count, A and B and
// either state of the check box, written into a private folder. Input: five
// lines, "kind code", "check box" (ticked unless empty or "0"), count, A, B.
// A code without a generator picks a kind by its remainder.
//
// Found: a crash, a hang, undefined behaviour, an error that is not the
// program's own, a bound of 0 not traced to a typed value, or a sheet whose
// lines are not whole CR LF lines.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "ground/error.h"
#include "ground/integer_text.h"
#include "ground/random_source.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_kinds.h"
#include "sidebyside/text_sheet.h"

namespace {

namespace fs = std::filesystem;
using tarvek::fuzz::Check;

// A sheet is stopped at its first progress report from this many lines on,
// so that a run stays fast; the count itself reaches the program as typed.
constexpr std::int64_t kLineCap = 3000;

class LineCap : public tarvek::Progress {
public:
    bool Continue(std::int64_t linesWritten, std::int64_t) override {
        stoppedAt = linesWritten;
        return linesWritten < kLineCap;
    }
    std::int64_t stoppedAt = 0;
};

const fs::path& SheetPath() {
    static const fs::path path = [] {
        std::string folder = (fs::temp_directory_path() / "tarvek-fuzz-XXXXXX").string();
        Check(mkdtemp(folder.data()) != nullptr);
        static const std::string made = folder;
        std::atexit([] { fs::remove_all(made); });
        return fs::path(folder) / tarvek::kTextSheetName;
    }();
    return path;
}

// Whole lines only: every LF follows a CR, every CR comes before an LF, no
// other control byte; returns the number of lines.
std::int64_t WholeLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::int64_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r') {
            Check(i + 1 < bytes.size() && bytes[i + 1] == '\n');
            ++lines;
            ++i;
        } else {
            Check(byte >= 0x20 && byte != 0x7F);
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto kinds = tarvek::KindEntries();
    const std::vector<std::string> lines = tarvek::fuzz::InputLines(data, size, 5);

    unsigned code = 0;
    std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), code);
    const tarvek::KindEntry* kind = &kinds[code % kinds.size()];
    for (const tarvek::KindEntry& k : kinds) {
        if (k.code == static_cast<int>(code)) kind = &k;
    }

    const tarvek::SheetFields fields{lines[2], lines[3], lines[4], !lines[1].empty() && lines[1] != "0",
                                     tarvek::FieldNamesOf(*kind)};
    tarvek::RandomSource random;
    random.SeedRand(tarvek::fuzz::InputSeed(data, size));
    LineCap cap;
    try {
        tarvek::WriteTextSheet(*kind->generator, fields, random, SheetPath(), &cap);
        // Finished: one whole line per exercise.
        Check(WholeLines(SheetPath()) == std::max<std::int64_t>(0, tarvek::StrToInt(fields.count)));
    } catch (const tarvek::Cancelled&) {
        Check(cap.stoppedAt >= kLineCap);
        Check(WholeLines(SheetPath()) == cap.stoppedAt);
    } catch (const tarvek::TarvekError& error) {
        Check(*error.what() != '\0');
        // Each kind's rule names the typed value behind every bound of 0.
        Check(error.what() != std::string(tarvek::ZeroBoundError().what()));
    }
    return 0;
}
