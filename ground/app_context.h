// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window is handed at creation: the one random source of the run
// and the seam to the person and the machine.

#include "ground/random_source.h"
#include "ground/user_seam.h"

namespace tarvek {

struct AppContext {
    RandomSource& random;
    UserSeam& seam;
};

}  // namespace tarvek
