// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of files: the previous file stays whole until the new one is
// complete, nothing is left behind without a commit, and a link that takes
// the file's name while it is written is left alone. The places a file may
// have to go are the scenes of tests/support/file_scenes.h, run through the
// program's writers in the tests of the sheets and the PDFs.

#include "ground/file_texts.h"
#include "ground/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ground/error.h"
#include "tests/support/file_scenes.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using testing::DescribeFolder;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(SafeFile& file, const std::string& bytes) { file.Write(bytes.data(), bytes.size()); }

class SafeFileTest : public ::testing::Test {
protected:
    SafeFileTest() { std::ofstream(target_, std::ios::binary) << "eski"; }

    // The folder's things other than the target, which is checked apart.
    std::vector<std::string> Others() const {
        std::vector<std::string> others;
        for (const std::string& line : DescribeFolder(folder_.path())) {
            if (line.rfind("sayfa.txt ", 0) != 0) others.push_back(line);
        }
        return others;
    }

    testing::TemporaryFolder folder_;
    fs::path target_ = folder_.path() / "sayfa.txt";
};

TEST_F(SafeFileTest, ThePreviousFileStaysWholeUntilTheNewOneIsCommitted) {
    std::ifstream reader(target_, std::ios::binary);  // opened before the new file is
    for (const SafeFile::Sync sync : {SafeFile::Sync::kNone, SafeFile::Sync::kBeforeRename}) {
        std::ofstream(target_, std::ios::binary) << "eski";
        SafeFile file(target_, sync);
        Write(file, "yeni ");
        Write(file, std::string(200000, 'x'));
        EXPECT_EQ(Bytes(target_), "eski");
        // The new file is hidden beside the target while it is written.
        const std::vector<std::string> others = Others();
        ASSERT_EQ(others.size(), 1u);
        EXPECT_EQ(others[0].front(), '.') << others[0];
        file.Commit();
        EXPECT_EQ(Bytes(target_), "yeni " + std::string(200000, 'x'));
        EXPECT_EQ(Others(), std::vector<std::string>{});
    }
    // A reader of the previous file still reads it whole.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()), "eski");
}

TEST_F(SafeFileTest, WithoutACommitNothingChangesAndNothingIsLeft) {
    {
        SafeFile file(target_, SafeFile::Sync::kNone);
        Write(file, "yarım");
    }
    EXPECT_EQ(Bytes(target_), "eski");
    EXPECT_EQ(Others(), std::vector<std::string>{});
}

TEST_F(SafeFileTest, AFailureIsRaisedAgainByEveryLaterCall) {
    SafeFile file(target_, SafeFile::Sync::kNone);
    const std::string reason = "\"" + folder_.path().string() +
                               "\" klasöründeki \"sayfa.txt\" dosyası yazılamadı: Dosya izin verilen boyutu aştı.";
    {
        const testing::FileSizeLimit limit(0);
        try {
            Write(file, "yeni");
            ADD_FAILURE() << "written past the limit";
        } catch (const TarvekError& error) {
            EXPECT_EQ(error.what(), reason);
        }
    }
    EXPECT_TRUE(file.Failed());
    for (int call = 0; call < 2; ++call) {
        try {
            call == 0 ? Write(file, "yeni") : file.Commit();
            ADD_FAILURE() << "no error after the failure, call " << call;
        } catch (const TarvekError& error) {
            EXPECT_EQ(error.what(), reason);
        }
    }
    EXPECT_EQ(Bytes(target_), "eski");
    EXPECT_EQ(Others(), std::vector<std::string>{});
}

// Someone puts a link in the file's place while it is written: the link
// stays, and so does the file it points to.
TEST_F(SafeFileTest, ALinkPutInThePlaceMeanwhileIsLeftAlone) {
    std::ofstream(folder_.path() / "belge.txt", std::ios::binary) << "belge";
    SafeFile file(target_, SafeFile::Sync::kNone);
    Write(file, "yeni");
    fs::remove(target_);
    fs::create_symlink("belge.txt", target_);
    try {
        file.Commit();
        ADD_FAILURE() << "committed over a link";
    } catch (const TarvekError& error) {
        EXPECT_EQ(std::string(error.what()), "\"" + folder_.path().string() +
                                                 "\" klasöründeki \"sayfa.txt\" dosyası yazılamadı: Bu adda sıradan "
                                                 "bir dosya değil, bir sembolik bağlantı var; ona dokunulmadı.");
    }
    EXPECT_EQ(DescribeFolder(folder_.path()),
              (std::vector<std::string>{"belge.txt 644 'belge'", "sayfa.txt -> belge.txt"}));
}

// Two files put in place as one: both new, nothing else left; without a
// commit both stay as they were.
TEST_F(SafeFileTest, TwoFilesTakeTheirPlacesInOrder) {
    const fs::path answers = folder_.path() / "cevap.txt";
    std::ofstream(answers, std::ios::binary) << "eski cevap";
    {
        SafeFile first(target_, SafeFile::Sync::kNone);
        SafeFile second(answers, SafeFile::Sync::kNone);
        Write(first, "yeni");
        Write(second, "yeni cevap");
    }
    EXPECT_EQ(DescribeFolder(folder_.path()), (std::vector<std::string>{"cevap.txt 644 'eski cevap'", "sayfa.txt 644 'eski'"}));
    SafeFile first(target_, SafeFile::Sync::kNone);
    SafeFile second(answers, SafeFile::Sync::kNone);
    Write(first, "yeni");
    Write(second, "yeni cevap");
    SafeFile::CommitInOrder(first, second);
    EXPECT_EQ(DescribeFolder(folder_.path()), (std::vector<std::string>{"cevap.txt 644 'yeni cevap'", "sayfa.txt 644 'yeni'"}));
}

// The new files of a writer killed on the way are removed by the next writer
// in the folder; what merely looks like one, or is no regular file, stays,
// and so does a new file another writer holds.
TEST_F(SafeFileTest, AbandonedNewFilesAreRemovedByTheNextWriter) {
    for (const char* name : {".tarvek-abcdefghij12", ".tarvek-abc", ".tarvek-ABCDEFGHIJ12", ".tarvek-abcdefghij123"}) {
        std::ofstream(folder_.path() / name) << "yarım";
    }
    fs::create_directory(folder_.path() / ".tarvek-klasor000000");
    SafeFile held(folder_.path() / "başka.txt", SafeFile::Sync::kNone);
    Write(held, "yazılıyor");
    SafeFile file(target_, SafeFile::Sync::kNone);
    file.Commit();
    EXPECT_EQ(Others(), (std::vector<std::string>{".tarvek-* 644 'yazılıyor'", ".tarvek-*/", ".tarvek-ABCDEFGHIJ12 644 'yarım'",
                                                  ".tarvek-abc 644 'yarım'", ".tarvek-abcdefghij123 644 'yarım'"}));
}

// A copy to read is made without write permission.
TEST_F(SafeFileTest, AReadOnlyNewFile) {
    const fs::path copy = folder_.path() / "kopya.txt";
    SafeFile file(copy, SafeFile::Sync::kNone, SafeFile::Access::kReadOnly);
    Write(file, "kopya");
    file.Commit();
    EXPECT_EQ(DescribeFolder(folder_.path()), (std::vector<std::string>{"kopya.txt 444 'kopya'", "sayfa.txt 644 'eski'"}));
}

// One holder of a folder at a time; it is free again once let go.
TEST(FolderLockTest, OneHolderAtATime) {
    const testing::TemporaryFolder folder;
    {
        const FolderLock first(folder.path());
        EXPECT_FALSE(first.Busy());
        const FolderLock second(folder.path());
        EXPECT_TRUE(second.Busy());
    }
    EXPECT_FALSE(FolderLock(folder.path()).Busy());
    EXPECT_FALSE(FolderLock(folder.path() / "yok").Busy());
}

TEST(SafeFileText, NamesTheFolderOfARelativePathInFull) {
    EXPECT_EQ(FileFailureText("Tarvek.txt", "Diskte yer kalmadı."),
              "\"" + fs::current_path().string() + "\" klasöründeki \"Tarvek.txt\" dosyası yazılamadı: Diskte yer kalmadı.");
    EXPECT_EQ(FileFailureText("/home/ayşe/Belgeler/", "Erişim izni yok."),
              "\"/home/ayşe\" klasöründeki \"Belgeler\" dosyası yazılamadı: Erişim izni yok.");
}

}  // namespace
}  // namespace tarvek
