// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes a file. A new file is written beside the
// target under a hidden name of its own and put in the target's place when
// it is complete, so the previous file stays whole until then and no reader
// ever sees half a file. The writer never follows a link and never opens
// anything but a regular file: a link, a folder, a device, a named pipe or a
// socket with the target's name is left untouched and reported.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek {

class SafeFile {
public:
    // Whether the new file's bytes are on the disk before it takes the
    // target's place, so that a power cut leaves the one file or the other.
    enum class Sync { kNone, kBeforeRename };

    // Checks the target and makes the new file; raises an error with the
    // reason when the target may not or cannot be written.
    SafeFile(const std::filesystem::path& target, Sync sync);
    // Without a Commit the new file is removed and the target is as it was.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Appends the bytes; raises an error with the system's reason when they
    // cannot be written. After a failure every further call raises it again.
    void Write(const char* bytes, std::size_t size);
    // Closes the new file and puts it in the target's place; raises an error
    // when that fails, and then the target is as it was.
    void Commit();

    bool Failed() const { return !failure_.empty(); }
    const std::filesystem::path& Target() const { return target_; }

private:
    [[noreturn]] void Fail(const std::string& reason);
    [[noreturn]] void FailWith(int error);
    void Discard() noexcept;

    std::filesystem::path target_;
    std::string name_;  // the target's name in its folder
    std::string temporaryName_;
    Sync sync_;
    int folder_ = -1;  // the target's folder, held open
    int file_ = -1;
    bool committed_ = false;
    std::string failure_;
};

// A broken pipe and a file grown past its size limit would end the program
// by a signal; after this they are ordinary write errors (EPIPE, EFBIG).
void IgnoreWriteSignals();

}  // namespace tarvek
