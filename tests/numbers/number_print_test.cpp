// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// "Yazdır" for real: every copy of the copy list is a job of its own, of one
// A4 sheet, on the test printer; a copy the printer refuses ends the copies
// and says how many were printed.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

#include "page/page_output.h"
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

struct NumberPrinting : ::testing::Test {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekSayilar window{context};

    NumberPrinting() {
        Pick(window.findChild<QComboBox*>("ComboBox1"), "Karşılaştırma");
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonHazirla"), Qt::LeftButton);
    }
    void Yazdir(const char* copies) {
        Pick(window.findChild<QComboBox*>("ComboBox4"), copies);
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonYazdir"), Qt::LeftButton);
    }
    QLabel* Panel() { return window.findChild<QLabel*>("Panel2"); }
};

TEST_F(NumberPrinting, EachCopyIsOneJobOfOneSheet) {
    TARVEK_REQUIRE_TEST_PRINTER();
    for (const char* copies : {"3", "20"}) {
        const std::set<int> before = testing::FinishedJobs();
        const std::set<int> known = testing::AllJobs();
        const std::uint64_t state = random.State();
        Yazdir(copies);
        EXPECT_EQ(random.State(), state) << "printing draws nothing";
        const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
        const testing::RemovedAtEnd cleanup(printed);
        EXPECT_TRUE(seam.errors.empty()) << seam.errors.front();
        EXPECT_EQ(Panel()->text().toStdString(), std::string(copies) + " kopya \"PDF\" yazıcısına gönderildi.");
        ASSERT_EQ(printed.size(), static_cast<std::size_t>(std::stoi(copies)));
        for (const int job : testing::JobsSince(known)) {
            EXPECT_EQ(testing::JobTitle(job), "Tarvek - Karşılaştırma (Sayı Alıştırmaları)");
        }
        for (const std::filesystem::path& file : printed) {
            const testing::PdfPages info = testing::PdfPageInfo(file);
            EXPECT_EQ(info.count, 1) << file;
            EXPECT_NEAR(info.width, 595, 1.5) << file;
            EXPECT_NEAR(info.height, 842, 1.5) << file;
        }
    }
}

// The key is one job named after it, whatever the copy count says.
TEST_F(NumberPrinting, CevapYazdirPrintsTheKeyOnce) {
    TARVEK_REQUIRE_TEST_PRINTER();
    Pick(window.findChild<QComboBox*>("ComboBox4"), "3");
    const std::set<int> before = testing::FinishedJobs();
    const std::set<int> known = testing::AllJobs();
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonCevapYazdir"), Qt::LeftButton);
    const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
    const testing::RemovedAtEnd cleanup(printed);
    EXPECT_TRUE(seam.errors.empty()) << seam.errors.front();
    EXPECT_EQ(Panel()->text().toStdString(), "1 kopya \"PDF\" yazıcısına gönderildi.");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(testing::PdfPageInfo(printed[0]).count, 1);
    const std::set<int> jobs = testing::JobsSince(known);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(testing::JobTitle(*jobs.begin()), "Tarvek - Karşılaştırma (Sayı Alıştırmaları) - Cevap anahtarı");
}

// A queue that refuses from the start: no copy, and the message says so.
TEST_F(NumberPrinting, ARefusingQueuePrintsNoCopyAndSaysSo) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const testing::ServerRestoredAtEnd restore;
    testing::OnTestServer("cupsreject PDF");
    const std::set<int> before = testing::AllJobs();
    const std::string own = Panel()->text().toStdString();
    Yazdir("3");
    EXPECT_EQ(seam.errors, std::vector<std::string>{"Yazdırılamadı: \"PDF\" yazıcısı şu anda iş kabul etmiyor.\n"
                                                    "Yazdırma hizmetinin bildirdiği: Rejecting Jobs\n\n"
                                                    "İstenen 3 kopyadan hiçbiri yazıcıya gönderilmedi."});
    EXPECT_EQ(Panel()->text().toStdString(), own);
    EXPECT_TRUE(testing::JobsSince(before).empty());
}

// A queue that starts refusing after two copies (its quota is one and a
// half sheets' worth of kilobytes): two jobs, and the message says that two
// of the five copies reached the printer, as the panel does.
TEST_F(NumberPrinting, AQueueThatStartsRefusingStopsTheCopiesAndSaysHowMany) {
    TARVEK_REQUIRE_TEST_PRINTER();
    QBuffer sheet;
    sheet.open(QIODevice::WriteOnly);
    DrawDocumentPdf(SinglePageDocument("Tarvek", window.QuickRepSayilar()), sheet);
    const long long kilobytes = (sheet.size() + 1023) / 1024;
    ASSERT_GE(kilobytes, 4);
    const std::string queue = "Kota" + std::to_string(getpid());

    const testing::ServerRestoredAtEnd restore;
    testing::OnTestServer("lpadmin -p " + queue + " -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd" +
                          " -o job-quota-period=0 -o job-k-limit=" + std::to_string(kilobytes * 3 / 2));
    testing::OnTestServer("lpadmin -d " + queue);
    const std::set<int> before = testing::FinishedJobs();
    Yazdir("5");
    const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
    const testing::RemovedAtEnd cleanup(printed);
    EXPECT_EQ(printed.size(), 2u);
    EXPECT_EQ(seam.errors, std::vector<std::string>{"Yazdırılamadı: \"" + queue + "\" yazıcısı işi kabul etmedi.\n"
                                                    "Yazdırma hizmetinin bildirdiği: Quota limit reached.\n\n"
                                                    "İstenen 5 kopyadan 2 kopya yazıcıya gönderildi."});
    EXPECT_EQ(Panel()->toolTip().toStdString(), "2 kopya \"" + queue + "\" yazıcısına gönderildi.");
    EXPECT_TRUE(Panel()->text().startsWith("2 kopya ")) << Panel()->text().toStdString();
}

}  // namespace
}  // namespace tarvek
