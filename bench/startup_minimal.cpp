// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the start-up benchmark: the least a Qt Widgets program
// does to show a window of the launcher's size with one button.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.setFixedSize(217, 225);
    QPushButton button("Tamam", &window);
    button.setGeometry(8, 40, 97, 25);
    window.show();
    return app.exec();
}
