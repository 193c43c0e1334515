// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The class row of a window: activating the window shows the class chosen
// without touching its list, and a list whose reading does not end shows a
// progress whose "İptal" stops it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "sheet/class_row.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

class ClassRowTest : public ::testing::Test {
protected:
    ClassRowTest() : hazirla(new QPushButton(&window)) {}

    std::string Line() const {
        return window.findChild<QLabel*>("LabelSinifListesi")->text().toStdString();
    }

    testing::TemporaryFolder folder;
    testing::ScriptedSeam seam;
    QWidget window;
    QPushButton* hazirla;
};

TEST_F(ClassRowTest, ActivatingTheWindowShowsTheChoiceWithoutTouchingTheList) {
    // A named pipe stands where the list was: one look at it would say it
    // is no list.
    const fs::path list = folder.path() / "4-B.txt";
    ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
    seam.settings = {{kClassListSetting, list.string()}, {kClassNameSetting, "4-B"}, {kClassPupilsSetting, "28"}};
    const ClassRow row(window, seam, *hazirla, 40);
    EXPECT_EQ(Line(), "4-B: 28 öğrenci");
    seam.settings[kClassPupilsSetting] = "27";
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(Line(), "4-B: 27 öğrenci") << "another window's reading is taken up";
    EXPECT_TRUE(seam.errors.empty());
}

TEST_F(ClassRowTest, AReadThatDoesNotEndCanBeStopped) {
    // LibreOffice that never ends reads the spreadsheet chosen.
    const fs::path office = folder.path() / "soffice";
    std::ofstream(office) << "#!/bin/sh\nexec sleep 600\n";
    fs::permissions(office, fs::perms::owner_all);
    seam.programs = {{"localc", "/usr/bin/localc"}, {"soffice", office.string()}};
    const fs::path list = folder.path() / "4-B.xlsx";
    std::ofstream(list) << "PK\x03\x04";
    seam.settings = {{kClassListSetting, list.string()}, {kClassNameSetting, "4-B"}, {kClassPupilsSetting, "28"}};
    ClassRow row(window, seam, *hazirla, 40);
    window.show();

    QString text;
    QString cancel;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = window.findChild<QProgressDialog*>("ProgressDialog");
        if (dialog == nullptr || !dialog->isVisible()) return;
        text = dialog->labelText();
        const auto buttons = dialog->findChildren<QPushButton*>();
        if (!buttons.isEmpty()) cancel = buttons.front()->text();
        dialog->cancel();
    });
    poll.start();
    int made = 0;
    const std::optional<ClassSet> set = row.MakeSet([&](std::size_t) -> SharedSheet {
        ++made;
        return nullptr;
    });
    poll.stop();
    EXPECT_FALSE(set.has_value());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(text.toStdString(), "Sınıf listesi okunuyor…");
    EXPECT_EQ(cancel.toStdString(), "İptal");
    EXPECT_TRUE(seam.errors.empty());
    EXPECT_EQ(Line(), "4-B: 28 öğrenci");
    EXPECT_EQ(window.findChild<QProgressDialog*>("ProgressDialog"), nullptr);
}

}  // namespace
}  // namespace tarvek
