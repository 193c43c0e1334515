// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/safe_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "ground/error.h"
#include "ground/file_texts.h"

namespace tarvek {

namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

SafeReader::SafeReader(const std::filesystem::path& path, Links links) : path_(path) {
    // What has the name is looked at before it is opened, so that nothing
    // but a regular file is ever opened; the open itself waits on nothing,
    // and what it opened is looked at again.
    const bool follow = links == Links::kFollow;
    struct stat named {};
    if ((follow ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named)) != 0) {
        Fail(FileErrorReason(errno, FileUse::Read));
    }
    if (!S_ISREG(named.st_mode)) Fail(NotARegularFileReason(named.st_mode, FileUse::Read));
    fd_ = ::open(path.c_str(), O_RDONLY | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) Fail(FileErrorReason(errno, FileUse::Read));
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) Fail(FileErrorReason(errno, FileUse::Read));
    if (!S_ISREG(opened.st_mode)) Fail(NotARegularFileReason(opened.st_mode, FileUse::Read));
    size_ = opened.st_size;
    modified_ = opened.st_mtim;
}

std::shared_ptr<const SafeReader> SafeReader::OpenIfPresent(const std::filesystem::path& path) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 && errno == ENOENT) return nullptr;
    return std::make_shared<const SafeReader>(path);
}

SafeReader::~SafeReader() {
    if (fd_ >= 0) ::close(fd_);
}

void SafeReader::Fail(const std::string& reason) const {
    throw TarvekError(FileFailureText(path_, reason, FileUse::Read));
}

std::size_t SafeReader::ReadAt(std::int64_t offset, char* out, std::size_t size) const {
    struct stat now {};
    if (::fstat(fd_, &now) != 0) Fail(FileErrorReason(errno, FileUse::Read));
    if (now.st_size != size_ || !SameTime(now.st_mtim, modified_)) Fail(kFileChangedSinceShown);
    std::size_t done = 0;
    while (done < size && offset + static_cast<std::int64_t>(done) < size_) {
        const ssize_t got = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(FileErrorReason(errno, FileUse::Read));
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

SafeReader::Whole SafeReader::ReadWhole(std::size_t most) const {
    // The size may change while the file is read, and some files tell no
    // size: at most one byte more than `most` is read.
    Whole whole;
    whole.bytes.resize(std::min(static_cast<std::size_t>(size_), most) + 1);
    std::size_t read = 0;
    for (;;) {
        if (read == whole.bytes.size()) {
            if (whole.bytes.size() > most) break;
            whole.bytes.resize(std::min<std::size_t>(2 * whole.bytes.size(), most + 1));
        }
        const ssize_t got = ::pread(fd_, whole.bytes.data() + read, whole.bytes.size() - read, static_cast<off_t>(read));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(FileErrorReason(errno, FileUse::Read));
        if (got == 0) break;
        read += static_cast<std::size_t>(got);
    }
    whole.fits = read <= most;
    whole.bytes.resize(std::min(read, most));
    return whole;
}

}  // namespace tarvek
