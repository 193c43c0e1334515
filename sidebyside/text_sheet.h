// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every side-by-side kind shares: start a new, empty sheet,
// convert A, then B, then N, write N lines, close, and the new sheet takes
// the previous one's place.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "ground/progress.h"
#include "ground/random_source.h"
#include "sidebyside/text_kind.h"

namespace tarvek {

// How many bytes of lines are written between two calls of the
// progress's Continue: the progress is told by the bytes, not by the lines,
// so that it is told as often while a sheet of thousand-digit lines is
// written as while one of short lines is.
inline constexpr std::uint64_t kProgressStepBytes = std::uint64_t{1} << 16;

// A file kept line for line with a sheet (its answers). The frame opens it
// right after the sheet, tells it the values read before the first line,
// shows it every byte of the sheet, and closes it with the sheet: also when
// an error or the person stops the sheet after some lines.
class SheetCompanion : public SheetTap {
public:
    virtual void Open() = 0;
    // The values as the fields gave them: N, Z, and A and B as converted (or
    // as the words read), before any preparing step changed them. Told also
    // when an error ends the sheet before every value was read: the values
    // not read are 0 then, and so is N, as the sheet has no line.
    virtual void Begin(const SheetParams& read) = 0;
    // Closes the companion with the sheet, as one: the sheet takes its place
    // first, then the companion (TextSheet::CloseInOrder). When the sheet
    // cannot, neither does the companion.
    virtual void Close(TextSheet& sheet) = 0;
};

// Runs the common frame for one kind and writes the sheet to path, and the
// companion, when there is one, beside it. The progress is told the lines
// written of the count after the line that takes the sheet past each
// further kProgressStepBytes bytes; when it says to stop, the lines written
// so far stay in the file and Cancelled is raised. When the program is
// ending (ProgramEnding), nothing takes the place of the previous files.
// The closing of the files runs through the progress's Wait: a large sheet
// taking the place of another large one keeps the file system busy for a
// second or more there.
void WriteTextSheet(const TextGenerator& generator, const SheetFields& fields, RandomSource& random,
                    const std::filesystem::path& path, Progress* progress = nullptr,
                    SheetCompanion* companion = nullptr);

// The beginning of the sheet the fields give, as the frame would write it,
// drawn from a copy of the random source and written to no file; the
// companion, when there is one, is shown its bytes as it would be.
struct SheetSample {
    std::int64_t count = 0;  // N, the lines of the whole sheet
    std::int64_t lines = 0;  // the lines drawn
    std::uint64_t bytes = 0;
};
// Draws up to this many lines, or this many bytes.
inline constexpr std::int64_t kSampleLines = 10000;
inline constexpr std::uint64_t kSampleBytes = std::uint64_t{1} << 22;
// None when the fields give no sheet of lines: a field that is no number,
// values refused or giving no line, an error in the lines drawn.
std::optional<SheetSample> SampleTextSheet(const TextGenerator& generator, const SheetFields& fields,
                                           RandomSource random, SheetCompanion* companion = nullptr);

}  // namespace tarvek
