// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Yazdır from both windows, through the test CUPS server to its PDF printer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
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
    const char* title;     // of the sheet's job
};

std::unique_ptr<ColumnWindow> PreparedWindow(AppContext& context, const PrintCase& c) {
    std::unique_ptr<ColumnWindow> window;
    if (c.full) {
        window = std::make_unique<TFormTarvekAltAltaTamSayfa>(context);
    } else {
        window = std::make_unique<TFormTarvekAltAlta>(context);
    }
    Choose(*window, "ComboBox1", c.operation);
    Choose(*window, "ComboBox2", c.feature);
    QTest::mouseClick(window->findChild<QPushButton*>("ButtonHazirla"), Qt::LeftButton);
    return window;
}

std::string Panel(const QWidget& window) { return window.findChild<QLabel*>("Panel2")->text().toStdString(); }

constexpr PrintCase kCases[] = {
    {true, "Toplama", "Eldeli Toplama (Basit)", 595, 842, "Tarvek - Toplama (Tam Sayfa)"},
    {false, "Bölme", "Temel bölme (2-3. sınıf)", 420, 595, "Tarvek - Bölme (Yarım Sayfa)"},
};

// The name the server knows the only job since `before` by.
std::string TitleOfTheJob(const std::set<int>& before) {
    const std::set<int> jobs = testing::JobsSince(before);
    return jobs.size() == 1 ? testing::JobTitle(*jobs.begin()) : std::to_string(jobs.size()) + " jobs";
}

// Yazdır prints the sheet and Cevap Yazdır its key, each as one job named
// after what it prints.
TEST(ColumnPrinting, YazdirAndCevapYazdirPrintOneSheetOfTheWindowsPaperAndSayWhere) {
    TARVEK_REQUIRE_TEST_PRINTER();
    for (const PrintCase& c : kCases) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(c.operation) + (key ? ", key" : ""));
            testing::ScriptedSeam seam;
            RandomSource random;
            AppContext context{random, seam};
            const std::unique_ptr<ColumnWindow> window = PreparedWindow(context, c);

            const std::set<int> before = testing::FinishedJobs();
            const std::set<int> known = testing::AllJobs();
            QTest::mouseClick(window->findChild<QPushButton*>(key ? "ButtonCevapYazdir" : "ButtonYazdir"),
                              Qt::LeftButton);
            EXPECT_TRUE(seam.errors.empty()) << (seam.errors.empty() ? "" : seam.errors[0]);
            EXPECT_EQ(Panel(*window), "1 kopya \"PDF\" yazıcısına gönderildi.");
            const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
            const testing::RemovedAtEnd cleanup(printed);
            ASSERT_EQ(printed.size(), 1u);
            EXPECT_EQ(TitleOfTheJob(known), key ? std::string(c.title) + " - Cevap anahtarı" : c.title);
            const testing::PdfPages info = testing::PdfPageInfo(printed[0]);
            EXPECT_EQ(info.count, 1);
            EXPECT_NEAR(info.width, c.width, 1.5);
            EXPECT_NEAR(info.height, c.height, 1.5);
        }
    }
}

// A refused job is an error, and the window claims nothing.
TEST(ColumnPrinting, ARefusingQueueIsAnErrorAndNoConfirmation) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const testing::ServerRestoredAtEnd restore;
    testing::OnTestServer("cupsreject PDF");
    const std::set<int> before = testing::AllJobs();
    for (const PrintCase& c : kCases) {
        SCOPED_TRACE(c.operation);
        testing::ScriptedSeam seam;
        RandomSource random;
        AppContext context{random, seam};
        const std::unique_ptr<ColumnWindow> window = PreparedWindow(context, c);
        const std::string own = Panel(*window);
        QTest::mouseClick(window->findChild<QPushButton*>("ButtonYazdir"), Qt::LeftButton);
        EXPECT_EQ(seam.errors, std::vector<std::string>{"Yazdırılamadı: \"PDF\" yazıcısı şu anda iş kabul etmiyor.\n"
                                                        "Yazdırma hizmetinin bildirdiği: Rejecting Jobs"});
        EXPECT_EQ(Panel(*window), own);
    }
    EXPECT_TRUE(testing::JobsSince(before).empty());
}

}  // namespace
}  // namespace tarvek
