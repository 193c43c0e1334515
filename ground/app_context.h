// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window is handed at creation: the one random source of the run
// and the seam to the person and the machine; and the part of it that a
// sheet is drawn with.

#include "ground/random_source.h"
#include "ground/user_seam.h"

namespace tarvek {

struct AppContext {
    RandomSource& random;
    UserSeam& seam;
};

// What a sheet is drawn with: the random source and the dialogs it may show.
struct DrawingContext {
    DrawingContext(RandomSource& source, DialogSeam& dialogs) : random(source), seam(dialogs) {}
    // Implicit: a window draws its sheets with its own context.
    DrawingContext(const AppContext& context) : random(context.random), seam(context.seam) {}

    RandomSource& random;
    DialogSeam& seam;
};

}  // namespace tarvek
