// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How wide a text is on a page, as the page renderer lays it out: the one
// measure the layouts that fit texts to their room take, so that what the
// logic reckons is what the printer draws. The renderer's side provides it
// (PageTextMeasure); a test may pass a measure of its own.

#include <string_view>

#include "page/worksheet_page.h"

namespace tarvek {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width of the text on one line in the font, in tenths of a
    // millimetre.
    virtual double WidthOf(std::string_view text, const PageFont& font) const = 0;
};

}  // namespace tarvek
