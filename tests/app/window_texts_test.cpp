// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every window shows its letters whole, in the fonts the
// package brings: no dot of an İ cut off at the top, no tail of a ğ at the
// bottom, also in the side-by-side window's descriptions and help texts.
// Lists show an item too wide for them cut short with "…", and whole in
// their tool tip.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <memory>
#include <string>

#include "app/launcher_window.h"
#include "app/tarvek_program.h"
#include "column/column_window.h"
#include "fraction/fraction_window.h"
#include "ground/window_frame.h"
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

// Every button of the page windows, the key row's and the class row's
// included, shows its text whole inside its frame.
TEST(WindowCaptions, EveryButtonOfThePageWindowsShowsItsWholeText) {
    Program p;
    for (QWidget* window : std::initializer_list<QWidget*>{
             &p.program->FormTarvekAltAltaTamSayfa(), &p.program->FormTarvekAltAlta(), &p.program->FormTarvekKesir(),
             &p.program->FormTarvekSayilar()}) {
        int checked = 0;
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
                << window->objectName().toStdString() << ": " << button->text().toStdString();
            ++checked;
        }
        EXPECT_EQ(checked, 10) << window->objectName().toStdString();
    }
}

// Every item of the list, chosen in turn: shown whole, or cut short with "…"
// and then whole in the tool tip, never wider than the list's field. Returns
// how many items were cut short.
int ExpectItemsWholeOrCutShort(ChoiceList& list, const std::string& state) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const int field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
    int cut = 0;
    for (int i = 0; i < list.count(); ++i) {
        list.setCurrentIndex(i);
        const QString item = list.itemText(i);
        const QString shown = list.ShownText();
        SCOPED_TRACE(state + ": " + item.toStdString());
        EXPECT_LE(list.fontMetrics().horizontalAdvance(shown), field);
        if (shown == item) {
            EXPECT_EQ(list.toolTip(), QString());
            continue;
        }
        ++cut;
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(item.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_EQ(list.toolTip(), item);
    }
    return cut;
}

ChoiceList& List(QWidget& window, const char* name) {
    auto* list = window.findChild<ChoiceList*>(name);
    EXPECT_NE(list, nullptr) << name;
    return *list;
}

// Chooses each item of the first list in turn, as the teacher does.
template <typename Each>
void ForEachChoice(ChoiceList& list, Each each) {
    for (int i = 0; i < list.count(); ++i) {
        list.setCurrentIndex(i);
        emit list.activated(i);
        each(list.itemText(i).toStdString());
    }
}

TEST(WindowLists, TheColumnFeaturesAreCutShortWithTheirWholeTextAsToolTip) {
    Program p;
    for (QWidget* window : std::initializer_list<QWidget*>{&p.program->FormTarvekAltAltaTamSayfa(),
                                                           &p.program->FormTarvekAltAlta()}) {
        int cut = 0;
        ForEachChoice(List(*window, "ComboBox1"), [&](const std::string& operation) {
            cut += ExpectItemsWholeOrCutShort(List(*window, "ComboBox2"), operation);
        });
        EXPECT_GT(cut, 0) << "the longest features do not fit the designed width";
    }
}

TEST(WindowLists, TheFractionRelationsAreCutShortWithTheirWholeTextAsToolTip) {
    Program p;
    TFormTarvekKesir& window = p.program->FormTarvekKesir();
    int cut = 0;
    ForEachChoice(List(window, "ComboBox1"), [&](const std::string& operation) {
        ForEachChoice(List(window, "ComboBox2"), [&](const std::string& kind) {
            cut += ExpectItemsWholeOrCutShort(List(window, "ComboBox3"), operation + ", " + kind);
        });
    });
    EXPECT_GT(cut, 0);
    // The short lists show their items whole.
    EXPECT_EQ(ExpectItemsWholeOrCutShort(List(window, "ComboBox1"), "operations"), 0);
}

// Whether the list, as it paints itself, has ink in the last two columns of
// its field, where a letter cut through runs into the field's end.
bool InkAtTheFieldsEnd(ChoiceList& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    const QImage image = list.grab().toImage();
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.right() - 1; x <= field.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) return true;
        }
    }
    return false;
}

// On the screen: every item cut short leaves the end of the field blank.
TEST(WindowLists, NoLetterIsCutThroughAtTheEndOfTheField) {
    Program p;
    const auto expectBlankEnds = [](ChoiceList& list, const std::string& state) {
        for (int i = 0; i < list.count(); ++i) {
            list.setCurrentIndex(i);
            EXPECT_FALSE(InkAtTheFieldsEnd(list)) << state << ": " << list.itemText(i).toStdString();
        }
    };
    QWidget& column = p.program->FormTarvekAltAltaTamSayfa();
    ForEachChoice(List(column, "ComboBox1"),
                  [&](const std::string& operation) { expectBlankEnds(List(column, "ComboBox2"), operation); });
    QWidget& fraction = p.program->FormTarvekKesir();
    ForEachChoice(List(fraction, "ComboBox1"), [&](const std::string&) {
        ForEachChoice(List(fraction, "ComboBox2"),
                      [&](const std::string& kind) { expectBlankEnds(List(fraction, "ComboBox3"), kind); });
    });
}

}  // namespace
}  // namespace tarvek
