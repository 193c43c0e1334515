// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer key of a number sheet: the sheet's page as filled, each item
// with its answer. A comparison has its sign written in place of the dots
// between its two numbers, as a pupil fills it in; every other item has its
// answer on a line of its own in the free lower half of its row, under the
// item's text.

#include <string>

#include "numbers/number_items.h"
#include "numbers/number_page.h"

namespace tarvek {

// The cell of item k's answer line (1 ... 48).
std::string NumberAnswerCellName(int item);

// The largest size of an answer line, in points: a line of it fills the
// room under an item.
inline constexpr double kAnswerLinePoints = 11.5;

// A copy of the sheet (MakeNumberPage filled from the items, with its
// instruction, fonts fitted and teacher and date line written) with the
// answers of AnswerNumberItems added, by what the items' store says the
// sheet asks, and the pupil line saying "Cevap anahtarı" and the pupil's
// name, when there is one. The answer lines of a
// sheet share one size, the largest (at most kAnswerLinePoints) at which
// each fits its room: its item's column, or, when the right column is
// empty, the width of the page. An item the sheet does not show (the right
// column of a one-column sheet) gets no answer. The rows of a key with
// answer lines are spread down to the footer picture, a little closer than
// on the sheet, so that the last row has room for its answer too.
WorksheetPage MakeNumberKeyPage(const WorksheetPage& sheet, const NumberItems& items, const std::string& pupil,
                                const TextMeasure& measure);

}  // namespace tarvek
