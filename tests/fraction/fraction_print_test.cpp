// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// "Yazdır" of the fraction window, printing for real on the test printer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "fraction/fraction_window.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

TEST(FractionPrint, YazdirPrintsOneA4SheetWithoutAsking) {
    TARVEK_REQUIRE_TEST_PRINTER();
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekKesir window(context);
    for (const auto& [list, index] : {std::pair{"ComboBox1", 1}, {"ComboBox2", 1}, {"ComboBox3", 2}}) {
        auto* combo = window.findChild<QComboBox*>(list);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonKesirHazirla"), Qt::LeftButton);

    const std::set<int> before = testing::FinishedJobs();
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonKesirYazdir"), Qt::LeftButton);
    EXPECT_TRUE(seam.errors.empty());
    const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
    ASSERT_EQ(printed.size(), 1u);
    const testing::PdfPages info = testing::PdfPageInfo(printed[0]);
    EXPECT_EQ(info.count, 1);
    EXPECT_NEAR(info.width, 595, 1.5);
    EXPECT_NEAR(info.height, 842, 1.5);
    EXPECT_TRUE(seam.askedTexts.empty() && seam.askedYesNo.empty());
    std::filesystem::remove(printed[0]);
}

}  // namespace
}  // namespace tarvek
