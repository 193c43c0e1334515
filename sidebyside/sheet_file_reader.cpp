// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/sheet_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "app/error.h"
#include "app/safe_file.h"
#include "app/text_encoding.h"

namespace tarvek {

namespace {

constexpr const char* kChanged =
    "Dosya, sayfaları gösterildikten sonra başka bir programca değiştirildi. Ödevi yeniden hazırlayınız.";

// Why a name that is there is no file to read.
std::string NotARegularFile(mode_t mode) {
    const char* kind = S_ISLNK(mode)                    ? "sembolik bağlantı"
                       : S_ISDIR(mode)                  ? "klasör"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "aygıt"
                       : S_ISFIFO(mode)                 ? "adlandırılmış kanal"
                       : S_ISSOCK(mode)                 ? "soket"
                                                        : nullptr;
    if (kind == nullptr) return "Bu ad sıradan bir dosyaya ait değil; okunmadı.";
    return std::string("Bu adda sıradan bir dosya değil, bir ") + kind + " var; okunmadı.";
}

// Why the file could not be opened or read: a missing file and a link (the
// open follows none) in words of their own, the program's reasons of file
// failures for the rest.
std::string ReadReason(int error) {
    switch (error) {
        case ENOENT: return "Dosya bulunamadı.";
        case ELOOP: return NotARegularFile(S_IFLNK);
        default: return FileErrorReason(error);
    }
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

SheetFileReader::SheetFileReader(const std::filesystem::path& path) : path_(path) {
    // What has the name is looked at before it is opened, so that nothing
    // but a regular file is ever opened; the open itself follows no link
    // and waits on nothing, and what it opened is looked at again.
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0) Fail(ReadReason(errno));
    if (!S_ISREG(named.st_mode)) Fail(NotARegularFile(named.st_mode));
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) Fail(ReadReason(errno));
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) Fail(ReadReason(errno));
    if (!S_ISREG(opened.st_mode)) Fail(NotARegularFile(opened.st_mode));
    size_ = opened.st_size;
    modified_ = opened.st_mtim;
}

std::shared_ptr<const SheetFileReader> SheetFileReader::OpenIfPresent(const std::filesystem::path& path) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 && errno == ENOENT) return nullptr;
    return std::make_shared<const SheetFileReader>(path);
}

SheetFileReader::~SheetFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

void SheetFileReader::Fail(const std::string& reason) const {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::absolute(path_, ignored).parent_path();
    if (ignored) folder = path_.parent_path();
    throw TarvekError("\"" + TextOfFileName(folder.native()) + "\" klasöründeki \"" +
                      TextOfFileName(path_.filename().native()) + "\" dosyası okunamadı: " + reason);
}

std::size_t SheetFileReader::ReadAt(std::int64_t offset, char* out, std::size_t size) const {
    struct stat now {};
    if (::fstat(fd_, &now) != 0) Fail(ReadReason(errno));
    if (now.st_size != size_ || !SameTime(now.st_mtim, modified_)) Fail(kChanged);
    std::size_t done = 0;
    while (done < size && offset + static_cast<std::int64_t>(done) < size_) {
        const ssize_t got = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(ReadReason(errno));
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace tarvek
