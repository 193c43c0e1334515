// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the windows follow a long piece of work on the window thread: a
// sheet's lines, the reading of its pages, the sheets of a class set, the
// drawing of a document's pages.

#include <QElapsedTimer>
#include <cstdint>
#include <memory>
#include <string>

#include "ground/progress.h"

class QProgressDialog;
class QWidget;

namespace tarvek {

// A piece of work that has run this long shows its progress.
inline constexpr int kProgressAfterMs = 500;

// Shows a progress dialog with "İptal" once the work has run for
// kProgressAfterMs, and keeps the program painted while it runs. The dialog
// is modal for the whole program, so that nothing else starts meanwhile
// (nor draws from the random source); it closes when this ends. Told often
// (every few thousand lines, every megabyte, every page), so the clock is
// read rarely.
class WindowProgress final : public Progress {
public:
    WindowProgress(QWidget* owner, std::string text);
    ~WindowProgress();
    WindowProgress(const WindowProgress&) = delete;
    WindowProgress& operator=(const WindowProgress&) = delete;

    // How far the work is; false once the teacher has pressed "İptal".
    // Raises ProgramEnding once a signal has asked the program to end.
    bool Continue(std::int64_t done, std::int64_t whole) override;
    // Runs the step on a thread of its own while the program keeps
    // painting; what the person does meanwhile waits until it ends, as it
    // would have waited for the window.
    void Wait(const std::function<void()>& step) override;
    // The `done` last told.
    std::int64_t Done() const { return done_; }

private:
    QWidget* owner_;
    std::string text_;
    QElapsedTimer clock_;
    qint64 lastPaint_ = 0;
    std::int64_t done_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace tarvek
