// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a text sheet in another program: the exact call that starts
// LibreOffice Writer, the choice between Writer and the desktop, the
// question before a large file, and, where LibreOffice is installed, the
// call tried for real.

#include "sidebyside/sheet_opening.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ground/error.h"
#include "tests/sidebyside/kind_sheet_fixture.h"
#include "tests/support/file_scenes.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

extern char** environ;

namespace tarvek {
namespace {

using Started = testing::ScriptedSeam::Started;

TEST(SheetOpening, WriterIsToldTheCodePageAndTheLineEnds) {
    EXPECT_EQ(WriterCall("/usr/bin/soffice", "/home/ayşe/Tarvek.txt"),
              (ProgramCall{"/usr/bin/soffice",
                           {"--infilter=Text (encoded):MS_1254,CRLF,,", "file:///home/ay%C5%9Fe/Tarvek.txt"}}));
}

TEST(SheetOpening, AFileAddressCarriesEveryByteOfTheName) {
    const struct {
        std::string path;
        const char* address;
    } cases[] = {
        {"/tmp/Tarvek.txt", "file:///tmp/Tarvek.txt"},
        {"/home/a b/Tarvek Cevap.txt", "file:///home/a%20b/Tarvek%20Cevap.txt"},
        // A name that means something else in an address, and one that is
        // not UTF-8 (a folder named in Windows-1254).
        {"/home/x/%#?;,@&=+$!'()*/Tarvek.txt", "file:///home/x/%25%23%3F%3B%2C%40%26%3D%2B%24%21%27%28%29%2A/Tarvek.txt"},
        {"/home/\xDE" "eker/-a_b.c~/Tarvek.txt", "file:///home/%DEeker/-a_b.c~/Tarvek.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileAddress(c.path), c.address) << c.path;
}

TEST(SheetOpening, SizesAreToldInMegabytesToATenth) {
    EXPECT_EQ(SizeText(5'000'001), "5,0 MB");
    EXPECT_EQ(SizeText(9'480'000), "9,5 MB");
    EXPECT_EQ(SizeText(12'345'678), "12,3 MB");
    EXPECT_EQ(SizeText(1'000'000'000), "1000,0 MB");
}

const std::map<std::string, std::string> kLibreOffice = {{"lowriter", "/usr/bin/lowriter"},
                                                          {"soffice", "/usr/lib/libreoffice/program/soffice"}};
const char* const kCodePageNote =
    "\"Tarvek.txt\" dosyası Windows-1254 (Türkçe) kodlamasındadır. Açılan programda Türkçe harfler bozuk görünürse "
    "dosyayı o programda bu kodlamayı seçerek açınız.";

std::string BytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SheetOpening, WriterWhenItIsInstalledElseTheDesktopAfterTheCodePage) {
    const struct {
        const char* what;
        std::map<std::string, std::string> programs;
        bool startSucceeds;
        bool openSucceeds;
        bool inWriter;
        bool onDesktop;
        bool fails;
    } cases[] = {
        {"Writer", kLibreOffice, true, false, true, false, false},
        {"no LibreOffice", {}, true, true, false, true, false},
        {"LibreOffice without Writer", {{"soffice", "/usr/bin/soffice"}}, true, true, false, true, false},
        {"Writer that does not start", kLibreOffice, false, true, true, true, false},
        {"nothing that opens it", {}, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SheetFolder folder;
        folder.Fill("7+5=\r\n");
        const testing::TemporaryFolder copies;
        const std::filesystem::path copy = copies.path() / "Tarvek 1.txt";
        testing::ScriptedSeam seam;
        seam.programs = c.programs;
        seam.startSucceeds = c.startSucceeds;
        seam.openSucceeds = c.openSucceeds;
        std::string error;
        try {
            OpenTextSheet(seam, folder.Sheet(), 6, copies.path());
        } catch (const TarvekError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.fails ? "\"Tarvek.txt\" dosyasını açacak bir program bulunamadı. Dosya \"" +
                                       folder.Sheet().parent_path().string() + "\" klasöründedir."
                                 : "");
        const Started inWriter{"/usr/lib/libreoffice/program/soffice",
                               {"--infilter=Text (encoded):MS_1254,CRLF,,", FileAddress(copy)}};
        EXPECT_EQ(seam.started, c.inWriter ? std::vector<Started>{inWriter} : std::vector<Started>{});
        EXPECT_EQ(seam.opened, c.onDesktop ? std::vector<std::string>{copy.string()} : std::vector<std::string>{});
        EXPECT_EQ(seam.informations, c.onDesktop ? std::vector<std::string>{kCodePageNote} : std::vector<std::string>{});
        EXPECT_TRUE(seam.askedYesNo.empty());
        EXPECT_EQ(BytesOf(copy), "7+5=\r\n");
    }
}

// Two preparations in a row, each opened: the second opening shows the new
// sheet, in a copy of a name of its own that a program showing the first
// cannot take for the one it has open. The copies are read only, and only
// the last stays; their numbers go on from the last.
TEST(SheetOpening, EachOpeningShowsTheSheetJustMade) {
    testing::SheetFolder folder;
    const testing::TemporaryFolder copies;
    testing::ScriptedSeam seam;
    seam.programs = kLibreOffice;
    std::vector<std::string> sheets;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        sheets.push_back(folder.Write(603, {"20", "", "", false}, seed));
        OpenTextSheet(seam, folder.Sheet(), static_cast<std::int64_t>(sheets.back().size()), copies.path());
    }
    ASSERT_EQ(seam.started.size(), 3u);
    ASSERT_NE(sheets[0], sheets[1]);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(seam.started[k].arguments.back(),
                  FileAddress(copies.path() / ("Tarvek " + std::to_string(k + 1) + ".txt")));
    }
    EXPECT_EQ(testing::DescribeFolder(copies.path()),
              std::vector<std::string>{"Tarvek 3.txt 444 " + testing::DescribeBytes(sheets[2])});
    EXPECT_EQ(folder.Bytes(), sheets[2]);
    EXPECT_EQ(testing::DescribeFolder(folder.Sheet().parent_path()),
              std::vector<std::string>{"Tarvek.txt 644 " + testing::DescribeBytes(sheets[2])});
}

// Where no copy can be made, the sheet itself is opened, as before.
TEST(SheetOpening, WithoutACopyTheSheetItselfIsOpened) {
    testing::SheetFolder folder;
    folder.Fill("7+5=\r\n");
    const testing::TemporaryFolder place;
    std::ofstream(place.path() / "dosya") << "x";
    for (const std::filesystem::path& copies : {place.path() / "dosya" / "kopyalar", std::filesystem::path()}) {
        SCOPED_TRACE(copies);
        testing::ScriptedSeam seam;
        seam.programs = kLibreOffice;
        OpenTextSheet(seam, folder.Sheet(), 6, copies);
        ASSERT_EQ(seam.started.size(), 1u);
        EXPECT_EQ(seam.started[0].arguments.back(), FileAddress(folder.Sheet()));
    }
}

// The copies go to the program's own folder in the person's cache.
TEST(SheetOpening, TheCopiesAreKeptInTheCache) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string before = cache != nullptr ? cache : "";
    setenv("XDG_CACHE_HOME", "/home/ayşe/.önbellek", 1);
    EXPECT_EQ(OpenedCopiesFolder(), "/home/ayşe/.önbellek/tarvek/açılan ödevler");
    unsetenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    EXPECT_EQ(OpenedCopiesFolder(), home != nullptr ? std::filesystem::path(home) / ".cache/tarvek/açılan ödevler"
                                                    : std::filesystem::path());
    if (cache != nullptr) setenv("XDG_CACHE_HOME", before.c_str(), 1);
}

TEST(SheetOpening, ALargeSheetIsHandedOnOnlyWhenTheTeacherSaysSo) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        testing::ScriptedSeam seam;
        seam.programs = kLibreOffice;
        seam.yesNoAnswers = {yes};
        OpenTextSheet(seam, "/tmp/Tarvek.txt", 16'185'966, {});
        ASSERT_EQ(seam.askedYesNo.size(), 1u);
        EXPECT_EQ(seam.askedYesNo[0].caption, "Tarvek");
        EXPECT_EQ(seam.askedYesNo[0].prompt,
                  "\"Tarvek.txt\" dosyası 16,2 MB büyüklüğünde. Bu kadar büyük bir dosyanın başka bir programda "
                  "açılması uzun sürebilir. Yine de açılsın mı?");
        EXPECT_EQ(seam.started.size(), yes ? 1u : 0u);
        EXPECT_TRUE(seam.opened.empty());
    }
    // Up to the limit nothing is asked.
    testing::ScriptedSeam seam;
    seam.programs = kLibreOffice;
    OpenTextSheet(seam, "/tmp/Tarvek.txt", kAskBeforeOpeningBytes, {});
    EXPECT_TRUE(seam.askedYesNo.empty());
    EXPECT_EQ(seam.started.size(), 1u);
}

// Runs the program with the arguments, without a shell; its exit status.
int RunWithoutShell(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// The very call the window makes, with LibreOffice told to write what it
// read as UTF-8 instead of showing it: the Turkish letters and the
// division sign come out as the sheet means them.
TEST(SheetOpening, LibreOfficeReadsTheSheetAsTurkishText) {
    const std::string soffice = FindOnPath("soffice");
    if (FindOnPath("lowriter").empty() || soffice.empty()) {
        GTEST_SKIP() << "LibreOffice Writer is not installed (no lowriter and soffice on the PATH); "
                        "scripts/setup --tests installs it (the Debian package libreoffice-writer)";
    }
    testing::SheetFolder folder;
    const std::string sheet = "29\xF7" "6=\r\n7 y\xFDl=.....g\xFCn\r\n" + folder.Write(603, {"20", "", "", false}, 3);
    folder.Fill(sheet);
    testing::TemporaryFolder scratch;
    const ProgramCall call = WriterCall(soffice, folder.Sheet());
    std::vector<std::string> command = {call.program, "-env:UserInstallation=file://" + (scratch.path() / "profile").string(),
                                        "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                        scratch.path().string()};
    command.insert(command.end(), call.arguments.begin(), call.arguments.end());
    ASSERT_EQ(RunWithoutShell(command), 0);
    std::ifstream in(scratch.path() / "Tarvek.txt", std::ios::binary);
    std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (read.starts_with("\xEF\xBB\xBF")) read.erase(0, 3);
    std::string expected;
    for (const std::string& line : testing::SplitLines(sheet)) expected += testing::Utf8(line) + "\n";
    EXPECT_EQ(read, expected);
    EXPECT_NE(read.find("29÷6=\n7 yıl=.....gün\n"), std::string::npos);
}

}  // namespace
}  // namespace tarvek
