// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A side-by-side sheet of several pages, and its key, printed from the
// preview the window opens: each one job of all its pages, on A4.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "page/page_preview.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/sidebyside_window.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

TEST(SideBySidePrint, TheSheetAndItsKeyPrintAsOneJobEach) {
    TARVEK_REQUIRE_TEST_PRINTER();
    testing::TemporaryFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    {
        TFormTarvekEski window(context);
        window.findChild<QAction*>(FindKindEntry(402)->name)->trigger();
        window.findChild<QLineEdit*>("Edit1")->setText("130");
        window.findChild<QComboBox*>("ComboBox1")->setEditText("9");
        window.findChild<QComboBox*>("ComboBox2")->setEditText("5");
        QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        auto* preview = window.findChild<PagePreviewWindow*>();
        ASSERT_NE(preview, nullptr);
        const QString pages = preview->findChild<QLabel*>("PageText")->text();
        ASSERT_TRUE(pages.startsWith("1/")) << pages.toStdString();
        const int count = pages.mid(2).toInt();
        EXPECT_GE(count, 3);

        for (const bool key : {false, true}) {
            SCOPED_TRACE(key);
            if (key) preview->findChild<QAction*>("ActionAnswerKey")->trigger();
            const std::set<int> before = testing::FinishedJobs();
            preview->findChild<QAction*>("ActionPrint")->trigger();
            EXPECT_TRUE(seam.errors.empty()) << (seam.errors.empty() ? "" : seam.errors[0]);
            const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
            const testing::RemovedAtEnd cleanup(printed);
            ASSERT_EQ(printed.size(), 1u);
            const testing::PdfPages info = testing::PdfPageInfo(printed[0]);
            EXPECT_EQ(info.count, count);
            EXPECT_NEAR(info.width, 595, 1.5);
            EXPECT_NEAR(info.height, 842, 1.5);
            const std::string name = printed[0].filename().string();
            const int job = std::stoi(name.substr(name.rfind("-job_") + 5));
            EXPECT_EQ(testing::JobTitle(job), key ? "Tarvek - Bölme (Yan Yana!) - Cevap anahtarı"
                                                  : "Tarvek - Bölme (Yan Yana!)");
        }
    }
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace tarvek
