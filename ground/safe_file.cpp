// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>

#include "ground/error.h"
#include "ground/file_texts.h"

namespace tarvek {

namespace {

// The new file's name: hidden, so that a file manager or the folder's list
// never shows it as a sheet, and random, so that two programs writing in one
// folder at once each have their own.
std::string TemporaryName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".tarvek-";
    for (int i = 0; i < 12; ++i) name += kLetters[pick(source)];
    return name;
}

}  // namespace

void IgnoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

SafeFile::SafeFile(const std::filesystem::path& target, Sync sync)
    : target_(target), name_(target.filename().string()), sync_(sync) {
    // A name that ends in a separator, or is "." or "..", is a folder's.
    if (name_.empty() || name_ == "." || name_ == "..") Fail(NotARegularFileReason(S_IFDIR, FileUse::Write));
    const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
    folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) FailWith(errno);

    // What has the target's name now: nothing, or a regular file this
    // program may write, whose permissions the new file then takes over.
    struct stat existing {};
    bool exists = true;
    if (::fstatat(folder_, name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) FailWith(errno);
        exists = false;
    }
    if (exists) {
        if (!S_ISREG(existing.st_mode)) Fail(NotARegularFileReason(existing.st_mode, FileUse::Write));
        // A file the teacher made read-only stays as it is.
        if (::faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS) != 0) FailWith(errno);
    }

    for (int attempt = 0; file_ < 0; ++attempt) {
        std::string name = TemporaryName();
        file_ = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file_ >= 0) {
            temporaryName_ = std::move(name);
        } else if (errno != EEXIST || attempt == 100) {
            FailWith(errno);
        }
    }
    if (exists) ::fchmod(file_, existing.st_mode & 0777);
}

SafeFile::~SafeFile() {
    if (!committed_) Discard();
}

void SafeFile::Write(const char* bytes, std::size_t size) {
    if (Failed()) throw TarvekError(failure_);
    while (size > 0) {
        const ssize_t written = ::write(file_, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            FailWith(errno);
        }
        // A regular file takes at least one byte or reports why not.
        if (written == 0) FailWith(EIO);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void SafeFile::Commit() {
    if (Failed()) throw TarvekError(failure_);
    if (committed_) return;
    if (sync_ == Sync::kBeforeRename && ::fdatasync(file_) != 0) FailWith(errno);
    const int file = file_;
    file_ = -1;
    // A close interrupted by a signal has closed the file all the same.
    if (::close(file) != 0 && errno != EINTR) FailWith(errno);

    // Whatever took the target's name while the file was written, a link
    // or a folder, is left as it is.
    struct stat existing {};
    if (::fstatat(folder_, name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
        Fail(NotARegularFileReason(existing.st_mode, FileUse::Write));
    }
    if (::renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) != 0) FailWith(errno);
    committed_ = true;
    ::close(folder_);
    folder_ = -1;
}

void SafeFile::Fail(const std::string& reason) {
    failure_ = FileFailureText(target_, reason);
    Discard();
    throw TarvekError(failure_);
}

void SafeFile::FailWith(int error) { Fail(FileErrorReason(error)); }

void SafeFile::Discard() noexcept {
    if (file_ >= 0) ::close(file_);
    file_ = -1;
    if (folder_ >= 0) {
        if (!temporaryName_.empty()) ::unlinkat(folder_, temporaryName_.c_str(), 0);
        ::close(folder_);
    }
    folder_ = -1;
    temporaryName_.clear();
}

}  // namespace tarvek
