// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet and its answers as one, in the places where that is hard: the
// sheet's rename refused after the answers are complete (a link planted,
// permission lost), permission lost after the sheet took its place, a second
// program in the folder while the first pauses at each rename, the program
// ended by a signal in the middle of a sheet and of a class set, and the
// new files a killed program left behind. Each scene is played in a forked
// child; what it tells and everything in its folder afterwards are checked.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ground/error.h"
#include "ground/safe_file.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_answers.h"
#include "sidebyside/text_class_set.h"
#include "tests/support/child_process.h"
#include "tests/support/file_scenes.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using testing::DescribeBytes;
using testing::DescribeFolder;
using testing::PlayedScene;

const std::string kOldSheet = "eski ödev\r\n";
const std::string kOldAnswers = "Sayfa kodu: ESKI\r\neski cevap\r\n";
const SheetFields kFields{"5", "", "", false};
constexpr int kKind = 202;
constexpr std::uint32_t kSeed = 1;

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

void PutOldPair(const fs::path& folder) {
    Put(folder / kTextSheetName, kOldSheet);
    Put(folder / kAnswerSheetName, kOldAnswers);
}

// The error the preparation ends with, "written" for none.
std::string Prepared(const fs::path& folder, const SheetFields& fields = kFields, Progress* progress = nullptr) {
    RandomSource random;
    random.SeedRand(kSeed);
    try {
        PrepareTextSheet(kKind, fields, random, folder, progress);
    } catch (const TarvekError& error) {
        return error.what();
    }
    return "written";
}

// The folder's path in a text, as "{folder}".
std::string Placeless(std::string text, const fs::path& folder) {
    const std::string place = folder.string();
    for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place)) {
        text.replace(at, place.size(), "{folder}");
    }
    return text;
}

// The bytes of the new pair the scenes' preparation writes, as
// DescribeFolder shows them.
struct Pair {
    std::string sheet;
    std::string answers;
};

const Pair& NewPair() {
    static const Pair pair = [] {
        const testing::TemporaryFolder folder;
        Prepared(folder.path());
        return Pair{DescribeBytes(BytesOf(folder.path() / kTextSheetName)),
                    DescribeBytes(BytesOf(folder.path() / kAnswerSheetName))};
    }();
    return pair;
}

const std::string kOldSheetLine = "Tarvek.txt 644 " + DescribeBytes(kOldSheet);
const std::string kOldAnswersLine = "Tarvek Cevap.txt 644 " + DescribeBytes(kOldAnswers);
std::string NewSheetLine() { return "Tarvek.txt 644 " + NewPair().sheet; }
std::string NewAnswersLine() { return "Tarvek Cevap.txt 644 " + NewPair().answers; }

// A folder's lines in DescribeFolder's order.
std::vector<std::string> Listing(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines of a scene: what it told, then the lines of its folder.
std::vector<std::string> Lines(std::vector<std::string> told, const std::vector<std::string>& folder) {
    for (const std::string& line : Listing(folder)) told.push_back(line);
    return told;
}

// What a scene told and found, then what it told and found next.
std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& next) {
    first.insert(first.end(), next.begin(), next.end());
    return first;
}

void ExpectPlayed(const PlayedScene& played, const std::vector<std::string>& expected) {
    if (!played.skipped.empty()) GTEST_SKIP() << played.skipped;
    ASSERT_EQ(played.ending, "") << "the program did not live on";
    EXPECT_EQ(played.lines, expected);
}

// Whoever runs the test, the folder is made unwritable by the one who
// writes in it.
std::string LoseWritePermission(const fs::path& folder) {
    return ::chmod(folder.c_str(), 0555) == 0 ? "" : "chmod failed";
}

void GiveWritePermissionBack(const fs::path& folder) { ::chmod(folder.c_str(), 0755); }

// The renames of a preparation over an old pair: the first sets the old
// answers aside, the second puts the sheet in place, the third the answers.
constexpr int kSetAside = 1;
constexpr int kAnswersInPlace = 3;

TEST(SheetPairScenes, ALinkPlantedWhenTheAnswersAreCompleteKeepsThePreviousPair) {
    ExpectPlayed(testing::PlayInChild([](const fs::path& folder) {
                     PutOldPair(folder);
                     Put(folder / "belge.txt", "öğretmenin belgesi");
                     testing::BeforeEachRename([&](int count) {
                         if (count != kSetAside) return;
                         fs::remove(folder / kTextSheetName);
                         fs::create_symlink("belge.txt", folder / kTextSheetName);
                     });
                     return Placeless(Prepared(folder), folder);
                 }),
                 Lines({"\"{folder}\" klasöründeki \"Tarvek.txt\" dosyası yazılamadı: Bu adda sıradan bir dosya "
                        "değil, bir sembolik bağlantı var; ona dokunulmadı."},
                       {kOldAnswersLine, "Tarvek.txt -> belge.txt", "belge.txt 644 'öğretmenin belgesi'"}));
}

// The folder refuses the renames once both files are complete: nothing is
// replaced. Or once the sheet has taken its place: no answer file stays
// beside it, and the message says so. The new files, which the folder does
// not let go either, are removed by the next preparation once it does.
TEST(SheetPairScenes, PermissionLostAtTheRenames) {
    const struct {
        const char* name;
        int lostAt;  // the rename
        std::vector<std::string> told;
        std::vector<std::string> left;
    } cases[] = {
        {"when the answers are complete", kSetAside,
         {"\"{folder}\" klasöründeki \"Tarvek Cevap.txt\" dosyası yazılamadı: Erişim izni yok."},
         {".tarvek-* 644 " + NewPair().sheet, ".tarvek-* 644 " + NewPair().answers, kOldAnswersLine, kOldSheetLine}},
        {"after the sheet took its place", kAnswersInPlace,
         {"\"{folder}\" klasöründeki \"Tarvek Cevap.txt\" dosyası yazılamadı: Erişim izni yok.",
          "Yeni ödev yazıldı, ancak cevapları yazılamadı. Önceki ödevin cevap dosyası, yeni ödevle karıştırılmasın "
          "diye silindi."},
         {".tarvek-* 644 " + DescribeBytes(kOldAnswers), ".tarvek-* 644 " + NewPair().answers, NewSheetLine()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPlayed(testing::PlayInChild([&](const fs::path& folder) {
                         PutOldPair(folder);
                         if (std::string why = testing::AsAnotherUserIfRoot(folder); !why.empty()) {
                             return "SKIP: " + why;
                         }
                         testing::BeforeEachRename([&](int count) {
                             if (count == c.lostAt) LoseWritePermission(folder);
                         });
                         std::string report = Placeless(Prepared(folder), folder);
                         for (const std::string& line : DescribeFolder(folder)) report += "\n" + line;
                         testing::BeforeEachRename(nullptr);
                         GiveWritePermissionBack(folder);
                         return report + "\n" + Prepared(folder);
                     }),
                     Lines(c.told, c.left) + Lines({"written"}, {NewAnswersLine(), NewSheetLine()}));
    }
}

// An error of the sheet's own after three lines keeps them, with their
// answers; when the answers then cannot follow the sheet, the teacher reads
// the sheet's error and then that.
TEST(SheetPairScenes, AnErrorOfTheSheetAndAnswersThatCannotFollowAreBothTold) {
    const SheetFields zeroBoundAfterThreeLines{"50", "20", "20", false};
    const auto prepare = [&](const fs::path& folder) {
        RandomSource random;
        random.SeedRand(4);
        try {
            PrepareTextSheet(106, zeroBoundAfterThreeLines, random, folder);
        } catch (const TarvekError& error) {
            return Placeless(error.what(), folder);
        }
        return std::string("written");
    };
    std::string sheet;
    std::string answers;
    {
        const testing::TemporaryFolder alone;
        prepare(alone.path());
        const std::string lines = BytesOf(alone.path() / kTextSheetName);
        ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
        sheet = "Tarvek.txt 644 " + DescribeBytes(lines);
        answers = ".tarvek-* 644 " + DescribeBytes(BytesOf(alone.path() / kAnswerSheetName));
    }
    ExpectPlayed(testing::PlayInChild([&](const fs::path& folder) {
                     PutOldPair(folder);
                     if (std::string why = testing::AsAnotherUserIfRoot(folder); !why.empty()) return "SKIP: " + why;
                     testing::BeforeEachRename([&](int count) {
                         if (count == kAnswersInPlace) LoseWritePermission(folder);
                     });
                     const std::string report = prepare(folder);
                     GiveWritePermissionBack(folder);
                     return report;
                 }),
                 Lines({"Girilen değerlerle alıştırma hazırlanamıyor.", "",
                        "\"{folder}\" klasöründeki \"Tarvek Cevap.txt\" dosyası yazılamadı: Erişim izni yok.",
                        "Yeni ödev yazıldı, ancak cevapları yazılamadı. Önceki ödevin cevap dosyası, yeni ödevle "
                        "karıştırılmasın diye silindi."},
                       {".tarvek-* 644 " + DescribeBytes(kOldAnswers), answers, sheet}));
}

// A second program prepares in the folder while the first waits before each
// of its renames: it is told to wait, and writes nothing; the first's pair
// is whole.
TEST(SheetPairScenes, ASecondProgramWhileTheFirstPausesAtEachRenameIsToldToWait) {
    ExpectPlayed(testing::PlayInChild([](const fs::path& folder) {
                     PutOldPair(folder);
                     std::string report;
                     testing::BeforeEachRename([&](int count) {
                         const testing::ChildOutcome second = testing::RunInChild([&] {
                             testing::BeforeEachRename(nullptr);
                             return Prepared(folder);
                         });
                         report += "at rename " + std::to_string(count) + ": " + second.ending +
                                   Placeless(second.report, folder) + "\n";
                     });
                     return report + Prepared(folder);
                 }),
                 {"at rename 1: \"{folder}\" klasöründe şu anda başka bir ödev hazırlanıyor. O bittikten sonra "
                  "yeniden deneyiniz.",
                  "at rename 2: \"{folder}\" klasöründe şu anda başka bir ödev hazırlanıyor. O bittikten sonra "
                  "yeniden deneyiniz.",
                  "at rename 3: \"{folder}\" klasöründe şu anda başka bir ödev hazırlanıyor. O bittikten sonra "
                  "yeniden deneyiniz.",
                  "written", NewAnswersLine(), NewSheetLine()});
}

// Follows a long piece of work as the window does, and is ended by a signal
// at the `at`-th step, or by SIGKILL.
class EndedAt final : public Progress {
public:
    EndedAt(int at, int signal) : at_(at), signal_(signal) {}
    bool Continue(std::int64_t, std::int64_t) override {
        if (++steps_ == at_) ::kill(::getpid(), signal_);
        StopIfEnding();
        return true;
    }

private:
    int at_;
    int signal_;
    int steps_ = 0;
};

const SheetFields kLong{"999999999", "", "", false};

TEST(SheetPairScenes, ASignalInTheMiddleOfASheetKeepsThePreviousPairAndLeavesNothing) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        ExpectPlayed(testing::PlayInChild([signal](const fs::path& folder) {
                         PutOldPair(folder);
                         CatchEndingSignals();
                         EndedAt progress(3, signal);
                         try {
                             Prepared(folder, kLong, &progress);
                         } catch (const ProgramEnding&) {
                             return "ended by signal " + std::to_string(EndingSignal());
                         }
                         return std::string("went on");
                     }),
                     {"ended by signal " + std::to_string(signal), kOldAnswersLine, kOldSheetLine});
    }
}

// The set is ended while the second pupil's sheet is written: the first
// pupil's pair is written, the second's previous pair stays, nothing else
// is left.
TEST(SheetPairScenes, ASignalInTheMiddleOfASetKeepsThePairsBeforeIt) {
    const SheetFields fields{"300000", "", "", false};
    const std::vector<Pupil> pupils{{"", "Ayşe"}, {"", "Ali"}, {"", "Can"}};
    Pair first;
    {
        const testing::TemporaryFolder alone;
        RandomSource random;
        WriteTextClassSet(kKind, fields, random, alone.path(), {pupils[0]});
        first = {DescribeBytes(BytesOf(alone.path() / "Tarvek - Ayşe.txt")),
                 DescribeBytes(BytesOf(alone.path() / "Tarvek - Ayşe Cevap.txt"))};
    }
    ExpectPlayed(testing::PlayInChild([&](const fs::path& folder) {
                     Put(folder / "Tarvek - Ali.txt", kOldSheet);
                     Put(folder / "Tarvek - Ali Cevap.txt", kOldAnswers);
                     CatchEndingSignals();
                     class InTheSecondSheet final : public Progress {
                     public:
                         bool Continue(std::int64_t done, std::int64_t whole) override {
                             if (done > whole / 3 && done < 2 * whole / 3) ::kill(::getpid(), SIGTERM);
                             StopIfEnding();
                             return true;
                         }
                     } progress;
                     RandomSource random;
                     try {
                         WriteTextClassSet(kKind, fields, random, folder, pupils, &progress);
                     } catch (const ProgramEnding&) {
                         return std::string("ended");
                     }
                     return std::string("went on");
                 }),
                 Lines({"ended"}, {"Tarvek - Ali Cevap.txt 644 " + DescribeBytes(kOldAnswers),
                                   "Tarvek - Ali.txt 644 " + DescribeBytes(kOldSheet),
                                   "Tarvek - Ayşe Cevap.txt 644 " + first.answers, "Tarvek - Ayşe.txt 644 " + first.sheet}));
}

// A program killed while it writes leaves its new files behind; the next
// preparation in the folder removes them, but never a new file that a
// running program is writing.
TEST(SheetPairScenes, TheNewFilesOfAKilledProgramAreRemovedByTheNext) {
    ExpectPlayed(testing::PlayInChild([](const fs::path& folder) {
                     PutOldPair(folder);
                     const testing::ChildOutcome killed = testing::RunInChild([&] {
                         EndedAt progress(3, SIGKILL);
                         return Prepared(folder, kLong, &progress);
                     });
                     std::string report = "the first program was " + killed.ending;
                     for (const std::string& line : DescribeFolder(folder)) {
                         report += "\n" + line.substr(0, line.find(' '));
                     }

                     // Another program, writing a file of its own there,
                     // until it is told to end.
                     int go[2];
                     int ready[2];
                     if (::pipe(go) != 0 || ::pipe(ready) != 0) return std::string("SKIP: pipe failed");
                     const pid_t writer = ::fork();
                     if (writer == 0) {
                         bool told = false;
                         {
                             SafeFile file(folder / "belge.txt", SafeFile::Sync::kNone);
                             file.Write("yarım", 6);
                             char byte = 0;
                             told = ::write(ready[1], &byte, 1) == 1 && ::read(go[0], &byte, 1) == 1;
                         }
                         ::_exit(told ? 0 : 1);
                     }
                     char byte = 0;
                     if (::read(ready[0], &byte, 1) != 1) return std::string("the writer did not start");
                     report += "\n" + Prepared(folder);
                     for (const std::string& line : DescribeFolder(folder)) report += "\n" + line;
                     if (::write(go[1], &byte, 1) != 1) return std::string("the writer was not told to end");
                     int status = 0;
                     ::waitpid(writer, &status, 0);
                     return report;
                 }),
                 Lines({"the first program was killed by signal 9"}, {".tarvek-*", ".tarvek-*", "Tarvek", "Tarvek.txt"}) +
                     Lines({"written"}, {".tarvek-* 644 'yarım'", NewAnswersLine(), NewSheetLine()}) +
                     Lines({}, {NewAnswersLine(), NewSheetLine()}));
}

}  // namespace
}  // namespace tarvek
