#pragma once
// Preview and printing of a worksheet page.

#include "app/user_seam.h"
#include "page/worksheet_page.h"

class QWidget;

namespace tarvek {

// Shows a non-modal preview of the page as it is now; other windows stay
// usable. The preview keeps its own copy of the page.
void PreviewPage(const WorksheetPage& page, UserSeam& seam, QWidget* owner);

// Prints the page once, as one job, on the default printer, without a dialog.
// Raises an error when there is no printer or the job fails.
void PrintPage(const WorksheetPage& page);

}  // namespace tarvek
