// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a sheet's problems as the board draws them: that their cells are
// their page's, moved together into the problem's own box.

#include <ostream>
#include <string>
#include <vector>

#include "page/worksheet_page.h"
#include "sheet/subject.h"

namespace tarvek {

// Prints a right answer as "Division {120, 5}", for the failures of tests.
void PrintTo(const RightAnswer& right, std::ostream* out);

namespace testing {

// The element of that name, or nullptr.
const PageElement* FindElement(const std::vector<PageElement>& elements, const std::string& name);
// The text of a cell or the caption of a label; empty for a line.
std::string ElementText(const PageElement& element);

// Every element is the page's element of its name, moved by dx, dy: the
// same text and the same size. Adds a failure for each that is not.
void ExpectMovedFrom(const std::vector<PageElement>& elements, const WorksheetPage& page, double dx, double dy);
// The same, with the offset that the first element has from its page.
void ExpectMovedFrom(const std::vector<PageElement>& elements, const WorksheetPage& page);

// The problem's box holds the problem and every step of its key and begins
// where the first of them begins.
void ExpectInsideItsBox(const Problem& problem);

}  // namespace testing
}  // namespace tarvek
