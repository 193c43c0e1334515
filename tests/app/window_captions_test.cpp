// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every window shows its letters whole, in the fonts the
// package brings: no dot of an İ cut off at the top, no tail of a ğ at the
// bottom, also in the side-by-side window's descriptions and help texts.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <memory>
#include <string>

#include "app/launcher_window.h"
#include "app/tarvek_program.h"
#include "column/column_window.h"
#include "fraction/fraction_window.h"
#include "numbers/number_window.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/sidebyside_window.h"
#include "tests/support/caption_ink.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

struct Program {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    std::unique_ptr<TarvekProgram> program = std::make_unique<TarvekProgram>(context);
};

// Every caption the window shows as it stands now.
void ExpectWholeCaptions(const QWidget& window, const std::string& state) {
    int checked = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
        const QRect ink = testing::CaptionInk(*label);
        EXPECT_TRUE(label->rect().contains(ink))
            << state << ": " << label->objectName().toStdString() << " \"" << label->text().toStdString()
            << "\" draws " << ink.top() << ".." << ink.bottom() << " in 0.." << label->height() - 1 << ", "
            << ink.left() << ".." << ink.right() << " in 0.." << label->width() - 1;
        ++checked;
    }
    EXPECT_GT(checked, 0) << state;
}

TEST(WindowCaptions, NoLetterIsCutOffInTheLauncherAndThePageWindows) {
    Program p;
    ExpectWholeCaptions(p.program->FormTarvekAna(), "launcher");
    ExpectWholeCaptions(p.program->FormTarvekAltAltaTamSayfa(), "full page");
    ExpectWholeCaptions(p.program->FormTarvekAltAlta(), "half page");
    ExpectWholeCaptions(p.program->FormTarvekKesir(), "fractions");
    ExpectWholeCaptions(p.program->FormTarvekSayilar(), "numbers");
}

TEST(WindowCaptions, NoLetterIsCutOffInAnyKindOrHelpTextOfTheSideBySideWindow) {
    Program p;
    TFormTarvekEski& window = p.program->FormTarvekEski();
    ExpectWholeCaptions(window, "welcome");
    for (const KindEntry& kind : KindEntries()) {
        QAction* action = window.findChild<QAction*>(kind.name);
        ASSERT_NE(action, nullptr) << kind.code;
        action->trigger();
        ExpectWholeCaptions(window, std::to_string(kind.code));
    }
    for (const HelpEntry& help : HelpEntries()) {
        QAction* action = window.findChild<QAction*>(help.name);
        ASSERT_NE(action, nullptr) << help.caption;
        action->trigger();
        ExpectWholeCaptions(window, help.caption);
    }
}

}  // namespace
}  // namespace tarvek
