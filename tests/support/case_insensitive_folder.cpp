// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/case_insensitive_folder.h"

#include <unistd.h>

#include <fstream>

#include "tests/support/child_process.h"

namespace tarvek::testing {

namespace {

constexpr std::uintmax_t kImageBytes = std::uintmax_t{32} << 20;

// A fresh image of kImageBytes, of zeros that take no room.
void MakeImage(const std::filesystem::path& image) {
    std::filesystem::remove(image);
    { std::ofstream(image, std::ios::binary).put('\0'); }
    std::filesystem::resize_file(image, kImageBytes);
}

}  // namespace

CaseInsensitiveFolder::CaseInsensitiveFolder()
    : image_(work_.path() / "disk.img"), mount_(work_.path() / "disk") {
    if (::geteuid() != 0) {
        reason_ = "mounting a disk image takes root";
        return;
    }
    std::filesystem::create_directory(mount_);
    if (MountFat() || MountExfat()) mounted_ = true;
}

bool CaseInsensitiveFolder::MountFat() {
    MakeImage(image_);
    const ToolOutcome made = RunTool({"mkfs.vfat", "-n", "TARVEK", image_.string()});
    if (!made.succeeded) {
        reason_ = "FAT: " + made.output;
        return false;
    }
    const ToolOutcome mounted = RunTool({"mount", "-t", "vfat", "-o", "loop", image_.string(), mount_.string()});
    if (!mounted.succeeded) {
        reason_ = "FAT: " + mounted.output;
        return false;
    }
    kind_ = "FAT (vfat)";
    return true;
}

bool CaseInsensitiveFolder::MountExfat() {
    MakeImage(image_);
    const ToolOutcome made = RunTool({"mkfs.exfat", image_.string()});
    if (!made.succeeded) {
        reason_ += "; exFAT: " + made.output;
        return false;
    }
    const ToolOutcome loop = RunTool({"losetup", "-f", "--show", image_.string()});
    if (!loop.succeeded) {
        reason_ += "; exFAT: no loop device: " + loop.output;
        return false;
    }
    loopDevice_ = loop.output;
    const ToolOutcome mounted = RunTool({"mount.exfat-fuse", loopDevice_, mount_.string()});
    if (!mounted.succeeded) {
        reason_ += "; exFAT: " + mounted.output;
        return false;
    }
    kind_ = "exFAT (FUSE)";
    return true;
}

CaseInsensitiveFolder::~CaseInsensitiveFolder() {
    if (mounted_) RunTool({"umount", mount_.string()});
    if (!loopDevice_.empty()) RunTool({"losetup", "-d", loopDevice_});
}

}  // namespace tarvek::testing
