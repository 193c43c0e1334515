// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/file_texts.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "ground/text_encoding.h"

namespace tarvek {

namespace {

const char* Failed(FileUse use) {
    switch (use) {
        case FileUse::Read: return "okunamadı: ";
        case FileUse::Remove: return "silinemedi: ";
        // Write leaves the switch and shares the last return, which also serves a value outside
        // the enumerators.
        case FileUse::Write: break;
    }
    return "yazılamadı: ";
}

}  // namespace

std::string FileErrorReason(int error, FileUse use) {
    switch (error) {
        case ENOSPC: return "Diskte yer kalmadı.";
        case EDQUOT: return "Disk kotası doldu.";
        case EFBIG: return "Dosya izin verilen boyutu aştı.";
        case EACCES:
        case EPERM: return "Erişim izni yok.";
        case EROFS: return "Disk yalnızca okunabilir.";
        case ENAMETOOLONG: return "Dosyanın adı ya da yolu çok uzun.";
        // ENOENT is blamed on the folder for a write, but on the file itself for a read or a
        // removal.
        case ENOENT: return use == FileUse::Write ? "Klasör bulunamadı." : "Böyle bir dosya yok.";
        case ENOTDIR: return "Yolun bir parçası klasör değil.";
        // An errno value carries no mode, so the bare file type bits stand in for one and the
        // wording stays in NotARegularFileReason.
        case EISDIR: return NotARegularFileReason(S_IFDIR, use);
        // A file is opened without following a link: a link refuses it so.
        case ELOOP: return NotARegularFileReason(S_IFLNK, use);
        case EIO: return "Giriş/çıkış hatası.";
        default: {
            // The return value is built as a std::string before this buffer goes out of scope, so
            // the text may lie in it.
            char text[256];
            // The GNU strerror_r returns its text, in text or elsewhere.
            return strerror_r(error, text, sizeof text);
        }
    }
}

std::string NotARegularFileReason(mode_t mode, FileUse use) {
    // Remove shares the wording of Write: only a read says that the file was not read.
    const char* untouched = use == FileUse::Read ? "okunmadı." : "ona dokunulmadı.";
    const char* kind = S_ISLNK(mode)                    ? "sembolik bağlantı"
                       : S_ISDIR(mode)                  ? "klasör"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "aygıt"
                       : S_ISFIFO(mode)                 ? "adlandırılmış kanal"
                       : S_ISSOCK(mode)                 ? "soket"
                                                        : nullptr;
    // A mode whose type bits match none of the kinds, 0 for example, still gets a complete
    // sentence.
    if (kind == nullptr) return std::string("Bu ad sıradan bir dosyaya ait değil; ") + untouched;
    return std::string("Bu adda sıradan bir dosya değil, bir ") + kind + " var; " + untouched;
}

std::string FileFailureText(const std::filesystem::path& file, std::string_view reason, FileUse use) {
    // Without this, a path such as "/home/ayse/" would have an empty filename() and the message
    // would name no file.
    const std::filesystem::path path = WithoutTrailingSeparator(file);
    std::error_code error;
    // A bare "Tarvek.txt" has no parent of its own; made absolute, it shows the current directory
    // as its folder.
    std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    // absolute() can fail, for instance when the current directory is gone; the folder is then
    // taken from the path as given, "." for a bare name.
    if (error) folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    return "\"" + TextOfFileName(folder.native()) + "\" klasöründeki \"" + TextOfFileName(path.filename().native()) +
           "\" dosyası " + Failed(use) + std::string(reason);
}

// Each parent_path() turns "/home/ayse/" into "/home/ayse". The has_relative_path() test ends the
// loop at "/", which is its own parent, and at an empty path; both come back unchanged.
std::filesystem::path WithoutTrailingSeparator(std::filesystem::path path) {
    while (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

}  // namespace tarvek
