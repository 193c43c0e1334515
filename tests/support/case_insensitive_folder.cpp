// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/case_insensitive_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

extern char** environ;

namespace tarvek::testing {

namespace {

constexpr std::uintmax_t kImageBytes = std::uintmax_t{32} << 20;

struct ToolOutcome {
    bool succeeded = false;
    std::string output;  // what it wrote, to standard output and error
};

// Runs a tool found on the path, its arguments as they are, and waits.
ToolOutcome RunTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return {false, "pipe failed"};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, pipe[1], 1);
    posix_spawn_file_actions_adddup2(&files, pipe[1], 2);
    pid_t pid = -1;
    const int failed = ::posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ::close(pipe[1]);
    ToolOutcome outcome;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        outcome.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    if (failed != 0) return {false, arguments[0] + ": not installed"};
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    while (!outcome.output.empty() && (outcome.output.back() == '\n' || outcome.output.back() == ' ')) {
        outcome.output.pop_back();
    }
    return outcome;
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

// A fresh image of kImageBytes, of zeros that take no room.
void MakeImage(const std::filesystem::path& image) {
    std::filesystem::remove(image);
    { std::ofstream(image, std::ios::binary).put('\0'); }
    std::filesystem::resize_file(image, kImageBytes);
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
