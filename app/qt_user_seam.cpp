// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_user_seam.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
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
    // A plain note: the text and one button, no icon.
    QMessageBox box(QMessageBox::NoIcon, Q(config::kApplicationTitle), Q(text), QMessageBox::Ok,
                    QApplication::activeWindow());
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

namespace {

// The address of a file from its name's bytes. A name that is not valid
// UTF-8 (a folder named in ISO-8859-9, say) has no QString that gives its
// bytes back; percent-encoded, the address still names the very file.
QUrl LocalFileUrl(const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) == bytes) return QUrl::fromLocalFile(name);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

}  // namespace

bool QtUserSeam::OpenDocument(const std::string& absolutePath) {
    return QDesktopServices::openUrl(LocalFileUrl(absolutePath));
}

CalendarDate QtUserSeam::Today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

std::int64_t QtUserSeam::CalendarSeconds() { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace tarvek
