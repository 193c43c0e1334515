// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// "Yazdır" of the fraction window, printing for real on the test printer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "fraction/fraction_window.h"
#include "page/page_output.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

using namespace std::chrono_literals;

struct Prepared {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekKesir window{context};

    Prepared() {
        for (const auto& [list, index] : {std::pair{"ComboBox1", 1}, {"ComboBox2", 1}, {"ComboBox3", 2}}) {
            auto* combo = window.findChild<QComboBox*>(list);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
        QTest::mouseClick(window.findChild<QPushButton*>("ButtonKesirHazirla"), Qt::LeftButton);
    }
    void Yazdir(const char* button = "ButtonKesirYazdir") {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    std::string Panel() const { return window.findChild<QLabel*>("Panel2")->text().toStdString(); }
};

// Yazdır prints the sheet and Cevap Yazdır its key, each as one job named
// after what it prints.
TEST(FractionPrint, YazdirAndCevapYazdirPrintOneA4SheetWithoutAskingAndSayWhere) {
    TARVEK_REQUIRE_TEST_PRINTER();
    Prepared p;
    const struct {
        const char* button;
        const char* title;
    } cases[] = {{"ButtonKesirYazdir", "Tarvek - Çıkarma (Kesirler)"},
                 {"ButtonKesirCevapYazdir", "Tarvek - Çıkarma (Kesirler) - Cevap anahtarı"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const std::set<int> before = testing::FinishedJobs();
        const std::set<int> known = testing::AllJobs();
        const std::uint64_t state = p.random.State();
        p.Yazdir(c.button);
        EXPECT_EQ(p.random.State(), state) << "printing draws nothing";
        EXPECT_TRUE(p.seam.errors.empty());
        EXPECT_EQ(p.Panel(), "1 kopya \"PDF\" yazıcısına gönderildi.");
        const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
        const testing::RemovedAtEnd cleanup(printed);
        ASSERT_EQ(printed.size(), 1u);
        const std::set<int> jobs = testing::JobsSince(known);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(testing::JobTitle(*jobs.begin()), c.title);
        const testing::PdfPages info = testing::PdfPageInfo(printed[0]);
        EXPECT_EQ(info.count, 1);
        EXPECT_NEAR(info.width, 595, 1.5);
        EXPECT_NEAR(info.height, 842, 1.5);
        EXPECT_TRUE(p.seam.askedTexts.empty() && p.seam.askedYesNo.empty());
    }
}

// A class set of three prints as one job of three sheets, in the list's
// order, and its keys as a second; the preview closes without printing.
TEST(FractionPrint, AClassSetPrintsAsOneJobAndItsKeysAsAnother) {
    TARVEK_REQUIRE_TEST_PRINTER();
    Prepared p;
    const testing::TemporaryFolder folder;
    const std::filesystem::path list = folder.path() / "4-B.txt";
    std::ofstream(list, std::ios::binary) << "1\tAyşe Yılmaz\n2\tAli Kaya\n3\tZeynep Çelik\n";
    p.seam.openPaths = {list.string()};
    p.seam.textAnswers = {std::string("4-B")};
    QTest::mouseClick(p.window.findChild<QPushButton*>("ButtonSinifListesi"), Qt::LeftButton);
    const std::set<int> notYet = testing::AllJobs();
    QTest::mouseClick(p.window.findChild<QPushButton*>("ButtonSinifIcinHazirla"), Qt::LeftButton);
    ASSERT_TRUE(p.seam.errors.empty()) << p.seam.errors[0];
    for (QWidget* preview : p.window.findChildren<QWidget*>("PagePreview")) preview->close();
    EXPECT_TRUE(testing::JobsSince(notYet).empty()) << "making the set prints nothing";

    const struct {
        const char* button;
        const char* title;
    } cases[] = {{"ButtonKesirYazdir", "Tarvek - Çıkarma (Kesirler) - 4-B"},
                 {"ButtonKesirCevapYazdir", "Tarvek - Çıkarma (Kesirler) - 4-B - Cevap anahtarı"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const std::set<int> before = testing::FinishedJobs();
        const std::set<int> known = testing::AllJobs();
        p.Yazdir(c.button);
        EXPECT_TRUE(p.seam.errors.empty());
        const std::vector<std::filesystem::path> printed = testing::PrintedSince(before);
        const testing::RemovedAtEnd cleanup(printed);
        ASSERT_EQ(printed.size(), 1u);
        const std::set<int> jobs = testing::JobsSince(known);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(testing::JobTitle(*jobs.begin()), c.title);
        EXPECT_EQ(testing::PdfPageInfo(printed[0]).count, 3);
        EXPECT_EQ(p.Panel(), "3 sayfa \"PDF\" yazıcısına gönderildi.");
    }
    EXPECT_TRUE(p.seam.askedYesNo.empty()) << "three sheets are printed without a question";
}

// The largest class a list may hold, saved as one PDF: a page for every
// pupil, in the list's order, each with its pupil's number and code.
TEST(FractionPrint, AClassSetOfTwoHundredSavesAsOnePdfOfAPageAPupil) {
    Prepared p;
    const testing::TemporaryFolder folder;
    const std::filesystem::path list = folder.path() / "5-A.csv";
    {
        std::ofstream file(list, std::ios::binary);
        for (int k = 1; k <= 200; ++k) file << 1000 + k << ";Öğrenci " << k << "\r\n";
    }
    p.seam.openPaths = {list.string()};
    p.seam.textAnswers = {std::string("5-A")};
    QTest::mouseClick(p.window.findChild<QPushButton*>("ButtonSinifListesi"), Qt::LeftButton);
    QTest::mouseClick(p.window.findChild<QPushButton*>("ButtonSinifIcinHazirla"), Qt::LeftButton);
    ASSERT_TRUE(p.seam.errors.empty()) << p.seam.errors[0];
    for (QWidget* preview : p.window.findChildren<QWidget*>("PagePreview")) preview->close();

    const std::filesystem::path pdf = folder.path() / "5-A.pdf";
    ASSERT_TRUE(WriteDocumentPdf(*p.window.SetDocuments().sheet, pdf.string(), &p.window));
    EXPECT_EQ(testing::PdfPageInfo(pdf).count, 200);
    std::vector<std::string> numbers;
    std::set<std::string> codes;
    const std::vector<testing::PdfWord> words = testing::PdfWords(pdf);
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        if (words[k].text == "Nu.:") numbers.push_back(words[k + 1].text);
        if (words[k].text == "Sayfa" && words[k + 1].text == "kodu:") codes.insert(words[k + 2].text);
    }
    std::vector<std::string> expected;
    for (int k = 1; k <= 200; ++k) expected.push_back(std::to_string(1000 + k));
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(codes.size(), 200u) << "every sheet has a code of its own";
}

// Counts the paint events of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// With the print server frozen the window goes on painting while the job
// waits, the note's "İptal" ends it, and the window says it was cancelled,
// with no error and no job on the server.
TEST(FractionPrint, AFrozenServerLeavesTheWindowResponsiveAndIsCancelled) {
    TARVEK_REQUIRE_TEST_PRINTER();
    Prepared p;
    p.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.window));
    const PaintCount count(p.window);
    int paintsBefore = 0;
    int paintsWhilePrinting = -1;
    QTimer::singleShot(200, &p.window, [&] {
        paintsBefore = count.paints;
        p.window.update();
    });
    QTimer::singleShot(400, &p.window, [&] { paintsWhilePrinting = count.paints - paintsBefore; });

    const testing::ServerRestoredAtEnd restore;
    const std::set<int> before = testing::AllJobs();
    testing::FreezeTestServer();
    const testing::NoteWatch watch;
    const std::uint64_t state = p.random.State();
    p.Yazdir();
    const auto ended = std::chrono::steady_clock::now();
    EXPECT_EQ(p.random.State(), state) << "printing draws nothing";

    EXPECT_GT(paintsWhilePrinting, 0) << "the window did not paint while the job waited";
    EXPECT_FALSE(watch.noteTooEarly);
    EXPECT_EQ(watch.noteText, "Sayfa yazıcıya gönderiliyor…");
    ASSERT_NE(watch.cancelled, std::chrono::steady_clock::time_point());
    EXPECT_LT(ended - watch.cancelled, 1s);
    EXPECT_TRUE(p.seam.errors.empty()) << (p.seam.errors.empty() ? "" : p.seam.errors[0]);
    EXPECT_EQ(p.Panel(), "Yazdırma iptal edildi.");
    EXPECT_TRUE(p.window.findChild<QPushButton*>("ButtonKesirYazdir")->isEnabled());
    testing::ThawTestServer();
    EXPECT_TRUE(testing::JobsSince(before).empty());
}

}  // namespace
}  // namespace tarvek
