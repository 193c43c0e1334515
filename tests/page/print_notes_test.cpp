// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The confirmations in a window's bottom panel after printing.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "ground/window_frame.h"
#include "page/print_notes.h"

namespace tarvek {
namespace {

// The bottom panel of the narrowest page window.
struct PanelTest : ::testing::Test {
    QWidget window;
    QLabel* panel = MakePanel(&window, "Panel2", "Yayın tarihi: 15/03/2008", 8, 184, 185, 17);

    int Room() const { return panel->contentsRect().width(); }
    int Width() const { return QFontMetrics(panel->font()).horizontalAdvance(panel->text()); }
};

TEST_F(PanelTest, EveryConfirmationFitsThePanel) {
    const struct {
        void (*show)(QLabel&);
        const char* text;
    } cases[] = {
        {[](QLabel& p) { ShowCopiesSent(p, 1, "PDF"); }, "1 kopya \"PDF\" yazıcısına gönderildi."},
        {[](QLabel& p) { ShowCopiesSent(p, 20, "PDF"); }, "20 kopya \"PDF\" yazıcısına gönderildi."},
        {[](QLabel& p) { ShowPagesSent(p, 200, "PDF"); }, "200 sayfa \"PDF\" yazıcısına gönderildi."},
        {[](QLabel& p) { ShowPrintCancelled(p, 0); }, "Yazdırma iptal edildi."},
        {[](QLabel& p) { ShowPrintCancelled(p, 19); }, "İptal edildi; 19 kopya gönderildi."},
    };
    for (const auto& c : cases) {
        c.show(*panel);
        EXPECT_EQ(panel->toolTip().toStdString(), c.text);
        EXPECT_LE(Width(), Room()) << c.text << " is cut in the panel";
    }
}

TEST_F(PanelTest, ALongPrinterNameIsShortenedToFit) {
    const std::string name = "HP_LaserJet_Pro_MFP_M428fdw_Ogretmenler_Odasi";
    ShowCopiesSent(*panel, 1, name);
    const std::string shown = panel->text().toStdString();
    EXPECT_LE(Width(), Room());
    EXPECT_TRUE(shown.starts_with("1 kopya gönderildi: HP_LaserJet")) << shown;
    EXPECT_TRUE(shown.ends_with("…")) << shown;
    EXPECT_EQ(panel->toolTip().toStdString(), "1 kopya \"" + name + "\" yazıcısına gönderildi.");
}

// The panel's own text comes back a few seconds after the latest note,
// also when a second note came before the first one's time was up.
TEST_F(PanelTest, ItsOwnTextComesBackAfterTheLatestNote) {
    ShowCopiesSent(*panel, 1, "PDF");
    QTest::qWait(kPanelNoteMs / 5);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    ShowPrintCancelled(*panel, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->text() == "Yayın tarihi: 15/03/2008"; }, 2 * kPanelNoteMs));
    // Not the first note's time (a timer may fire up to 5 % early).
    EXPECT_GE(sinceSecond.elapsed(), kPanelNoteMs * 9 / 10);
    EXPECT_EQ(panel->toolTip(), "");
}

}  // namespace
}  // namespace tarvek
