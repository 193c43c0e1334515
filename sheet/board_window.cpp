// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/board_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QTouchEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <system_error>
#include <utility>

#include "ground/config.h"
#include "ground/qt_text.h"
#include "ground/release_date.h"
#include "ground/text_encoding.h"
#include "ground/window_frame.h"
#include "page/page_renderer.h"
#include "sheet/board_layout.h"
#include "sheet/board_texts.h"

namespace tarvek {

namespace {

namespace texts = board_texts;

// The folder the results go to, chosen once.
constexpr const char* kResultsFolderSetting = "practice/resultsFolder";
// The timer's choices, in seconds; 0 is none.
constexpr int kTimerChoices[] = {0, 5, 10, 20, 30};
// A swipe moves when it goes this share of the problem's width sideways, and
// twice as far sideways as up or down; a touch that moves less than a tap's
// reach is a tap.
constexpr double kSwipeShare = 0.08;
// This is also the least a swipe must go: on a view 1000 pixels wide the share asks 80, on one 200
// wide it would ask 16 and 24 holds instead.
constexpr double kTapReach = 24;
// The summary lists this many problems missed, and counts the rest.
constexpr std::size_t kMostListed = 50;

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

QString Css(Colour c) { return ToQColor(c).name(); }

QRect ToQRect(const ScreenRect& r) { return QRect(r.x, r.y, r.width, r.height); }

// Turkish grouping puts a point between thousands: 1234 is written "1.234".
QString CountText(std::int64_t n) { return QLocale(QLocale::Turkish, QLocale::Turkey).toString(static_cast<qlonglong>(n)); }

// The problem drawn with its first `revealed` key steps, centred in an image
// of the size, as large as the size allows with a little room around it:
// the page's own drawing of its cells at the resolution that makes the
// problem's box fill its place. `scale` is the screen's pixels to 0.1 mm.
struct DrawnImage {
    QImage image;
    // Stays 0 when nothing could be drawn.
    double scale = 0;
};

// The image holds size * ratio real pixels, while the scale is reckoned in the widget's own
// pixels. With a size of 1000 x 500 and a box of 200 x 50, the room leaves 0.96 of each side, the
// scale is min(4.8, 9.6) = 4.8, and the margins that centre the box are (1000 / 4.8 - 200) / 2 =
// 4.2 at the left and 27.1 at the top, in tenths of a millimetre.
DrawnImage Draw(const Problem& problem, std::size_t revealed, QSize size, qreal ratio) {
    DrawnImage drawn{QImage(size * ratio, QImage::Format_RGB32), 0};
    drawn.image.fill(ToQColor(kGround));
    // The scale divides by the box's sides, and the margins divide by the scale, so an empty place
    // or box ends here with a plain ground.
    if (size.isEmpty() || problem.box.width <= 0 || problem.box.height <= 0) return drawn;
    const double room = 1 - 2 * kProblemRoom;
    drawn.scale = std::min(size.width() * room / problem.box.width, size.height() * room / problem.box.height);
    // A metre has 10000 tenths of a millimetre, so a scale of 4.8 at ratio 1 is 48000 dots per
    // metre. The resolution carries the whole enlargement; the page itself keeps its sizes in
    // tenths of a millimetre.
    const double dotsPerMetre = drawn.scale * ratio * 10000;
    drawn.image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMetre)));
    drawn.image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMetre)));
    const double left = (size.width() / drawn.scale - problem.box.width) / 2;
    const double top = (size.height() / drawn.scale - problem.box.height) / 2;
    WorksheetPage page("Problem", Paper::A4, Margins{top, 0, left, 0}, "Problem", problem.box.width,
                       problem.box.height);
    for (PageElement& element : ProblemElements(problem, revealed)) {
        page.Add(std::move(element.name), element.box, std::move(element.body));
    }
    QPainter painter(&drawn.image);
    DrawPage(painter, page);
    painter.end();
    // Set only after the painting: the page is drawn in real pixels, and from here on the image
    // counts as `size` large when the view draws it at its corner.
    drawn.image.setDevicePixelRatio(ratio);
    return drawn;
}

QPushButton* MakeBoardButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(Q(text), parent);
    button->setObjectName(name);
    // The keys stay with the window, or with the answer field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* MakeBoardLabel(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    // Without this a QLabel guesses the format, and a name or problem text that looks like markup
    // would be shown as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A caption wider than its button goes on two lines, broken at the blank
// nearest its middle.
void FitCaption(QPushButton* button) {
    // The property keeps the caption unbroken, because the button's text may carry the line break
    // of an earlier fitting. Starting from it each time lets a button that has grown wider go back
    // to one line. At the first call the property is empty and the text itself is taken.
    QString caption = button->property("caption").toString();
    if (caption.isEmpty()) caption = button->text();
    button->setProperty("caption", caption);
    // One average character is left free at each side.
    const int room = button->width() - 2 * button->fontMetrics().averageCharWidth();
    if (button->fontMetrics().horizontalAdvance(caption) > room) {
        int best = -1;
        for (int i = caption.indexOf(u' '); i >= 0; i = caption.indexOf(u' ', i + 1)) {
            // In a caption of 14 characters with blanks at 3 and 9, the distances from 7 are 4 and
            // 2, so it breaks at 9. Of two equally near, the first stays. A caption without a
            // blank is left on one line however narrow the button.
            if (best < 0 || std::abs(i - caption.size() / 2) < std::abs(best - caption.size() / 2)) best = i;
        }
        if (best >= 0) caption[best] = u'\n';
    }
    button->setText(caption);
}

// Captions that change must go through here: a bare setText would be undone by the next LayOut,
// which fits the caption kept in the property.
void SetCaption(QPushButton* button, const char* caption) {
    button->setProperty("caption", Q(caption));
    FitCaption(button);
}

void SetPixelFont(QWidget* widget, int pixels) {
    QFont font = widget->font();
    // Qt takes only pixel sizes above zero, and a very low window could ask for less than can be
    // read.
    font.setPixelSize(std::max(pixels, 8));
    widget->setFont(font);
}

// Dark on light: the window, its buttons, fields and lists.
QString StyleSheet() {
    // The places are filled in the order of the arguments: %1 the ground, %2 the ink, %3 the
    // buttons' ground, %4 a pressed button, %5 a chosen one. Disabled buttons keep the full ink
    // and differ by their dashed border.
    return QStringLiteral(
               "QWidget#BoardWindow { background: %1; }"
               "QLabel { color: %2; background: transparent; }"
               "QPushButton { color: %2; background: %3; border: 2px solid %2; border-radius: 10px; padding: 4px; }"
               "QPushButton:pressed { background: %4; }"
               "QPushButton:checked { background: %5; }"
               "QPushButton:disabled { color: %2; background: %1; border-style: dashed; }"
               "QLineEdit { color: %2; background: %1; border: 2px solid %2; border-radius: 6px; padding: 2px; }"
               "QLineEdit:read-only { background: %3; }"
               "QComboBox { color: %2; background: %3; border: 2px solid %2; border-radius: 10px; padding: 4px; }"
               "QComboBox QAbstractItemView { color: %2; background: %1; selection-background-color: %5; "
               "selection-color: %2; }"
               "QScrollArea { background: %1; border: none; }")
        .arg(Css(kGround), Css(kInk), Css(kButtonGround), Css(kButtonPressed), Css(kChosenGround));
}

void SetInk(QLabel* label, Colour colour) {
    // A widget's own style sheet goes before the window's, so this colour holds until SetInk is
    // called again.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Css(colour)));
}

}  // namespace

// The problem's place: draws it, and turns a click, a tap or a swipe into
// a move.
class ProblemView final : public QWidget {
public:
    explicit ProblemView(QWidget* parent) : QWidget(parent) {
        setObjectName("ProblemView");
        setAttribute(Qt::WA_AcceptTouchEvents);
        // Promises Qt that each paint covers the whole widget, which holds because Draw fills the
        // image with the ground before anything else.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // nullptr: nothing to show.
    void Show(const Problem* problem, std::size_t revealed) {
        // Only the pointer is kept, and it is read at a later paint, so the problem must live
        // until the next Show. The window passes its own problem_ and calls Show again whenever it
        // puts another problem there.
        problem_ = problem;
        revealed_ = revealed;
        drawn_ = {};
        update();
    }
    double Scale() const {
        // The scale is known only after drawing, so a stale image is drawn first.
        Drawn();
        return drawn_.scale;
    }
    const QImage& Drawn() const {
        // Drawn on demand and kept: Show and a resize empty the image, and the next paint or
        // question about it makes the new one. Several changes before a paint thus cost one
        // drawing.
        if (drawn_.image.isNull()) {
            static const Problem kNothing;
            drawn_ = Draw(problem_ ? *problem_ : kNothing, revealed_, size(), devicePixelRatioF());
        }
        return drawn_.image;
    }

    // Moves forward (true) or back; a click or a tap moves forward only
    // where `taps` says so.
    std::function<void(bool forward)> move;
    bool taps = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), Drawn());
    }
    void resizeEvent(QResizeEvent*) override { drawn_ = {}; }
    void mousePressEvent(QMouseEvent* event) override {
        // In practice taps stays false, so a stray click beside the answer fields does not leave
        // the problem; swipes still move.
        if (!taps || !move) return;
        if (event->button() == Qt::LeftButton) move(true);
        if (event->button() == Qt::RightButton) move(false);
    }
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
                // Accepting the beginning keeps the rest of the touch coming to this widget. Qt
                // makes mouse presses out of touches that nobody accepts, so this also keeps a tap
                // from moving twice.
                event->accept();
                return true;
            case QEvent::TouchEnd: {
                const auto* touch = static_cast<QTouchEvent*>(event);
                if (!touch->points().isEmpty() && move) {
                    // With several fingers down only the first point is looked at.
                    const QEventPoint& point = touch->points().front();
                    const QPointF moved = point.position() - point.pressPosition();
                    // On a view 1000 wide, a touch that goes 100 left and 30 down is a swipe,
                    // since 100 > 80 and 100 > 60. With 60 down it is not, as 100 is less than
                    // 120, and being longer than a tap's reach it does nothing at all.
                    if (std::abs(moved.x()) > std::max(kTapReach, width() * kSwipeShare) &&
                        std::abs(moved.x()) > 2 * std::abs(moved.y())) {
                        // The problem is pushed away: to the left for the next.
                        move(moved.x() < 0);
                    } else if (taps && std::hypot(moved.x(), moved.y()) < kTapReach) {
                        move(true);
                    }
                }
                event->accept();
                return true;
            }
            default: return QWidget::event(event);
        }
    }

private:
    const Problem* problem_ = nullptr;
    std::size_t revealed_ = 0;
    // Mutable because drawing on demand happens in const methods; it is a cache of problem_,
    // revealed_ and the size.
    mutable DrawnImage drawn_;
};

// The widgets are made first and the sheet is chosen last, because ChooseSheet fills, places and
// enables them. The controls of the other mode are not made, so code shared by both modes tests
// their pointers before use. There must be at least one sheet: the start is held to Count() - 1.
BoardWindow::BoardWindow(SharedBoardSheets sheets, std::size_t start, BoardMode mode, UserSeam& seam, QWidget* owner)
    : QWidget(owner, Qt::Window), sheets_(std::move(sheets)), mode_(mode), seam_(seam) {
    // The style sheet's rule for the ground names this object.
    setObjectName("BoardWindow");
    // The window deletes itself when it is closed, so OpenBoard need not keep it.
    setAttribute(Qt::WA_DeleteOnClose);
    // A plain subclass of QWidget does not paint the ground of its style sheet without this.
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(Q(mode_ == BoardMode::Board ? texts::kShowOnBoard : texts::kSolveOnScreen));
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(StyleSheet());

    title_ = MakeBoardLabel(this, "Title", Qt::AlignLeft | Qt::AlignTop);
    instruction_ = MakeBoardLabel(this, "Instruction", Qt::AlignCenter);
    counter_ = MakeBoardLabel(this, "Counter", mode_ == BoardMode::Board ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Exactly one of pupilChoice_ and pupilName_ is made here, and LayOut puts whichever there is
    // in the pupil's place.
    if (sheets_->Count() > 1) {
        pupilChoice_ = new QComboBox(this);
        pupilChoice_->setObjectName("PupilChoice");
        pupilChoice_->setFocusPolicy(Qt::NoFocus);
        for (std::size_t k = 0; k < sheets_->Count(); ++k) pupilChoice_->addItem(Q(sheets_->Name(k)));
        // activated comes only from the user's choice, not from setCurrentIndex, so ChooseSheet
        // can set the list's index without being called again.
        ConnectGuarded(seam_, pupilChoice_, &QComboBox::activated, this,
                       [this] { ChooseSheet(static_cast<std::size_t>(pupilChoice_->currentIndex())); });
    } else {
        pupilName_ = MakeBoardLabel(this, "PupilName", Qt::AlignRight | Qt::AlignVCenter);
    }
    close_ = MakeBoardButton(this, "Close", texts::kClose);
    previous_ = MakeBoardButton(this, "Previous", texts::kPrevious);
    next_ = MakeBoardButton(this, "Next", texts::kNext);
    view_ = new ProblemView(this);
    // The view calls this straight from its event handlers and not through a signal, so the guard
    // ConnectGuarded gives the buttons is put around it by hand.
    view_->move = [this](bool forward) { RunGuarded(seam_, [&] { forward ? Next() : Previous(); }); };
    ConnectGuarded(seam_, close_, &QPushButton::clicked, this, [this] { close(); });
    ConnectGuarded(seam_, previous_, &QPushButton::clicked, this, [this] { Previous(); });
    ConnectGuarded(seam_, next_, &QPushButton::clicked, this, [this] { Next(); });
    if (mode_ == BoardMode::Board) {
        MakeBoardControls();
    } else {
        MakePracticeControls();
    }
    ChooseSheet(std::min(start, sheets_->Count() - 1));
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::MakeBoardControls() {
    view_->taps = true;
    reveal_ = MakeBoardButton(this, "Reveal", texts::kReveal);
    shuffle_ = MakeBoardButton(this, "Shuffle", texts::kShuffle);
    shuffle_->setCheckable(true);
    timer_ = new QComboBox(this);
    timer_->setObjectName("Timer");
    timer_->setFocusPolicy(Qt::NoFocus);
    // The entries stand in the order of kTimerChoices, so an entry's index is also the index of
    // its seconds. They read "Süre: yok", "Süre: 5 sn" and so on.
    for (const int seconds : kTimerChoices) {
        timer_->addItem(Q(std::string(texts::kTimer) + " " +
                          (seconds == 0 ? std::string(texts::kNoTimer) : std::to_string(seconds) + texts::kSeconds)));
    }
    countdown_ = MakeBoardLabel(this, "Countdown", Qt::AlignCenter);
    countdownTimer_ = new QTimer(this);
    countdownTimer_->setObjectName("CountdownTimer");
    countdownTimer_->setInterval(1000);
    ConnectGuarded(seam_, reveal_, &QPushButton::clicked, this, [this] { RevealStep(); });
    ConnectGuarded(seam_, shuffle_, &QPushButton::clicked, this, [this] { SetShuffled(shuffle_->isChecked()); });
    // The clamp keeps the index within the five choices, also when the list has no current entry
    // and gives -1.
    ConnectGuarded(seam_, timer_, &QComboBox::activated, this,
                   [this] { SetTimer(kTimerChoices[std::clamp(timer_->currentIndex(), 0, 4)]); });
    ConnectGuarded(seam_, countdownTimer_, &QTimer::timeout, this, [this] { Tick(); });
}

void BoardWindow::MakePracticeControls() {
    finish_ = MakeBoardButton(this, "Finish", texts::kFinish);
    fields_ = new QWidget(this);
    fields_->setObjectName("AnswerFields");
    // The layout belongs to the widget it is made on. ShowAnswerFields and ShowPad cast these
    // layouts back to QHBoxLayout and QGridLayout without a check, so the kinds made here must
    // agree with theirs.
    new QHBoxLayout(fields_);
    told_ = MakeBoardLabel(this, "Told", Qt::AlignLeft | Qt::AlignTop);
    pad_ = new QWidget(this);
    pad_->setObjectName("Pad");
    new QGridLayout(pad_);
    ConnectGuarded(seam_, finish_, &QPushButton::clicked, this, [this] {
        // Asked only on this way to the summary: Next goes to Finish only when all is settled, and
        // then there is nothing to ask.
        if (!practice_->AllSettled() && !seam_.AskYesNo(config::kPublisherCaption, texts::kFinishQuestion)) return;
        Finish();
    });
}

// Starts a sheet from nothing: shown order, revealed steps and practice belong to one sheet and
// are cleared before its first problem is shown. In practice this throws away the answers given,
// which is why Answer locks the pupil list once something has been answered.
void BoardWindow::ChooseSheet(std::size_t k) {
    sheetIndex_ = k;
    sheet_ = sheets_->Sheet(k);
    count_ = sheet_.problems->Count();
    // An empty order means the sheet's own order.
    order_.clear();
    revealed_.clear();
    if (mode_ == BoardMode::Practice) {
        practice_.emplace(sheet_.problems, sheet_.subject);
        startSeconds_ = seam_.CalendarSeconds();
        saved_ = false;
        if (summary_ != nullptr) {
            summary_->deleteLater();
            summary_ = nullptr;
        }
    }
    if (shuffle_ != nullptr) {
        // setChecked does not send clicked, so SetShuffled is not run by this.
        shuffle_->setChecked(false);
        SetCaption(shuffle_, texts::kShuffle);
    }
    title_->setText(Q(sheet_.title));
    instruction_->setText(Q(sheet_.problems->Instruction()));
    if (pupilChoice_ != nullptr) pupilChoice_->setCurrentIndex(static_cast<int>(k));
    if (pupilName_ != nullptr) pupilName_->setText(sheet_.pupil ? Q(sheet_.pupil->pupil.name) : QString());
    // After the texts are set, because the places depend on whether there is an instruction, and
    // before GoTo, so that the problem is drawn for its right place.
    LayOut();
    GoTo(0);
}

// position_ counts along the order shown, the result along the sheet. With an order of 4, 0, 2, 1,
// 3, position 0 is problem 4 and position 3 is problem 1. What is remembered of a problem is kept
// by this index, so it survives shuffling.
std::int64_t BoardWindow::ProblemIndex() const {
    return order_.empty() ? position_ : order_.at(static_cast<std::size_t>(position_));
}

// In practice nothing is revealed until the problem is settled, and then all its steps at once. On
// the board a problem missing from the map has none revealed. The steps are counted on problem_,
// so problem_ must already be the one at position_.
std::size_t BoardWindow::Revealed() const {
    if (mode_ == BoardMode::Practice) {
        const Practice::State state = practice_->StateOf(ProblemIndex());
        return state == Practice::State::Right || state == Practice::State::Missed ? problem_.keySteps.size() : 0;
    }
    const auto found = revealed_.find(ProblemIndex());
    return found == revealed_.end() ? 0 : found->second;
}

bool BoardWindow::ShowsSummary() const { return summary_ != nullptr; }

double BoardWindow::ProblemScale() const { return view_->Scale(); }

QImage BoardWindow::DrawnProblem() const { return view_->Drawn(); }

void BoardWindow::GoTo(std::int64_t position) {
    // A sheet without problems leaves the moving, revealing and finishing buttons off, and the
    // view with nothing to show; no later step here may run, since there is no problem to fetch.
    if (count_ == 0) {
        problem_ = Problem{};
        counter_->setText(Q(texts::kNoProblems));
        for (QPushButton* button : {previous_, next_, reveal_, finish_}) {
            if (button != nullptr) button->setEnabled(false);
        }
        view_->Show(nullptr, 0);
        return;
    }
    // Callers may ask for a position beyond either end, as Next and Previous do by adding or
    // taking one: the clamp then shows the end problem again.
    position_ = std::clamp<std::int64_t>(position, 0, count_ - 1);
    // The position, then the problem, then what is shown of it: ProblemIndex reads the first, and
    // Revealed and StartCountdown read the first two.
    problem_ = sheet_.problems->At(ProblemIndex());
    if (practice_) practice_->Seen(ProblemIndex(), problem_);
    ShowProblem();
    StartCountdown();
}

void BoardWindow::ShowProblem() {
    counter_->setText(CountText(position_ + 1) + " / " + CountText(count_));
    previous_->setEnabled(position_ > 0);
    // In practice the button stays on at the last problem once all are settled, because Next then
    // leads to the summary.
    next_->setEnabled(position_ + 1 < count_ || (practice_ && practice_->AllSettled()));
    // The view keeps this address, so problem_ may change only where Show follows.
    view_->Show(&problem_, Revealed());
    if (mode_ == BoardMode::Board) {
        ShowReveal();
    } else {
        ShowAnswerFields();
    }
}

void BoardWindow::ShowReveal() {
    const std::size_t steps = problem_.keySteps.size();
    const std::size_t shown = Revealed();
    // With three steps the caption is "Cevabı Göster" at 0, "Sonraki adım" at 1 and 2, and "Cevap
    // gösterildi" at 3, where the button goes off. A problem without steps keeps the first caption
    // with the button off.
    SetCaption(reveal_, shown == 0 ? texts::kReveal : shown < steps ? texts::kNextStep : texts::kRevealed);
    reveal_->setEnabled(shown < steps);
}

void BoardWindow::Next() {
    // The last problem leads on to the summary only when everything is settled; otherwise GoTo
    // stays on it.
    if (practice_ && practice_->AllSettled() && position_ + 1 >= count_) return Finish();
    GoTo(position_ + 1);
}

void BoardWindow::Previous() { GoTo(position_ - 1); }

void BoardWindow::RevealStep() {
    if (mode_ != BoardMode::Board || count_ == 0) return;
    const std::size_t shown = Revealed();
    if (shown >= problem_.keySteps.size()) return;
    // Remembered by problem, so going away and coming back shows the same steps again.
    revealed_[ProblemIndex()] = shown + 1;
    view_->Show(&problem_, shown + 1);
    ShowReveal();
    // With all steps shown StartCountdown only stops and clears the countdown. After an earlier
    // step it is not called, so the time already running goes on.
    if (shown + 1 == problem_.keySteps.size()) StartCountdown();
}

// Shows the rest of the answer at one stroke when the countdown has run out. It does not touch the
// countdown, which Tick has stopped before the call.
void BoardWindow::RevealAll() {
    if (mode_ != BoardMode::Board || count_ == 0) return;
    revealed_[ProblemIndex()] = problem_.keySteps.size();
    view_->Show(&problem_, problem_.keySteps.size());
    ShowReveal();
}

// The sheet, its key and its code stay as they are: only the order shown
// changes, drawn from a source of the window's own.
void BoardWindow::SetShuffled(bool shuffled) {
    // The button is set here too, so that it agrees when the call does not come from a click on
    // it.
    if (shuffle_ != nullptr) {
        shuffle_->setChecked(shuffled);
        SetCaption(shuffle_, shuffled ? texts::kInOrder : texts::kShuffle);
    }
    if (!shuffled) {
        // Read before the order is cleared, while position_ still counts along it: the problem on
        // the screen stays there. Shown first in an order that begins with problem 4, it is
        // afterwards at position 4.
        const std::int64_t index = ProblemIndex();
        order_.clear();
        return GoTo(index);
    }
    // Filled with 0, 1, 2 and so on before the shuffle, so each problem comes exactly once. Asking
    // for a shuffle again draws a new order and starts at its beginning.
    order_.resize(static_cast<std::size_t>(count_));
    std::iota(order_.begin(), order_.end(), 0);
    std::mt19937_64 shuffler{std::random_device{}()};
    std::shuffle(order_.begin(), order_.end(), shuffler);
    GoTo(0);
}

void BoardWindow::SetTimer(int seconds) {
    timerSeconds_ = std::max(seconds, 0);
    if (timer_ != nullptr) {
        // Seconds that are not among the choices still count; the list then keeps the entry it
        // had.
        const auto* choice = std::find(std::begin(kTimerChoices), std::end(kTimerChoices), timerSeconds_);
        if (choice != std::end(kTimerChoices)) timer_->setCurrentIndex(static_cast<int>(choice - kTimerChoices));
    }
    StartCountdown();
}

// The countdown of the problem shown, while its answer is not all shown.
void BoardWindow::StartCountdown() {
    // Only the board has a timer; in practice GoTo comes through here and does nothing more.
    if (countdownTimer_ == nullptr) return;
    // Stopped before anything is decided, so that no time of the problem shown before runs on into
    // this one.
    countdownTimer_->stop();
    countdown_->clear();
    // A problem without key steps gets no countdown either, since 0 >= 0.
    if (timerSeconds_ == 0 || count_ == 0 || Revealed() >= problem_.keySteps.size()) return;
    remaining_ = timerSeconds_;
    countdown_->setText(QString::number(remaining_));
    countdownTimer_->start();
}

void BoardWindow::Tick() {
    // The full number is shown at once, so a choice of 5 shows 5, 4, 3, 2, 1 and reveals the
    // answer at the fifth tick, five seconds after the start.
    if (--remaining_ > 0) {
        countdown_->setText(QString::number(remaining_));
        return;
    }
    // Stopped before the answer is shown, or the timer would go on ticking below zero.
    countdownTimer_->stop();
    countdown_->clear();
    RevealAll();
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

// Gives every widget its place and size of text for the present size of the window. It must run
// again whenever widgets are made or texts that the places depend on change, so ChooseSheet,
// ShowAnswerFields and Finish call it as well as a resize.
void BoardWindow::LayOut() {
    const int height = this->height();
    const BoardFonts fonts = FontsFor(height);
    const bool instruction = !instruction_->text().isEmpty();
    for (QWidget* widget : {static_cast<QWidget*>(title_), static_cast<QWidget*>(counter_), static_cast<QWidget*>(instruction_)}) {
        SetPixelFont(widget, fonts.small);
    }
    QWidget* pupil = pupilChoice_ != nullptr ? static_cast<QWidget*>(pupilChoice_) : pupilName_;
    SetPixelFont(pupil, fonts.small);
    // Only direct children: the keys of the pad, the answer's buttons and those of the summary
    // have parents of their own and get their sizes elsewhere.
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) SetPixelFont(button, fonts.button);
    // Placed, each caption is fitted to its button.
    struct Fitted {
        BoardWindow& window;
        // Runs at whichever return ends LayOut, after the last placing, because FitCaption
        // measures against the button's width.
        ~Fitted() {
            for (QPushButton* button : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) FitCaption(button);
        }
    } fitted{*this};
    using Places = std::initializer_list<std::pair<QWidget*, ScreenRect>>;
    const auto place = [](Places places) {
        for (const auto& [widget, rect] : places) widget->setGeometry(ToQRect(rect));
    };
    if (mode_ == BoardMode::Board) {
        const BoardPlaces p = PlaceBoard(width(), height, instruction);
        place({{title_, p.title}, {counter_, p.counter}, {pupil, p.pupil}, {close_, p.close}, {next_, p.next},
               {reveal_, p.reveal}, {timer_, p.timer}, {shuffle_, p.shuffle}, {countdown_, p.countdown},
               {previous_, p.previous}, {view_, p.problem}, {instruction_, p.instruction}});
        SetPixelFont(timer_, fonts.button);
        SetPixelFont(countdown_, fonts.large);
        return;
    }
    const PracticePlaces p = PlacePractice(width(), height, instruction);
    place({{title_, p.title}, {counter_, p.counter}, {pupil, p.pupil}, {close_, p.close}, {previous_, p.previous},
           {next_, p.next}, {finish_, p.finish}, {view_, p.problem}, {fields_, p.fields}, {told_, p.told},
           {pad_, p.pad}, {instruction_, p.instruction}});
    // The title on one line, cut short where it must be; whole in its tip.
    title_->setWordWrap(false);
    // Cut anew from the sheet's title and not from the label's text, so a wider window gives back
    // what a narrow one cut off. The label's font was set above and is what the cut is measured
    // with.
    title_->setText(title_->fontMetrics().elidedText(Q(sheet_.title), Qt::ElideRight, p.title.width));
    title_->setToolTip(Q(sheet_.title));
    SetPixelFont(told_, fonts.told);
    // The answer's widgets are made without a size of text; they get it here, nested layouts
    // included, as all have fields_ for their parent.
    for (QWidget* child : fields_->findChildren<QWidget*>()) SetPixelFont(child, fonts.field);
    // After the pad is placed, since the keys' sizes follow from it.
    FitPadKeys(fonts.field);
    if (summary_ != nullptr) {
        // The summary covers the room from the problem's top left corner to the pad's bottom
        // right, whose widgets Finish has hidden.
        summary_->setGeometry(QRect(ToQRect(p.problem).topLeft(), ToQRect(p.pad).bottomRight()));
    }
}

// ---------------------------------------------------------------------------
// Practice

namespace {

// Takes the widgets of a layout out of the window at once, and deletes them
// once the event that may have come from one of them is over.
void Empty(QLayout* layout) {
    // takeAt hands over the item, which is deleted below; deleting an item does not delete its
    // widget, so the two are dealt with apart.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Without a parent the widget is no longer met by the findChildren calls of LayOut and
            // FitPadKeys, though it lives until the event loop deletes it.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // The fraction's fields stand in a layout within the layout. It is emptied first, because
        // deleting the item below deletes that layout and would leave its widgets behind.
        if (QLayout* inner = item->layout()) Empty(inner);
        delete item;
    }
}

}  // namespace

// Builds the answer's widgets anew from the practice's state: the last answer is filled in, and a
// settled problem can be read but not changed. It may be called from a click on one of the widgets
// it replaces, which Empty allows by deleting late.
void BoardWindow::ShowAnswerFields() {
    QLayout* row = fields_->layout();
    Empty(row);
    // These lists point at the widgets just taken out, so they are cleared before new ones are
    // made.
    edits_.clear();
    choices_.clear();
    lastEdit_ = nullptr;
    auto* box = static_cast<QHBoxLayout*>(row);
    box->setContentsMargins(0, 0, 0, 0);

    const std::int64_t index = ProblemIndex();
    const Practice::State state = practice_->StateOf(index);
    const bool settled = state == Practice::State::Right || state == Practice::State::Missed;
    const PupilAnswer last = practice_->LastAnswer(index);
    const AnswerForm form = problem_.right.form;
    const auto label = [&](const char* text) {
        QLabel* caption = MakeBoardLabel(fields_, "FieldCaption", Qt::AlignRight | Qt::AlignVCenter);
        caption->setWordWrap(false);
        caption->setText(Q(text));
        return caption;
    };
    // A field as wide as the width asks, or as wide as there is room.
    const auto edit = [&](int width, bool stretches) {
        auto* field = new QLineEdit(fields_);
        // Fields are numbered as they are made, and GivenAnswer reads them in the same order:
        // quotient, remainder for a division; whole, numerator, denominator for a fraction.
        // Changing the order of the edit calls changes what each part of an answer means.
        field->setObjectName(Q("Field" + std::to_string(edits_.size())));
        // The last answer may have fewer fields than the form, as when nothing has been answered
        // yet.
        if (edits_.size() < last.fields.size()) field->setText(Q(last.fields[edits_.size()]));
        field->setReadOnly(settled);
        field->setMinimumWidth(width);
        if (!stretches) field->setMaximumWidth(width);
        // The window learns from the focus which field the pad is to write into; see eventFilter.
        field->installEventFilter(this);
        QPalette palette = field->palette();
        palette.setColor(QPalette::PlaceholderText, ToQColor(kHintInk));
        field->setPalette(palette);
        edits_.push_back(field);
        return field;
    };
    // Widths are reckoned from the height of the text: at 40 pixels a number's field is at least
    // 160 wide.
    const int unit = FontsFor(height()).field;
    switch (form) {
        case AnswerForm::Number:
        case AnswerForm::Words:
        case AnswerForm::Ordered:
            box->addWidget(label(texts::kAnswer));
            box->addWidget(edit(unit * 4, true), 1);
            if (!problem_.right.unit.empty()) box->addWidget(label(problem_.right.unit.c_str()));
            break;
        case AnswerForm::Division:
            box->addWidget(label(texts::kQuotient));
            box->addWidget(edit(unit * 3, true), 1);
            box->addWidget(label(texts::kRemainder));
            box->addWidget(edit(unit * 2, true), 1);
            break;
        case AnswerForm::Fraction: {
            box->addWidget(label(texts::kWhole));
            box->addWidget(edit(unit * 3, false));
            auto* fraction = new QVBoxLayout;
            fraction->setSpacing(2);
            QLineEdit* numerator = edit(unit * 3, false);
            numerator->setPlaceholderText(Q(texts::kNumerator));
            auto* bar = new QFrame(fields_);
            bar->setFrameShape(QFrame::HLine);
            bar->setLineWidth(3);
            QLineEdit* denominator = edit(unit * 3, false);
            denominator->setPlaceholderText(Q(texts::kDenominator));
            fraction->addWidget(numerator);
            fraction->addWidget(bar);
            fraction->addWidget(denominator);
            box->addLayout(fraction);
            box->addStretch(1);
            break;
        }
        case AnswerForm::Sign:
            for (const char* sign : {"<", "=", ">"}) {
                QPushButton* button = MakeBoardButton(fields_, "Sign", sign);
                button->setCheckable(true);
                // Marks the sign answered last, so a wrong try stays to be seen.
                button->setChecked(!last.fields.empty() && last.fields[0] == sign);
                button->setEnabled(!settled);
                // Touching a sign is the answer itself, with no "Tamam" after it.
                ConnectGuarded(seam_, button, &QPushButton::clicked, this,
                               [this, sign] { Answer(PupilAnswer{{sign}}); });
                box->addWidget(button, 1);
            }
            break;
        case AnswerForm::Marked:
            for (std::size_t i = 0; i < problem_.right.choices.size(); ++i) {
                const std::string& number = problem_.right.choices[i];
                QPushButton* button = MakeBoardButton(fields_, "Choice", number.c_str());
                button->setCheckable(true);
                button->setEnabled(!settled);
                // The numbers marked last time, each once.
                std::vector<std::string> marked = last.fields;
                // Equal numbers are told apart by count, left to right: each button already marked
                // uses up one of the last answer's numbers. With choices 5, 7, 5 and an answer of
                // one 5, the first 5 takes it and the second stays unmarked; with two 5s both are
                // marked.
                for (std::size_t j = 0; j < i; ++j) {
                    if (choices_[j]->isChecked()) {
                        const auto used = std::find(marked.begin(), marked.end(), problem_.right.choices[j]);
                        if (used != marked.end()) marked.erase(used);
                    }
                }
                button->setChecked(std::find(marked.begin(), marked.end(), number) != marked.end());
                choices_.push_back(button);
                box->addWidget(button, 1);
            }
            break;
        case AnswerForm::None: break;
    }
    // The new widgets need their sizes of text before they are shown.
    LayOut();
    if (!edits_.empty() && !settled) {
        edits_.front()->setFocus();
        // Set by hand as well, because the focus event comes only when the window is active, and
        // the pad must know its field from the start.
        lastEdit_ = edits_.front();
    }
    // Without a field the window itself takes the keys, so that a typed sign or Enter reaches
    // keyPressEvent.
    if (edits_.empty()) setFocus();
    ShowPad(form);

    told_->clear();
    // The colour of what was told before would otherwise stay on the label.
    SetInk(told_, kInk);
    if (form == AnswerForm::None) {
        told_->setText(Q(texts::kNotChecked));
    } else if (settled) {
        ShowSettled();
    } else if (practice_->WrongTries(index) > 0) {
        told_->setText(Q(texts::kWrongTryAgain));
        SetInk(told_, kWrongInk);
    } else if (form == AnswerForm::Marked) {
        told_->setText(Q(texts::kMarkHint));
    }
}

void BoardWindow::ShowPad(AnswerForm form) {
    // The keys are the same for all problems of a form, so moving between such problems leaves the
    // pad as it is.
    if (padForm_ == form) return;
    padForm_ = form;
    auto* grid = static_cast<QGridLayout*>(pad_->layout());
    Empty(grid);
    std::span<const PadKey> keys;
    switch (form) {
        case AnswerForm::Number:
        case AnswerForm::Division:
        case AnswerForm::Fraction:
        case AnswerForm::Ordered: keys = DigitPad(); break;
        case AnswerForm::Words: keys = LetterPad(); break;
        case AnswerForm::Marked: keys = CheckPad(); break;
        case AnswerForm::Sign:
        case AnswerForm::None: break;
    }
    const PadGrid size = GridOf(keys);
    for (const PadKey& key : keys) {
        // The key's text is both its caption and what PadKeyPressed compares to tell "Sil",
        // "Boşluk" and "Tamam" from keys that write.
        QPushButton* button = MakeBoardButton(pad_, "PadKey", key.text);
        // The grid gives every column and row its share, whatever the key.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        const QString text = Q(key.text);
        ConnectGuarded(seam_, button, &QPushButton::clicked, this, [this, text] { PadKeyPressed(text); });
        // A key may be several columns wide, one row high.
        grid->addWidget(button, key.row, key.column, 1, key.columns);
    }
    for (int r = 0; r < size.rows; ++r) grid->setRowStretch(r, 1);
    for (int c = 0; c < size.columns; ++c) grid->setColumnStretch(c, 1);
    FitPadKeys(FontsFor(height()).field);
}

// The keys' captions as large as the field's text, or smaller where a key
// is too narrow for its caption.
void BoardWindow::FitPadKeys(int largest) {
    // Lays the keys out now; otherwise a pad just built would be measured by widths the keys do
    // not have yet.
    pad_->layout()->activate();
    for (QPushButton* key : pad_->findChildren<QPushButton*>()) {
        // Each fitting begins at the largest size, so captions grow back with the window.
        int pixels = largest;
        SetPixelFont(key, pixels);
        // Four pixels are kept free at each side: on a key 60 wide the caption goes down a pixel
        // at a time until it is at most 52 wide, or the size reaches 8. A key of 16 or less is not
        // measured, as no size would help.
        while (pixels > 8 && key->width() > 16 && key->fontMetrics().horizontalAdvance(key->text()) > key->width() - 8) {
            SetPixelFont(key, --pixels);
        }
    }
}

// A key of the pad writes into the field last touched or written in: a
// touch on the pad takes the focus from it.
void BoardWindow::PadKeyPressed(const QString& key) {
    if (key == Q(texts::kCheck)) return Check();
    QLineEdit* edit = lastEdit_;
    // Falls back to the first field when no field was touched, or when the one remembered is no
    // longer shown.
    if (std::find(edits_.begin(), edits_.end(), edit) == edits_.end()) edit = edits_.empty() ? nullptr : edits_.front();
    // The fields of a settled problem are read-only, and the pad leaves them alone too.
    if (edit == nullptr || edit->isReadOnly()) return;
    if (key == Q(texts::kDelete)) {
        edit->backspace();
    } else if (key == Q(texts::kSpace)) {
        edit->insert(QStringLiteral(" "));
    } else {
        edit->insert(key);
    }
    // Gives the focus back to the field, so that typing on a keyboard goes on where the pad left
    // off.
    edit->setFocus();
}

PupilAnswer BoardWindow::GivenAnswer() const {
    PupilAnswer answer;
    if (problem_.right.form == AnswerForm::Marked) {
        // The answer is the marked buttons' texts in the order of the choices. These buttons are
        // not direct children of the window, so FitCaption never puts a line break into their
        // numbers.
        for (QPushButton* choice : choices_) {
            if (choice->isChecked()) answer.fields.push_back(choice->text().toStdString());
        }
        return answer;
    }
    for (QLineEdit* edit : edits_) answer.fields.push_back(edit->text().toStdString());
    return answer;
}

void BoardWindow::Check() {
    if (!practice_ || count_ == 0 || ShowsSummary()) return;
    const Practice::State state = practice_->StateOf(ProblemIndex());
    // On a problem that is no longer open Enter and "Tamam" move on, so a pupil can answer and go
    // forward with the same key.
    if (state != Practice::State::Open) return Next();
    if (problem_.right.form == AnswerForm::Sign) return;  // its buttons answer
    Answer(GivenAnswer());
}

// All answers come through here: from "Tamam" or Enter by way of Check, from a sign's button and
// from a typed sign. A settled problem is shown anew with its key steps and locked fields; one
// still open is only told the verdict.
void BoardWindow::Answer(const PupilAnswer& answer) {
    const Practice::Told told = practice_->Answer(ProblemIndex(), problem_, answer);
    // Choosing another pupil would begin the practice again and lose these answers, so the list is
    // locked from the first one on.
    if (pupilChoice_ != nullptr) pupilChoice_->setEnabled(!practice_->AnyAnswered());
    const Practice::State state = practice_->StateOf(ProblemIndex());
    if (state == Practice::State::Right || state == Practice::State::Missed) return ShowProblem();
    // Tried again: the fields keep what was written, to be put right.
    if (problem_.right.form == AnswerForm::Sign) ShowAnswerFields();
    // After the fields, because ShowAnswerFields writes its own text into told_. For signs the
    // rebuild was needed to clear the mark of an earlier try.
    ShowTold(told);
}

void BoardWindow::ShowTold(const Practice::Told& told) {
    told_->setText(Q(told.text));
    // What is neither right nor wrong, such as an answer not taken as one, is told in the plain
    // ink.
    SetInk(told_, told.verdict == Verdict::Right ? kRightInk : told.verdict == Verdict::Wrong ? kWrongInk : kInk);
}

void BoardWindow::ShowSettled() {
    const bool right = practice_->StateOf(ProblemIndex()) == Practice::State::Right;
    // This shows the same result when a settled problem is visited again as when it was just
    // answered.
    told_->setText(Q(right ? std::string(texts::kRight) : texts::kWrongShown + RightAnswerText(problem_.right)));
    SetInk(told_, right ? kRightInk : kWrongInk);
}

// Ends the practice: takes the time, hides the problem's widgets and puts the summary in their
// room. A second call does nothing, so the time taken stays that of the first.
void BoardWindow::Finish() {
    if (!practice_ || ShowsSummary()) return;
    // The seconds come from the calendar clock, which may be set back meanwhile; the time is then
    // 0 and not negative.
    seconds_ = std::max<std::int64_t>(seam_.CalendarSeconds() - startSeconds_, 0);
    const Practice::Summary summary = practice_->Summarise(kMostListed);
    for (QWidget* widget : {static_cast<QWidget*>(view_), fields_, static_cast<QWidget*>(told_), pad_,
                            static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_),
                            static_cast<QWidget*>(finish_)}) {
        widget->hide();
    }
    instruction_->hide();
    counter_->hide();
    // The summary is the end for this sheet, also when nothing was answered and the list was still
    // open.
    if (pupilChoice_ != nullptr) pupilChoice_->setEnabled(false);

    summary_ = new QWidget(this);
    summary_->setObjectName("Summary");
    auto* column = new QVBoxLayout(summary_);
    const BoardFonts fonts = FontsFor(height());
    QLabel* count = MakeBoardLabel(summary_, "RightCount", Qt::AlignLeft);
    count->setText(CountText(summary.right) + " / " + CountText(summary.counted) + Q(texts::kRightCount));
    SetPixelFont(count, fonts.large);
    QLabel* time = MakeBoardLabel(summary_, "TimeTaken", Qt::AlignLeft);
    time->setText(Q(texts::kTimeTaken + DurationText(seconds_)));
    SetPixelFont(time, fonts.told);
    column->addWidget(count);
    column->addWidget(time);

    QString list;
    if (summary.missed.empty()) {
        list = Q(texts::kAllRight);
    } else {
        list = Q(texts::kWrongHeading);
        for (const Practice::MissedProblem& missed : summary.missed) {
            // A line reads like "3) problem   Cevabın: given   Doğrusu: right", with the number as
            // the summary gives it.
            list += QLatin1Char('\n') + CountText(missed.number) + Q(") " + missed.text + "   " + texts::kPupilsAnswer +
                                                                     missed.given + "   " + texts::kRightAnswer +
                                                                     missed.right);
        }
        if (summary.moreMissed > 0) {
            list += QLatin1Char('\n') + Q(texts::kMoreBefore) + CountText(summary.moreMissed) + Q(texts::kMoreAfter);
        }
    }
    QLabel* missed = MakeBoardLabel(summary_, "Missed", Qt::AlignLeft | Qt::AlignTop);
    missed->setText(list);
    SetPixelFont(missed, fonts.small);
    auto* scroll = new QScrollArea(summary_);
    scroll->setWidget(missed);
    // The label takes the scroll area's width, so long lines wrap and only the height scrolls.
    scroll->setWidgetResizable(true);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    // SaveResults finds this button and the "Saved" label by these names, so the names must agree
    // with those it asks for.
    QPushButton* save = MakeBoardButton(summary_, "SaveResults", texts::kSaveResults);
    QPushButton* folder = MakeBoardButton(summary_, "ResultsFolder", texts::kResultsFolder);
    QLabel* saved = MakeBoardLabel(summary_, "Saved", Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget* widget : {static_cast<QWidget*>(save), static_cast<QWidget*>(folder)}) {
        // LayOut sets the texts of the window's direct children only, so the summary's widgets get
        // theirs here.
        SetPixelFont(widget, fonts.button);
        widget->setMinimumHeight(FontsFor(height()).large + fonts.button);
    }
    SetPixelFont(saved, fonts.small);
    buttons->addWidget(save);
    buttons->addWidget(folder);
    buttons->addWidget(saved, 1);
    column->addLayout(buttons);
    ConnectGuarded(seam_, save, &QPushButton::clicked, this, [this] { SaveResults(); });
    ConnectGuarded(seam_, folder, &QPushButton::clicked, this, [this] { ChooseResultsFolder(); });
    // Gives the summary its place before it is shown; a widget made after its window is visible
    // stays hidden until show().
    LayOut();
    summary_->show();
}

bool BoardWindow::ChooseResultsFolder() {
    std::string start = seam_.ReadSetting(kResultsFolderSetting);
    const std::string chosen = seam_.AskFolder(texts::kAskResultsFolder, start);
    // No folder chosen leaves the setting as it was.
    if (chosen.empty()) return false;
    seam_.WriteSetting(kResultsFolderSetting, chosen);
    return true;
}

void BoardWindow::SaveResults() {
    std::error_code ignored;
    std::string folder = seam_.ReadSetting(kResultsFolderSetting);
    // With an error code is_directory gives false instead of throwing, so a folder that has gone
    // or cannot be reached leads to the question again.
    if (folder.empty() || !std::filesystem::is_directory(folder, ignored)) {
        if (!ChooseResultsFolder()) return;
        folder = seam_.ReadSetting(kResultsFolderSetting);
    }
    ResultRow row;
    row.date = DateFieldText(seam_.Today());
    if (sheet_.pupil) {
        row.className = sheet_.pupil->className;
        row.pupil = sheet_.pupil->pupil.name;
        row.number = sheet_.pupil->pupil.number;
    } else {
        // A sheet without a pupil asks for the name; one that is empty after tidying ends the
        // saving with nothing written.
        row.pupil = Utf8Text(Tidied(Utf8CodePoints(seam_.AskText(texts::kPupilNameCaption, texts::kAskPupilName, ""))));
        if (row.pupil.empty()) return;
    }
    row.code = sheet_.code;
    row.right = practice_->RightCount();
    // Whatever counts and is not right is written as wrong: 27 right of 30 counted gives 3.
    row.wrong = practice_->CountedProblems() - row.right;
    row.seconds = seconds_;
    const std::filesystem::path path = SaveResult(folder, row);
    // Only after SaveResult has returned: should it throw, the button stays on for another try and
    // closing still asks about unsaved results.
    saved_ = true;
    // Keeps the same result from being saved twice.
    if (auto* save = summary_->findChild<QPushButton*>("SaveResults")) save->setEnabled(false);
    if (auto* saved = summary_->findChild<QLabel*>("Saved")) saved->setText(Q(texts::kSavedIn + path.string()));
}

// ---------------------------------------------------------------------------

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    // Remembers the field that got the focus, for PadKeyPressed. The event is only watched and
    // goes on to the field.
    if (event->type() == QEvent::FocusIn) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (std::find(edits_.begin(), edits_.end(), edit) != edits_.end()) lastEdit_ = edit;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys that the focused answer field does not use come up to the window as well, so these work
// while a pupil is writing.
void BoardWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    RunGuarded(seam_, [&] {
        if (key == Qt::Key_Escape) {
            close();
        } else if (key == Qt::Key_PageDown) {
            Next();
        } else if (key == Qt::Key_PageUp) {
            Previous();
        } else if (mode_ == BoardMode::Board) {
            // The arrows, the blank, Home and End move only on the board; in practice they are
            // left for editing the answer.
            if (key == Qt::Key_Right || key == Qt::Key_Space) Next();
            if (key == Qt::Key_Left) Previous();
            if (enter) RevealStep();
            if (key == Qt::Key_Home) GoTo(0);
            if (key == Qt::Key_End) GoTo(count_ - 1);
        } else if (enter) {
            Check();
        } else if (problem_.right.form == AnswerForm::Sign && !ShowsSummary() &&
                   (event->text() == "<" || event->text() == ">" || event->text() == "=") &&
                   practice_->StateOf(ProblemIndex()) == Practice::State::Open) {
            // A typed sign answers like its button, and only while the problem is open, so a
            // settled result cannot be changed from the keyboard.
            Answer(PupilAnswer{{event->text().toStdString()}});
        } else {
            QWidget::keyPressEvent(event);
        }
    });
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    // The board has no practice and closes unasked; so does a practice without answers or with its
    // results saved. Ignoring the event keeps the window, which would otherwise be deleted on
    // closing.
    if (practice_ && practice_->AnyAnswered() && !saved_ &&
        !seam_.AskYesNo(config::kPublisherCaption, texts::kUnsavedQuestion)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void OpenBoard(SharedBoardSheets sheets, std::size_t start, BoardMode mode, UserSeam& seam, QWidget* from,
               QWidget* owner) {
    // Nothing is returned or kept: the window goes when it is closed, or with its parent if that
    // is deleted first.
    auto* board = new BoardWindow(std::move(sheets), start, mode, seam, owner != nullptr ? owner : from);
    QScreen* screen = from != nullptr ? from->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        board->setScreen(screen);
        // Put on the screen of the window it was opened from before it goes full screen, so that
        // it fills that one and not the primary screen.
        board->setGeometry(screen->geometry());
    }
    board->showFullScreen();
    board->raise();
    board->activateWindow();
}

std::vector<PreviewAction> BoardPreviewActions(SharedBoardSheets sheets, const PreviewDocuments& documents,
                                               UserSeam& seam) {
    std::vector<PreviewAction> actions;
    for (const BoardMode mode : {BoardMode::Board, BoardMode::Practice}) {
        const bool board = mode == BoardMode::Board;
        actions.push_back({board ? "ActionShowOnBoard" : "ActionSolveOnScreen",
                           board ? texts::kShowOnBoard : texts::kSolveOnScreen,
                           board ? texts::kShowOnBoardTip : texts::kSolveOnScreenTip,
                           [sheets, documents, mode, &seam](int index, bool key, QWidget& preview) {
                               // The page in view decides the sheet the window opens with. The
                               // preview's parent becomes the owner, so deleting the preview does
                               // not take the board with it; without a parent OpenBoard falls back
                               // to the preview.
                               OpenBoard(sheets, SheetOfPage(documents, index, key), mode, seam, &preview,
                                         preview.parentWidget());
                           }});
    }
    return actions;
}

}  // namespace tarvek
