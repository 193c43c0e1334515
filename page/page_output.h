// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing and saving of documents and of single pages.

#include <optional>
#include <string>

#include "ground/progress.h"
#include "ground/user_seam.h"
#include "page/page_document.h"
#include "page/print_job.h"
#include "page/worksheet_page.h"

class QImage;
class QIODevice;
class QWidget;

namespace tarvek {

// The title of a single page printed, saved or previewed on its own.
inline constexpr const char* kPageTitle = "Tarvek";

// Prints every page of the document, in order, as one job on the default
// printer, without a dialog, and returns the job the print server took.
// A document of more than kManyPrintPages pages is printed only when the
// teacher says so to the question that tells its count. While the pages
// are drawn, a progress with "İptal" shows once that takes longer than
// half a second. Nothing when the teacher said no, stopped the drawing (no
// job is sent then) or cancelled the job before the server had it (see
// SendPrintJob for the note shown meanwhile, centred on the owner). Raises
// an error, saying why in Turkish, when the server could not be reached or
// did not answer in time, when there is no default printer, and when the
// printer does not take the job or would not print it now.
std::optional<PrintedJob> PrintDocument(const PageDocument& document, UserSeam& seam, QWidget* owner = nullptr);
// One page, which is never asked about.
std::optional<PrintedJob> PrintPage(const WorksheetPage& page, QWidget* owner = nullptr);

// Writes every page of the document into one PDF file, showing the
// drawing's progress with "İptal" as printing does. False when the teacher
// stopped it: then no file is left, and an earlier file of the name is as
// it was. Raises an error when it cannot write the file.
bool WriteDocumentPdf(const PageDocument& document, const std::string& path, QWidget* owner = nullptr);
// Draws every page of the document as PDF into the device, which is open
// for writing, telling the progress, when there is one, after every page;
// raises Cancelled when the progress stops it, and an error when the
// drawing fails (whether the bytes reached their place is the device's to
// tell).
void DrawDocumentPdf(const PageDocument& document, QIODevice& device, Progress* progress = nullptr);
void WritePagePdf(const WorksheetPage& page, const std::string& path);

// Renders the whole sheet (paper size) at the given resolution.
QImage RenderPageImage(const WorksheetPage& page, int dotsPerInch);

}  // namespace tarvek
