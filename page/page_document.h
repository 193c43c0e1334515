// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document is a list of pages: a sheet, its answer key, a class set, a
// long text sheet. Its pages are made on demand, one at a time, so that
// previewing, printing and saving take memory for one page however many
// there are. A document is a snapshot: it never changes once made, so the
// preview and the printed sheet show the pages as they were when the
// document was taken.

#include <memory>
#include <string>
#include <utility>

#include "page/worksheet_page.h"

namespace tarvek {

class PageDocument {
public:
    virtual ~PageDocument() = default;

    // The document's name: the PDF's title, the print job's name and the
    // file name the save dialog suggests, e.g. "Tarvek - Toplama (Tam Sayfa)".
    virtual std::string Title() const = 0;
    virtual int PageCount() const = 0;
    // Page 0 ... PageCount() - 1, made afresh.
    virtual WorksheetPage Page(int index) const = 0;
    // What the preview names the page by beside its number, for example the
    // pupil a sheet of a class set is for; empty when the number is enough.
    virtual std::string PageCaption(int /*index*/) const { return {}; }
};

// A document of one page, kept as a copy.
class SinglePageDocument final : public PageDocument {
public:
    SinglePageDocument(std::string title, WorksheetPage page) : title_(std::move(title)), page_(std::move(page)) {}

    std::string Title() const override { return title_; }
    int PageCount() const override { return 1; }
    WorksheetPage Page(int) const override { return page_; }

private:
    std::string title_;
    WorksheetPage page_;
};

using SharedDocument = std::shared_ptr<const PageDocument>;

// What a preview shows: a sheet and, when it has one, its answer key.
struct PreviewDocuments {
    SharedDocument sheet;
    SharedDocument key;  // nullptr: the sheet has no key
};

}  // namespace tarvek
