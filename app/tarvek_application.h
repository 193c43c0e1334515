// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: Turkish texts for the toolkit, the font
// substitutions the pages and windows need, the program's icon, and the
// last-resort error report for anything that escapes an event handler.

#include <QApplication>

namespace tarvek {

class TarvekApplication : public QApplication {
public:
    TarvekApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Ends the event loop once a signal asks the program to end
// (CatchEndingSignals), also when it comes while the loop is idle.
void QuitOnEndingSignal(QCoreApplication& app);

// Shows the error box of the program with the text of the current exception
// (the empty text for an object that is not an exception).
void ReportCurrentException();

// Gives every window, open or still to come, the program's icon. Reading
// its pictures takes longer than making the launcher, so the program does
// it once the launcher is on the screen.
void InstallProgramIcon();

// Maps the Windows font names the program uses to installed free fonts.
void InstallFontSubstitutions();

// Loads Qt's own Turkish texts (Tamam, İptal, Evet, Hayır ...). False when
// the translation file is missing.
bool LoadTurkishTranslations(QCoreApplication& app);

}  // namespace tarvek
