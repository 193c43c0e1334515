// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarvek_application.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTranslator>
#include <unistd.h>

#include <exception>

#include "ground/action_guard.h"
#include "ground/config.h"
#include "ground/qt_text.h"
#include "ground/safe_file.h"

namespace tarvek {
namespace {

// The program's icon in every size the executable carries (the resources
// under ":/icons"); empty where none are built in, as in the tests.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir icons(":/icons");
    for (const QString& file : icons.entryList(QDir::Files)) {
        icon.addFile(icons.filePath(file));
    }
    return icon;
}

}  // namespace

TarvekApplication::TarvekApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("tarvek");
    // The menu entry's name: desktops match the windows to it, and so to
    // its name and icon.
    setDesktopFileName("org.example.tarvek");
    setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    LoadTurkishTranslations(*this);
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    setFont(font);
}

bool TarvekApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

void QuitOnEndingSignal(QCoreApplication& app) {
    const int notice = EndingSignalNotice();
    if (notice < 0) return;
    auto* notifier = new QSocketNotifier(notice, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notice] {
        char bytes[16];
        while (::read(notice, bytes, sizeof bytes) > 0) {
        }
        // Every event loop ends, also a window's that would refuse to close
        // while its work runs: the work stops by itself at its next step
        // (StopIfEnding).
        QCoreApplication::exit(0);
    });
}

void ReportCurrentException() {
    // The program is ending: nobody is there to read it.
    if (EndingSignal() != 0) return;
    QMessageBox::critical(QApplication::activeWindow(), Q(config::kApplicationTitle),
                          Q(ErrorText(std::current_exception())));
}

void InstallProgramIcon() {
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
}

void InstallFontSubstitutions() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

bool LoadTurkishTranslations(QCoreApplication& app) {
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkish);
    auto* translator = new QTranslator(&app);
    if (!translator->load(turkish, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

}  // namespace tarvek
