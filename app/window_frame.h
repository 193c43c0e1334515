#pragma once
// The frame every window of the program shares: a fixed client area, single
// border with system menu and minimise button only, centred on the desktop,
// and the guarded way to connect a control to a handler.

#include <QObject>
#include <QWidget>
#include <string>
#include <utility>

#include "app/action_guard.h"

namespace tarvek {

void SetUpFixedWindow(QWidget& window, const std::string& caption, int clientWidth, int clientHeight);

// Places a child control at x, y with size w x h (pixels of the client area).
void Place(QWidget& control, int x, int y, int w, int h);

// Connects a signal to a handler that runs through the action guard.
template <typename Sender, typename Signal, typename Handler>
void ConnectGuarded(UserSeam& seam, Sender* sender, Signal signal, QObject* context, Handler handler) {
    QObject::connect(sender, signal, context,
                     [&seam, handler = std::move(handler)](auto&&...) { RunGuarded(seam, handler); });
}

}  // namespace tarvek
