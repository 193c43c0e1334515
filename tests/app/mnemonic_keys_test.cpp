// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and the underlined letter open a menu or press a button, with the key
// events the Turkish and the US layout send for the letter: the dotted and
// dotless i give different key codes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

#include "app/tarvek_program.h"
#include "ground/window_frame.h"
#include "sidebyside/sidebyside_window.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// A key as a layout sends it: the key code Qt makes of the keysym, the text,
// and the modifiers the shortcut map sees.
struct KeyPress {
    const char* layout;
    const char* pressed;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers = Qt::AltModifier;
};

constexpr int kDottedI = 0x130;

// Letters in capitals come with Caps Lock, or as the shortcut map reads the
// Turkish Shift+i (the İ key code with Alt alone).
const KeyPress kAltI[] = {
    {"US", "Alt+i", Qt::Key_I, "i"},   {"US", "Alt+I", Qt::Key_I, "I"},  {"TR", "Alt+i", Qt::Key_I, "i"},
    {"TR", "Alt+ı", Qt::Key_I, "ı"},   {"TR", "Alt+İ", kDottedI, "İ"},   {"TR", "Alt+I", Qt::Key_I, "I"},
};

std::string CaseName(const KeyPress& k) {
    std::string name = std::string(k.layout) + "_";
    for (const char* c = k.pressed; *c != '\0'; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u == '+') continue;
        if (u < 0x80) {
            name += *c;
        } else if (u == 0xC4 && static_cast<unsigned char>(c[1]) == 0xB0) {
            name += "DottedI";
            ++c;
        } else if (u == 0xC4 && static_cast<unsigned char>(c[1]) == 0xB1) {
            name += "DotlessI";
            ++c;
        }
    }
    return name;
}

void PrintTo(const KeyPress& k, std::ostream* os) { *os << k.layout << ' ' << k.pressed; }

void Press(QWidget& window, const KeyPress& k) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(k.key), QString::fromUtf8(k.text), k.modifiers);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key(k.key), QString::fromUtf8(k.text), k.modifiers);
}

void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The side-by-side window's menus: "&İşlemler" (N1) and "&Yardım" (Hakknda1).
class MenuKeysTest : public ::testing::TestWithParam<KeyPress> {
protected:
    static void SetUpTestSuite() { program_ = std::make_unique<Program>(); }
    static void TearDownTestSuite() { program_.reset(); }
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        Window().hide();
    }

    struct Program {
        testing::ScriptedSeam seam;
        RandomSource random;
        AppContext context{random, seam};
        TarvekProgram program{context};
    };
    static TFormTarvekEski& Window() { return program_->program.FormTarvekEski(); }
    static QMenu* Menu(const char* name) { return Window().findChild<QMenu*>(name); }
    static inline std::unique_ptr<Program> program_;
};

TEST_P(MenuKeysTest, AltAndTheLetterOpenIslemler) {
    Activate(Window());
    ASSERT_FALSE(Menu("N1")->isVisible());
    Press(Window(), GetParam());
    EXPECT_TRUE(QTest::qWaitFor([] { return Menu("N1")->isVisible(); }, 1000));
    EXPECT_FALSE(Menu("Hakknda1")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, MenuKeysTest, ::testing::ValuesIn(kAltI),
                         [](const auto& info) { return CaseName(info.param); });

TEST_F(MenuKeysTest, OtherLettersKeepTheirMenusOrNone) {
    Activate(Window());
    Press(Window(), KeyPress{"TR", "Alt+y", Qt::Key_Y, "y"});
    EXPECT_TRUE(QTest::qWaitFor([] { return Menu("Hakknda1")->isVisible(); }, 1000));
    EXPECT_FALSE(Menu("N1")->isVisible());
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Activate(Window());
    Press(Window(), KeyPress{"TR", "Alt+ş", 0x15E, "ş"});
    Press(Window(), KeyPress{"US", "Alt+x", Qt::Key_X, "x"});
    QTest::qWait(50);
    EXPECT_FALSE(Menu("N1")->isVisible());
    EXPECT_FALSE(Menu("Hakknda1")->isVisible());
}

// Buttons whose underlined letter is one of the two i's, each alone in a
// window.
struct ButtonCase {
    const char* caption;
    KeyPress key;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.caption << ' ' << c.key.layout << ' ' << c.key.pressed; }

class ButtonKeysTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonKeysTest, AltAndTheLetterPressTheButton) {
    const ButtonCase& c = GetParam();
    QWidget window;
    auto* button = new QPushButton(QString::fromUtf8(c.caption), &window);
    auto* other = new QPushButton(QString::fromUtf8("&Yazdır"), &window);
    other->move(0, 40);
    AddTurkishMnemonicKeys(window);
    QSignalSpy pressed(button, &QPushButton::clicked);
    QSignalSpy otherPressed(other, &QPushButton::clicked);
    Activate(window);
    Press(window, c.key);
    EXPECT_TRUE(pressed.wait(1000));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(otherPressed.count(), 0);

    // Not while the button cannot be pressed.
    button->setEnabled(false);
    Press(window, c.key);
    QTest::qWait(300);
    EXPECT_EQ(pressed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    BothLayouts, ButtonKeysTest,
    ::testing::Values(ButtonCase{"&İleri", kAltI[0]}, ButtonCase{"&İleri", kAltI[3]},
                      ButtonCase{"&İleri", kAltI[4]}, ButtonCase{"&Islak", kAltI[0]},
                      ButtonCase{"&Islak", kAltI[4]}, ButtonCase{"&ıhlamur", kAltI[3]},
                      ButtonCase{"&ıhlamur", kAltI[4]}),
    [](const auto& info) {
        const std::string caption = info.param.caption;
        const std::string word = caption == "&İleri" ? "Ileri" : caption == "&Islak" ? "Islak" : "Ihlamur";
        return word + "_" + CaseName(info.param.key);
    });

}  // namespace
}  // namespace tarvek
