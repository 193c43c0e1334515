// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_user_seam.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "ground/config.h"
#include "ground/integer_text.h"
#include "ground/qt_text.h"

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

namespace {

// An error text longer than this is shown by its beginning and its end, so
// that the box stays within the screen whatever the text.
constexpr std::size_t kMostShownCharacters = 600;
// A run of characters without a blank gets a place to wrap after this many,
// so that no long word (a path, a typed text) widens the box.
constexpr int kLongestUnbrokenRun = 30;

QString WithWrapPlaces(const QString& text) {
    constexpr QChar kZeroWidthSpace(0x200B);
    QString wrappable;
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (!c.isLowSurrogate() && !c.isMark()) {
            // A new character, not the second half or an accent of the last.
            if (run == kLongestUnbrokenRun) {
                wrappable += kZeroWidthSpace;
                run = 0;
            }
            ++run;
        }
        wrappable += c;
    }
    return wrappable;
}

}  // namespace

void QtUserSeam::ShowError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, Q(config::kApplicationTitle),
                    WithWrapPlaces(Q(ElidedMiddle(text, kMostShownCharacters))), QMessageBox::Ok,
                    QApplication::activeWindow());
    // A typed text in the message is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string QtUserSeam::AskSavePath(const std::string& caption, const std::string& suggestedName,
                                    const std::string& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(caption), Q(suggestedName),
                                        Q(filter))
        .toStdString();
}

namespace {

// Where a dialog opens: the folder given, or the home folder.
QString StartIn(const std::string& folder) {
    return folder.empty() ? QDir::homePath() : QFile::decodeName(QByteArray::fromStdString(folder));
}

// The program's settings: ~/.config/tarvek/tarvek.conf.
QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tarvek"),
                     QStringLiteral("tarvek"));
}

}  // namespace

std::string QtUserSeam::AskOpenPath(const std::string& caption, const std::string& startFolder,
                                    const std::string& filter) {
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(caption), StartIn(startFolder), Q(filter));
    return QFile::encodeName(path).toStdString();
}

std::string QtUserSeam::AskFolder(const std::string& caption, const std::string& startFolder) {
    const QString path =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(caption), StartIn(startFolder));
    return QFile::encodeName(path).toStdString();
}

// The values are kept as bytes, so that a path in any encoding comes back
// as it went in.
std::string QtUserSeam::ReadSetting(const std::string& key) {
    return ProgramSettings().value(Q(key)).toByteArray().toStdString();
}

void QtUserSeam::WriteSetting(const std::string& key, const std::string& value) {
    QSettings settings = ProgramSettings();
    if (value.empty()) {
        settings.remove(Q(key));
    } else {
        settings.setValue(Q(key), QByteArray::fromStdString(value));
    }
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

std::string QtUserSeam::FindProgram(const std::string& name) {
    return QFile::encodeName(QStandardPaths::findExecutable(Q(name))).toStdString();
}

bool QtUserSeam::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QProcess process;
    process.setProgram(QFile::decodeName(QByteArray::fromStdString(program)));
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    process.setArguments(list);
    // What the program prints is of no use here; nor does it read anything.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

CalendarDate QtUserSeam::Today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

std::int64_t QtUserSeam::CalendarSeconds() { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace tarvek
