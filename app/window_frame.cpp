#include "app/window_frame.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/qt_text.h"

namespace tarvek {

void SetUpFixedWindow(QWidget& window, const std::string& caption, int clientWidth, int clientHeight) {
    window.setWindowTitle(Q(caption));
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(clientWidth, clientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
    }
}

void Place(QWidget& control, int x, int y, int w, int h) { control.setGeometry(x, y, w, h); }

}  // namespace tarvek
