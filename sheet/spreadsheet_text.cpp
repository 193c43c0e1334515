// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/spreadsheet_text.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "ground/error.h"
#include "ground/progress.h"
#include "ground/safe_file.h"

extern char** environ;

namespace tarvek {

namespace {

// Installed with LibreOffice Calc; LibreOffice's own starter is `soffice`.
constexpr const char* kCalcProgram = "localc";
constexpr const char* kOfficeProgram = "soffice";
// LibreOffice's text export: columns parted by tabs (9), texts with a
// separator or a quote in double quotes (34), UTF-8 (76), from the first row.
constexpr const char* kTextExport = "csv:Text - txt - csv (StarCalc):9,34,76,1";
// The copy LibreOffice reads, and the text it writes beside it.
constexpr const char* kCopyStem = "liste";
// How often LibreOffice is looked at while it runs.
constexpr std::chrono::milliseconds kLookEvery{20};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NotReadMessage(std::string_view fileName) {
    return Quoted(fileName) + " hesap tablosu LibreOffice Calc ile okunamadı: dosya bozuk ya da parolayla korunuyor "
                              "olabilir. Dosyayı hesap tablosu programında açıp \"CSV (Virgülle ayrılmış)\" olarak "
                              "kaydediniz ve o dosyayı seçiniz.";
}

std::string NotStartedMessage(std::string_view fileName) {
    return Quoted(fileName) + " hesap tablosunu okumak için LibreOffice Calc başlatılamadı.";
}

std::string TooSlowMessage(std::string_view fileName, std::chrono::milliseconds limit) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    return Quoted(fileName) + " hesap tablosu " + std::to_string(seconds) +
           " saniyede okunamadı: LibreOffice Calc yanıt vermedi ve durduruldu. Yeniden deneyiniz; olmazsa dosyayı "
           "hesap tablosu programında \"CSV (Virgülle ayrılmış)\" olarak kaydedip o dosyayı seçiniz.";
}

// A folder of the program's own under the system's temporary folder,
// removed with everything in it when this ends.
class PrivateFolder {
public:
    explicit PrivateFolder(std::string_view fileName) {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) base = "/tmp";
        std::string name = (base / "tarvek-liste-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) throw TarvekError(NotStartedMessage(fileName));
        path_ = name;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The folder's address as LibreOffice takes a profile's: "file://" and the
// path, its bytes beyond the letters, digits and "/-._~" as %XX.
std::string FolderAddress(const std::filesystem::path& folder) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : folder.native()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) != 0 || std::string_view("/-._~").find(c) != std::string_view::npos;
        address += plain ? std::string(1, c) : std::string{'%', kHex[byte >> 4], kHex[byte & 0x0F]};
    }
    return address;
}

// The extension the copy keeps, in small letters, so that LibreOffice
// knows the kind of file before it looks inside; none when it is no plain
// extension.
std::string CopyExtension(const std::filesystem::path& extension) {
    std::string text = extension.string();
    if (text.size() < 2 || text.size() > 6 || text[0] != '.') return "";
    for (char& c : text) {
        if (c != '.' && std::isalnum(static_cast<unsigned char>(c)) == 0) return "";
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// LibreOffice running in a process group of its own, so that it is ended
// whole: `soffice` starts the program that does the work.
class Office {
public:
    Office(const std::string& program, const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&files);
        posix_spawnattr_init(&attributes);
        // It reads nothing, and what it prints is of no use here.
        for (const int fd : {0, 1, 2}) {
            posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
        }
        // A signal the program ignores (a broken pipe) is no longer ignored
        // by LibreOffice, and none is blocked.
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        const int failed = ::posix_spawn(&pid_, program.c_str(), &files, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        if (failed != 0) pid_ = -1;
    }
    ~Office() {
        if (pid_ > 0) End();
    }
    Office(const Office&) = delete;
    Office& operator=(const Office&) = delete;

    bool Started() const { return pid_ > 0; }

    // Whether it has ended, and how: true and its status once it has.
    bool Ended(int& status) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_ || (done < 0 && errno != EINTR)) {
            pid_ = -1;
            return true;
        }
        return false;
    }

    // Ends it and all it started, and waits for it.
    void End() {
        ::kill(-pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace

SpreadsheetReader InstalledSpreadsheetReader(DesktopSeam& desktop) {
    SpreadsheetReader reader;
    if (!desktop.FindProgram(kCalcProgram).empty()) reader.program = desktop.FindProgram(kOfficeProgram);
    return reader;
}

bool IsSpreadsheet(const std::filesystem::path& name, std::string_view bytes) {
    const std::string extension = CopyExtension(name.extension());
    if (extension == ".xls" || extension == ".xlsx" || extension == ".xlsm" || extension == ".ods") return true;
    return bytes.starts_with("PK\x03\x04") || bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

SafeReader::Whole SpreadsheetText(const SpreadsheetReader& reader, std::string_view bytes,
                                  const std::filesystem::path& extension, std::string_view fileName, std::size_t most,
                                  std::stop_token stop) {
    const PrivateFolder folder(fileName);
    const std::filesystem::path copy = folder.Path() / (kCopyStem + CopyExtension(extension));
    {
        SafeFile file(copy, SafeFile::Sync::kNone);
        file.Write(bytes.data(), bytes.size());
        file.Commit();
    }
    Office office(reader.program, {"-env:UserInstallation=" + FolderAddress(folder.Path() / "profil"), "--headless",
                                   "--norestore", "--nolockcheck", "--convert-to", kTextExport, "--outdir",
                                   folder.Path().string(), copy.string()});
    if (!office.Started()) throw TarvekError(NotStartedMessage(fileName));
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    while (!office.Ended(status)) {
        if (stop.stop_requested()) {
            office.End();
            throw Cancelled{};
        }
        if (std::chrono::steady_clock::now() - start > reader.limit) {
            office.End();
            throw TarvekError(TooSlowMessage(fileName, reader.limit));
        }
        std::this_thread::sleep_for(kLookEvery);
    }
    const std::filesystem::path text = folder.Path() / (std::string(kCopyStem) + ".csv");
    std::error_code error;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !std::filesystem::is_regular_file(text, error)) {
        throw TarvekError(NotReadMessage(fileName));
    }
    return SafeReader(text).ReadWhole(most);
}

}  // namespace tarvek
