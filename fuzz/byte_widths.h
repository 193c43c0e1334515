// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A measure of texts for the fuzz targets, which run without the renderer.

#include <string_view>

#include "page/text_measure.h"

namespace tarvek::fuzz {

// Every byte as wide as an "m" of the font: enough for the fitting rules to
// meet short and long texts.
class ByteWidths : public TextMeasure {
public:
    double WidthOf(std::string_view text, const PageFont& font) const override {
        return static_cast<double>(text.size()) * font.points * 0.8;
    }
};

}  // namespace tarvek::fuzz
