// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_text_measure.h"

#include "page/page_renderer.h"

namespace tarvek {

double PageTextMeasure::WidthOf(std::string_view text, const PageFont& font) const {
    const QFont qfont = ToQFont(font);
    return LaidOutWidth(TextForFont(std::string(text), qfont), qfont);
}

}  // namespace tarvek
