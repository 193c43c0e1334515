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
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <sys/stat.h>

#include <cerrno>

#include "ground/config.h"
#include "ground/file_texts.h"
#include "ground/integer_text.h"
#include "ground/qt_text.h"
#include "ground/safe_file.h"

namespace tarvek {

namespace {

// The window a dialog belongs to: the active one. Between two dialogs of one
// action no window is active (the first has closed, and the window manager
// has not yet given the activation back): the window of the first, then.
QWidget* DialogOwner() {
    static QPointer<QWidget> last;
    if (QWidget* active = QApplication::activeWindow()) {
        last = active;
        return active;
    }
    return last != nullptr && last->isVisible() ? last.data() : nullptr;
}

// Said after the reason when the settings file cannot be used.
constexpr const char* kSettingsNotKept =
    "Program varsayılan ayarlarla çalışıyor; bu çalışmada yapılan seçimler kaydedilmeyecek.";

// Once a signal has asked the program to end, nothing more is asked or told.
bool Ending() { return EndingSignal() != 0; }

}  // namespace

std::string QtUserSeam::AskText(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) {
    if (Ending()) return defaultText;
    bool ok = false;
    const QString answer = QInputDialog::getText(DialogOwner(), Q(caption), Q(prompt),
                                                 QLineEdit::Normal, Q(defaultText), &ok);
    return ok ? answer.toStdString() : defaultText;
}

bool QtUserSeam::AskYesNo(const std::string& caption, const std::string& question) {
    if (Ending()) return false;
    return QMessageBox::question(DialogOwner(), Q(caption), Q(question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtUserSeam::ShowInformation(const std::string& text) {
    // A plain note: the text and one button with the toolkit's "Tamam", no
    // icon. A standard button would look up its icon in the desktop's icon
    // theme, which takes longer than the rest of the box; the update
    // reminder is the first thing the program shows.
    if (Ending()) return;
    QMessageBox box(QMessageBox::NoIcon, Q(config::kApplicationTitle), Q(text), QMessageBox::NoButton,
                    DialogOwner());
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
    if (Ending()) return;
    QMessageBox box(QMessageBox::Critical, Q(config::kApplicationTitle),
                    WithWrapPlaces(Q(ElidedMiddle(text, kMostShownCharacters))), QMessageBox::Ok,
                    DialogOwner());
    // A typed text in the message is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string QtUserSeam::AskSavePath(const std::string& caption, const std::string& suggestedName,
                                    const std::string& filter) {
    if (Ending()) return {};
    return QFileDialog::getSaveFileName(DialogOwner(), Q(caption), Q(suggestedName), Q(filter))
        .toStdString();
}

namespace {

// Where a dialog opens: the folder given, or the home folder.
QString StartIn(const std::string& folder) {
    return folder.empty() ? QDir::homePath() : QFile::decodeName(QByteArray::fromStdString(folder));
}

// The program's settings file: ~/.config/tarvek/tarvek.conf.
QString SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tarvek/tarvek.conf");
}

}  // namespace

std::string QtUserSeam::AskOpenPath(const std::string& caption, const std::string& startFolder,
                                    const std::string& filter) {
    if (Ending()) return {};
    const QString path = QFileDialog::getOpenFileName(DialogOwner(), Q(caption), StartIn(startFolder), Q(filter));
    return QFile::encodeName(path).toStdString();
}

std::string QtUserSeam::AskFolder(const std::string& caption, const std::string& startFolder) {
    if (Ending()) return {};
    const QString path = QFileDialog::getExistingDirectory(DialogOwner(), Q(caption), StartIn(startFolder));
    return QFile::encodeName(path).toStdString();
}

// The settings file is read and written only when it is a regular file or
// there is none: a named pipe in its place would keep the program waiting
// without end, a device would give endless bytes. Otherwise the program
// keeps its settings for this run only, says so once, and leaves the path
// alone.
bool QtUserSeam::SettingsFileUsable() {
    const QByteArray path = QFile::encodeName(SettingsFile());
    struct stat status {};
    const bool found = ::stat(path.constData(), &status) == 0;
    const int error = found ? 0 : errno;
    if (found ? S_ISREG(status.st_mode) : error == ENOENT) return true;
    if (!settingsRefused_) {
        settingsRefused_ = true;
        const std::string reason = found ? NotARegularFileReason(status.st_mode, FileUse::Read)
                                         : FileErrorReason(error, FileUse::Read);
        ShowInformation(FileFailureText(path.toStdString(), reason, FileUse::Read) + "\n" + kSettingsNotKept);
    }
    return false;
}

// The values are kept as bytes, so that a path in any encoding comes back
// as it went in.
std::string QtUserSeam::ReadSetting(const std::string& key) {
    if (!SettingsFileUsable()) {
        const auto kept = keptSettings_.find(key);
        return kept != keptSettings_.end() ? kept->second : std::string();
    }
    return QSettings(SettingsFile(), QSettings::IniFormat).value(Q(key)).toByteArray().toStdString();
}

void QtUserSeam::WriteSetting(const std::string& key, const std::string& value) {
    if (!SettingsFileUsable()) {
        if (value.empty()) {
            keptSettings_.erase(key);
        } else {
            keptSettings_[key] = value;
        }
        return;
    }
    QSettings settings(SettingsFile(), QSettings::IniFormat);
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
