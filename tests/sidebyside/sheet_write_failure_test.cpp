// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Where "Tarvek.txt" cannot or may not be written: the sheet ends in an error
// that names the folder and gives the reason in Turkish, never in a quiet
// success; the previous sheet stays whole, nothing that is not a regular file
// is touched, no new file is left behind, and the program lives on.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "ground/error.h"
#include "ground/random_source.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_sheet.h"
#include "tests/sidebyside/kind_sheet_fixture.h"
#include "tests/support/file_scenes.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using testing::DescribeBytes;
using testing::DescribeFolder;
using testing::FileScene;

// One short line per exercise, whatever the parameters.
const TextGenerator kOnePlusOne{
    .use = {},
    .line = [](const SheetParams&, RandomSource&, TextSheet& sheet) {
        sheet.Put("1+1=");
        sheet.EndLine();
    },
};

std::string Repeated(const std::string& line, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += line;
    return bytes;
}

// A sheet of one line stays in the buffer until the close; a long one goes
// to the file chunk by chunk while it is written.
struct SheetLength {
    const char* name;
    int lines;
};
constexpr SheetLength kLengths[] = {{"OneLine", 1}, {"ManyChunks", 100000}};
void PrintTo(const SheetLength& length, std::ostream* out) { *out << length.name; }

class SheetFileScene : public ::testing::TestWithParam<std::tuple<FileScene, SheetLength>> {};

TEST_P(SheetFileScene, EndsAsTheSceneSays) {
    const auto& [scene, length] = GetParam();
    const int lines = length.lines;
    testing::CheckScene(
        scene, kTextSheetName,
        [lines](const fs::path& target) {
            RandomSource random;
            SheetFields fields;
            fields.count = std::to_string(lines);
            WriteTextSheet(kOnePlusOne, fields, random, target);
        },
        DescribeBytes(Repeated("1+1=\r\n", lines)));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetFileScene,
                         ::testing::Combine(::testing::ValuesIn(testing::FileScenes()), ::testing::ValuesIn(kLengths)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// An error of the sheet after a few lines, on a disk that cannot take them:
// the error is the one reported, and the previous sheet stays.
TEST(SheetWriteFailure, AnErrorAfterLinesThatCannotBeWrittenKeepsThePreviousSheet) {
    const TextGenerator failingAtTheFourthLine{
        .use = {},
        // Each scene's child starts with the count at 0.
        .line = [](const SheetParams&, RandomSource&, TextSheet& sheet) {
            static int lines = 0;
            if (++lines == 4) throw TarvekError("dördüncü satırda hata");
            sheet.Put("1+1=");
            sheet.EndLine();
        },
    };
    for (const char* scene : {"AFullDisk", "AFileSizeLimit"}) {
        SCOPED_TRACE(scene);
        testing::CheckScene(
            testing::SceneNamed(scene), kTextSheetName,
            [&](const fs::path& target) {
                RandomSource random;
                SheetFields fields;
                fields.count = "1000";
                WriteTextSheet(failingAtTheFourthLine, fields, random, target);
            },
            "", "dördüncü satırda hata");
    }
}

// Two preparations in one folder at once, as two programs would run them:
// each stops halfway until the other has come as far, so that both sheets
// are half written at the same time; the second then waits until the first
// is done, and finishes last.
constexpr int kMeetingLines = 2000000;
constexpr auto kMostWait = std::chrono::seconds(60);

struct Meeting {
    std::mutex mutex;
    std::condition_variable changed;
    bool firstHalfway = false;
    bool secondHalfway = false;
    bool firstDone = false;
    bool waitedTooLong = false;
    int firstLines = 0;   // written by the first preparation's thread only
    int secondLines = 0;  // and by the second's

    void WaitFor(std::unique_lock<std::mutex>& lock, const bool& flag) {
        if (!changed.wait_for(lock, kMostWait, [&] { return flag; })) waitedTooLong = true;
    }
};
Meeting* meeting = nullptr;

template <char kDigit>
void MeetingLine(const SheetParams& params, RandomSource&, TextSheet& sheet) {
    sheet.Put(kDigit);
    sheet.Put("+1=");
    sheet.EndLine();
    int& written = kDigit == '1' ? meeting->firstLines : meeting->secondLines;
    if (++written != params.n / 2) return;
    std::unique_lock<std::mutex> lock(meeting->mutex);
    if (kDigit == '1') {
        meeting->firstHalfway = true;
        meeting->changed.notify_all();
        meeting->WaitFor(lock, meeting->secondHalfway);
    } else {
        meeting->secondHalfway = true;
        meeting->changed.notify_all();
        meeting->WaitFor(lock, meeting->firstHalfway);
        meeting->WaitFor(lock, meeting->firstDone);
    }
}

TEST(SheetWriters, TwoAtOnceEachSheetStaysWholeAndTheLastToFinishWins) {
    testing::SheetFolder folder;
    folder.Fill("eski\r\n");
    Meeting met;
    meeting = &met;
    const TextGenerator first{.use = {}, .line = MeetingLine<'1'>};
    const TextGenerator second{.use = {}, .line = MeetingLine<'2'>};
    const SheetFields fields{std::to_string(kMeetingLines), "", "", false};
    std::string firstError = "none";
    std::string secondError = "none";
    const auto prepare = [&](const TextGenerator& generator, std::string& error, bool isFirst) {
        RandomSource random;
        try {
            WriteTextSheet(generator, fields, random, folder.Sheet());
        } catch (const TarvekError& e) {
            error = e.what();
        }
        if (isFirst) {
            const std::lock_guard<std::mutex> lock(met.mutex);
            met.firstDone = true;
            met.changed.notify_all();
        }
    };
    std::thread one(prepare, std::cref(first), std::ref(firstError), true);
    std::thread two(prepare, std::cref(second), std::ref(secondError), false);
    one.join();
    two.join();
    meeting = nullptr;

    EXPECT_FALSE(met.waitedTooLong) << "the two preparations did not meet halfway";
    EXPECT_EQ(firstError, "none");
    EXPECT_EQ(secondError, "none");
    // The second sheet, whole: no line of the first, none lost.
    EXPECT_TRUE(folder.Bytes() == Repeated("2+1=\r\n", kMeetingLines))
        << DescribeBytes(folder.Bytes()) << " is not the second sheet";
    EXPECT_EQ(DescribeFolder(folder.Sheet().parent_path()),
              std::vector<std::string>{"Tarvek.txt 644 " + DescribeBytes(Repeated("2+1=\r\n", kMeetingLines))});
}

}  // namespace
}  // namespace tarvek
