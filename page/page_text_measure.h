// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text widths as the page renderer lays the text out, for fitting items to
// their cells.

#include "page/text_measure.h"

namespace tarvek {

class PageTextMeasure : public TextMeasure {
public:
    double WidthOf(std::string_view text, const PageFont& font) const override;
};

}  // namespace tarvek
