// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column pages as the program lays them out: with the renderer's
// measure of texts, and a text's width by it, measured whole.

#include <string>

#include "column/column_layouts.h"
#include "page/page_text_measure.h"

namespace tarvek::testing {

inline const TextMeasure& PageMeasure() {
    static const PageTextMeasure measure;
    return measure;
}

// In page pixels.
inline double PageTextWidth(const std::string& text, double points) {
    return PageMeasure().WidthOf(text, ColumnFont(points)) / kTenthsPerPagePixel;
}

}  // namespace tarvek::testing
