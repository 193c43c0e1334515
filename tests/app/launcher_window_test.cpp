// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launcher_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <QTest>
#include <QTimer>

#include "app/launcher_texts.h"
#include "app/tarvek_program.h"
#include "column/column_window.h"
#include "fraction/fraction_window.h"
#include "mixed/mixed_window.h"
#include "ground/error.h"
#include "numbers/number_window.h"
#include "sidebyside/sidebyside_window.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Notes what was on screen when a notice was shown.
class StartUpSeam : public testing::ScriptedSeam {
public:
    std::vector<int> topLevelsAtNotice;
    std::vector<int> visibleAtNotice;
    void ShowInformation(const std::string& text) override {
        int visible = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible() ? 1 : 0;
        topLevelsAtNotice.push_back(static_cast<int>(QApplication::topLevelWidgets().size()));
        visibleAtNotice.push_back(visible);
        ScriptedSeam::ShowInformation(text);
    }
};

struct Started {
    StartUpSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    std::unique_ptr<TarvekProgram> program;

    explicit Started(CalendarDate today) {
        seam.today = today;
        program = std::make_unique<TarvekProgram>(context);
    }
    QPushButton* Button(const char* name) { return program->FormTarvekAna().findChild<QPushButton*>(name); }
};

// The program's windows that exist, by their object names (set first thing
// in their creation), sorted.
QStringList ProgramWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().startsWith("FormTarvek")) names << w->objectName();
    }
    names.sort();
    return names;
}

const QStringList kAllWindows{"FormTarvekAltAlta", "FormTarvekAltAltaTamSayfa", "FormTarvekAna",  "FormTarvekEski",
                              "FormTarvekKarma",   "FormTarvekKesir",           "FormTarvekSayilar"};

// Runs the event loop until all seven windows exist, for at most five seconds.
bool AllWindowsComeUp() {
    QElapsedTimer clock;
    clock.start();
    while (ProgramWindows() != kAllWindows && clock.elapsed() < 5000) QCoreApplication::processEvents();
    return ProgramWindows() == kAllWindows;
}

TEST(StartUp, ReminderComesBeforeAnyWindowAndTheFractionWindowSeeds) {
    Started s({2026, 12, 22});
    ASSERT_EQ(s.seam.informations, std::vector<std::string>{launcher_texts::UpdateReminder()});
    EXPECT_EQ(s.seam.topLevelsAtNotice, std::vector<int>{1});  // only the launcher being made
    EXPECT_EQ(s.seam.visibleAtNotice, std::vector<int>{0});
    EXPECT_EQ(launcher_texts::UpdateReminder(),
              "Bu programı uzun zaman önce indirmişsiniz. \nDaha gelişmiş sürümünü edinmek için\n"
              "Tarvek sitesini ziyaret ederek\nyeni sürümü indirebilirsiniz.");

    s.program->Start();
    ASSERT_TRUE(AllWindowsComeUp());
    RandomSource expected;
    expected.SeedRand(static_cast<std::uint32_t>(s.seam.seconds + 1));
    EXPECT_EQ(s.random.State(), expected.State());
    EXPECT_TRUE(s.seam.errors.empty());
    EXPECT_EQ(s.seam.informations.size(), 1u);
}

// Notes which of the program's windows exist whenever a window asks for the
// date or seeds the random source, and whether the launcher was on the
// screen by then.
class CreationOrderSeam : public testing::ScriptedSeam {
public:
    std::vector<QStringList> atToday;
    QStringList atSeeding;
    bool launcherShownAtSeeding = false;

    CalendarDate Today() override {
        atToday.push_back(ProgramWindows());
        return ScriptedSeam::Today();
    }
    std::int64_t CalendarSeconds() override {
        atSeeding = ProgramWindows();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "FormTarvekAna") launcherShownAtSeeding = w->isVisible();
        }
        return ScriptedSeam::CalendarSeconds();
    }
};

TEST(StartUp, WindowsAreCreatedInTheirOrderAndTheThirdSeeds) {
    CreationOrderSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TarvekProgram program(context);
    // The launcher asks first, alone (the reminder rule), and stays alone
    // until it is on the screen.
    ASSERT_EQ(seam.atToday.size(), 1u);
    EXPECT_EQ(seam.atToday.front(), QStringList{"FormTarvekAna"});
    EXPECT_EQ(ProgramWindows(), QStringList{"FormTarvekAna"});
    program.Start();
    ASSERT_TRUE(AllWindowsComeUp());
    EXPECT_TRUE(seam.launcherShownAtSeeding);
    // The fraction window seeds as the third window, after the number window.
    EXPECT_EQ(seam.atSeeding, (QStringList{"FormTarvekAna", "FormTarvekKesir", "FormTarvekSayilar"}));
    // The half-page column window takes its date before the full-page one
    // exists, and the full-page one before the side-by-side window exists.
    const QStringList half{"FormTarvekAltAlta", "FormTarvekAna", "FormTarvekKesir", "FormTarvekSayilar"};
    const QStringList full{"FormTarvekAltAlta", "FormTarvekAltAltaTamSayfa", "FormTarvekAna", "FormTarvekKesir",
                           "FormTarvekSayilar"};
    const auto halfAt = std::find(seam.atToday.begin(), seam.atToday.end(), half);
    const auto fullAt = std::find(seam.atToday.begin(), seam.atToday.end(), full);
    EXPECT_NE(halfAt, seam.atToday.end());
    EXPECT_NE(fullAt, seam.atToday.end());
    EXPECT_LT(halfAt, fullAt);
}

// A button pressed before the worksheet windows have been made makes them,
// in their order, and shows its window.
TEST(StartUp, AButtonPressedEarlyMakesTheWindows) {
    CreationOrderSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TarvekProgram program(context);
    QTest::mouseClick(program.FormTarvekAna().findChild<QPushButton*>("ButtonKesir"), Qt::LeftButton);
    EXPECT_EQ(ProgramWindows(), kAllWindows);
    EXPECT_EQ(seam.atSeeding, (QStringList{"FormTarvekAna", "FormTarvekKesir", "FormTarvekSayilar"}));
    EXPECT_TRUE(program.FormTarvekKesir().isVisible());
    EXPECT_TRUE(seam.errors.empty());
}

// A seam whose date fails for every window after the launcher.
class FailingDateSeam : public testing::ScriptedSeam {
public:
    CalendarDate Today() override {
        if (++asked > 1) throw TarvekError("Tarih okunamadı.");
        return ScriptedSeam::Today();
    }
    int asked = 0;
};

// An error while the worksheet windows are made is reported and ends the
// program's event loop with 0, as one at start-up ends the program.
TEST(StartUp, AnErrorWhileTheWindowsAreMadeEndsTheProgram) {
    FailingDateSeam seam;
    seam.today = {2008, 6, 1};
    RandomSource random;
    AppContext context{random, seam};
    TarvekProgram program(context);
    QString reported;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&reported] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->done(0);
        }
    });
    poll.start(10);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a safety net, never reached
    program.Start();
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(reported, "Tarih okunamadı.");
    EXPECT_EQ(ProgramWindows(), QStringList{"FormTarvekAna"});
}

TEST(StartUp, NoReminderWithinTheRoughHalfYear) {
    Started s({2008, 11, 10});
    EXPECT_TRUE(s.seam.informations.empty());
}

TEST(Launcher, ControlsAndTexts) {
    Started s({2008, 6, 1});
    TFormTarvekAna& ana = s.program->FormTarvekAna();
    EXPECT_EQ(ana.windowTitle(), "Tarvek 2.05");
    EXPECT_EQ(ana.size(), QSize(217, 257));
    EXPECT_EQ(ana.minimumSize(), ana.maximumSize());
    const struct {
        const char* name;
        const char* text;
        QRect box;
    } buttons[] = {
        {"ButtonEski", "Yan Yana!", {8, 40, 97, 25}},       {"ButtonSayilar", "Sayı Alıştırmaları", {112, 40, 97, 25}},
        {"Button1Sinif", "Tam Sayfa", {8, 72, 97, 25}},     {"ButtonKesir", "Kesirler", {8, 104, 97, 25}},
        {"ButtonYeni", "Yarım Sayfa", {8, 136, 97, 25}},    {"ButtonHakkinda", "Hakkında", {8, 168, 97, 25}},
        {"Tikla", "Tıkla!", {112, 168, 97, 25}},           {"ButtonKarma", "Karma Ödev", {8, 200, 201, 25}},
    };
    for (const auto& b : buttons) {
        QPushButton* button = s.Button(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.text));
        EXPECT_EQ(button->geometry(), b.box) << b.name;
    }
    EXPECT_FALSE(ana.windowFlags() & Qt::WindowMaximizeButtonHint);
    QLabel* panel1 = ana.findChild<QLabel*>("Panel1");
    EXPECT_EQ(panel1->text(), "Tarvek");
    EXPECT_EQ(panel1->geometry(), QRect(8, 8, 201, 25));
    // Blue "Comic Sans MS", 16 pixels high.
    EXPECT_EQ(panel1->font().family(), "Comic Sans MS");
    EXPECT_EQ(panel1->font().pixelSize(), 16);
    panel1->ensurePolished();
    EXPECT_EQ(panel1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(ana.findChild<QFrame*>("Bevel1")->geometry(), QRect(112, 72, 97, 89));
    QLabel* panel2 = ana.findChild<QLabel*>("Panel2");
    EXPECT_EQ(panel2->text(), QString::fromUtf8("Yayın tarihi: 10/05/2008"));
    EXPECT_EQ(panel2->geometry(), QRect(8, 232, 201, 17));
}

TEST(Launcher, ButtonsShowTheWindowsWithoutModality) {
    Started s({2008, 6, 1});
    TarvekProgram& p = *s.program;
    const struct {
        const char* button;
        QWidget* window;
    } cases[] = {
        {"ButtonEski", &p.FormTarvekEski()},          {"ButtonSayilar", &p.FormTarvekSayilar()},
        {"Button1Sinif", &p.FormTarvekAltAltaTamSayfa()}, {"ButtonKesir", &p.FormTarvekKesir()},
        {"ButtonYeni", &p.FormTarvekAltAlta()},           {"ButtonKarma", &p.FormTarvekKarma()},
    };
    p.FormTarvekAna().show();
    for (const auto& c : cases) {
        EXPECT_FALSE(c.window->isVisible());
        QTest::mouseClick(s.Button(c.button), Qt::LeftButton);
        EXPECT_TRUE(c.window->isVisible()) << c.button;
        EXPECT_FALSE(c.window->isModal());
        QTest::mouseClick(s.Button(c.button), Qt::LeftButton);  // already open: only raised
        EXPECT_TRUE(c.window->isVisible());
    }
    for (const auto& c : cases) {
        c.window->close();
        EXPECT_FALSE(c.window->isVisible());
    }
    EXPECT_TRUE(p.FormTarvekAna().isVisible());
    EXPECT_TRUE(s.seam.errors.empty());
}

TEST(Launcher, ClosingItEndsTheEventLoopWhileOtherWindowsAreOpen) {
    Started s({2008, 6, 1});
    TarvekProgram& p = *s.program;
    p.FormTarvekAna().show();
    QTest::mouseClick(s.Button("ButtonKesir"), Qt::LeftButton);
    QTest::mouseClick(s.Button("ButtonEski"), Qt::LeftButton);
    ASSERT_TRUE(p.FormTarvekKesir().isVisible());
    QTimer::singleShot(0, &p.FormTarvekAna(), [&p] { p.FormTarvekAna().close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a safety net, never reached
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(Launcher, Notices) {
    Started s({2008, 6, 1});
    QTest::mouseClick(s.Button("ButtonHakkinda"), Qt::LeftButton);
    QTest::mouseClick(s.Button("Tikla"), Qt::LeftButton);
    ASSERT_EQ(s.seam.informations.size(), 2u);
    EXPECT_EQ(s.seam.informations[0], " Program öğrencilere matematik alıştırması \nhazırlamak için yapılmıştır. \n" +
                                          std::string(38, ' ') + "Tarvek Geliştiricileri \n" +
                                          std::string(32, ' ') + "www.example.org/tarvek ");
    EXPECT_EQ(s.seam.informations[1],
              "Bu programın 100.000 küsur defa indirildiğini, \nbir bilgisayar dergisinde tanıtıldığını, \n"
              "Download sitelerinde günlerce editörün seçimi \nolarak gösterildiğini biliyor musunuz?\n"
              " www.example.org/tarvek");
}

TEST(Launcher, ToolkitSpeaksTurkish) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("İptal"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8("&Evet"));
}

}  // namespace
}  // namespace tarvek
