// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Preview and printing of a worksheet page.

#include <string>

#include "app/user_seam.h"
#include "page/worksheet_page.h"

class QImage;
class QWidget;

namespace tarvek {

// Shows a non-modal preview of the page as it is now; other windows stay
// usable. The preview keeps its own copy of the page.
void PreviewPage(const WorksheetPage& page, UserSeam& seam, QWidget* owner);

// Prints the page once, as one job, on the default printer, without a dialog.
// Raises an error when there is no printer or the job fails.
void PrintPage(const WorksheetPage& page);

// Writes the page as a one-sheet PDF file; raises an error when it cannot.
void WritePagePdf(const WorksheetPage& page, const std::string& path);

// Renders the whole sheet (paper size) at the given resolution.
QImage RenderPageImage(const WorksheetPage& page, int dotsPerInch);

}  // namespace tarvek
