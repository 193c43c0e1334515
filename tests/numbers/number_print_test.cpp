// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// "Yazdır" for real: every copy of the copy list is a job of its own, of one
// A4 sheet, on the test printer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "numbers/number_window.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

void Pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

TEST(NumberWindowPrinting, EachCopyIsOneJobOfOneSheet) {
    TARVEK_REQUIRE_TEST_PRINTER();
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekSayilar window(context);
    Pick(window.findChild<QComboBox*>("ComboBox1"), "Karşılaştırma");
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonHazirla"), Qt::LeftButton);

    for (const char* copies : {"3", "20"}) {
        Pick(window.findChild<QComboBox*>("ComboBox4"), copies);
        const std::set<int> before = testing::FinishedJobs();
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonYazdir"), Qt::LeftButton);
        const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
        EXPECT_TRUE(seam.errors.empty()) << seam.errors.front();
        ASSERT_EQ(printed.size(), static_cast<std::size_t>(std::stoi(copies)));
        for (const std::filesystem::path& file : printed) {
            const testing::PdfPages info = testing::PdfPageInfo(file);
            EXPECT_EQ(info.count, 1) << file;
            EXPECT_NEAR(info.width, 595, 1.5) << file;
            EXPECT_NEAR(info.height, 842, 1.5) << file;
            std::filesystem::remove(file);
        }
    }
}

}  // namespace
}  // namespace tarvek
