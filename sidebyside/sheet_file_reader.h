// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text sheet opened for reading. Only a regular file is read: never a
// file reached through a link, and never a named pipe, a device or a socket,
// which could keep the program waiting without end. The file stays open, so
// the reader goes on reading the very sheet it opened also when a new sheet
// has taken its name (sheets are written beside their name and renamed into
// place); a sheet changed in place after it was opened is reported, never
// read as a mix of two sheets.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>

namespace tarvek {

class SheetFileReader {
public:
    // Raises an error that names the file and says why it cannot be read.
    explicit SheetFileReader(const std::filesystem::path& path);
    // nullptr when nothing has the name; raises as above otherwise.
    static std::shared_ptr<const SheetFileReader> OpenIfPresent(const std::filesystem::path& path);
    ~SheetFileReader();
    SheetFileReader(const SheetFileReader&) = delete;
    SheetFileReader& operator=(const SheetFileReader&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The size when the file was opened.
    std::int64_t Size() const { return size_; }

    // Reads up to `size` bytes from `offset` into `out`; fewer only at the
    // end of the file. Raises an error when the file cannot be read or has
    // been changed since it was opened.
    std::size_t ReadAt(std::int64_t offset, char* out, std::size_t size) const;

private:
    [[noreturn]] void Fail(const std::string& reason) const;

    std::filesystem::path path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    timespec modified_{};
};

}  // namespace tarvek
