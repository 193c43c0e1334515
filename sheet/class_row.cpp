// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_row.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "ground/qt_text.h"
#include "ground/text_encoding.h"
#include "ground/window_frame.h"
#include "ground/window_progress.h"

namespace tarvek {

namespace {

// The texts of the row.
constexpr const char* kChoose = "Sınıf Listesi…";
constexpr const char* kChooseTip = "Sınıfın öğrenci listesini (metin, CSV ya da hesap tablosu dosyası) seçer.";
constexpr const char* kPrepare = "Sınıf İçin Hazırla";
constexpr const char* kPrepareTip =
    "Her öğrenciye, adı yazılı, ayrı sorularla bir sayfa ve cevap anahtarını hazırlar.";
constexpr const char* kRemove = "Kaldır";
constexpr const char* kRemoveTip = "Sınıf listesini bırakır; liste dosyası silinmez.";
// Between the buttons and the line.
constexpr int kLineGap = 4;
constexpr int kLineHeight = 17;
// The label is 186 - 44 - 4 = 138 wide and ends at x 146; the button starts at 194 - 44 = 150 and
// ends at 194, in line with the right edge of the button above it (105 + 89).
constexpr int kRemoveWidth = 44;

}  // namespace

ProgressMaker ClassListProgress(QWidget& window) {
    // The maker keeps a reference to the window, so it must not be called once the window is gone.
    return [&window] { return std::make_unique<WindowProgress>(&window, class_texts::kReadingList); };
}

// The seam and the button are kept as references and must outlive the row, which the window owns
// as its QObject parent.
ClassRow::ClassRow(QWidget& window, UserSeam& seam, QPushButton& yeniHazirla, int top)
    : QObject(&window),
      window_(window),
      seam_(seam),
      yeniHazirla_(yeniHazirla),
      choice_(seam, ClassListProgress(window)) {
    choose_ = MakeButton(&window, "ButtonSinifListesi", kChoose, 8, top, 89, 25);
    choose_->setToolTip(Q(kChooseTip));
    prepare_ = MakeButton(&window, "ButtonSinifIcinHazirla", kPrepare, 105, top, 89, 25);
    prepare_->setToolTip(Q(kPrepareTip));
    // The line begins 29 pixels below `top` and ends at 29 + 17 = 46, within the 52 of
    // kClassRowHeight.
    const int lineTop = top + 25 + kLineGap;
    line_ = new QLabel(&window);
    line_->setObjectName("LabelSinifListesi");
    Place(*line_, 8, lineTop, 186 - kRemoveWidth - 4, kLineHeight);
    remove_ = MakeButton(&window, "ButtonSinifListesiKaldir", kRemove, 194 - kRemoveWidth, lineTop, kRemoveWidth,
                         kLineHeight);
    remove_->setToolTip(Q(kRemoveTip));

    ConnectGuarded(seam_, choose_, &QPushButton::clicked, this, [this] { ChooseClick(); });
    ConnectGuarded(seam_, remove_, &QPushButton::clicked, this, [this] { RemoveClick(); });
    // The filter set next only hears of later changes, so the state the button has now is copied
    // once by hand.
    prepare_->setEnabled(yeniHazirla_.isEnabled());
    yeniHazirla_.installEventFilter(this);
    window_.installEventFilter(this);
    Show();
}

bool ClassRow::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
    // value.
    if (watched == &yeniHazirla_ && event->type() == QEvent::EnabledChange) {
        prepare_->setEnabled(yeniHazirla_.isEnabled());
    } else if (watched == &window_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)) {
        // This runs inside Qt's event delivery, which exceptions must not pass through, and no
        // ConnectGuarded stands around it; hence the guard here.
        RunGuarded(seam_, [this] {
            choice_.Refresh();
            Show();
        });
    }
    // The base returns false, so the event still reaches the button or the window.
    return QObject::eventFilter(watched, event);
}

void ClassRow::ChooseClick() {
    // A list refused leaves the line as it was, and says why.
    struct Shown {
        ClassRow& row;
        // Being a destructor, this runs both when Choose() returns and when it raises, so the
        // error goes on with the row already up to date.
        ~Shown() { row.Show(); }
    } shown{*this};
    choice_.Choose();
}

void ClassRow::RemoveClick() {
    choice_.Clear();
    Show();
}

void ClassRow::Show() {
    const QString line = Q(choice_.Line());
    // The label holds only what fits its width, cut with an ellipsis at the right; the tooltip
    // below has the whole line and the file's name.
    line_->setText(line_->fontMetrics().elidedText(line, Qt::ElideRight, line_->width()));
    line_->setToolTip(choice_.HasList() ? line + "\n" + Q(TextOfFileName(choice_.Path())) : QString());
    remove_->setVisible(choice_.HasList());
}

std::optional<ClassSet> ClassRow::MakeSet(const std::function<SharedSheet(std::size_t)>& make) {
    // Reading the list again can change what the line should say, so the row is shown anew on
    // every way out, errors included.
    struct Shown {
        ClassRow& row;
        ~Shown() { row.Show(); }
    } shown{*this};
    const std::vector<Pupil> pupils = ClassSetPupils(choice_, seam_);
    if (pupils.empty()) return std::nullopt;
    // Created only after the count has been asked for, so the time spent answering is not part of
    // the progress.
    WindowProgress steps(&window_, class_texts::kMakingSheets);
    try {
        // Only Cancelled becomes an empty result; an error from a sheet passes through to the
        // caller.
        return MakeClassSet(choice_.ClassName(), pupils, make, &steps);
    } catch (const Cancelled&) {
        return std::nullopt;
    }
}

}  // namespace tarvek
