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
    tarvek::TarvekApplication app(argc, argv);
    tarvek::QtUserSeam seam;
    tarvek::RandomSource random;
    tarvek::AppContext context{random, seam};
    try {
        tarvek::TarvekProgram program(context);
        program.Start();
        app.exec();
    } catch (...) {
        tarvek::ReportCurrentException();
    }
    return 0;
}
