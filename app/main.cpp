// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvek: mathematics worksheets for primary-school teachers.

#include "app/qt_user_seam.h"
#include "app/tarvek_application.h"
#include "app/tarvek_program.h"
#include "ground/random_source.h"
#include "ground/safe_file.h"

int main(int argc, char** argv) {
    // A broken pipe or a file-size limit is a write error with its reason,
    // not the end of the program and of every window's work.
    tarvek::IgnoreWriteSignals();
    // A logout, Ctrl+C or a closed terminal ends the program once the work
    // under way has stopped and removed its new files.
    tarvek::CatchEndingSignals();
    {
        tarvek::TarvekApplication app(argc, argv);
        tarvek::QuitOnEndingSignal(app);
        tarvek::QtUserSeam seam;
        tarvek::RandomSource random;
        tarvek::AppContext context{random, seam};
        try {
            tarvek::TarvekProgram program(context);
            program.Start();
            if (tarvek::EndingSignal() == 0) app.exec();
        } catch (...) {
            tarvek::ReportCurrentException();
        }
    }
    tarvek::EndByEndingSignal();
    return 0;
}
