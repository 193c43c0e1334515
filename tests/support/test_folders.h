// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders for tests that write files, one that cannot be written, and a
// limit on the size of the files written.

#include <sys/resource.h>

#include <filesystem>

namespace tarvek::testing {

// A fresh empty folder in which this thread may not create files, for the
// lifetime of the object: its mode is read and search only, and a process
// running as root checks file access as "nobody" meanwhile.
class UnwritableFolder {
public:
    UnwritableFolder();
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int previousFsuid_ = -1;
};

// A fresh private folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Files of this process may not grow beyond `bytes` while the object lives:
// a write past the limit fails with EFBIG, as on a disk that has just filled
// up. The signal that would end the process meanwhile is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace tarvek::testing
