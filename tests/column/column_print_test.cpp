// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Yazdır from both windows, through the test CUPS server to its PDF printer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "column/column_window.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

void Choose(QWidget& window, const char* list, const char* text) {
    auto* combo = window.findChild<QComboBox*>(list);
    const int index = combo->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

struct PrintCase {
    bool full;
    const char* operation;
    const char* feature;
    double width, height;  // points
};

TEST(ColumnPrinting, YazdirPrintsOneSheetOfTheWindowsPaper) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const PrintCase cases[] = {
        {true, "Toplama", "Eldeli Toplama (Basit)", 595, 842},
        {false, "Bölme", "Temel bölme (2-3. sınıf)", 420, 595},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.operation);
        testing::ScriptedSeam seam;
        RandomSource random;
        AppContext context{random, seam};
        std::unique_ptr<ColumnWindow> window;
        if (c.full) {
            window = std::make_unique<TFormTarvekAltAltaTamSayfa>(context);
        } else {
            window = std::make_unique<TFormTarvekAltAlta>(context);
        }
        Choose(*window, "ComboBox1", c.operation);
        Choose(*window, "ComboBox2", c.feature);
        QTest::mouseClick(window->findChild<QPushButton*>("ButtonHazirla"), Qt::LeftButton);

        const std::set<int> before = testing::FinishedJobs();
        QTest::mouseClick(window->findChild<QPushButton*>("ButtonYazdir"), Qt::LeftButton);
        EXPECT_TRUE(seam.errors.empty()) << (seam.errors.empty() ? "" : seam.errors[0]);
        const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
        ASSERT_EQ(printed.size(), 1u);
        const testing::PdfPages info = testing::PdfPageInfo(printed[0]);
        EXPECT_EQ(info.count, 1);
        EXPECT_NEAR(info.width, c.width, 1.5);
        EXPECT_NEAR(info.height, c.height, 1.5);
        std::filesystem::remove(printed[0]);
    }
}

}  // namespace
}  // namespace tarvek
