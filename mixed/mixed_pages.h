// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of a mixed sheet, laid out as data: A4 with the furniture of
// the other sheets, the heading at the top of the first page, then every
// section in order, its caption and its instruction over its problems,
// each numbered, in rows across the content width. A row that does not fit
// the page begins the next, under the section's caption said again; a
// section's caption stays with its first row.
// Every problem is drawn with the cells of its subject, in its box; the key
// has the same pages, the answers in the problems' boxes. The footer says
// the page's number.

#include <memory>
#include <string>
#include <vector>

#include "page/page_document.h"
#include "page/text_measure.h"
#include "page/worksheet_page.h"
#include "sheet/subject.h"

namespace tarvek {

// A problem as the mixed pages draw it: the size of its box, in 0.1 mm, and
// the elements its sheet and its key draw in it, from the box's top-left
// corner.
struct ProblemView {
    double width = 0;
    double height = 0;
    std::vector<PageElement> sheet;
    std::vector<PageElement> key;
};

// The problem as its subject's sheet and key draw it.
ProblemView ViewOf(const Problem& problem);

struct PagedSection {
    std::string caption;      // "Bölme — Temel bölme (2-3. sınıf)"
    std::string instruction;  // "İşlemleri yapınız."
    std::vector<ProblemView> problems;
};

// Where a section's caption and instruction stand, and where a problem
// does, with the scale its elements are drawn at (below 1 only for a
// problem wider or taller than a page gives room for).
struct PlacedHead {
    int section;
    double top;
    // On a page the section goes on over: its caption again, said so,
    // without its instruction.
    bool continued = false;
};
struct PlacedProblem {
    int section;
    int problem;
    double left;
    double top;
    double scale;
};
struct MixedPagePlan {
    std::vector<PlacedHead> heads;
    std::vector<PlacedProblem> problems;
};

// The content area a mixed page lays its sections out in, in 0.1 mm from
// its top-left corner: under the header picture, over the page number.
struct MixedContent {
    double width;
    double top;
    double bottom;
};
MixedContent MixedContentArea();

// The pages of the sections under the heading (none: the first page begins
// with the first section). At least one page.
std::vector<MixedPagePlan> LayOutMixedPages(bool heading, const std::vector<PagedSection>& sections);

// A mixed sheet's pages, or its key's, made when they are asked for.
class MixedPagesDocument final : public PageDocument {
public:
    struct Sheet {
        std::string heading;
        std::vector<PagedSection> sections;
        std::vector<MixedPagePlan> pages;
    };
    MixedPagesDocument(std::shared_ptr<const Sheet> sheet, SheetSide side, const TextMeasure& measure);

    std::string Title() const override { return {}; }
    int PageCount() const override { return static_cast<int>(sheet_->pages.size()); }
    WorksheetPage Page(int index) const override;

private:
    std::shared_ptr<const Sheet> sheet_;
    SheetSide side_;
    const TextMeasure& measure_;
};

}  // namespace tarvek
