// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every side-by-side kind shares: start a new, empty sheet,
// convert A, then B, then N, write N lines, close, and the new sheet takes
// the previous one's place.

#include <cstdint>
#include <filesystem>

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
// shows it every byte of the sheet, and closes it just before the sheet:
// also when an error or the person stops the sheet after some lines. When
// the sheet cannot be closed (it could not be written), neither is it.
class SheetCompanion : public SheetTap {
public:
    virtual void Open() = 0;
    // The values as the fields gave them: N, Z, and A and B as converted (or
    // as the words read), before any preparing step changed them.
    virtual void Begin(const SheetParams& read) = 0;
    virtual void Close() = 0;
};

// Runs the common frame for one kind and writes the sheet to path, and the
// companion, when there is one, beside it. The progress is told the lines
// written of the count after the line that takes the sheet past each
// further kProgressStepBytes bytes; when it says to stop, the lines written
// so far stay in the file and Cancelled is raised. The closing of the files
// runs through the progress's Wait: a large sheet taking the place of
// another large one keeps the file system busy for a second or more there.
void WriteTextSheet(const TextGenerator& generator, const SheetFields& fields, RandomSource& random,
                    const std::filesystem::path& path, Progress* progress = nullptr,
                    SheetCompanion* companion = nullptr);

}  // namespace tarvek
