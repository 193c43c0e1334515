// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page as lines of text, one an element, with everything that is drawn of
// it: two pages that describe alike print alike, and a test that compares
// them shows the first element that differs.

#include <string>
#include <vector>

#include "page/worksheet_page.h"

namespace tarvek::testing {

// The paper and margins, then each element in drawing order: its name, its
// box and its body (a caption or text with its font, alignment, padding and
// frame lines; a line's pen; a picture).
std::vector<std::string> DescribePage(const WorksheetPage& page);

}  // namespace tarvek::testing
