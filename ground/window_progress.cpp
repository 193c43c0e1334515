// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/window_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "ground/config.h"
#include "ground/qt_text.h"
#include "ground/safe_file.h"

namespace tarvek {

namespace {

constexpr const char* kCancel = "İptal";
// The program keeps painting this often, and while the dialog shows reads
// its cancel button as often.
constexpr qint64 kRepaintEveryMs = 30;
// The dialog counts in steps of this many a whole.
constexpr int kProgressSteps = 1000;

}  // namespace

WindowProgress::WindowProgress(QWidget* owner, std::string text) : owner_(owner), text_(std::move(text)) {
    clock_.start();
}

WindowProgress::~WindowProgress() = default;

bool WindowProgress::Continue(std::int64_t done, std::int64_t whole) {
    // A logout or Ctrl+C stops the work at once, keeping none of it.
    StopIfEnding();
    done_ = done;
    const qint64 now = clock_.elapsed();
    if (now < kProgressAfterMs) {
        // Painted before the dialog shows too; what the person does
        // meanwhile waits, as it would have waited for the window.
        if (now - lastPaint_ >= kRepaintEveryMs) {
            lastPaint_ = now;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        return true;
    }
    if (dialog_ == nullptr) {
        dialog_ = std::make_unique<QProgressDialog>(Q(text_), Q(kCancel), 0, kProgressSteps, owner_);
        dialog_->setObjectName("ProgressDialog");
        dialog_->setWindowTitle(Q(config::kPublisherCaption));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    } else if (now - lastPaint_ < kRepaintEveryMs) {
        return !dialog_->wasCanceled();
    }
    lastPaint_ = now;
    const double share = whole > 0 ? static_cast<double>(done) / static_cast<double>(whole) : 0;
    dialog_->setValue(static_cast<int>(std::clamp(share, 0.0, 1.0) * kProgressSteps));
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

void WindowProgress::Wait(const std::function<void()>& step) {
    QEventLoop waiting;
    std::exception_ptr failure;
    std::thread running([&] {
        try {
            step();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    running.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tarvek
