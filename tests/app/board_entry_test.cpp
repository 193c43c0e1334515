// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board and practice start: the screen row of the page windows,
// the side-by-side window's menu and the preview, for a sheet and for every
// sheet of a class set; none of them draws from the program's random
// source.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "fraction/fraction_window.h"
#include "page/page_preview.h"
#include "sheet/board_window.h"
#include "sidebyside/sidebyside_window.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

// Presses the controls of real windows, found by object name, and checks that the board opens in
// the right mode and on the right sheet. The first two tests share a small fixture whose members
// are built in declaration order: the context takes the random source and the seam, and the window
// takes the context, so that order must stay. A sheet has to be prepared before a board can be
// opened. Two tests also record the random state after the sheet is made and compare it once a
// board has been used.
struct Kesir {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekKesir window{context};

    // The fixed seed is set before a test makes its first sheet, so every run gets the same
    // problems.
    Kesir() { random.SeedRand(2008); }
    QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(name); }
    // The item must be in the list: findText gives -1 for a missing text, and setting that index
    // leaves the list with no choice.
    void Pick(const char* list, const char* item) {
        auto* combo = window.findChild<QComboBox*>(list);
        const int index = combo->findText(QString::fromUtf8(item));
        combo->setCurrentIndex(index);
        // Qt sends activated only when a user chooses, not on setCurrentIndex, so the signal is
        // sent by hand for the window to react as to a teacher's choice.
        emit combo->activated(index);
    }
    void Prepare() {
        Pick("ComboBox1", "Çarpma");
        Pick("ComboBox2", "Basit Kesir");
        QTest::mouseClick(Button("ButtonKesirHazirla"), Qt::LeftButton);
    }
    // A closed board can still be a child of the window, so only a visible one counts; null when
    // none is open.
    BoardWindow* Board() {
        for (BoardWindow* board : window.findChildren<BoardWindow*>()) {
            if (board->isVisible()) return board;
        }
        return nullptr;
    }
    PagePreviewWindow* Preview() {
        for (PagePreviewWindow* preview : window.findChildren<PagePreviewWindow*>()) {
            if (preview->isVisible()) return preview;
        }
        return nullptr;
    }
};

TEST(BoardEntry, ThePageWindowsScreenRowOpensTheSheet) {
    Kesir k;
    for (const char* name : {"ButtonTahtadaGoster", "ButtonEkrandaCoz"}) {
        EXPECT_FALSE(k.Button(name)->isEnabled()) << "nothing made yet: " << name;
    }
    k.Prepare();
    // Taken after Prepare, because making the sheet draws numbers itself; only draws made by the
    // boards can change it from here on.
    const std::uint64_t state = k.random.State();
    const SheetRecipe recipe = *k.window.Recipe();
    for (const auto& [name, mode] : {std::pair{"ButtonTahtadaGoster", BoardMode::Board},
                                     std::pair{"ButtonEkrandaCoz", BoardMode::Practice}}) {
        ASSERT_TRUE(k.Button(name)->isEnabled()) << name;
        QTest::mouseClick(k.Button(name), Qt::LeftButton);
        BoardWindow* board = k.Board();
        ASSERT_NE(board, nullptr) << name;
        EXPECT_EQ(board->Mode(), mode);
        EXPECT_TRUE(board->isFullScreen());
        EXPECT_EQ(board->Sheet().code, EncodeSheetCode(recipe));
        EXPECT_EQ(board->Sheet().title, "Tarvek - Çarpma (Kesirler)");
        EXPECT_FALSE(board->Sheet().pupil);
        // Moving on and revealing the answers use the board before the state is compared, so a
        // draw in either would show as well.
        board->Next();
        board->RevealAll();
        board->close();
        // Lets the events left by the close run before the next board is opened and looked for.
        QApplication::processEvents();
    }
    EXPECT_EQ(k.random.State(), state) << "the next sheet is the one it would have been";
}

// A class set: from the window, its first sheet, with the list of its
// pupils; from the preview, the sheet of the page shown.
TEST(BoardEntry, EverySheetOfAClassSet) {
    Kesir k;
    k.Prepare();
    k.seam.textAnswers = {"3"};  // sheets, without a class list
    QTest::mouseClick(k.Button("ButtonSinifIcinHazirla"), Qt::LeftButton);
    PagePreviewWindow* preview = k.Preview();
    ASSERT_NE(preview, nullptr);
    // From page index 0 to 1, so the board opened next must start at sheet index 1 of the three.
    preview->findChild<QAction*>("ActionNextPage")->trigger();
    preview->findChild<QAction*>("ActionSolveOnScreen")->trigger();
    BoardWindow* board = k.Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->parentWidget(), &k.window) << "the preview may close before it";
    EXPECT_EQ(board->Mode(), BoardMode::Practice);
    EXPECT_EQ(board->SheetIndex(), 1u) << "the sheet of the page shown";
    auto* pupils = board->findChild<QComboBox*>("PupilChoice");
    ASSERT_NE(pupils, nullptr);
    // Items count from 0, so item 2 is the third sheet; with no class list it is named by its
    // number.
    EXPECT_EQ(pupils->itemText(2), "3. sayfa");
    board->close();
    QApplication::processEvents();
    // The preview is still on its second page, so the other mode must open at index 1 too.
    preview->findChild<QAction*>("ActionShowOnBoard")->trigger();
    BoardWindow* onBoard = k.Board();
    ASSERT_NE(onBoard, nullptr);
    EXPECT_EQ(onBoard->Mode(), BoardMode::Board);
    EXPECT_EQ(onBoard->SheetIndex(), 1u);
    onBoard->close();
    QApplication::processEvents();

    // Started from the window, the set opens at its first sheet, whatever page the preview is on.
    QTest::mouseClick(k.Button("ButtonTahtadaGoster"), Qt::LeftButton);
    BoardWindow* fromWindow = k.Board();
    ASSERT_NE(fromWindow, nullptr);
    EXPECT_EQ(fromWindow->Mode(), BoardMode::Board);
    EXPECT_EQ(fromWindow->SheetIndex(), 0u);
    EXPECT_NE(fromWindow->findChild<QComboBox*>("PupilChoice"), nullptr);
    fromWindow->close();
    QApplication::processEvents();
    // A sheet made since: the window's own sheet again.
    k.Prepare();
    QTest::mouseClick(k.Button("ButtonTahtadaGoster"), Qt::LeftButton);
    ASSERT_NE(k.Board(), nullptr);
    // The list of pupils belongs to a set; its absence shows that the single sheet has taken the
    // set's place.
    EXPECT_EQ(k.Board()->findChild<QComboBox*>("PupilChoice"), nullptr);
    k.Board()->close();
}

TEST(BoardEntry, TheSideBySideWindowsMenu) {
    testing::TemporaryFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    // Relative paths now resolve inside the temporary folder, which is declared first and so
    // outlives the window.
    std::filesystem::current_path(folder.path());
    {
        // The inner scope destroys the window before the working directory is put back.
        testing::ScriptedSeam seam;
        RandomSource random;
        random.SeedRand(7);
        AppContext context{random, seam};
        TFormTarvekEski window(context);
        QAction* board = window.findChild<QAction*>("Tahtadagoster1");
        QAction* practice = window.findChild<QAction*>("Ekrandacoz1");
        ASSERT_NE(board, nullptr);
        ASSERT_NE(practice, nullptr);
        QMenu* kinds = window.findChild<QMenu*>("N1");
        // Stands in for opening the menu: the signal is sent before each look at the actions, so
        // their enabled state is read as a teacher would find it.
        emit kinds->aboutToShow();
        EXPECT_FALSE(board->isEnabled()) << "no sheet yet";

        window.findChild<QAction*>("leriblme345snf1")->trigger();
        window.findChild<QLineEdit*>("Edit1")->setText("25");
        // Typed into the list's edit field rather than picked, so the text need not be one of its
        // items.
        window.findChild<QComboBox*>("ComboBox1")->setEditText("5");
        window.findChild<QComboBox*>("ComboBox2")->setEditText("2");
        QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        emit kinds->aboutToShow();
        ASSERT_TRUE(board->isEnabled());
        const std::uint64_t state = random.State();
        board->trigger();
        // No visibility check is needed here, as this window has opened no other board.
        BoardWindow* shown = window.findChild<BoardWindow*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Mode(), BoardMode::Board);
        EXPECT_EQ(shown->Sheet().problems->Count(), 25);
        EXPECT_EQ(shown->Shown().right.form, AnswerForm::Division);
        EXPECT_NE(shown->Shown().text.find("÷"), std::string::npos);
        shown->close();
        EXPECT_EQ(random.State(), state);
        // The preview Bak opens offers them too.
        bool offered = false;
        // One preview with the action is enough, whichever of the window's previews it is.
        for (PagePreviewWindow* preview : window.findChildren<PagePreviewWindow*>()) {
            offered = offered || preview->findChild<QAction*>("ActionSolveOnScreen") != nullptr;
        }
        EXPECT_TRUE(offered);
    }
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace tarvek
