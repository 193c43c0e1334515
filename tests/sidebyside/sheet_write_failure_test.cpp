// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet that cannot reach the disk ends in an error that carries the
// system's reason, never in a quiet success.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/error.h"
#include "app/random_source.h"
#include "sidebyside/text_sheet.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

// One short line per exercise, whatever the parameters.
const TextGenerator kOnePlusOne{
    .use = {},
    .line = [](const SheetParams&, RandomSource&, TextSheet& sheet) {
        sheet.Put("1+1=");
        sheet.EndLine();
    },
};

std::string FailureOf(const fs::path& path, const std::string& count) {
    RandomSource random;
    SheetFields fields;
    fields.count = count;
    try {
        WriteTextSheet(kOnePlusOne, fields, random, path);
    } catch (const TarvekError& error) {
        return error.what();
    }
    return "";
}

TEST(SheetWriteFailure, FolderThatCannotBeWrittenGivesTheReason) {
    testing::UnwritableFolder folder;
    const std::string failure = FailureOf(folder.path() / kTextSheetName, "5");
    EXPECT_NE(failure.find("Tarvek.txt"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Erişim izni yok."), std::string::npos) << failure;
    EXPECT_FALSE(fs::exists(folder.path() / kTextSheetName));
}

TEST(SheetWriteFailure, FullDiskGivesTheReason) {
    // A link to /dev/full stands for a sheet on a full disk: it opens, and
    // every write fails. One line stays in the buffers until the close; a
    // long sheet fails while it is written.
    testing::TemporaryFolder folder;
    const fs::path sheet = folder.path() / kTextSheetName;
    fs::create_symlink("/dev/full", sheet);
    for (const char* count : {"1", "100000"}) {
        const std::string failure = FailureOf(sheet, count);
        EXPECT_NE(failure.find("Tarvek.txt"), std::string::npos) << count << ": " << failure;
        EXPECT_NE(failure.find("Diskte yer kalmadı."), std::string::npos) << count << ": " << failure;
    }
}

}  // namespace
}  // namespace tarvek
