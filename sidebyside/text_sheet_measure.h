// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widths of the text sheet's bytes as the page renderer draws them.

#include "sidebyside/text_sheet_pages.h"

namespace tarvek {

// Every Windows-1254 byte in TextSheetFont(), as the page shows it: the
// wider of the screen's advance, at which the preview draws, and the
// printer's and the PDF writer's. Measured once.
const ByteAdvances& MeasureTextSheetFont();

}  // namespace tarvek
