// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// "Bak" and "Yazdır" of the fraction window, on a machine without printers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "fraction/fraction_window.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

PagePreviewWindow* OpenPreview() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<PagePreviewWindow*>(widget); preview && preview->isVisible()) return preview;
    }
    return nullptr;
}

struct Prepared {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekKesir window{context};

    Prepared() {
        Pick("ComboBox1", 3);  // Bölme
        Pick("ComboBox2", 1);  // Tam Sayılı Kesir
        Click("ButtonKesirHazirla");
    }
    ~Prepared() {
        while (PagePreviewWindow* preview = OpenPreview()) preview->close();
        QApplication::processEvents();
    }
    void Pick(const char* list, int index) {
        auto* combo = window.findChild<QComboBox*>(list);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void Click(const char* button) { QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton); }
};

TEST(FractionOutput, BakPreviewsThePreparedSheetAndLeavesTheWindowUsable) {
    Prepared p;
    ASSERT_EQ(OpenPreview(), nullptr);
    p.Click("ButtonKesirBak");
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const int dpi = qRound(96 * preview->Zoom() * preview->devicePixelRatioF());
    const QImage shown =
        preview->findChild<QLabel*>("PreviewSheet")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, RenderPageImage(p.window.QuickRep1(), dpi));

    // The window goes on working while the preview is open.
    const FractionProblemStore first = p.window.Problems();
    p.Click("ButtonKesirHazirla");
    EXPECT_NE(p.window.Problems().Numerator1, first.Numerator1);
    EXPECT_EQ(OpenPreview(), preview);
    EXPECT_TRUE(p.seam.errors.empty());
}

TEST(FractionOutput, YazdirWithoutAPrintServerSaysSoAndKeepsThePreparedSheet) {
    Prepared p;
    const FractionProblemStore sheet = p.window.Problems();
    p.Click("ButtonKesirYazdir");
    EXPECT_EQ(p.seam.errors, std::vector<std::string>{"Yazdırılamadı: yazdırma hizmetine (CUPS) bağlanılamadı; "
                                                      "hizmet çalışmıyor olabilir."});
    EXPECT_TRUE(p.window.findChild<QPushButton*>("ButtonKesirYazdir")->isEnabled());
    EXPECT_EQ(p.window.Problems().Numerator1, sheet.Numerator1);
}

}  // namespace
}  // namespace tarvek
