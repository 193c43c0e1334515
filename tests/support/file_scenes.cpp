// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/file_scenes.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "ground/error.h"
#include "ground/safe_file.h"
#include "tests/support/child_process.h"
#include "tests/support/test_folders.h"

namespace tarvek::testing {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr const char* kPrevious = "eski\r\n";

std::string SystemText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

void WriteFile(const fs::path& path, const std::string& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, static_cast<fs::perms>(mode));
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string BecomeNobody() {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) {
        return SystemText("cannot become nobody");
    }
    return "";
}

// Root passes every permission check: the scenes about permissions run as
// "nobody" then, in a folder that nobody may enter.
std::string AsNobodyIfRoot(const fs::path& folder, mode_t folderMode) {
    if (::chmod(folder.c_str(), folderMode) != 0) return SystemText("chmod");
    if (::geteuid() != 0) return "";
    return BecomeNobody();
}

// The file belongs to "nobody"; only root can give it away.
std::string OwnedByAnother(const fs::path& file) {
    if (::geteuid() != 0) return "giving a file to another user needs root";
    if (::chown(file.c_str(), kNobody, kNogroup) != 0) return SystemText("chown");
    return "";
}

// A mount namespace of the child's own, in which the folder can become a
// small disk of its own; as another user than root through a user namespace.
std::string OwnDisk(const fs::path& folder, const char* size) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return SystemText("no mount namespace");
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return SystemText("no user namespace");
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return SystemText("mount private");
    const std::string options = std::string("size=") + size + ",mode=0755";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return SystemText("mount tmpfs");
    return "";
}

std::string Nothing(SceneFolder&) { return ""; }

std::string PreviousFile(SceneFolder& scene) {
    WriteFile(scene.target, kPrevious, 0644);
    return "";
}

std::string PrivatePreviousFile(SceneFolder& scene) {
    WriteFile(scene.target, kPrevious, 0600);
    return "";
}

std::string LinkToADocument(SceneFolder& scene) {
    WriteFile(scene.folder / "belge.txt", "öğretmenin belgesi", 0644);
    fs::create_symlink("belge.txt", scene.target);
    return "";
}

std::string DanglingLink(SceneFolder& scene) {
    fs::create_symlink("yok.txt", scene.target);
    return "";
}

std::string AFolder(SceneFolder& scene) {
    fs::create_directory(scene.target);
    WriteFile(scene.target / "iç.txt", "x", 0644);
    return "";
}

std::string APipe(SceneFolder& scene) {
    if (::mkfifo(scene.target.c_str(), 0644) != 0) return SystemText("mkfifo");
    return "";
}

// A reader waits at the pipe; afterwards it tells what reached it.
std::string APipeWithAReader(SceneFolder& scene) {
    if (::mkfifo(scene.target.c_str(), 0644) != 0) return SystemText("mkfifo");
    const int reader = ::open(scene.target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader < 0) return SystemText("open the reader");
    scene.afterwards = [reader] {
        char bytes[256];
        const ssize_t got = ::read(reader, bytes, sizeof bytes);
        return "the reader got " + std::to_string(std::max<ssize_t>(got, 0)) + " bytes";
    };
    return "";
}

std::string ASocket(SceneFolder& scene) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = scene.target.string();
    if (path.size() >= sizeof address.sun_path) return "the folder's path is too long for a socket";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return SystemText("bind");
    return "";
}

std::string ADevice(SceneFolder& scene) {
    // The device of /dev/null.
    if (::mknod(scene.target.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        return SystemText("making a device node needs root");
    }
    return "";
}

// Only the file's own mode refuses the write: the folder is the writer's,
// who could make a new file in it and rename it over the file.
std::string AReadOnlyFile(SceneFolder& scene) {
    WriteFile(scene.target, kPrevious, 0444);
    return AsAnotherUserIfRoot(scene.folder);
}

std::string APreviousFileOfAnotherOwner(SceneFolder& scene) {
    WriteFile(scene.target, kPrevious, 0666);
    return OwnedByAnother(scene.target);
}

std::string APreviousFileWithExecuteBits(SceneFolder& scene) {
    WriteFile(scene.target, kPrevious, 0777);
    return "";
}

// The previous file may be written, but no new file may be made beside it.
std::string AnUnwritableFolder(SceneFolder& scene) {
    WriteFile(scene.target, kPrevious, 0666);
    return AsNobodyIfRoot(scene.folder, 0555);
}

// A disk of one page, which the previous file fills.
std::string AFullDisk(SceneFolder& scene) {
    if (std::string why = OwnDisk(scene.folder, "4k"); !why.empty()) return why;
    return PreviousFile(scene);
}

std::string AReadOnlyDisk(SceneFolder& scene) {
    if (std::string why = OwnDisk(scene.folder, "64k"); !why.empty()) return why;
    PreviousFile(scene);
    if (::mount(nullptr, scene.folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        return SystemText("remount read-only");
    }
    return "";
}

// No file of the process may grow beyond 0 bytes.
std::string AFileSizeLimit(SceneFolder& scene) {
    PreviousFile(scene);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return SystemText("setrlimit");
    return "";
}

std::string AFileOnThePath(SceneFolder& scene) {
    WriteFile(scene.folder / "düz", "x", 0644);
    return "";
}

std::string PreviousFileInItsFolder(SceneFolder& scene) {
    fs::create_directory(scene.target.parent_path());
    return PreviousFile(scene);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Takes the case's folder apart in the child, whatever the scene did to it.
std::string RunScene(const FileScene& scene, const fs::path& folder, const fs::path& target,
                     const FileWriter& write) {
    ::umask(scene.umask);
    IgnoreWriteSignals();
    SceneFolder place{folder, target, {}};
    if (std::string why = scene.build(place); !why.empty()) return "SKIP: " + why;
    std::string report;
    try {
        write(target);
        report = "written";
    } catch (const TarvekError& error) {
        report = error.what();
    }
    for (const std::string& line : DescribeFolder(folder)) report += "\n" + line;
    if (place.afterwards) report += "\n" + place.afterwards();
    return report;
}

}  // namespace

std::string AsAnotherUserIfRoot(const fs::path& folder) {
    if (::geteuid() != 0) return "";
    if (::chown(folder.c_str(), kNobody, kNogroup) != 0) return SystemText("chown");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (::lchown(entry.path().c_str(), kNobody, kNogroup) != 0) return SystemText("lchown");
    }
    return BecomeNobody();
}

const std::vector<FileScene>& FileScenes() {
    const char* const link = "Bu adda sıradan bir dosya değil, bir sembolik bağlantı var; ona dokunulmadı.";
    const std::string previous = "{name} 644 'eski\\r\\n'";
    static const std::vector<FileScene> scenes = {
        {"ANewFile", "{name}", Nothing, nullptr, {"{name} 644 {new}"}},
        {"APreviousFileKeepsItsPermissions", "{name}", PrivatePreviousFile, nullptr, {"{name} 600 {new}"}},
        {"ALinkToADocument", "{name}", LinkToADocument, link,
         {"belge.txt 644 'öğretmenin belgesi'", "{name} -> belge.txt"}},
        {"ADanglingLink", "{name}", DanglingLink, link, {"{name} -> yok.txt"}},
        {"AFolder", "{name}", AFolder, "Bu adda sıradan bir dosya değil, bir klasör var; ona dokunulmadı.",
         {"{name}/", "{name}/iç.txt 644 'x'"}},
        {"APipeWithoutAReader", "{name}", APipe,
         "Bu adda sıradan bir dosya değil, bir adlandırılmış kanal var; ona dokunulmadı.", {"{name} |"}},
        {"APipeWithAReader", "{name}", APipeWithAReader,
         "Bu adda sıradan bir dosya değil, bir adlandırılmış kanal var; ona dokunulmadı.",
         {"{name} |", "the reader got 0 bytes"}},
        {"ASocket", "{name}", ASocket, "Bu adda sıradan bir dosya değil, bir soket var; ona dokunulmadı.",
         {"{name} ="}},
        {"ADevice", "{name}", ADevice, "Bu adda sıradan bir dosya değil, bir aygıt var; ona dokunulmadı.",
         {"{name} device"}},
        {"AReadOnlyFile", "{name}", AReadOnlyFile, "Erişim izni yok.", {"{name} 444 'eski\\r\\n'"}},
        // A previous file's permissions are taken over only from the
        // person's own file, within the umask and without execute bits.
        {"APreviousFileOfAnotherOwner", "{name}", APreviousFileOfAnotherOwner, nullptr, {"{name} 644 {new}"}},
        {"APreviousFileWithExecuteBits", "{name}", APreviousFileWithExecuteBits, nullptr, {"{name} 644 {new}"}},
        {"ANewFileUnderUmask077", "{name}", Nothing, nullptr, {"{name} 600 {new}"}, 077},
        {"APreviousFileUnderUmask077", "{name}", PreviousFile, nullptr, {"{name} 600 {new}"}, 077},
        {"AnotherOwnersFileUnderUmask077", "{name}", APreviousFileOfAnotherOwner, nullptr, {"{name} 600 {new}"}, 077},
        {"AnUnwritableFolder", "{name}", AnUnwritableFolder, "Erişim izni yok.", {"{name} 666 'eski\\r\\n'"}},
        {"AFullDisk", "{name}", AFullDisk, "Diskte yer kalmadı.", {previous}},
        {"AReadOnlyDisk", "{name}", AReadOnlyDisk, "Disk yalnızca okunabilir.", {previous}},
        {"AFileSizeLimit", "{name}", AFileSizeLimit, "Dosya izin verilen boyutu aştı.", {previous}},
        {"NoSuchFolder", "yok/{name}", Nothing, "Klasör bulunamadı.", {}},
        {"AFileOnThePath", "düz/{name}", AFileOnThePath, "Yolun bir parçası klasör değil.", {"düz 644 'x'"}},
        {"ANameTooLong", std::string(300, 'a'), Nothing, "Dosyanın adı ya da yolu çok uzun.", {}},
        {"ATurkishFolder", "Öğretmen Şablonları/{name}", PreviousFileInItsFolder, nullptr,
         {"Öğretmen Şablonları/", "Öğretmen Şablonları/{name} 644 {new}"}},
        // "Şablon" in ISO-8859-9.
        {"ANonUtf8Folder", "\xDE" "ablon/{name}", PreviousFileInItsFolder, nullptr,
         {"\xDE" "ablon/", "\xDE" "ablon/{name} 644 {new}"}},
    };
    return scenes;
}

const FileScene& SceneNamed(const std::string& name) {
    for (const FileScene& scene : FileScenes()) {
        if (scene.name == name) return scene;
    }
    throw std::invalid_argument("no file scene " + name);
}

void PrintTo(const FileScene& scene, std::ostream* out) { *out << scene.name; }

std::string DescribeBytes(const std::string& bytes) {
    if (bytes.rfind("%PDF-", 0) == 0) {
        const std::size_t end = bytes.rfind("%%EOF");
        const bool whole = end != std::string::npos && bytes.find_first_not_of("\r\n", end + 5) == std::string::npos;
        return whole ? "PDF" : "cut PDF";
    }
    if (bytes.size() > 40) {
        return std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
    }
    std::string text = "'";
    for (const char c : bytes) {
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else {
            text += c;
        }
    }
    return text + "'";
}

std::vector<std::string> DescribeFolder(const fs::path& folder) {
    std::vector<std::string> lines;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::path& path = entry->path();
        std::string name = path.lexically_relative(folder).string();
        const std::string last = path.filename().string();
        if (last.size() == 20 && last.rfind(".tarvek-", 0) == 0 &&
            last.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789", 8) == std::string::npos) {
            name.replace(name.size() - 12, 12, "*");
        }
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            lines.push_back(name + " " + SystemText("lstat"));
        } else if (S_ISLNK(status.st_mode)) {
            lines.push_back(name + " -> " + fs::read_symlink(path).string());
        } else if (S_ISDIR(status.st_mode)) {
            lines.push_back(name + "/");
        } else if (S_ISFIFO(status.st_mode)) {
            lines.push_back(name + " |");
        } else if (S_ISSOCK(status.st_mode)) {
            lines.push_back(name + " =");
        } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
            lines.push_back(name + " device");
        } else {
            char mode[8];
            std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned>(status.st_mode & 0777));
            lines.push_back(name + " " + mode + " " + DescribeBytes(ReadFile(path)));
        }
    }
    if (error) lines.push_back("listing failed: " + error.message());
    std::sort(lines.begin(), lines.end());
    return lines;
}

void CheckScene(const FileScene& scene, const std::string& fileName, const FileWriter& write,
                const std::string& newFile, const char* message) {
    const TemporaryFolder folder;
    const fs::path target = folder.path() / Replace(scene.place, "{name}", fileName);
    const ChildOutcome outcome = RunInChild([&] { return RunScene(scene, folder.path(), target, write); });
    ASSERT_EQ(outcome.ending, "") << "the program did not live on; it reported:\n" << outcome.report;
    if (outcome.report.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << outcome.report.substr(6);

    // The message, then the folder's lines in the order of their text.
    std::vector<std::string> seen;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = outcome.report.find('\n', start);
        seen.push_back(outcome.report.substr(start, end == std::string::npos ? end : end - start));
    }
    std::sort(seen.begin() + 1, seen.end());

    std::vector<std::string> expected{"written"};
    if (scene.reason != nullptr) {
        expected[0] = "\"" + target.parent_path().string() + "\" klasöründeki \"" + target.filename().string() +
                      "\" dosyası yazılamadı: " + scene.reason;
    }
    for (const std::string& line : scene.after) {
        expected.push_back(Replace(Replace(line, "{name}", fileName), "{new}", newFile));
    }
    if (message != nullptr) expected[0] = message;
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(seen, expected);
}

PlayedScene PlayInChild(const std::function<std::string(const fs::path& folder)>& play) {
    const TemporaryFolder folder;
    const ChildOutcome outcome = RunInChild([&] {
        ::umask(022);
        IgnoreWriteSignals();
        std::string report = play(folder.path());
        if (report.rfind("SKIP: ", 0) == 0) return report;
        for (const std::string& line : DescribeFolder(folder.path())) report += "\n" + line;
        return report;
    });
    PlayedScene played;
    played.ending = outcome.ending;
    if (outcome.report.rfind("SKIP: ", 0) == 0) {
        played.skipped = outcome.report.substr(6);
        return played;
    }
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = outcome.report.find('\n', start);
        played.lines.push_back(outcome.report.substr(start, end == std::string::npos ? end : end - start));
    }
    return played;
}

namespace {

std::function<void(int)> renameHook;
int renames = 0;

void BeforeRename() {
    ++renames;
    if (renameHook) renameHook(renames);
}

}  // namespace

void BeforeEachRename(std::function<void(int count)> hook) {
    renames = 0;
    renameHook = std::move(hook);
}

}  // namespace tarvek::testing

// The program's renames, seen by the scenes before they happen: these take
// the place of the C library's in the tests' executables, and make the very
// system call it would.
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    tarvek::testing::BeforeRename();
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0u));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    tarvek::testing::BeforeRename();
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}
