// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF that does not reach the disk whole is an error, never a success: the
// earlier file at that path stays whole, no cut PDF is left behind, nothing
// that is not a regular file is touched, and the program lives on.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "ground/error.h"
#include "page/page_document.h"
#include "page/page_output.h"
#include "page/page_skeletons.h"
#include "tests/page/pdf_tools.h"
#include "tests/support/file_scenes.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using testing::DescribeFolder;
using testing::FileScene;

class PdfFileScene : public ::testing::TestWithParam<FileScene> {};

TEST_P(PdfFileScene, EndsAsTheSceneSays) {
    testing::CheckScene(
        GetParam(), "sayfa.pdf",
        [](const fs::path& target) { WritePagePdf(MakePageSkeleton(PageKind::Number), target.string()); }, "PDF");
}

INSTANTIATE_TEST_SUITE_P(Pdfs, PdfFileScene, ::testing::ValuesIn(testing::FileScenes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageOutputFailure, APdfCutShortByTheDiskLeavesTheEarlierFile) {
    testing::TemporaryFolder folder;
    const fs::path pdf = folder.path() / "sayfa.pdf";
    std::ofstream(pdf, std::ios::binary) << "eski";
    try {
        const testing::FileSizeLimit limit(4096);
        WritePagePdf(MakePageSkeleton(PageKind::Number), pdf.string());
        ADD_FAILURE() << "a cut PDF was reported as written";
    } catch (const TarvekError& error) {
        EXPECT_EQ(std::string(error.what()), "\"" + folder.path().string() +
                                                 "\" klasöründeki \"sayfa.pdf\" dosyası yazılamadı: Dosya izin "
                                                 "verilen boyutu aştı.");
    }
    EXPECT_EQ(DescribeFolder(folder.path()), std::vector<std::string>{"sayfa.pdf 644 'eski'"});
}

// Two saves to one path at once, as two programs would make them: each stops
// at its second page until the other has come as far, so that both files
// are half written at the same time; the second then waits until the first
// is done, and finishes last.
constexpr auto kMostWait = std::chrono::seconds(60);

struct Meeting {
    std::mutex mutex;
    std::condition_variable changed;
    bool firstHalfway = false;
    bool secondHalfway = false;
    bool firstDone = false;
    bool waitedTooLong = false;

    void WaitFor(std::unique_lock<std::mutex>& lock, const bool& flag) {
        if (!changed.wait_for(lock, kMostWait, [&] { return flag; })) waitedTooLong = true;
    }
};

class MeetingDocument final : public PageDocument {
public:
    MeetingDocument(Meeting& meeting, bool first, int pages) : meeting_(meeting), first_(first), pages_(pages) {}

    std::string Title() const override { return first_ ? "Birinci" : "İkinci"; }
    int PageCount() const override { return pages_; }
    WorksheetPage Page(int index) const override {
        if (index == 1) Meet();
        return MakePageSkeleton(PageKind::Number);
    }

private:
    void Meet() const {
        std::unique_lock<std::mutex> lock(meeting_.mutex);
        if (first_) {
            meeting_.firstHalfway = true;
            meeting_.changed.notify_all();
            meeting_.WaitFor(lock, meeting_.secondHalfway);
        } else {
            meeting_.secondHalfway = true;
            meeting_.changed.notify_all();
            meeting_.WaitFor(lock, meeting_.firstHalfway);
            meeting_.WaitFor(lock, meeting_.firstDone);
        }
    }

    Meeting& meeting_;
    bool first_;
    int pages_;
};

TEST(PageOutputFailure, TwoSavesAtOnceEachStayWholeAndTheLastToFinishWins) {
    testing::TemporaryFolder folder;
    const fs::path pdf = folder.path() / "sayfa.pdf";
    Meeting meeting;
    const MeetingDocument first(meeting, true, 2);
    const MeetingDocument second(meeting, false, 3);
    std::string firstError = "none";
    std::string secondError = "none";
    const auto save = [&](const PageDocument& document, std::string& error, bool isFirst) {
        try {
            WriteDocumentPdf(document, pdf.string());
        } catch (const TarvekError& e) {
            error = e.what();
        }
        if (isFirst) {
            const std::lock_guard<std::mutex> lock(meeting.mutex);
            meeting.firstDone = true;
            meeting.changed.notify_all();
        }
    };
    std::thread one(save, std::cref(first), std::ref(firstError), true);
    std::thread two(save, std::cref(second), std::ref(secondError), false);
    one.join();
    two.join();

    EXPECT_FALSE(meeting.waitedTooLong) << "the two saves did not meet halfway";
    EXPECT_EQ(firstError, "none");
    EXPECT_EQ(secondError, "none");
    EXPECT_EQ(DescribeFolder(folder.path()), std::vector<std::string>{"sayfa.pdf 644 PDF"});
    EXPECT_EQ(testing::PdfPageInfo(pdf).count, 3) << "the second document, whole";
}

}  // namespace
}  // namespace tarvek
