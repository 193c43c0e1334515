// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/window_printing.h"

#include <optional>

#include "page/page_output.h"
#include "page/print_notes.h"

namespace tarvek {

void PrintOneCopy(const PageDocument& document, UserSeam& seam, QLabel& panel, QWidget* owner) {
    if (const std::optional<PrintedJob> printed = PrintDocument(document, seam, owner)) {
        // A class set is one copy of many sheets: its pages are what counts.
        const int pages = document.PageCount();
        if (pages > 1) {
            ShowPagesSent(panel, pages, printed->printer);
        } else {
            ShowCopiesSent(panel, 1, printed->printer);
        }
    } else {
        ShowPrintCancelled(panel, 0);
    }
}

}  // namespace tarvek
