// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subjects of every window and the mixed subject over them, for tests
// of the logic: texts are measured a fixed width a byte.

#include <string_view>

#include "mixed/mixed_subject.h"
#include "page/text_measure.h"

namespace tarvek::testing {

// Every byte 2 mm wide at 10 points, in proportion at other sizes.
class ByteMeasure final : public TextMeasure {
public:
    double WidthOf(std::string_view text, const PageFont& font) const override {
        return static_cast<double>(text.size()) * 20 * font.points / 10;
    }
};

struct MixedFixture {
    ByteMeasure measure;
    EverySubject subjects{measure};
    MixedSubject& mixed = subjects.mixed;
};

}  // namespace tarvek::testing
