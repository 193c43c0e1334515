// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A side-by-side class set: a sheet and its answers for every pupil, named
// after the pupil, each what "Ödev Hazırla >>" would have written in its
// turn; the files a folder holds already; a set stopped or failing halfway.

#include "sidebyside/text_class_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ground/error.h"
#include "sidebyside/prepared_sheet.h"
#include "tests/support/case_insensitive_folder.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Divisions with "÷", the one byte beyond ASCII of the sheets (F7 in
// Windows-1254).
const SheetFields kDivisions{"12", "5", "2", true};

const std::vector<Pupil> kPupils{{"12", "Ayşe Yılmaz"}, {"7", "Çağrı Öztürk"}, {"31", "Ayşe Yılmaz"}, {"", "İlker/Şen"}};

TEST(TextClassSet, EveryPupilGetsTheSheetAndAnswersOdevHazirlaWouldWriteInTurn) {
    testing::TemporaryFolder set;
    testing::TemporaryFolder alone;
    RandomSource random;
    random.SeedRand(2008);
    const TextSetOutcome outcome = WriteTextClassSet(402, kDivisions, random, set.path(), kPupils);
    EXPECT_EQ(outcome.written, 4u);
    EXPECT_FALSE(outcome.stopped);

    const std::vector<std::string> names{"Tarvek - Ayşe Yılmaz (12)", "Tarvek - Çağrı Öztürk",
                                         "Tarvek - Ayşe Yılmaz (31)", "Tarvek - İlker Şen"};
    std::set<std::string> expected;
    for (const std::string& name : names) expected.insert({name + ".txt", name + " Cevap.txt"});
    EXPECT_EQ(NamesIn(set.path()), expected);

    RandomSource model;
    model.SeedRand(2008);
    std::set<std::string> sheets;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        PrepareTextSheet(402, kDivisions, model, alone.path());
        const std::string sheet = BytesOf(set.path() / (name + ".txt"));
        EXPECT_EQ(sheet, BytesOf(alone.path() / kTextSheetName));
        EXPECT_EQ(BytesOf(set.path() / (name + " Cevap.txt")), BytesOf(alone.path() / kAnswerSheetName));
        // Windows-1254 with CR LF, as "Tarvek.txt".
        EXPECT_NE(sheet.find("\xF7"), std::string::npos);
        EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), 12);
        EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\r'), 12);
        sheets.insert(sheet);
    }
    EXPECT_EQ(sheets.size(), 4u) << "two pupils have the same sheet";
    EXPECT_EQ(random.State(), model.State());
}

TEST(TextClassSet, TheFilesTheFolderHoldsAlreadyAreFound) {
    testing::TemporaryFolder folder;
    const std::vector<PupilFiles> files = ClassSetFileNames(kPupils);
    EXPECT_TRUE(ExistingClassSetFiles(folder.path(), files).empty());
    std::ofstream(folder.path() / files[2].sheet).close();
    fs::create_symlink("/yok/boyle/bir/dosya", folder.path() / files[1].answers);
    std::ofstream(folder.path() / "Tarvek.txt").close();
    EXPECT_EQ(ExistingClassSetFiles(folder.path(), files), (std::vector<std::string>{files[1].answers, files[2].sheet}));
}

// Stops once the set has come so far, in millionths.
class StopAt final : public Progress {
public:
    explicit StopAt(std::int64_t at) : at_(at) {}
    bool Continue(std::int64_t done, std::int64_t whole) override {
        EXPECT_EQ(whole, 1'000'000);
        EXPECT_GE(done, last);
        last = done;
        return done < at_;
    }
    std::int64_t last = 0;

private:
    std::int64_t at_;
};

TEST(TextClassSet, AStoppedSetKeepsTheSheetsWrittenAndNamesTheOneLeftHalfway) {
    // Between two sheets: the first two are whole.
    {
        testing::TemporaryFolder folder;
        RandomSource random;
        StopAt stop(500'000);
        const TextSetOutcome outcome = WriteTextClassSet(402, kDivisions, random, folder.path(), kPupils, &stop);
        EXPECT_TRUE(outcome.stopped);
        EXPECT_EQ(outcome.written, 2u);
        EXPECT_EQ(outcome.stoppedSheet, "");
        EXPECT_EQ(NamesIn(folder.path()).size(), 4u);
        EXPECT_EQ(stop.last, 500'000);
    }
    // Within the second sheet, of many lines.
    {
        testing::TemporaryFolder folder;
        RandomSource random;
        StopAt stop(300'000);
        const SheetFields many{"100000", "5", "2", true};
        const TextSetOutcome outcome = WriteTextClassSet(402, many, random, folder.path(), kPupils, &stop);
        EXPECT_TRUE(outcome.stopped);
        EXPECT_EQ(outcome.written, 1u);
        EXPECT_EQ(outcome.stoppedSheet, "Tarvek - Çağrı Öztürk.txt");
        EXPECT_LT(stop.last, 500'000);
        EXPECT_EQ(NamesIn(folder.path()).size(), 4u) << "the sheet left halfway keeps its lines and answers";
    }
}

TEST(TextClassSet, AnErrorStopsTheSetAndSaysHowFarItCame) {
    testing::TemporaryFolder folder;
    RandomSource random;
    // A field that is no number: nothing is written.
    try {
        WriteTextClassSet(402, {"on iki", "5", "2", true}, random, folder.path(), kPupils);
        ADD_FAILURE() << "no error";
    } catch (const TarvekError& error) {
        EXPECT_EQ(std::string(error.what()).find("Yazılan ödev"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(NamesIn(folder.path()).empty());

    // The third sheet cannot be written: a folder has its name.
    fs::create_directory(folder.path() / "Tarvek - Ayşe Yılmaz (31).txt");
    try {
        WriteTextClassSet(402, kDivisions, random, folder.path(), kPupils);
        ADD_FAILURE() << "no error";
    } catch (const TarvekError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("Tarvek - Ayşe Yılmaz (31).txt"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("\n\nYazılan ödev: 2 / 4")) << text;
    }
    EXPECT_TRUE(fs::exists(folder.path() / "Tarvek - Çağrı Öztürk Cevap.txt"));
    EXPECT_FALSE(fs::exists(folder.path() / "Tarvek - İlker Şen.txt"));
}

// Plants a second name for the first pupil's sheet, as a disk that folds
// the two names into one has it, once the first pupil's files are written.
class SecondNameOnce final : public Progress {
public:
    SecondNameOnce(fs::path written, fs::path second) : written_(std::move(written)), second_(std::move(second)) {}
    bool Continue(std::int64_t done, std::int64_t whole) override {
        if (!planted_ && done * 4 >= whole) {
            fs::create_hard_link(written_, second_);
            planted_ = true;
        }
        return true;
    }

private:
    fs::path written_;
    fs::path second_;
    bool planted_ = false;
};

TEST(TextClassSet, ASetNeverWritesOverAFileItWrote) {
    testing::TemporaryFolder folder;
    const std::vector<PupilFiles> files = ClassSetFileNames(kPupils);
    SecondNameOnce disk(folder.path() / files[0].sheet, folder.path() / files[1].answers);
    RandomSource random;
    std::string error;
    try {
        WriteTextClassSet(402, kDivisions, random, folder.path(), kPupils, &disk);
    } catch (const TarvekError& refused) {
        error = refused.what();
    }
    EXPECT_EQ(error,
              "\"Tarvek - Çağrı Öztürk Cevap.txt\" yazılmadı: bu disk, bu adı aynı sette az önce yazılan \"Tarvek - "
              "Ayşe Yılmaz (12).txt\" adından ayırmıyor; yazılsaydı o öğrencinin dosyasının yerini alırdı. İki "
              "öğrencinin adını listede birbirinden ayırınız (örneğin numaralarını ekleyerek) ya da ödevleri başka bir "
              "diske hazırlayınız.\n\nYazılan ödev: 1 / 4");
    const std::string sheet = BytesOf(folder.path() / files[0].sheet);
    EXPECT_NE(sheet.find("\xF7"), std::string::npos) << "the first pupil's sheet stays whole";
    EXPECT_FALSE(fs::exists(folder.path() / files[1].sheet));
}

// On a disk that does not tell capitals from small letters, a USB stick's,
// the names that differ only so are told apart by the set, in every
// alphabet.
TEST(TextClassSet, OnADiskThatFoldsCapitalsEveryPupilKeepsFilesOfTheirOwn) {
    const testing::CaseInsensitiveFolder disk;
    if (!disk.Ready()) GTEST_SKIP() << "no disk that folds capitals could be mounted: " << disk.Reason();
    std::cout << "on " << disk.Kind() << "\n";
    const std::vector<Pupil> pupils{{"", "Əli Yılmaz"},     {"", "əli yılmaz"},   {"", "Дмитрий Иванов"},
                                    {"", "дмитрий иванов"}, {"", "Łukasz Nowak"}, {"", "łukasz nowak"}};
    RandomSource random;
    const TextSetOutcome outcome = WriteTextClassSet(402, kDivisions, random, disk.path(), pupils);
    EXPECT_EQ(outcome.written, 6u);
    std::set<std::string> expected;
    for (const std::string name : {"Əli Yılmaz", "əli yılmaz (2)", "Дмитрий Иванов", "дмитрий иванов (2)",
                                   "Łukasz Nowak", "łukasz nowak (2)"}) {
        expected.insert({"Tarvek - " + name + ".txt", "Tarvek - " + name + " Cevap.txt"});
    }
    EXPECT_EQ(NamesIn(disk.path()), expected);
    std::set<std::string> sheets;
    for (const PupilFiles& files : ClassSetFileNames(pupils)) sheets.insert(BytesOf(disk.path() / files.sheet));
    EXPECT_EQ(sheets.size(), 6u) << "a sheet was written over another";

    // What the disk folds, the set knows as its own file; a name the disk
    // holds as written is another file.
    SetFilesWritten written;
    std::ofstream(disk.path() / "Tarvek - Ali.txt") << "Ali";
    written.Add(disk.path() / "Tarvek - Ali.txt");
    EXPECT_EQ(written.Replaced(disk.path() / "TARVEK - ALI.TXT"), "Tarvek - Ali.txt");
    EXPECT_EQ(written.Replaced(disk.path() / "Tarvek - Veli.txt"), std::nullopt);
    std::ofstream(disk.path() / "Tarvek - Veli.txt") << "Ali";
    EXPECT_EQ(written.Replaced(disk.path() / "Tarvek - Veli.txt"), std::nullopt);
}

}  // namespace
}  // namespace tarvek
