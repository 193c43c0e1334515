// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet on the whole screen, one problem at a time, for every subject
// alike: "Tahtada Göster" puts it on the classroom board, where the teacher
// reveals each answer as the key shows it (a long division a step at a
// time); "Ekranda Çöz" lets a pupil solve it, each answer checked at once,
// with a summary and the results file at the end. Buttons large enough for
// a finger, the keyboard and the mouse reach everything; nothing is drawn
// from the program's random source.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ground/user_seam.h"
#include "page/page_preview.h"
#include "sheet/board_sheets.h"
#include "sheet/practice.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tarvek {

enum class BoardMode { Board, Practice };

class ProblemView;

class BoardWindow : public QWidget {
    Q_OBJECT
public:
    // The window on sheet `start` of the sheets; closing it deletes it.
    BoardWindow(SharedBoardSheets sheets, std::size_t start, BoardMode mode, UserSeam& seam, QWidget* owner);
    ~BoardWindow() override;

    BoardMode Mode() const { return mode_; }
    std::size_t SheetIndex() const { return sheetIndex_; }
    const BoardSheet& Sheet() const { return sheet_; }
    // The place in the order shown, from 0, and the problem there, as the
    // sheet numbers it from 0.
    std::int64_t Position() const { return position_; }
    std::int64_t ProblemIndex() const;
    const Problem& Shown() const { return problem_; }
    // How many of its key's steps are shown.
    std::size_t Revealed() const;
    bool Shuffled() const { return !order_.empty(); }
    // The timer's seconds a problem; 0 without one.
    int TimerSeconds() const { return timerSeconds_; }
    const Practice* PracticeOf() const { return practice_ ? &*practice_ : nullptr; }
    bool ShowsSummary() const;
    // Pixels of the screen to 0.1 mm of the problem as it is drawn.
    double ProblemScale() const;
    // The problem as it is drawn now, at the size of its place.
    QImage DrawnProblem() const;

    void GoTo(std::int64_t position);
    void Next();
    void Previous();
    // Reveals the key's next step; all of them.
    void RevealStep();
    void RevealAll();
    void SetShuffled(bool shuffled);
    void SetTimer(int seconds);
    // Checks what the answer fields hold.
    void Check();
    // Ends practice and shows the summary.
    void Finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ChooseSheet(std::size_t k);
    void MakeBoardControls();
    void MakePracticeControls();
    void LayOut();
    void ShowProblem();
    void ShowReveal();
    void StartCountdown();
    void Tick();
    // Practice: the answer fields and the pad of the problem's form, and
    // what the problem was told.
    void ShowAnswerFields();
    void ShowPad(AnswerForm form);
    void FitPadKeys(int largest);
    void PadKeyPressed(const QString& key);
    PupilAnswer GivenAnswer() const;
    void ShowTold(const Practice::Told& told);
    void ShowSettled();
    void SaveResults();
    bool ChooseResultsFolder();
    void Answer(const PupilAnswer& answer);

    SharedBoardSheets sheets_;
    BoardMode mode_;
    UserSeam& seam_;
    std::size_t sheetIndex_ = 0;
    BoardSheet sheet_;
    std::int64_t count_ = 0;
    std::int64_t position_ = 0;
    Problem problem_;
    // The shuffled order; empty in the sheet's order.
    std::vector<std::int64_t> order_;
    // The steps shown of the problems met, by their index.
    std::map<std::int64_t, std::size_t> revealed_;
    int timerSeconds_ = 0;
    int remaining_ = 0;
    std::optional<Practice> practice_;
    std::int64_t startSeconds_ = 0;
    std::int64_t seconds_ = 0;
    bool saved_ = false;

    ProblemView* view_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* instruction_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* pupilName_ = nullptr;
    QComboBox* pupilChoice_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    // The board's.
    QPushButton* reveal_ = nullptr;
    QComboBox* timer_ = nullptr;
    QPushButton* shuffle_ = nullptr;
    QLabel* countdown_ = nullptr;
    QTimer* countdownTimer_ = nullptr;
    // Practice's.
    QPushButton* finish_ = nullptr;
    QWidget* fields_ = nullptr;
    std::vector<QLineEdit*> edits_;
    std::vector<QPushButton*> choices_;
    QLineEdit* lastEdit_ = nullptr;
    QLabel* told_ = nullptr;
    QWidget* pad_ = nullptr;
    std::optional<AnswerForm> padForm_;
    QWidget* summary_ = nullptr;
};

// Opens the window full screen on the screen that `from` is on, as a window
// of the owner (`from` itself when there is none), which it closes with.
void OpenBoard(SharedBoardSheets sheets, std::size_t start, BoardMode mode, UserSeam& seam, QWidget* from,
               QWidget* owner = nullptr);

// The preview's buttons "Tahtada Göster" and "Ekranda Çöz" for the
// documents of the sheets: each opens the sheet of the page shown, as a
// window of the preview's own window, so that closing the preview leaves it
// open.
std::vector<PreviewAction> BoardPreviewActions(SharedBoardSheets sheets, const PreviewDocuments& documents,
                                               UserSeam& seam);

}  // namespace tarvek
