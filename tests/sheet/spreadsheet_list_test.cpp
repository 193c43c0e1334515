// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Class lists as spreadsheets: how LibreOffice is called and stopped (with
// stand-ins that record their call, fail or never end), and the lists of a
// school read from .xlsx, .xls and .ods files through LibreOffice Calc
// where it is installed, also while another LibreOffice runs.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ground/error.h"
#include "sheet/class_choice.h"
#include "sheet/class_list.h"
#include "sheet/spreadsheet_text.h"
#include "tests/support/child_process.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

// POSIX leaves it to the program to declare this variable. It must stand outside the namespaces,
// as inside one it would name another variable. The test that starts a second LibreOffice passes
// it on, so that process gets the environment of the test.
extern char** environ;

namespace tarvek {

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Pupils = std::vector<Pupil>;

// Reads in binary, so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string and no error, which a comparison with expected contents then shows.
std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at line feeds: empty lines are kept, a line feed at the end adds no further line, and a
// file that cannot be opened gives no lines.
std::vector<std::string> LinesOf(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(BytesOf(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives the message of a refusal, or "(no error)" if the action came to its end, so a test can
// compare the whole text or search in it. Exceptions other than TarvekError pass through, among
// them any that would mean something unexpected happened.
template <typename Action>
std::string ErrorOf(Action&& action) {
    try {
        action();
    } catch (const TarvekError& error) {
        return error.what();
    }
    return "(no error)";
}

// Whether the process is gone, or only waits to be reaped.
bool Ended(pid_t pid) {
    // Linux keeps a line about each process here. When the file cannot be read, the process has
    // ended and been reaped.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    // The program's name stands in brackets and may itself hold blanks or brackets, so the search
    // runs from the right for the last one. In "123 (sh) S 1" the bracket is followed by a blank
    // and then the state letter, hence the step of two. Z is a process that has ended but was not
    // yet reaped.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] == 'Z';
}

// The list a school's system gives, as its spreadsheet holds it.
const std::string kSchoolList =
    "T.C. MİLLİ EĞİTİM BAKANLIĞI;;;;\n"
    "Atatürk İlkokulu 4/B Sınıfı Öğrenci Listesi;;;;\n"
    ";;;;\n"
    "S.No;T.C. Kimlik No;Öğrenci No;Adı;Soyadı\n"
    "1;12345678901;125;Ayşe;Yılmaz\n"
    "2;10987654321;131;Çağrı;Öztürk\n"
    "3;11122233344;140;İlker;Işık\n";
// The number comes from the "Öğrenci No" column, not from the running number or the identity
// number before it, and the name is joined from two columns. The title lines, the empty line and
// the header give no pupils.
const Pupils kSchoolPupils{{"125", "Ayşe Yılmaz"}, {"131", "Çağrı Öztürk"}, {"140", "İlker Işık"}};

// A stand-in for `soffice`: a script that records each argument on a line
// of `called`, then does `then`.
class StandIn {
public:
    explicit StandIn(const std::string& then) : path_(folder_.path() / "soffice") {
        // The program's own path is written first, so the arguments start at index 1 of the
        // recorded lines. The stream is a temporary and closes at the end of this statement; Linux
        // refuses to start a file that is still open for writing. `$$` is the script's own process
        // number, which Pid() reads back.
        std::ofstream(path_) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" << Called().string() << "'\n"
                             << "echo $$ > '" << (folder_.path() / "pid").string() << "'\n"
                             << then << "\n";
        fs::permissions(path_, fs::perms::owner_all);
    }
    // The reader carries the path of the script and not the folder it lies in, so the StandIn must
    // live until the read is over.
    SpreadsheetReader Reader(std::chrono::milliseconds limit = kSpreadsheetTimeLimit) const {
        return {path_.string(), limit};
    }
    fs::path Called() const { return folder_.path() / "called"; }
    // The process of the script, once it has started.
    pid_t Pid() const {
        // Looks every 10 ms, 500 times, so for about five seconds. The read also fails while the
        // file exists but is still empty, which counts as not started yet. 0 means the script did
        // not start in that time.
        for (int k = 0; k < 500; ++k) {
            std::ifstream in(folder_.path() / "pid");
            pid_t pid = 0;
            if (in >> pid) return pid;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }

private:
    // Must stay above path_: members are initialized in the order they are declared, and path_ is
    // built from the folder's path.
    testing::TemporaryFolder folder_;
    fs::path path_;
};

// What a stand-in that converts does: the list written where it is told,
// named after the copy it is given, which it keeps for the test.
const std::string kConvert =
    "for last; do :; done\n"
    "out=''; prev=''; for a; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; done\n"
    "cp \"$last\" \"$(dirname \"$0\")/copy\"\n"
    "printf '\"Adı Soyadı\"\\t\"Okul No\"\\n\"Ayşe Yılmaz\"\\t125\\n' > \"$out/liste.csv\"";

// Gives each test a folder of its own for the lists it writes, apart from the folder in which a
// StandIn keeps its script and records.
class SpreadsheetCall : public ::testing::Test {
protected:
    // Takes a string_view so that bytes with a zero among them are written whole. The stream
    // closes within its statement, so the file is complete when the path is returned.
    fs::path Write(const std::string& name, std::string_view bytes) {
        const fs::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    testing::TemporaryFolder folder;
};

TEST_F(SpreadsheetCall, LibreOfficeReadsACopyWithAProfileOfItsOwnAndNoWindow) {
    // The script's first loop leaves the last argument, the file to convert, in `last`; the second
    // finds the folder that follows --outdir. It then writes one pupil, with the name column
    // before the number column.
    const StandIn office(kConvert);
    const std::string bytes = "PK\x03\x04 bir hesap tablosu";
    // Blanks, a Turkish letter and capitals in the extension: none of this may show in the name of
    // the copy handed to LibreOffice.
    const fs::path list = Write("4-B Sınıfı.XLSX", bytes);
    const ClassList read = ReadClassList(list, office.Reader());
    EXPECT_EQ(read.pupils, (Pupils{{"125", "Ayşe Yılmaz"}}));
    // The list is named after the file that was chosen, not after the copy called "liste".
    EXPECT_EQ(read.name, "4-B Sınıfı");

    const std::vector<std::string> called = LinesOf(office.Called());
    // Ten lines: the program, the profile, seven options with their values, and the copy. The
    // check is fatal because the lines below use fixed positions.
    ASSERT_EQ(called.size(), 10u);
    // The folder's name is not known beforehand, so it is taken from the last argument, and the
    // profile and the output folder are then checked against it.
    const std::string privateFolder = fs::path(called.back()).parent_path().string();
    EXPECT_EQ(called[1], "-env:UserInstallation=file://" + privateFolder + "/profil");
    EXPECT_EQ(std::vector<std::string>(called.begin() + 2, called.end() - 1),
              (std::vector<std::string>{"--headless", "--norestore", "--nolockcheck", "--convert-to",
                                        "csv:Text - txt - csv (StarCalc):9,34,76,1", "--outdir", privateFolder}));
    EXPECT_EQ(called.back(), privateFolder + "/liste.xlsx") << "a copy, its extension in small letters";
    // The script kept this copy beside itself because the private folder is gone once the read
    // returns. Equal bytes show that LibreOffice was given the whole file.
    EXPECT_EQ(BytesOf(fs::path(office.Reader().program).parent_path() / "copy"), bytes);
    EXPECT_TRUE(fs::path(privateFolder).filename().string().starts_with("tarvek-liste-"));
    EXPECT_FALSE(fs::exists(privateFolder)) << "the private folder is removed";
}

TEST_F(SpreadsheetCall, WhatIsASpreadsheet) {
    // With one of the spreadsheet extensions, in capitals or small letters, the name is enough
    // even when there are no bytes. Under any other name the first bytes decide: the four that
    // open a zip file or the eight that open an old Office file. "PK" alone is too short to count.
    const struct {
        const char* name;
        std::string bytes;
        bool spreadsheet;
    } cases[] = {
        {"4-B.xlsx", "", true},     {"4-B.XLS", "", true},      {"4-B.ods", "", true},
        {"4-B.xlsm", "", true},     {"4-B.csv", "PK\x03\x04", true},
        {"4-B.txt", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", true},  {"4-B.csv", "Adı;Soyadı", false},
        {"liste", "PK", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSpreadsheet(c.name, c.bytes), c.spreadsheet) << c.name;
}

TEST_F(SpreadsheetCall, ATextListIsReadAsTextAlsoWithAReader) {
    // This script would fail the read if it were started. It records its call before it exits, so
    // the absence of `called` shows that it did not run at all.
    const StandIn office("exit 1");
    EXPECT_EQ(ReadClassList(Write("4-B.csv", "Okul No;Adı Soyadı\n125;Ayşe Yılmaz\n"), office.Reader()).pupils,
              (Pupils{{"125", "Ayşe Yılmaz"}}));
    EXPECT_FALSE(fs::exists(office.Called())) << "LibreOffice is not started";
}

TEST_F(SpreadsheetCall, WithoutCalcASpreadsheetIsRefusedAsBefore) {
    // The `s` suffix gives a std::string of all eight bytes; a plain literal would end at its
    // first zero byte. With no reader passed, the file goes the way of a text list and is refused
    // for these bytes.
    const fs::path list = Write("4-B.xlsx", "PK\x03\x04\x14\0\x06\0"s);
    EXPECT_EQ(ErrorOf([&] { ReadClassList(list); }),
              "\"4-B.xlsx\" dosyası düz metin değil: 1. satırında metin olmayan karakterler var. Sınıf listesini hesap "
              "tablosu programında \"Metin (Sekmeyle ayrılmış)\" ya da \"CSV (Virgülle ayrılmış)\" olarak kaydedip o "
              "dosyayı seçiniz.");
    // Calc is what the desktop must find beside LibreOffice's starter.
    testing::ScriptedSeam seam;
    // A LibreOffice without Calc has the starter only, and the empty program stands for no reader.
    // Once localc is found as well, soffice is still the one to be called.
    seam.programs = {{"soffice", "/usr/bin/soffice"}};
    EXPECT_EQ(InstalledSpreadsheetReader(seam).program, "");
    seam.programs["localc"] = "/usr/bin/localc";
    EXPECT_EQ(InstalledSpreadsheetReader(seam).program, "/usr/bin/soffice");
}

TEST_F(SpreadsheetCall, AFailureOfLibreOfficeIsSaid) {
    const std::string notRead =
        "\"4-B.xlsx\" hesap tablosu LibreOffice Calc ile okunamadı: dosya bozuk ya da parolayla korunuyor olabilir. "
        "Dosyayı hesap tablosu programında açıp \"CSV (Virgülle ayrılmış)\" olarak kaydediniz ve o dosyayı seçiniz.";
    const fs::path list = Write("4-B.xlsx", "PK\x03\x04");
    // Three ways to fail with one message: an exit code that says so, an exit code of success with
    // no list written, and an end by a signal. The second shows that the exit code alone is not
    // relied on.
    for (const char* then : {"exit 1", "exit 0", "kill -9 $$"}) {
        EXPECT_EQ(ErrorOf([&] { ReadClassList(list, StandIn(then).Reader()); }), notRead) << then;
    }
    // Here the program does not exist at all, which gets a message of its own, as the list is not
    // to blame.
    EXPECT_EQ(ErrorOf([&] { ReadClassList(list, {(folder.path() / "yok").string()}); }),
              "\"4-B.xlsx\" hesap tablosunu okumak için LibreOffice Calc başlatılamadı.");
    // What LibreOffice writes is a list like any other.
    EXPECT_NE(ErrorOf([&] {
                  // The loop leaves the last argument in `out`, and the script writes a single
                  // zero byte as the converted list beside it. The conversion succeeds, so the
                  // refusal comes from reading its result as text.
                  ReadClassList(list, StandIn("for a; do out=$a; done\nprintf '\\0' > \"$(dirname \"$out\")/liste.csv\"")
                                          .Reader());
              }).find("düz metin değil"),
              std::string::npos);

    // One byte over the limit. Replacing the first four bytes with four others keeps that length
    // and makes it look like a zip file. The script would convert it without trouble, so the
    // refusal can come from the size only.
    std::string huge(kMostSpreadsheetBytes + 1, 'x');
    huge.replace(0, 4, "PK\x03\x04");
    EXPECT_EQ(ErrorOf([&] { ReadClassList(Write("büyük.xlsx", huge), StandIn(kConvert).Reader()); }),
              "\"büyük.xlsx\" dosyası bir sınıf listesi için çok büyük: bir sınıf listesi en çok 16 MB olabilir.");
}

TEST_F(SpreadsheetCall, LibreOfficeIsEndedWholeAtItsLimit) {
    // It starts a program of its own, as soffice does, and never ends.
    const StandIn office("sleep 600 &\necho $! > \"$(dirname \"$0\")/child\"\nwait");
    const fs::path list = Write("4-B.ods", "PK\x03\x04");
    // The limit is 300 ms but the message says 1 second: a part of a second is not shown as 0.
    EXPECT_EQ(ErrorOf([&] { ReadClassList(list, office.Reader(std::chrono::milliseconds(300))); }),
              "\"4-B.ods\" hesap tablosu 1 saniyede okunamadı: LibreOffice Calc yanıt vermedi ve durduruldu. Yeniden "
              "deneyiniz; olmazsa dosyayı hesap tablosu programında \"CSV (Virgülle ayrılmış)\" olarak kaydedip o "
              "dosyayı seçiniz.");
    EXPECT_TRUE(Ended(office.Pid()));
    pid_t child = 0;
    std::ifstream(fs::path(office.Reader().program).parent_path() / "child") >> child;
    // Fatal, because a number that was never read would pass what follows: /proc has no entry for
    // process 0, so Ended(0) is true.
    ASSERT_GT(child, 0);
    // The test is not the parent of this process and cannot wait for it, so it looks again for up
    // to two seconds.
    for (int k = 0; k < 200 && !Ended(child); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Ended(child)) << "what it started is ended too";
}

TEST_F(SpreadsheetCall, LibreOfficeIsEndedWhenTheReadIsStopped) {
    // With exec the sleep takes over the script's process, so the number the script wrote down is
    // that of the sleep.
    const StandIn office("exec sleep 600");
    const fs::path list = Write("4-B.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    std::stop_source stop;
    bool cancelled = false;
    std::thread reading([&] {
        try {
            ReadClassList(list, office.Reader(), stop.get_token());
        } catch (const Cancelled&) {
            cancelled = true;
        }
    });
    // Waits until the script runs, so that the stop arrives in the middle of the read and not
    // before it.
    const pid_t pid = office.Pid();
    stop.request_stop();
    // After the join the flag can be read without a lock. The fatal check comes only after it, as
    // leaving the test with the thread still running would end the whole program.
    reading.join();
    EXPECT_TRUE(cancelled);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Ended(pid));
}

// The class row's choice reads spreadsheets through the LibreOffice the
// desktop finds.
TEST_F(SpreadsheetCall, AChosenSpreadsheetIsReadThroughTheInstalledCalc) {
    const StandIn office(kConvert);
    testing::ScriptedSeam seam;
    // localc only has to be found and is not run; soffice leads to the script.
    seam.programs = {{"localc", "/usr/bin/localc"}, {"soffice", office.Reader().program}};
    seam.openPaths = {Write("4-B.ods", "PK\x03\x04").string()};
    ClassChoice choice(seam);
    ASSERT_TRUE(choice.Choose());
    EXPECT_EQ(choice.Line(), "4-B: 1 öğrenci");
    EXPECT_EQ(seam.askedOpenPaths.size(), 1u);
}

// LibreOffice Calc itself, where it is installed.
class SpreadsheetList : public ::testing::Test {
protected:
    // Runs once for the whole suite, as starting LibreOffice for each list takes time. What goes
    // wrong is kept in missing_ and SetUp then skips each test with that reason. When a program is
    // not installed, lists_ stays null, which is harmless because skipped tests do not reach
    // List().
    static void SetUpTestSuite() {
        for (const char* program : {"localc", "soffice"}) {
            if (!testing::RunTool({"sh", "-c", std::string("command -v ") + program}).succeeded) {
                missing_ = std::string(program) + " is not installed (scripts/setup --tests installs LibreOffice Calc)";
                return;
            }
        }
        office_ = testing::RunTool({"sh", "-c", "command -v soffice"}).output;
        lists_ = new testing::TemporaryFolder;
        std::ofstream(lists_->path() / "4-B.csv", std::ios::binary) << kSchoolList;
        // The school's list saved by Calc in each kind, as a school's
        // system hands it out.
        for (const char* kind : {"xlsx", "xls", "ods"}) {
            // Each kind is written to a folder named after it, giving for example xlsx/4-B.xlsx,
            // where List() looks. The profile lies in the suite's own folder, so the user's is not
            // touched.
            const testing::ToolOutcome made = testing::RunTool(
                {office_, "-env:UserInstallation=file://" + (lists_->path() / "profil").string(), "--headless",
                 "--infilter=CSV:59,34,76,1", "--convert-to", kind, "--outdir", (lists_->path() / kind).string(),
                 (lists_->path() / "4-B.csv").string()});
            if (!made.succeeded) missing_ = "Calc could not write the ." + std::string(kind) + " list: " + made.output;
        }
    }
    static void TearDownTestSuite() {
        // Deleting a null pointer does nothing, so this also holds when the set-up returned early.
        delete lists_;
        lists_ = nullptr;
    }
    void SetUp() override {
        if (!missing_.empty()) GTEST_SKIP() << missing_;
    }
    static fs::path List(const char* kind) { return lists_->path() / kind / ("4-B." + std::string(kind)); }

    static inline std::string missing_;
    static inline std::string office_;
    static inline testing::TemporaryFolder* lists_ = nullptr;
};

TEST_F(SpreadsheetList, EveryKindOfSpreadsheetGivesTheSchoolsPupils) {
    for (const char* kind : {"xlsx", "xls", "ods"}) {
        SCOPED_TRACE(kind);
        const ClassList list = ReadClassList(List(kind), {office_});
        EXPECT_EQ(list.pupils, kSchoolPupils);
        EXPECT_EQ(list.name, "4-B");
    }
}

TEST_F(SpreadsheetList, ABrokenSpreadsheetIsRefused) {
    const testing::TemporaryFolder folder;
    std::string bytes = BytesOf(List("xlsx"));
    // The first third keeps the zip signature, while a zip file's directory stands at its end and
    // is lost. The file is thus still taken for a spreadsheet and gets as far as Calc.
    bytes.resize(bytes.size() / 3);
    const fs::path broken = folder.path() / "bozuk.xlsx";
    std::ofstream(broken, std::ios::binary) << bytes;
    EXPECT_NE(ErrorOf([&] { ReadClassList(broken, {office_}); }).find("LibreOffice Calc ile okunamadı"),
              std::string::npos);
}

// A LibreOffice the teacher has open, with its own profile, leaves the
// reading alone.
TEST_F(SpreadsheetList, ASpreadsheetIsReadWhileAnotherLibreOfficeRuns) {
    const testing::TemporaryFolder home;
    // LibreOffice runs once per profile, and a second start with the same one is handed to the
    // running program. The open one therefore has a profile apart from that of the read.
    const std::string profile = "-env:UserInstallation=file://" + (home.path() / "profil").string();
    const char* argv[] = {office_.c_str(), profile.c_str(), "--headless", "--norestore", nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Group 0 puts the new process in a group under its own number. Killing the negative of that
    // number at the end then reaches the programs soffice starts in turn, too.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t open = -1;
    ASSERT_EQ(::posix_spawn(&open, office_.c_str(), nullptr, &attributes, const_cast<char**>(argv), environ), 0);
    posix_spawnattr_destroy(&attributes);
    // It has started once its profile is there.
    for (int k = 0; k < 1000 && !fs::exists(home.path() / "profil" / "user"); ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Checked before the read as well, since otherwise a LibreOffice that had already ended would
    // make the test pass without a second one running.
    EXPECT_FALSE(Ended(open));
    const ClassList list = ReadClassList(List("ods"), {office_});
    EXPECT_EQ(list.pupils, kSchoolPupils);
    EXPECT_FALSE(Ended(open)) << "the other LibreOffice goes on";
    ::kill(-open, SIGKILL);
    // The killed process is a child of the test and would stay as a zombie if nobody waited for
    // it.
    int status = 0;
    ::waitpid(open, &status, 0);
}

}  // namespace
}  // namespace tarvek
