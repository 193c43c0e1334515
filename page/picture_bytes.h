// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The JPEG files of the header and footer strips, built into the program.

#include <span>

#include "page/worksheet_page.h"

namespace tarvek {

std::span<const unsigned char> PictureJpegBytes(PictureId picture);

}  // namespace tarvek
