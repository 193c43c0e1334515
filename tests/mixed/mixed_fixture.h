// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subjects of every window and the mixed subject over them, for tests
// of the logic: texts are measured a fixed width a byte.

#include <string_view>

#include "column/column_subject.h"
#include "fraction/fraction_subject.h"
#include "mixed/mixed_subject.h"
#include "numbers/number_subject.h"
#include "page/text_measure.h"
#include "sidebyside/text_subject.h"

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
    ColumnSubject fullColumn{ColumnSheet::Full, measure};
    ColumnSubject halfColumn{ColumnSheet::Half, measure};
    FractionSubject fraction;
    NumberSubject number{measure};
    TextSubject text{measure};
    MixedSubject mixed{{&fullColumn, &halfColumn, &fraction, &number, &text}, measure};
};

}  // namespace tarvek::testing
