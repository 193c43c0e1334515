// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that measure text or draw pages: they need the
// program's application object (fonts, substitutions) under the offscreen
// platform unless another is set.

#include <cstdlib>

#include "app/tarvek_application.h"
#include "bench/bench_report.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    tarvek::TarvekApplication app(argc, argv);
    return tarvek::bench::RunBenchmarks(argc, argv);
}
