// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The board and practice on the screen, for every subject: each problem as
// its key answers it, a long division step by step, moving by keyboard,
// mouse and touch, the timer, the shuffle, the pad, the summary and the
// results file; and the program's random source left as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtGui/qtestsupport_gui.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "column/column_layouts.h"
#include "column/column_subject.h"
#include "fraction/fraction_subject.h"
#include "numbers/number_subject.h"
#include "page/page_text_measure.h"
#include "sheet/board_texts.h"
#include "sheet/board_window.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_subject.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace texts = board_texts;
namespace fs = std::filesystem;

// The sheets of every subject, made as their windows make them.
struct Sheets {
    // The windows are given this seam by reference and go on asking it while a test runs, so each
    // test declares its Sheets before any Opened; the window is then destroyed first.
    testing::ScriptedSeam seam;
    RandomSource random;
    // Has to stay above `text`, which is constructed from it: members are built in the order they
    // are declared and destroyed in reverse.
    PageTextMeasure measure;
    testing::TemporaryFolder folder;
    TextSubject text{measure};

    // A fixed seed gives a test the same problems on every run, as long as it makes its sheets in
    // the same order. Adding or moving a Make call in a test can change the problems of the sheets
    // made after it.
    Sheets() { random.SeedRand(2008); }

    // Both file paths lie in the temporary folder, so a subject that writes its sheets as text
    // files leaves nothing in the user's folders. `files` and `making` are locals and `making`
    // points to `files`, so neither can be used once this call has returned.
    SharedSheet Make(const Subject& subject, SheetChoice choice) {
        const SheetFiles files{folder.path() / kTextSheetName, folder.path() / kAnswerSheetName};
        Making making{random, seam, nullptr, &files};
        return subject.Make(choice, making);
    }
    // The column, fraction and number subjects are temporaries that end with the call, while the
    // text subject is a member and lives as long as the Sheets.
    SharedSheet Column(ColumnSheet size, int kind) { return Make(ColumnSubject(size, measure), {kind, {}, false}); }
    SharedSheet Fraction(int kind) { return Make(FractionSubject(), {kind, {}, false}); }
    SharedSheet Numbers(int kind) { return Make(NumberSubject(measure), {kind, {"4", kColumnChoices[1]}, false}); }
    SharedSheet Text(int kind, const char* a, const char* b) { return Make(text, {kind, {"12", a, b}, true}); }
};

int KindOf(const char* operation, const char* feature) {
    // The kind of a column sheet is its place in the feature table, found by subtracting the
    // table's start from the address of the entry: the entry at data() + 3 gives 3. Both names
    // must be spelled as in the table, because the subtraction only has a meaning for a pointer
    // into that same array.
    const ColumnFeature* found = FindColumnFeature(operation, feature);
    return static_cast<int>(found - ColumnFeatures().data());
}
const int kAddition = KindOf("Toplama", "Eldesiz Toplama");
const int kDivision = KindOf("Bölme", "İleri seviye bölme (3-4-5. sınıf)");

// A window at a screen's size, shown, deleted at the end.
struct Opened {
    // Sole owner of the window, which is made without a parent.
    std::unique_ptr<BoardWindow> window;
    Opened(SharedBoardSheets sheets, BoardMode mode, UserSeam& seam, QSize size = {1920, 1080})
        : window(new BoardWindow(std::move(sheets), 0, mode, seam, nullptr)) {
        // With deletion on close the window would free itself and the unique_ptr would free it a
        // second time. It also lets a test ask isVisible() after closing, or show the same window
        // again.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(size);
        window->show();
        window->activateWindow();
        // Focus is only settled once the window is active, and the pad types into the focused
        // field. This is EXPECT because ASSERT returns from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // `board->` reaches the window's own methods and `board.` the helpers here.
    BoardWindow* operator->() const { return window.get(); }
    template <typename T>
    T* Find(const char* name) const {
        // Widgets are found by object name, at any depth. A missing one is reported under its name
        // and handed back as null. For a widget that is meant to be absent, call findChild
        // directly, since this records a failure.
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The key is sent to the window itself, not to the child that has the focus.
    void Key(Qt::Key key) const { QTest::keyClick(window.get(), key); }
    void Click(const char* name) const { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    QString Text(const char* name) const {
        // Plain findChild for the label, so that a name belonging to a button is not counted as a
        // failure before the button is tried.
        if (auto* label = window->findChild<QLabel*>(name)) return label->text();
        return Find<QPushButton>(name)->text();
    }
    // Presses the pad's key of that caption.
    void Pad(const QString& caption) const {
        // All pad keys share one object name and differ only in their caption. The click returns
        // at once, so the failure below is reached only when no caption matched.
        for (QPushButton* key : window->findChildren<QPushButton*>("PadKey")) {
            if (key->text() == caption) return QTest::mouseClick(key, Qt::LeftButton);
        }
        ADD_FAILURE() << "no key " << caption.toStdString();
    }
    void Type(const std::string& digits) const {
        // Works for ASCII text only: each char is turned into one QChar, and a letter such as "ü"
        // takes two bytes in UTF-8. Such letters go through Pad one by one.
        for (const char c : digits) Pad(QString(QChar(c)));
    }
};

// Every subject's problems are shown one by one, each with the answer its
// key gives once it is revealed.
TEST(Board, EverySubjectShowsEachProblemWithItsKey) {
    Sheets sheets;
    const std::vector<SharedSheet> made = {
        sheets.Column(ColumnSheet::Full, kAddition), sheets.Column(ColumnSheet::Half, kDivision),
        sheets.Fraction(4),      sheets.Numbers(2), sheets.Numbers(0), sheets.Text(402, "5", "2"),
        sheets.Text(601, "Metre", "Ondalık Sayı")};
    for (const SharedSheet& sheet : made) {
        // Problems are read straight from the sheet as the expected side, so the window is
        // compared with the sheet and not with itself.
        const auto problems = sheet->Problems();
        // Made inside the loop, so each sheet has a window of its own that is gone before the next
        // one opens.
        Opened board(OneBoardSheet(sheet), BoardMode::Board, sheets.seam);
        SCOPED_TRACE(board->Sheet().title);
        EXPECT_EQ(board.Text("Counter").toStdString(), "1 / " + std::to_string(problems->Count()));
        for (std::int64_t i = 0; i < problems->Count(); ++i) {
            const Problem expected = problems->At(i);
            // ASSERT, because every later comparison of this round would be about the wrong
            // problem if the position were off.
            ASSERT_EQ(board->Position(), i);
            EXPECT_EQ(board->Shown().text, expected.text);
            EXPECT_EQ(board->Revealed(), 0u);
            const QImage before = board->DrawnProblem();
            board->RevealAll();
            EXPECT_EQ(board->Revealed(), expected.keySteps.size());
            // A problem without key steps has nothing to draw on revealing, so its picture may
            // stay the same.
            if (!expected.keySteps.empty()) {
                EXPECT_NE(board->DrawnProblem(), before) << "the answer is drawn";
            }
            // Also called on the last problem, where it must change nothing. With 26 problems the
            // loop calls it 26 times, and the position still ends at 25.
            board->Next();
        }
        EXPECT_EQ(board->Position(), problems->Count() - 1) << "the last problem stays";
    }
}

TEST(Board, ALongDivisionIsRevealedStepByStep) {
    Sheets sheets;
    const SharedSheet sheet = sheets.Column(ColumnSheet::Full, kDivision);
    Opened board(OneBoardSheet(sheet), BoardMode::Board, sheets.seam);
    // A division of several steps.
    while (board->Shown().keySteps.size() < 6 && board->Position() + 1 < sheet->Problems()->Count()) board->Next();
    // The search above stops at a division of six steps or more, or at the last problem. The
    // ASSERT tells the two apart, so a sheet without a long division fails here instead of testing
    // too little.
    const std::size_t steps = board->Shown().keySteps.size();
    ASSERT_GE(steps, 6u);
    // The caption may be broken over lines to fit its button, so line breaks are compared as
    // spaces.
    EXPECT_EQ(board.Text("Reveal").replace('\n', ' '), texts::kReveal);
    std::vector<QImage> drawn{board->DrawnProblem()};
    // drawn[0] is the problem before any step and drawn[n] the picture after n steps. With six
    // steps, presses 1 to 5 must leave the caption for a next step and press 6 the one for a
    // finished working, each with a picture unlike the one before.
    for (std::size_t step = 1; step <= steps; ++step) {
        board.Key(Qt::Key_Return);
        EXPECT_EQ(board->Revealed(), step);
        drawn.push_back(board->DrawnProblem());
        EXPECT_NE(drawn[step], drawn[step - 1]) << "step " << step;
        EXPECT_EQ(board.Text("Reveal").replace('\n', ' '), step < steps ? texts::kNextStep : texts::kRevealed) << step;
    }
    EXPECT_FALSE(board.Find<QPushButton>("Reveal")->isEnabled());
    // A problem keeps what was shown of it.
    board.Key(Qt::Key_Right);
    // The number of steps revealed is kept for each problem: the neighbour starts at none, and
    // coming back finds all the steps still there.
    EXPECT_EQ(board->Revealed(), 0u);
    board.Key(Qt::Key_Left);
    EXPECT_EQ(board->Revealed(), steps);
}

TEST(Board, MovingByKeyboardMouseAndTouch) {
    Sheets sheets;
    // Within the test platform's screen, where touches find their window.
    Opened board(OneBoardSheet(sheets.Fraction(0)), BoardMode::Board, sheets.seam, {780, 580});
    board.Key(Qt::Key_Right);
    EXPECT_EQ(board->Position(), 1);
    board.Key(Qt::Key_Space);
    EXPECT_EQ(board->Position(), 2);
    board.Key(Qt::Key_Left);
    EXPECT_EQ(board->Position(), 1);
    board.Key(Qt::Key_End);
    // The sheet has 26 problems. Positions count from 0 and the counter from 1, so the last is
    // position 25 and reads "26 / 26".
    EXPECT_EQ(board->Position(), 25);
    EXPECT_EQ(board.Text("Counter"), "26 / 26");
    EXPECT_FALSE(board.Find<QPushButton>("Next")->isEnabled());
    board.Key(Qt::Key_Home);
    EXPECT_EQ(board->Position(), 0);
    EXPECT_FALSE(board.Find<QPushButton>("Previous")->isEnabled());
    // From position 0 two steps forward and one back end at 1, the position the mouse checks below
    // start from.
    board.Click("Next");
    board.Click("Next");
    board.Click("Previous");
    EXPECT_EQ(board->Position(), 1);

    QWidget* view = board.Find<QWidget>("ProblemView");
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_EQ(board->Position(), 2);
    QTest::mouseClick(view, Qt::RightButton);
    EXPECT_EQ(board->Position(), 1);

    // The caller owns the device that QTest creates. It is declared after the window, so it is
    // released before the window is.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* touch = device.get();
    const QPoint middle = view->rect().center();
    const auto swipe = [&](int dx, int dy) {
        // Three statements on purpose: a touch sequence is sent when its temporary object is
        // destroyed at the end of the statement. The view thus gets a press, a move halfway and a
        // release as separate events, like a real finger.
        QTest::touchEvent(view, touch).press(0, middle);
        QTest::touchEvent(view, touch).move(0, middle + QPoint(dx / 2, dy / 2));
        QTest::touchEvent(view, touch).release(0, middle + QPoint(dx, dy));
    };
    swipe(-200, 20);
    EXPECT_EQ(board->Position(), 2) << "swiped to the left: the next";
    swipe(200, -30);
    EXPECT_EQ(board->Position(), 1) << "swiped to the right: the one before";
    // 200 pixels down against 40 across: the 40 must not count as a swipe to the right, nor the
    // whole as a tap.
    swipe(40, 200);
    EXPECT_EQ(board->Position(), 1) << "up and down moves nothing";
    // A finger is never quite still, so a shift of 3 by 2 pixels still has to count as a tap.
    swipe(3, 2);
    EXPECT_EQ(board->Position(), 2) << "a tap: the next";

    board.Key(Qt::Key_Return);
    EXPECT_EQ(board->Revealed(), 1u);
    board.Key(Qt::Key_Escape);
    EXPECT_FALSE(board->isVisible());
}

TEST(Board, TheTimerRevealsTheAnswer) {
    Sheets sheets;
    Opened board(OneBoardSheet(sheets.Column(ColumnSheet::Full, kDivision)), BoardMode::Board, sheets.seam);
    auto* timer = board.Find<QComboBox>("Timer");
    QStringList items;
    for (int i = 0; i < timer->count(); ++i) items << timer->itemText(i);
    EXPECT_EQ(items, (QStringList{"Süre: yok", "Süre: 5 sn", "Süre: 10 sn", "Süre: 20 sn", "Süre: 30 sn"}));
    EXPECT_EQ(board->TimerSeconds(), 0) << "off unless chosen";
    auto* countdown = board.Find<QTimer>("CountdownTimer");
    EXPECT_FALSE(countdown->isActive());

    timer->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which QComboBox keeps for a choice made by the
    // user, so the test sends it by hand.
    emit timer->activated(1);
    EXPECT_EQ(board->TimerSeconds(), 5);
    EXPECT_TRUE(countdown->isActive());
    EXPECT_EQ(board.Text("Countdown"), "5");
    // The timer's signal is sent by name instead of waiting for real seconds; QTimer::timeout is a
    // private signal that outside code cannot emit directly. Four rounds take the countdown from 5
    // to 1, and the fifth, below, reveals the answer.
    for (int second = 1; second < 5; ++second) QMetaObject::invokeMethod(countdown, "timeout");
    EXPECT_EQ(board.Text("Countdown"), "1");
    EXPECT_EQ(board->Revealed(), 0u);
    QMetaObject::invokeMethod(countdown, "timeout");
    EXPECT_EQ(board->Revealed(), board->Shown().keySteps.size()) << "the whole working";
    EXPECT_FALSE(countdown->isActive());
    // The next problem counts down afresh.
    board.Key(Qt::Key_Right);
    EXPECT_TRUE(countdown->isActive());
    EXPECT_EQ(board.Text("Countdown"), "5");
    // Revealed by hand, it stops.
    board->RevealAll();
    board.Key(Qt::Key_Left);
    board.Key(Qt::Key_Right);
    // Both problems are fully revealed by now, the first by the timer and the second by hand, so
    // returning to either must not start a countdown.
    EXPECT_FALSE(countdown->isActive());
}

TEST(Board, TheShuffleShowsEveryProblemOnce) {
    Sheets sheets;
    const SharedSheet sheet = sheets.Numbers(5);
    const std::string code = EncodeSheetCode(sheet->Recipe());
    Opened board(OneBoardSheet(sheet), BoardMode::Board, sheets.seam);
    std::set<std::vector<std::int64_t>> orders;
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        // Calling this on a board already shuffled draws a new order and goes back to the first
        // place.
        board->SetShuffled(true);
        EXPECT_EQ(board->Position(), 0);
        std::vector<std::int64_t> order;
        // Position is the place in the shown order and ProblemIndex the problem's number on the
        // sheet. The sheet has 48 problems.
        for (std::int64_t i = 0; i < 48; ++i, board->Next()) order.push_back(board->ProblemIndex());
        std::vector<std::int64_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::int64_t> all(48);
        std::iota(all.begin(), all.end(), 0);
        // Sorted, the 48 numbers must be exactly 0 to 47, which rules out both a missing and a
        // repeated problem.
        EXPECT_EQ(sorted, all);
        orders.insert(order);
    }
    // Two equal orders of 48 problems are practically impossible, so the limit is wide: it fails
    // when the orders repeat, not by chance.
    EXPECT_GT(orders.size(), 15u) << "shuffled anew each time";
    // Back in order at the problem shown; the sheet and its code as they were.
    board->GoTo(7);
    // Place 7 of the shuffled order holds some other number, say 31. After the shuffle is switched
    // off, the board must still show problem 31, now at position 31.
    const std::int64_t shown = board->ProblemIndex();
    board.Click("Shuffle");
    EXPECT_FALSE(board->Shuffled());
    EXPECT_EQ(board->ProblemIndex(), shown);
    EXPECT_EQ(board->Position(), shown);
    EXPECT_EQ(board->Sheet().code, code);
    EXPECT_EQ(EncodeSheetCode(sheet->Recipe()), code);
}

// A problem of two numbers, column addition on either page size, with
// digits at least a fifth of the board's height.
TEST(Board, ATwoNumberProblemFillsTheBoard) {
    Sheets sheets;
    for (const ColumnSheet size : {ColumnSheet::Full, ColumnSheet::Half}) {
        Opened board(OneBoardSheet(sheets.Column(size, kAddition)), BoardMode::Board, sheets.seam);
        // The first element of the problem must be a text cell, the upper number. get_if gives
        // null for any other kind, and the ASSERT stops before it is used.
        const auto* upper = std::get_if<PageTextCell>(&board->Shown().elements.front().body);
        ASSERT_NE(upper, nullptr);
        const double digit = ArialDigitHeight(upper->font.points) * kTenthsPerPagePixel * board->ProblemScale();
        // Opened makes the window 1080 pixels high unless told otherwise, so a digit must be at
        // least 216 pixels high.
        EXPECT_GE(digit, 1080 / 5.0);
    }
}

TEST(Board, TheWindowOpensFullScreenOnItsWindowsScreen) {
    Sheets sheets;
    QWidget from;
    from.show();
    OpenBoard(OneBoardSheet(sheets.Fraction(1)), 0, BoardMode::Board, sheets.seam, &from);
    // The board is a child of `from`, which is how it is found here; Qt would delete it with
    // `from` at the latest.
    auto* board = from.findChild<BoardWindow*>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isFullScreen());
    EXPECT_EQ(board->screen(), from.screen());
    board->close();
}

// The sheets of a class set, by their pupils.
TEST(Board, EverySheetOfAClassSet) {
    Sheets sheets;
    ColumnSubject subject(ColumnSheet::Full, sheets.measure);
    const SharedSheet first = sheets.Column(ColumnSheet::Full, kAddition);
    auto set = std::make_shared<ClassSet>();
    set->className = "4-B";
    set->sheets.push_back({{"12", "Ayşe Yılmaz"}, first->Recipe(), std::nullopt});
    Making making{sheets.random, sheets.seam};
    const SharedSheet second = subject.Remake(first->Recipe(), making);
    set->sheets.push_back({{"7", "Can Er"}, second->Recipe(), std::nullopt});
    // Taken after both sheets are made, since only opening the board and changing the pupil must
    // leave the source alone.
    const std::uint64_t state = sheets.random.State();
    Opened board(ClassSetBoardSheets(subject, *first, set, sheets.seam), BoardMode::Board, sheets.seam);
    auto* pupils = board.Find<QComboBox>("PupilChoice");
    EXPECT_EQ(pupils->count(), 2);
    EXPECT_EQ(pupils->itemText(1), "Can Er");
    EXPECT_EQ(board->Sheet().pupil->pupil.name, "Ayşe Yılmaz");
    EXPECT_EQ(board->Shown().text, first->Problems()->At(0).text);
    pupils->setCurrentIndex(1);
    emit pupils->activated(1);
    EXPECT_EQ(board->SheetIndex(), 1u);
    EXPECT_EQ(board->Sheet().pupil->pupil.name, "Can Er");
    EXPECT_EQ(board->Sheet().code, EncodeSheetCode(second->Recipe()));
    EXPECT_EQ(board->Shown().text, second->Problems()->At(0).text);
    EXPECT_EQ(sheets.random.State(), state) << "a sheet of a set is made again on a copy";
}

// ---------------------------------------------------------------------------
// Practice

TEST(Practice, AnswersGivenWithThePadAreCheckedAtOnce) {
    Sheets sheets;
    const SharedSheet sheet = sheets.Column(ColumnSheet::Full, kDivision);
    Opened practice(OneBoardSheet(sheet), BoardMode::Practice, sheets.seam);
    EXPECT_EQ(practice.window->findChild<QPushButton*>("Reveal"), nullptr) << "no revealing";
    const RightAnswer right = practice->Shown().right;
    ASSERT_EQ(right.form, AnswerForm::Division);

    practice.Pad(texts::kCheck);
    // Checking an empty field only asks for the quotient. It is not a wrong try: after the real
    // wrong answer below, the count is 1 and not 2.
    EXPECT_EQ(practice.Text("Told"), texts::kWriteQuotient);
    // Into the quotient, then the remainder.
    practice.Type("9999");
    practice.Pad(texts::kDelete);
    EXPECT_EQ(practice.Find<QLineEdit>("Field0")->text(), "999");
    practice.Pad(texts::kCheck);
    EXPECT_EQ(practice.Text("Told"), texts::kWrongTryAgain);
    EXPECT_EQ(practice->PracticeOf()->WrongTries(0), 1);
    // Without this the right digits would be added after the "999" still in the field.
    practice.Find<QLineEdit>("Field0")->clear();
    practice.Type(right.values[0]);
    // The pad writes into the field that has the focus. The first field has it from the start, the
    // second must be given it.
    practice.Find<QLineEdit>("Field1")->setFocus();
    practice.Type(right.values[1]);
    practice.Key(Qt::Key_Return);
    EXPECT_EQ(practice.Text("Told"), texts::kRight);
    EXPECT_TRUE(practice.Find<QLineEdit>("Field0")->isReadOnly());
    EXPECT_EQ(practice->Revealed(), practice->Shown().keySteps.size()) << "the working is shown";

    // Wrong twice: the right answer is shown.
    practice.Key(Qt::Key_Return);
    EXPECT_EQ(practice->Position(), 1) << "Enter moves on from a problem answered";
    const RightAnswer second = practice->Shown().right;
    for (int attempt = 0; attempt < 2; ++attempt) {
        practice.Find<QLineEdit>("Field0")->setText("0");
        practice.Find<QLineEdit>("Field1")->setText("999");
        practice.Pad(texts::kCheck);
    }
    EXPECT_EQ(practice.Text("Told").toStdString(), std::string(texts::kWrongShown) + RightAnswerText(second));
    // The second wrong try settles the problem as missed. The argument is the problem's index, 1
    // for the second problem.
    EXPECT_EQ(practice->PracticeOf()->StateOf(1), Practice::State::Missed);
}

TEST(Practice, EveryFormHasItsFields) {
    Sheets sheets;
    {
        Opened practice(OneBoardSheet(sheets.Fraction(3)), BoardMode::Practice, sheets.seam);
        EXPECT_EQ(practice.window->findChildren<QLineEdit*>().size(), 3);
        const RightAnswer right = practice->Shown().right;
        // Both parts are doubled, so for 3/4 the fields hold 6 and 8, and Field0 stays empty. An
        // equal fraction must count as right.
        practice.Find<QLineEdit>("Field1")->setText(QString::number(2 * std::stoll(right.values[0])));
        practice.Find<QLineEdit>("Field2")->setText(QString::number(2 * std::stoll(right.values[1])));
        practice.Key(Qt::Key_Return);
        EXPECT_EQ(practice.Text("Told"), texts::kRight) << "the value counts";
    }
    {
        Opened practice(OneBoardSheet(sheets.Numbers(2)), BoardMode::Practice, sheets.seam);
        EXPECT_TRUE(practice.window->findChildren<QLineEdit*>().isEmpty());
        EXPECT_TRUE(practice.window->findChildren<QPushButton*>("PadKey").isEmpty());
        const std::string sign = practice->Shown().right.values[0];
        for (QPushButton* button : practice.window->findChildren<QPushButton*>("Sign")) {
            if (button->text().toStdString() == sign) QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(practice.Text("Told"), texts::kRight);
        practice.Key(Qt::Key_Right);
        EXPECT_EQ(practice->Position(), 0) << "the arrows do not move in practice";
        practice.Key(Qt::Key_PageDown);
        EXPECT_EQ(practice->Position(), 1);
        // Picks a sign that is surely wrong: ">" when "<" is right, and "<" when the answer is ">"
        // or "=".
        QTest::keyClicks(practice.window.get(), practice->Shown().right.values[0] == "<" ? ">" : "<");
        EXPECT_EQ(practice.Text("Told"), texts::kWrongTryAgain);
    }
    {
        Opened practice(OneBoardSheet(sheets.Numbers(0)), BoardMode::Practice, sheets.seam);
        // The words are written with the letters' pad.
        practice.Pad("ü");
        practice.Pad("ç");
        practice.Pad(texts::kSpace);
        practice.Pad("ı");
        EXPECT_EQ(practice.Find<QLineEdit>("Field0")->text(), "üç ı");
        // In capitals by the Turkish rules: "İKİ YÜZ".
        const QString words = QString::fromStdString(practice->Shown().right.values[0]);
        practice.Find<QLineEdit>("Field0")->setText(QLocale(QLocale::Turkish).toUpper(words));
        practice.Key(Qt::Key_Enter);
        EXPECT_EQ(practice.Text("Told"), texts::kRight);
    }
    {
        Opened practice(OneBoardSheet(sheets.Numbers(4)), BoardMode::Practice, sheets.seam);
        const RightAnswer right = practice->Shown().right;
        const QList<QPushButton*> choices = practice.window->findChildren<QPushButton*>("Choice");
        ASSERT_EQ(choices.size(), static_cast<qsizetype>(right.choices.size()));
        // A copy to tick off, so that a value asked for twice is clicked twice and no more. For
        // the values 5, 5, 8 and the buttons 5, 8, 5, 5, the first three are clicked and the last
        // is passed over.
        std::vector<std::string> asked = right.values;
        for (QPushButton* choice : choices) {
            const auto found = std::find(asked.begin(), asked.end(), choice->text().toStdString());
            if (found == asked.end()) continue;
            QTest::mouseClick(choice, Qt::LeftButton);
            asked.erase(found);
        }
        practice.Pad(texts::kCheck);
        EXPECT_EQ(practice.Text("Told"), texts::kRight);
    }
    {
        Opened practice(OneBoardSheet(sheets.Text(601, "Metre", "Ondalık Sayı")), BoardMode::Practice, sheets.seam);
        const RightAnswer right = practice->Shown().right;
        EXPECT_NE(practice.window->findChild<QLabel*>("FieldCaption", Qt::FindChildrenRecursively), nullptr);
        // The answer is typed with its unit after a space, and must be accepted in that form.
        practice.Find<QLineEdit>("Field0")->setText(QString::fromStdString(right.values[0] + " " + right.unit));
        practice.Key(Qt::Key_Return);
        EXPECT_EQ(practice.Text("Told"), texts::kRight);
    }
}

std::string BytesOf(const fs::path& path) {
    // Binary mode keeps the "\r\n" line ends as they are on every platform. A file that cannot be
    // opened gives an empty string, so the comparison fails.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Practice, TheSummaryAndTheResultsFile) {
    Sheets sheets;
    const SharedSheet sheet = sheets.Column(ColumnSheet::Half, kAddition);
    Opened practice(OneBoardSheet(sheet), BoardMode::Practice, sheets.seam);
    const std::int64_t count = sheet->Problems()->Count();
    // The seam's clock moves only when the test moves it. These 5 seconds and the 247 below make
    // 252, which the summary shows as 4 minutes 12 seconds and the results file as 252.
    sheets.seam.seconds += 5;
    // The first two right, the third wrong twice, the rest left.
    for (int i = 0; i < 2; ++i) {
        // The first Enter checks the answer, the second moves to the next problem.
        practice.Type(practice->Shown().right.values[0]);
        practice.Key(Qt::Key_Return);
        practice.Key(Qt::Key_Return);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        practice.Find<QLineEdit>("Field0")->setText("99999999");
        practice.Key(Qt::Key_Return);
    }
    // Read before finishing, while the third problem is still the one shown.
    const std::string missed = practice->Shown().text;
    sheets.seam.seconds += 247;
    // Answers to the question Finish asks while problems are left: the first click is refused and
    // practice goes on, the second is accepted.
    sheets.seam.yesNoAnswers = {false, true};
    practice.Click("Finish");
    EXPECT_FALSE(practice->ShowsSummary()) << "the pupil may go on";
    practice.Click("Finish");
    ASSERT_TRUE(practice->ShowsSummary());
    EXPECT_EQ(practice.Text("RightCount").toStdString(), "2 / " + std::to_string(count) + " doğru");
    EXPECT_EQ(practice.Text("TimeTaken"), "Süre: 4 dk 12 sn");
    const std::string list = practice.Text("Missed").toStdString();
    EXPECT_NE(list.find("3) " + missed + "   Cevabın: 99999999   Doğrusu: "), std::string::npos) << list;
    EXPECT_NE(list.find("4) "), std::string::npos) << "those left are missed too";

    testing::TemporaryFolder results;
    sheets.seam.folders = {results.path().string()};
    // The extra spaces around and inside the name must be gone from both the file's name and its
    // row.
    sheets.seam.textAnswers = {"  Ayşe   Yılmaz "};
    practice.Click("SaveResults");
    EXPECT_EQ(sheets.seam.settings["practice/resultsFolder"], results.path().string());
    const fs::path file = results.path() / "Tarvek Sonuçlar - Ayşe Yılmaz.csv";
    // The fields are date, class, pupil, number, sheet code, right, not right and seconds. Class
    // and number are empty without a class set. The problems left unanswered count as not right,
    // hence count - 2.
    const std::string row = "22/12/2026;;Ayşe Yılmaz;;" + EncodeSheetCode(sheet->Recipe()) + ";2;" +
                            std::to_string(count - 2) + ";252\r\n";
    // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of the Turkish letters.
    EXPECT_EQ(BytesOf(file), "\xEF\xBB\xBF" + std::string(texts::kResultsHeader) + "\r\n" + row);
    EXPECT_FALSE(practice.Find<QPushButton>("SaveResults")->isEnabled());
    // Saved: it closes without asking.
    sheets.seam.askedYesNo.clear();
    practice->close();
    EXPECT_TRUE(sheets.seam.askedYesNo.empty());
    EXPECT_FALSE(practice->isVisible());
}

TEST(Practice, ClosingWithResultsNotSavedAsks) {
    Sheets sheets;
    Opened practice(OneBoardSheet(sheets.Fraction(0)), BoardMode::Practice, sheets.seam);
    practice->close();
    EXPECT_FALSE(practice->isVisible()) << "nothing answered: nothing to lose";
    // Possible because Opened turned off deletion on close.
    practice->show();
    practice.Find<QLineEdit>("Field0")->setText("1");
    practice.Key(Qt::Key_Return);
    // The first "no" must keep the window open with the answer in it; the "yes" below lets it go.
    // Escape and the Close button have to ask the same question.
    sheets.seam.yesNoAnswers = {false};
    practice.Key(Qt::Key_Escape);
    EXPECT_TRUE(practice->isVisible());
    EXPECT_EQ(sheets.seam.askedYesNo.back().prompt, texts::kUnsavedQuestion);
    sheets.seam.yesNoAnswers = {true};
    practice.Click("Close");
    EXPECT_FALSE(practice->isVisible());
}

// A pupil of a class set: the results go to the pupil's file under the
// class, with the pupil's number; the list is closed once answering began.
TEST(Practice, APupilOfAClassSet) {
    Sheets sheets;
    FractionSubject subject;
    const SharedSheet first = sheets.Fraction(2);
    auto set = std::make_shared<ClassSet>();
    set->className = "4-B";
    // Both pupils get the same recipe, so the results can differ only by the pupil chosen.
    set->sheets = {{{"12", "Ayşe Yılmaz"}, first->Recipe(), std::nullopt},
                   {{"7", "Can Er"}, first->Recipe(), std::nullopt}};
    Opened practice(ClassSetBoardSheets(subject, *first, set, sheets.seam), BoardMode::Practice, sheets.seam);
    auto* pupils = practice.Find<QComboBox>("PupilChoice");
    pupils->setCurrentIndex(1);
    emit pupils->activated(1);
    practice.Find<QLineEdit>("Field0")->setText("1");
    practice.Key(Qt::Key_Return);
    EXPECT_FALSE(pupils->isEnabled());
    sheets.seam.yesNoAnswers = {true};
    practice.Click("Finish");
    testing::TemporaryFolder results;
    // The folder is already in the settings and the seam has no folder answer ready, so saving has
    // to use the remembered one.
    sheets.seam.settings["practice/resultsFolder"] = results.path().string();
    practice.Click("SaveResults");
    EXPECT_TRUE(sheets.seam.askedTexts.empty()) << "the pupil's name is known";
    const std::string bytes = BytesOf(results.path() / "Tarvek Sonuçlar - 4-B - Can Er.csv");
    EXPECT_NE(bytes.find(";4-B;Can Er;7;"), std::string::npos) << bytes;
}

// Showing and solving draw nothing from the program's random source: the
// next sheet made is the one that would have been made anyway.
TEST(BoardAndPractice, TheRandomSourceIsLeftAsItWas) {
    Sheets sheets;
    const SharedSheet sheet = sheets.Numbers(3);
    // Taken after the sheet is made, because making it may draw from the source.
    const std::uint64_t state = sheets.random.State();
    for (const BoardMode mode : {BoardMode::Board, BoardMode::Practice}) {
        Opened board(OneBoardSheet(sheet), mode, sheets.seam);
        board->SetShuffled(true);
        for (int i = 0; i < 10; ++i) {
            board->RevealAll();
            if (mode == BoardMode::Practice) {
                board.Find<QLineEdit>("Field0")->setText("1 2 3 4 5");
                board.Key(Qt::Key_Return);
            }
            board->Next();
        }
        // Set again for each mode: ready answers for the questions that finishing and closing may
        // ask.
        sheets.seam.yesNoAnswers = {true, true};
        board->Finish();
        board->close();
    }
    EXPECT_EQ(sheets.random.State(), state);
}

}  // namespace
}  // namespace tarvek
