// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A measure for the text sheet's tests: every character as wide as every
// other, so that what fits follows from the count of characters alone.

#include <algorithm>
#include <string_view>

#include "page/text_measure.h"

namespace tarvek::testing {

// Every character 2 mm wide at 14 points.
class EvenWidths : public TextMeasure {
public:
    double WidthOf(std::string_view text, const PageFont& font) const override {
        const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return static_cast<double>(characters) * 20 * font.points / 14;
    }
};

}  // namespace tarvek::testing
