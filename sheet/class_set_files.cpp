// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_set_files.h"

#include <sys/stat.h>

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "ground/file_names.h"
#include "sheet/sheet_names.h"
#include "ground/text_encoding.h"

namespace tarvek {

namespace {

constexpr std::u32string_view kNameless = U"Öğrenci";
// A number longer than this tells no pupils apart in a file name: they are
// counted instead.
constexpr std::size_t kMostNumberBytes = 20;

std::size_t Utf8Size(std::u32string_view text) { return Utf8Text(text).size(); }

// The room for the name and what tells it apart, between the prefix and the
// answers' ending.
const std::size_t kMostStemBytes = kMostFileNameBytes - SheetFileNamesOf(PupilSheetStem("")).answers.size();

// The files of the pupil whose part of the name is the stem.
SheetFileNames FilesOf(const std::u32string& stem) { return SheetFileNamesOf(PupilSheetStem(Utf8Text(stem))); }

// A mark that belongs to the character before it (the cedilla of a "ş"
// written as "s" and a combining cedilla), which a cut must not part from it.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// The part and what tells it apart, the part cut on a whole character so
// that both take at most kMostStemBytes.
std::u32string Fitted(const std::u32string& part, std::u32string_view apart) {
    const std::size_t room = kMostStemBytes - Utf8Size(apart);
    std::size_t length = 0;
    std::size_t bytes = 0;
    while (length < part.size()) {
        const std::size_t more = Utf8Size(part.substr(length, 1));
        if (bytes + more > room) break;
        bytes += more;
        ++length;
    }
    if (length < part.size()) {
        while (length > 0 && IsCombining(part[length])) --length;
    }
    return WithoutEndDots(part.substr(0, length)) + std::u32string(apart);
}

std::u32string Count(std::size_t count) {
    std::u32string text = U" (";
    for (const char digit : std::to_string(count)) text += static_cast<char32_t>(digit);
    return text + U")";
}

// The files' names taken so far, as a disk may compare them.
class TakenNames {
public:
    bool Free(const std::u32string& stem) const {
        const SheetFileNames files = FilesOf(stem);
        return !taken_.contains(Key(files.sheet)) && !taken_.contains(Key(files.answers));
    }
    void Take(const std::u32string& stem) {
        const SheetFileNames files = FilesOf(stem);
        taken_.insert(Key(files.sheet));
        taken_.insert(Key(files.answers));
    }

private:
    static std::string Key(const std::string& name) { return FileNameKey(Utf8CodePoints(name)); }

    std::set<std::string> taken_;
};

}  // namespace

std::vector<PupilFiles> ClassSetFileNames(const std::vector<Pupil>& pupils) {
    std::vector<std::u32string> names;
    std::vector<std::u32string> plain;
    std::map<std::string, std::size_t> pupilsOfName;
    for (const Pupil& pupil : pupils) {
        std::u32string name = SafeFileNamePoints(pupil.name);
        names.push_back(name.empty() ? std::u32string(kNameless) : std::move(name));
        plain.push_back(Fitted(names.back(), U""));
        ++pupilsOfName[FileNameKey(plain.back())];
    }

    // The names only one pupil has first, so that no count given to others
    // takes one of them.
    TakenNames taken;
    std::vector<std::optional<std::u32string>> stems(pupils.size());
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        if (pupilsOfName[FileNameKey(plain[i])] == 1 && taken.Free(plain[i])) {
            stems[i] = plain[i];
            taken.Take(plain[i]);
        }
    }
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        if (stems[i]) continue;
        const std::u32string number = SafeFileNamePoints(pupils[i].number);
        std::u32string stem = !number.empty() && Utf8Size(number) <= kMostNumberBytes
                                  ? Fitted(names[i], U" (" + number + U")")
                                  : plain[i];
        for (std::size_t count = 2; !taken.Free(stem); ++count) stem = Fitted(names[i], Count(count));
        taken.Take(stem);
        stems[i] = std::move(stem);
    }

    std::vector<PupilFiles> files;
    for (const std::optional<std::u32string>& stem : stems) {
        const SheetFileNames names = FilesOf(*stem);
        files.push_back({names.sheet, names.answers});
    }
    return files;
}

namespace {

// Whether the folder holds a file of this very name, byte for byte.
bool ListedAsWritten(const std::filesystem::path& path) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename() == path.filename()) return true;
    }
    return false;
}

}  // namespace

void SetFilesWritten::Add(const std::filesystem::path& path) {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0) return;
    written_.push_back({TextOfFileName(path.filename().string()), file.st_dev, file.st_ino, file.st_size, file.st_mtim});
}

std::optional<std::string> SetFilesWritten::Replaced(const std::filesystem::path& path) const {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0) return std::nullopt;
    std::optional<bool> listed;
    for (const Written& written : written_) {
        if (written.device != file.st_dev) continue;
        if (written.inode == file.st_ino) return written.name;
        const bool alike = written.size == file.st_size && written.changed.tv_sec == file.st_mtim.tv_sec &&
                           written.changed.tv_nsec == file.st_mtim.tv_nsec;
        if (!alike) continue;
        if (!listed) listed = ListedAsWritten(path);
        if (!*listed) return written.name;
    }
    return std::nullopt;
}

std::string MergedNamesMessage(const std::string& name, const std::string& written) {
    return "\"" + name + "\" yazılmadı: bu disk, bu adı aynı sette az önce yazılan \"" + written +
           "\" adından ayırmıyor; yazılsaydı o öğrencinin dosyasının yerini alırdı. İki öğrencinin adını listede "
           "birbirinden ayırınız (örneğin numaralarını ekleyerek) ya da ödevleri başka bir diske hazırlayınız.";
}

}  // namespace tarvek
