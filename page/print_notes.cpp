// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/print_notes.h"

#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "ground/qt_text.h"

namespace tarvek {

namespace {

// The texts of printing.
constexpr const char* kNoteTitle = "Yazdırılıyor";
constexpr const char* kSending = "Sayfa yazıcıya gönderiliyor…";
constexpr const char* kCancelling = "Yazdırma iptal ediliyor…";
constexpr const char* kCancel = "İptal";
constexpr const char* kSentTo = " yazıcısına gönderildi.";
constexpr const char* kOnePage = "Sayfa";
constexpr const char* kPages = " sayfa";
constexpr const char* kCopies = " kopya";
constexpr const char* kSentShort = " gönderildi: ";
constexpr const char* kCancelled = "Yazdırma iptal edildi.";
constexpr const char* kCancelledAfter = "İptal edildi; ";
constexpr const char* kCopiesSent = " kopya gönderildi.";
constexpr const char* kAsked = "\n\nİstenen ";
constexpr const char* kOfWhich = " kopyadan ";
constexpr const char* kReachedPrinter = " kopya yazıcıya gönderildi.";
constexpr const char* kNoneReached = "hiçbiri yazıcıya gönderilmedi.";
constexpr const char* kManyPagesBefore = "Yazdırılacak belge ";
constexpr const char* kManyPagesAfter = " sayfa. Hepsi yazdırılsın mı?";

std::string SentText(const std::string& what, const std::string& printer) {
    return what + " \"" + printer + "\"" + kSentTo;
}

// The note while a job is on its way. Escape and closing it ask to cancel
// as "İptal" does; it stays until the job has ended either way.
class PrintNote : public QDialog {
public:
    PrintNote(QWidget* owner, std::function<void()> cancel) : QDialog(owner), cancel_(std::move(cancel)) {
        setObjectName("PrintNote");
        setWindowTitle(Q(kNoteTitle));
        setWindowModality(Qt::ApplicationModal);
        text_ = new QLabel(Q(kSending), this);
        text_->setObjectName("PrintNoteText");
        auto* busy = new QProgressBar(this);
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        button_ = new QPushButton(Q(kCancel), this);
        button_->setObjectName("ButtonIptal");
        connect(button_, &QPushButton::clicked, this, &PrintNote::reject);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(button_);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text_);
        layout->addWidget(busy);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    void reject() override {
        if (!button_->isEnabled()) return;
        button_->setEnabled(false);
        text_->setText(Q(kCancelling));
        cancel_();
    }

private:
    std::function<void()> cancel_;
    QLabel* text_;
    QPushButton* button_;
};

// Shows the note in the panel, and after a while the panel's own text and
// tool tip again; a newer note starts the while again.
void ShowBriefly(QLabel& panel, const QString& note, const QString& whole) {
    auto* timer = panel.findChild<QTimer*>("PanelNoteTimer", Qt::FindDirectChildrenOnly);
    if (timer == nullptr) {
        timer = new QTimer(&panel);
        timer->setObjectName("PanelNoteTimer");
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &panel,
                         [&panel, own = panel.text(), ownTip = panel.toolTip()] {
                             panel.setText(own);
                             panel.setToolTip(ownTip);
                         });
    }
    panel.setText(note);
    panel.setToolTip(whole);
    timer->start(kPanelNoteMs);
}

// The room for a text inside the panel's frame.
int RoomOf(const QLabel& panel) { return panel.contentsRect().width() - 2 * panel.margin(); }

// "1 kopya" or "30 sayfa" sent to the printer, in the panel for a while.
void ShowSent(QLabel& panel, const std::string& what, const std::string& printer) {
    const QString whole = Q(SentText(what, printer));
    const QFontMetrics metrics(panel.font());
    const int room = RoomOf(panel);
    QString note = whole;
    if (metrics.horizontalAdvance(whole) > room) {
        // The short form leaves the name most of the room.
        const QString start = Q(what + kSentShort);
        const int rest = room - metrics.horizontalAdvance(start);
        note = start + metrics.elidedText(Q(printer), Qt::ElideRight, std::max(rest, 0));
    }
    ShowBriefly(panel, note, whole);
}

}  // namespace

PrintJobOutcome SendPrintJob(const PrintJobRequest& request, QWidget* owner) {
    PrintCancel cancel;
    PrintJobOutcome outcome;
    std::atomic<bool> done = false;
    QEventLoop loop;
    QObject relay;  // on this thread: the worker's word reaches the loop through it
    std::thread worker([&] {
        outcome = SubmitPrintJob(request, cancel);
        done = true;
        QMetaObject::invokeMethod(&relay, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });

    // First half a second: paint and run timers, take no input (it waits
    // until the print has ended, as with any handler that takes a moment).
    QTimer noteTimer;
    noteTimer.setSingleShot(true);
    QObject::connect(&noteTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    noteTimer.start(kPrintNoteDelayMs);
    if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done) {
        const auto note = std::make_unique<PrintNote>(owner, [&cancel] { cancel.Cancel(); });
        note->show();
        loop.exec();
    }
    // Only a program that is ending leaves the loop before the worker: it
    // stops within a quarter of a second.
    if (!done) cancel.Cancel();
    worker.join();
    return outcome;
}

std::string ManyPagesQuestion(int pages) {
    return kManyPagesBefore + QLocale(QLocale::Turkish, QLocale::Turkey).toString(pages).toStdString() +
           kManyPagesAfter;
}

std::string PagesSentText(int pages, const std::string& printer) {
    return SentText(pages == 1 ? std::string(kOnePage) : std::to_string(pages) + kPages, printer);
}

std::string PrintCancelledText() { return kCancelled; }

void ShowCopiesSent(QLabel& panel, int copies, const std::string& printer) {
    ShowSent(panel, std::to_string(copies) + kCopies, printer);
}

void ShowPagesSent(QLabel& panel, int pages, const std::string& printer) {
    ShowSent(panel, std::to_string(pages) + kPages, printer);
}

void ShowPrintCancelled(QLabel& panel, int copiesSent) {
    const QString text =
        Q(copiesSent == 0 ? std::string(kCancelled) : kCancelledAfter + std::to_string(copiesSent) + kCopiesSent);
    ShowBriefly(panel, text, text);
}

void ShowBrieflyInPanel(QLabel& panel, const std::string& text) { ShowBriefly(panel, Q(text), Q(text)); }

std::string CopiesSentOfAsked(int sent, int asked) {
    const std::string start = kAsked + std::to_string(asked) + kOfWhich;
    return sent == 0 ? start + kNoneReached : start + std::to_string(sent) + kReachedPrinter;
}

}  // namespace tarvek
