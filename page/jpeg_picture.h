// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG decoding for the page pictures, through libjpeg-turbo.

#include <cstddef>
#include <span>
#include <vector>

namespace tarvek {

// A decoded picture: rows top to bottom, three bytes (red, green, blue) a pixel.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Raises an error when the data is not a complete, sound JPEG picture.
RgbPicture DecodeJpeg(std::span<const unsigned char> jpeg);

}  // namespace tarvek
