// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row every page window has under its key row: "Sınıf Listesi…",
// which chooses the class list, and "Sınıf İçin Hazırla", which makes a
// different sheet for every pupil; under them the list chosen ("4-B: 28
// öğrenci") and "Kaldır", which forgets it. The list is the program's, not
// the window's: a window takes up a list chosen in another when it is
// activated.

#include <QObject>
#include <cstddef>
#include <functional>
#include <optional>

#include "sheet/class_choice.h"
#include "sheet/class_set.h"

class QLabel;
class QPushButton;
class QWidget;

namespace tarvek {

// The progress a window shows while its class list is read.
ProgressMaker ClassListProgress(QWidget& window);

// The row is this many pixels tall: the window's client area grows by that
// much, and its bottom panel moves down by as much.
inline constexpr int kClassRowHeight = 52;

class ClassRow : public QObject {
public:
    // Places the row in the window at `top`. "Sınıf İçin Hazırla" can be
    // pressed whenever the window's "Yeni Hazırla" can; the window connects
    // it to its handler (Prepare()).
    ClassRow(QWidget& window, UserSeam& seam, QPushButton& yeniHazirla, int top);

    QPushButton* Prepare() const { return prepare_; }
    ClassChoice& Choice() { return choice_; }

    // Makes a set for the pupils of the list, or, without a list, as many
    // sheets as the teacher asks for: make(k) makes the k-th sheet (from
    // 0). A progress with "İptal" shows once it takes more
    // than half a second. None when the teacher cancels the count or the
    // progress; an error (a list that cannot be read now, a sheet's)
    // raises as it comes.
    std::optional<ClassSet> MakeSet(const std::function<SharedSheet(std::size_t)>& make);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseClick();
    void RemoveClick();
    // Shows the choice as it is now.
    void Show();

    QWidget& window_;
    UserSeam& seam_;
    QPushButton& yeniHazirla_;
    ClassChoice choice_;
    QPushButton* choose_;
    QPushButton* prepare_;
    QLabel* line_;
    QPushButton* remove_;
};

}  // namespace tarvek
