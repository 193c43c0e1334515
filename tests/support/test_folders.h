// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders for tests that write files, and one that cannot be written.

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

}  // namespace tarvek::testing
