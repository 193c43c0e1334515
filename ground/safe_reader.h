// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program reads a file. Only a regular file is read, never
// a named pipe, a device or a socket, which could keep the program waiting
// without end; the open never waits. The file stays open, so the reader goes
// on reading the very file it opened also when a new file has taken its name
// (the program writes its files beside their names and renames them into
// place); a file changed in place after it was opened is reported, never
// read as a mix of two files.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace tarvek {

class SafeReader {
public:
    // Whether a link is read through. The program's own files (the sheets
    // and their answers) are never read through a link, as they are never
    // written through one; a file the teacher chooses may be a link.
    enum class Links { kRefuse, kFollow };

    // Raises an error that names the file and says why it cannot be read.
    explicit SafeReader(const std::filesystem::path& path, Links links = Links::kRefuse);
    // nullptr when nothing has the name; raises as above otherwise.
    static std::shared_ptr<const SafeReader> OpenIfPresent(const std::filesystem::path& path);
    ~SafeReader();
    SafeReader(const SafeReader&) = delete;
    SafeReader& operator=(const SafeReader&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The size when the file was opened.
    std::int64_t Size() const { return size_; }

    // Reads up to `size` bytes from `offset` into `out`; fewer only at the
    // end of the file. Raises an error when the file cannot be read or has
    // been changed since it was opened.
    std::size_t ReadAt(std::int64_t offset, char* out, std::size_t size) const;

    // The whole file, read from its start to its end, also when it grows or
    // shrinks meanwhile; when it holds more than `most` bytes, `fits` is
    // false and no more than that is read. Raises an error when it cannot
    // be read.
    struct Whole {
        std::string bytes;
        bool fits = true;
    };
    Whole ReadWhole(std::size_t most) const;

private:
    [[noreturn]] void Fail(const std::string& reason) const;

    std::filesystem::path path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    timespec modified_{};
};

}  // namespace tarvek
