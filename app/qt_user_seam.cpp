// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_user_seam.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "app/config.h"
#include "app/qt_text.h"

namespace tarvek {

std::string QtUserSeam::AskText(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) {
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), Q(caption), Q(prompt),
                                                 QLineEdit::Normal, Q(defaultText), &ok);
    return ok ? answer.toStdString() : defaultText;
}

bool QtUserSeam::AskYesNo(const std::string& caption, const std::string& question) {
    return QMessageBox::question(QApplication::activeWindow(), Q(caption), Q(question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtUserSeam::ShowInformation(const std::string& text) {
    // A plain note: the text and one button with the toolkit's "Tamam", no
    // icon. A standard button would look up its icon in the desktop's icon
    // theme, which takes longer than the rest of the box; the update
    // reminder is the first thing the program shows.
    QMessageBox box(QMessageBox::NoIcon, Q(config::kApplicationTitle), Q(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QCoreApplication::translate("QPlatformTheme", "OK"), QMessageBox::AcceptRole);
    box.exec();
}

void QtUserSeam::ShowError(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), Q(config::kApplicationTitle),
                          Q(text));
}

std::string QtUserSeam::AskSavePath(const std::string& caption, const std::string& suggestedName,
                                    const std::string& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(caption), Q(suggestedName),
                                        Q(filter))
        .toStdString();
}

bool QtUserSeam::OpenDocument(const std::string& absolutePath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(absolutePath)));
}

CalendarDate QtUserSeam::Today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

std::int64_t QtUserSeam::CalendarSeconds() { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace tarvek
