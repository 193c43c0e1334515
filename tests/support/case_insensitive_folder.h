// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder on a disk that does not tell capitals from small letters, as the
// FAT and exFAT of every USB stick: a small FAT image mounted on a loop
// device, or, where the kernel has no FAT, an exFAT image mounted through
// FUSE (exfat-fuse) on a loop device. It takes root and those tools; where
// the machine does not allow it there is no folder, and Reason() says why.

#include <filesystem>
#include <string>

#include "tests/support/test_folders.h"

namespace tarvek::testing {

class CaseInsensitiveFolder {
public:
    CaseInsensitiveFolder();
    ~CaseInsensitiveFolder();
    CaseInsensitiveFolder(const CaseInsensitiveFolder&) = delete;
    CaseInsensitiveFolder& operator=(const CaseInsensitiveFolder&) = delete;

    bool Ready() const { return mounted_; }
    // The folder at the top of the mounted disk.
    const std::filesystem::path& path() const { return mount_; }
    // The kind of disk mounted ("FAT (vfat)", "exFAT (FUSE)"), or why none
    // could be.
    const std::string& Kind() const { return kind_; }
    const std::string& Reason() const { return reason_; }

private:
    bool MountFat();
    bool MountExfat();

    TemporaryFolder work_;
    std::filesystem::path image_;
    std::filesystem::path mount_;
    std::string loopDevice_;
    bool mounted_ = false;
    std::string kind_;
    std::string reason_;
};

}  // namespace tarvek::testing
