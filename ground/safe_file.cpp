// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <random>

#include "ground/file_texts.h"

namespace tarvek {

namespace {

constexpr std::string_view kScratchPrefix = ".tarvek-";
constexpr int kScratchLetters = 12;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

// The new file's name: hidden, so that a file manager or the folder's list
// never shows it as a sheet, and random, so that two programs writing in one
// folder at once each have their own.
std::string TemporaryName() {
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name(kScratchPrefix);
    for (int i = 0; i < kScratchLetters; ++i) name += kLetters[pick(source)];
    return name;
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kScratchPrefix.size() + kScratchLetters || !name.starts_with(kScratchPrefix)) return false;
    return name.substr(kScratchPrefix.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

// The open file still has this name in the folder.
bool StillNamed(int folder, const char* name, int file) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(file, &opened) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Removes the new files that writers killed on the way left in the folder:
// a file with the writers' kind of name that no program holds. A file that
// cannot be opened, or held on a disk that knows no locks, stays.
void RemoveAbandonedFiles(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name) || (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)) continue;
        const int file = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0) continue;
        struct stat status {};
        if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(folder, entry->d_name, file)) {
            ::unlinkat(folder, entry->d_name, 0);
        }
        ::close(file);
    }
    ::closedir(entries);
}

// Renames within the folder unless something has the new name.
int RenameWithoutReplacing(int folder, const char* from, const char* to) {
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A disk that cannot tell: look first.
    struct stat existing {};
    if (::fstatat(folder, to, &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(folder, from, folder, to);
}

}  // namespace

void IgnoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

SafeFile::SafeFile(const std::filesystem::path& target, Sync sync, Access access)
    : target_(target), name_(target.filename().string()), sync_(sync) {
    // A name that ends in a separator, or is "." or "..", is a folder's.
    if (name_.empty() || name_ == "." || name_ == "..") Fail(NotARegularFileReason(S_IFDIR, FileUse::Write));
    const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
    folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) FailWith(errno);

    // What has the target's name now: nothing, or a regular file this
    // program may write.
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

    RemoveAbandonedFiles(folder_);
    for (int attempt = 0; file_ < 0; ++attempt) {
        std::string name = TemporaryName();
        const int file = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file < 0) {
            if (errno != EEXIST || attempt == 100) FailWith(errno);
            continue;
        }
        // Held from the first moment; another writer that took the file for
        // an abandoned one in that moment has it, and removes it.
        const bool taken = ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (taken || !StillNamed(folder_, name.c_str(), file)) {
            ::close(file);
            if (attempt == 100) FailWith(EEXIST);
            continue;
        }
        file_ = file;
        temporaryName_ = std::move(name);
    }

    // The umask has narrowed the new file's permissions already.
    struct stat made {};
    if (::fstat(file_, &made) != 0) FailWith(errno);
    mode_t mode = made.st_mode & 0666;
    if (exists && existing.st_uid == ::geteuid()) mode &= existing.st_mode;
    if (access == Access::kReadOnly) mode &= 0444;
    if (mode != (made.st_mode & 07777) && ::fchmod(file_, mode) != 0) FailWith(errno);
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

void SafeFile::Complete() {
    if (Failed()) throw TarvekError(failure_);
    if (held_ >= 0 || committed_) return;
    if (sync_ == Sync::kBeforeRename && ::fdatasync(file_) != 0) FailWith(errno);
    // The lock stays with the second descriptor, the failures of writing
    // back come with the close.
    held_ = ::fcntl(file_, F_DUPFD_CLOEXEC, 0);
    if (held_ < 0) FailWith(errno);
    const int file = file_;
    file_ = -1;
    // A close interrupted by a signal has closed the file all the same.
    if (::close(file) != 0 && errno != EINTR) FailWith(errno);
}

void SafeFile::Commit() {
    Complete();
    if (committed_) return;
    // Whatever took the target's name while the file was written, a link
    // or a folder, is left as it is.
    struct stat existing {};
    if (::fstatat(folder_, name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
        Fail(NotARegularFileReason(existing.st_mode, FileUse::Write));
    }
    if (::renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) != 0) FailWith(errno);
    committed_ = true;
    ::close(held_);
    held_ = -1;
    ::close(folder_);
    folder_ = -1;
}

// The previous file of a target, renamed to a hidden name of the writers'
// kind and held there, so that no other writer removes it meanwhile; put
// back or removed.
class SafeFile::PreviousSetAside {
public:
    // Raises the file's failure when the previous file cannot be set aside;
    // then the target is as it was.
    explicit PreviousSetAside(SafeFile& file) : name_(file.name_) {
        // The file lets its folder go when it is committed.
        folder_ = ::fcntl(file.folder_, F_DUPFD_CLOEXEC, 0);
        if (folder_ < 0) file.FailWith(errno);
        struct stat existing {};
        if (::fstatat(folder_, name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) Refuse(file, FileErrorReason(errno));
            return;
        }
        if (!S_ISREG(existing.st_mode)) Refuse(file, NotARegularFileReason(existing.st_mode, FileUse::Write));
        held_ = ::openat(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (held_ >= 0) ::flock(held_, LOCK_EX | LOCK_NB);
        for (int attempt = 0;; ++attempt) {
            std::string aside = TemporaryName();
            if (RenameWithoutReplacing(folder_, name_.c_str(), aside.c_str()) == 0) {
                aside_ = std::move(aside);
                return;
            }
            if (errno != EEXIST || attempt == 100) Refuse(file, FileErrorReason(errno));
        }
    }
    ~PreviousSetAside() {
        PutBack();
        ::close(folder_);
    }
    PreviousSetAside(const PreviousSetAside&) = delete;
    PreviousSetAside& operator=(const PreviousSetAside&) = delete;

    // Back under its name, unless something has taken the name meanwhile.
    void PutBack() noexcept {
        if (!aside_.empty()) RenameWithoutReplacing(folder_, aside_.c_str(), name_.c_str());
        Release();
    }
    // Gone; whether there was a previous file.
    bool Remove() noexcept {
        const bool was = !aside_.empty();
        if (was) ::unlinkat(folder_, aside_.c_str(), 0);
        Release();
        return was;
    }

private:
    [[noreturn]] void Refuse(SafeFile& file, const std::string& reason) {
        Release();
        ::close(folder_);
        file.Fail(reason);
    }

    void Release() noexcept {
        aside_.clear();
        if (held_ >= 0) ::close(held_);
        held_ = -1;
    }

    int folder_ = -1;
    std::string name_;
    std::string aside_;  // empty: nothing set aside
    int held_ = -1;
};

void SafeFile::CommitInOrder(SafeFile& first, SafeFile& second) {
    first.Complete();
    second.Complete();
    PreviousSetAside previous(second);
    first.Commit();
    try {
        second.Commit();
    } catch (const TarvekError& error) {
        throw SecondNotPlaced(error.what(), previous.Remove());
    }
    previous.Remove();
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
    // Removed before it is let go, so that nobody takes it for abandoned.
    if (held_ >= 0) ::close(held_);
    held_ = -1;
    temporaryName_.clear();
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    folder_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    if (::flock(folder_, LOCK_EX | LOCK_NB) == 0) return;
    busy_ = errno == EWOULDBLOCK;
    ::close(folder_);
    folder_ = -1;
}

FolderLock::~FolderLock() {
    if (folder_ >= 0) ::close(folder_);
}

namespace {

std::atomic<int> endingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler sets it");
int notice[2] = {-1, -1};

void NoteEndingSignal(int signal) {
    const int saved = errno;
    int none = 0;
    endingSignal.compare_exchange_strong(none, signal);
    const char byte = 1;
    if (notice[1] >= 0 && ::write(notice[1], &byte, 1) < 0) {
        // A full pipe has told already.
    }
    errno = saved;
}

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

void CatchEndingSignals() {
    if (notice[0] < 0 && ::pipe2(notice, O_CLOEXEC | O_NONBLOCK) != 0) notice[0] = notice[1] = -1;
    struct sigaction noting {};
    noting.sa_handler = NoteEndingSignal;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &noting, nullptr);
    }
}

int EndingSignal() { return endingSignal.load(); }

int EndingSignalNotice() { return notice[0]; }

void StopIfEnding() {
    if (EndingSignal() != 0) throw ProgramEnding{};
}

void EndByEndingSignal() {
    const int signal = EndingSignal();
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
}

}  // namespace tarvek
