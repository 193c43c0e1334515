// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a document to PDF, for saving and for printing: its progress,
// told after every page, shows with "İptal" once the drawing takes more than
// half a second, and cancelling leaves no file; a document of very many
// pages is printed only when the teacher says so.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "page/page_document.h"
#include "page/page_output.h"
#include "page/page_skeletons.h"
#include "page/print_notes.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/file_scenes.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

using namespace std::chrono_literals;

// A document of many pages, each taking a while to make; counts the pages
// made.
class SlowDocument final : public PageDocument {
public:
    SlowDocument(int pages, std::chrono::milliseconds each) : pages_(pages), each_(each) {}
    std::string Title() const override { return "Tarvek - Uzun belge"; }
    int PageCount() const override { return pages_; }
    WorksheetPage Page(int) const override {
        ++made;
        std::this_thread::sleep_for(each_);
        return MakePageSkeleton(PageKind::Number);
    }
    mutable int made = 0;

private:
    int pages_;
    std::chrono::milliseconds each_;
};

// Stops the drawing after so many pages.
class StopAfter final : public Progress {
public:
    explicit StopAfter(int pages) : pages_(pages) {}
    bool Continue(std::int64_t drawn, std::int64_t count) override {
        told.push_back(std::to_string(drawn) + "/" + std::to_string(count));
        return drawn < pages_;
    }
    std::vector<std::string> told;

private:
    int pages_;
};

TEST(DocumentDrawing, TheProgressIsToldAfterEveryPageAndCanStopTheDrawing) {
    const SlowDocument document(4, 0ms);
    QBuffer all;
    all.open(QIODevice::WriteOnly);
    StopAfter never(10);
    DrawDocumentPdf(document, all, &never);
    EXPECT_EQ(never.told, (std::vector<std::string>{"1/4", "2/4", "3/4", "4/4"}));

    QBuffer cut;
    cut.open(QIODevice::WriteOnly);
    StopAfter two(2);
    EXPECT_THROW(DrawDocumentPdf(document, cut, &two), Cancelled);
    EXPECT_EQ(two.told, (std::vector<std::string>{"1/4", "2/4"}));
}

// Presses "İptal" of the progress once it shows; says when it showed and
// what it said.
struct CancelWhenShown {
    CancelWhenShown() {
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (progress == nullptr || !shownAfter.empty()) return;
            shownAfter = std::to_string(started.elapsed());
            text = progress->labelText().toStdString();
            QPushButton* cancel = progress->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            cancelText = cancel->text().toStdString();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        ticker.start(20);
        started.start();
    }
    QTimer ticker;
    QElapsedTimer started;
    std::string shownAfter;
    std::string text;
    std::string cancelText;
};

// A long document saved as PDF: "İptal" ends it, and no file is left,
// neither the new one nor a hidden one beside it; an earlier file stays.
TEST(DocumentDrawing, CancellingALongSaveLeavesNoFile) {
    testing::TemporaryFolder folder;
    const std::filesystem::path pdf = folder.path() / "uzun.pdf";
    const SlowDocument document(2000, 2ms);
    CancelWhenShown cancel;
    EXPECT_FALSE(WriteDocumentPdf(document, pdf.string()));
    EXPECT_FALSE(cancel.shownAfter.empty()) << "no progress showed";
    EXPECT_GE(std::stoi(cancel.shownAfter), 500);
    EXPECT_EQ(cancel.text, "PDF dosyası hazırlanıyor…");
    EXPECT_EQ(cancel.cancelText, "İptal");
    EXPECT_LT(document.made, 2000);
    EXPECT_TRUE(testing::DescribeFolder(folder.path()).empty());

    std::ofstream(pdf, std::ios::binary) << "eski";
    CancelWhenShown again;
    EXPECT_FALSE(WriteDocumentPdf(document, pdf.string()));
    EXPECT_EQ(testing::DescribeFolder(folder.path()), std::vector<std::string>{"uzun.pdf 644 'eski'"});
}

// A short document shows no progress.
TEST(DocumentDrawing, AShortSaveShowsNoProgress) {
    testing::TemporaryFolder folder;
    const std::filesystem::path pdf = folder.path() / "kisa.pdf";
    const SlowDocument document(3, 0ms);
    CancelWhenShown watch;
    EXPECT_TRUE(WriteDocumentPdf(document, pdf.string()));
    QApplication::processEvents();
    EXPECT_TRUE(watch.shownAfter.empty());
    EXPECT_EQ(testing::PdfPageInfo(pdf).count, 3);
}

// The same when the long document is printed: no job reaches the server.
TEST(DocumentDrawing, CancellingALongPrintsDrawingSendsNoJob) {
    TARVEK_REQUIRE_TEST_PRINTER();
    testing::ScriptedSeam seam;
    seam.yesNoAnswers = {true};
    const SlowDocument document(2000, 2ms);
    const std::set<int> known = testing::AllJobs();
    CancelWhenShown cancel;
    EXPECT_EQ(PrintDocument(document, seam), std::nullopt);
    EXPECT_EQ(cancel.text, "Yazdırılacak sayfalar hazırlanıyor…");
    EXPECT_LT(document.made, 2000);
    EXPECT_TRUE(testing::JobsSince(known).empty());
}

// Printing a document of more than kManyPrintPages pages is asked first,
// with its count; "Hayır" prints nothing and draws no page.
TEST(DocumentDrawing, ADocumentOfVeryManyPagesIsPrintedOnlyWhenTheTeacherSaysSo) {
    testing::ScriptedSeam seam;
    const SlowDocument document(1250, 0ms);
    seam.yesNoAnswers = {false};
    EXPECT_EQ(PrintDocument(document, seam), std::nullopt);
    ASSERT_EQ(seam.askedYesNo.size(), 1u);
    EXPECT_EQ(seam.askedYesNo[0].caption, "Yazdır");
    EXPECT_EQ(seam.askedYesNo[0].prompt, "Yazdırılacak belge 1.250 sayfa. Hepsi yazdırılsın mı?");
    EXPECT_EQ(document.made, 0);
    EXPECT_EQ(ManyPagesQuestion(kManyPrintPages + 1), "Yazdırılacak belge 101 sayfa. Hepsi yazdırılsın mı?");
}

}  // namespace
}  // namespace tarvek
