// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A logout (SIGTERM) while the side-by-side window prepares a long sheet:
// the preparation stops at its next step, removes its new files, keeps the
// previous pair, and the event loop ends; nothing more is asked or told.
// A test of its own: once the signal has come, the process is ending.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/qt_user_seam.h"
#include "app/tarvek_application.h"
#include "ground/app_context.h"
#include "ground/safe_file.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/sidebyside_window.h"
#include "tests/support/file_scenes.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

TEST(EndingSignal, StopsALongPreparationKeepsThePreviousPairAndEndsTheLoop) {
    const testing::TemporaryFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    std::ofstream(folder.path() / kTextSheetName, std::ios::binary) << "eski\r\n";
    std::ofstream(folder.path() / kAnswerSheetName, std::ios::binary) << "Sayfa kodu: ESKI\r\n";

    CatchEndingSignals();
    QuitOnEndingSignal(*QCoreApplication::instance());
    testing::ScriptedSeam seam;
    seam.yesNoAnswers = {true};  // made although it is large
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekEski window(context);
    window.findChild<QAction*>(FindKindEntry(202)->name)->trigger();
    window.findChild<QLineEdit*>("Edit1")->setText("20000000");

    // The logout comes once the sheet is well under way.
    bool signalled = false;
    QTimer logout;
    logout.setInterval(20);
    QObject::connect(&logout, &QTimer::timeout, [&] {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (!signalled && entry.path().filename().string().starts_with(".tarvek-") && entry.file_size() > 0) {
                signalled = true;
                std::raise(SIGTERM);
            }
        }
    });
    logout.start();
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    logout.stop();
    EXPECT_TRUE(signalled);
    EXPECT_EQ(EndingSignal(), SIGTERM);

    EXPECT_EQ(testing::DescribeFolder(folder.path()),
              (std::vector<std::string>{"Tarvek Cevap.txt 644 'Sayfa kodu: ESKI\\r\\n'", "Tarvek.txt 644 'eski\\r\\n'"}));
    EXPECT_FALSE(window.findChild<QWidget*>("Label7")->isVisibleTo(&window)) << "no note of a sheet";
    // The loop the program would return to ends at once.
    QEventLoop loop;
    bool waitedInVain = false;
    QTimer::singleShot(10000, &loop, [&] {
        waitedInVain = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_FALSE(waitedInVain);

    // Nothing more is asked or told: no dialog of the program shows, not
    // even for the moment an ended event loop would keep it up.
    class Shown final : public QObject {
    public:
        int dialogs = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) != nullptr) ++dialogs;
            return false;
        }
    } shown;
    QCoreApplication::instance()->installEventFilter(&shown);
    QtUserSeam dialogs;
    dialogs.ShowError("");
    dialogs.ShowInformation("Tamam.");
    EXPECT_FALSE(dialogs.AskYesNo("Tarvek", "Silinsin mi?"));
    EXPECT_EQ(dialogs.AskText("Tarvek", "Kaç?", "3"), "3");
    EXPECT_EQ(dialogs.AskFolder("Klasör", ""), "");
    QCoreApplication::instance()->removeEventFilter(&shown);
    EXPECT_EQ(shown.dialogs, 0);
    fs::current_path(previous);
}

}  // namespace
}  // namespace tarvek
