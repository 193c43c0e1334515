// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Preview, printing and saving of documents and of single pages.

#include <optional>
#include <string>

#include "app/user_seam.h"
#include "page/page_document.h"
#include "page/print_job.h"
#include "page/worksheet_page.h"

class QImage;
class QIODevice;
class QWidget;

namespace tarvek {

// Shows a non-modal preview of the documents; other windows stay usable.
// The preview keeps the documents, which never change.
void PreviewDocument(PreviewDocuments documents, UserSeam& seam, QWidget* owner);
// The same for one page, taken as a copy as it is now.
void PreviewPage(const WorksheetPage& page, UserSeam& seam, QWidget* owner);

// Prints every page of the document, in order, as one job on the default
// printer, without a dialog, and returns the job the print server took.
// Nothing when the teacher cancelled it before the server had it (see
// SendPrintJob for the note shown meanwhile, centred on the owner). Raises
// an error, saying why in Turkish, when the server could not be reached or
// did not answer in time, when there is no default printer, and when the
// printer does not take the job or would not print it now.
std::optional<PrintedJob> PrintDocument(const PageDocument& document, QWidget* owner = nullptr);
std::optional<PrintedJob> PrintPage(const WorksheetPage& page, QWidget* owner = nullptr);

// Writes every page of the document into one PDF file; raises an error when
// it cannot.
void WriteDocumentPdf(const PageDocument& document, const std::string& path);
// Draws every page of the document as PDF into the device, which is open
// for writing; raises an error when the drawing fails (whether the bytes
// reached their place is the device's to tell).
void DrawDocumentPdf(const PageDocument& document, QIODevice& device);
void WritePagePdf(const WorksheetPage& page, const std::string& path);

// Renders the whole sheet (paper size) at the given resolution.
QImage RenderPageImage(const WorksheetPage& page, int dotsPerInch);

}  // namespace tarvek
