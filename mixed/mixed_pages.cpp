// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/mixed_pages.h"

#include <algorithm>
#include <utility>

#include "mixed/mixed_texts.h"
#include "page/page_skeletons.h"

namespace tarvek {

namespace {

// Everything in 0.1 mm from the content area's top-left corner. The
// header picture ends at 124.3, the page number begins at 2677.6.
constexpr double kContentTop = 145;
// The sections thus have 2665 - 145 = 2520 of height on a page.
constexpr double kContentBottom = 2665;
constexpr const char* kPageNumberLabel = "PageNumber";
constexpr double kPageNumberLeft = 105.8;
constexpr double kPageNumberTop = 2677.6;
constexpr double kLabelHeight = 52.9;

// The heading, over the first section.
const PageFont kHeadingFont{"Comic Sans MS", 16, true};
constexpr double kHeadingHeight = 80;
constexpr double kAfterHeading = 35;
// A section's caption and instruction, and the room under them.
const PageFont kCaptionFont{"Arial", 12, true};
constexpr double kCaptionHeight = 55;
const PageFont kInstructionFont{"Arial", 11};
constexpr double kInstructionHeight = 50;
constexpr double kAfterHead = 30;
// 55 + 50 + 30 = 135 over a section's first row. A page the section goes on over repeats the
// caption without the instruction and needs 55 + 30 = 85.
constexpr double kHeadHeight = kCaptionHeight + kInstructionHeight + kAfterHead;
constexpr double kContinuedHeadHeight = kCaptionHeight + kAfterHead;
// The numbers of the problems stand left of them.
const PageFont kNumberFont{"Arial", 11, true};
// A problem begins 90 right of its number's left edge, while the number's label has a room of 80,
// which leaves 10 between them.
constexpr double kNumberWidth = 90;
constexpr double kNumberRoom = 80;
constexpr double kNumberHeight = 45;
// The room between two problems side by side, between two rows, and after
// a section.
constexpr double kColumnGap = 90;
constexpr double kRowGap = 45;
constexpr double kAfterSection = 45;

double BandWidth() {
    // The width is read from a page skeleton once and kept, as the layout asks for it several
    // times for every section.
    static const double width = MakePageSkeleton(PageKind::Mixed).BandWidth();
    return width;
}

// The largest scale at which problems of the size fit a row of the page
// beside their numbers, and a page under a section's head; 1 when they
// fit as they are.
double ScaleToFit(double width, double height) {
    // The width is fitted first, then the height as that scale leaves it. For example, 2520 - 135
    // = 2385 remain under a head, so a problem 4770 high that fits in width gets the scale 2385 /
    // 4770 = 0.5. The second step can only lower the scale, so the width still fits.
    const double room = BandWidth() - kNumberWidth;
    const double rows = kContentBottom - kContentTop - kHeadHeight;
    double scale = 1;
    if (width > room) scale = room / width;
    if (height * scale > rows) scale = rows / height;
    return scale;
}

PageFont Scaled(PageFont font, double scale) {
    font.points *= scale;
    return font;
}

// The element moved to the box's place on the page and drawn at the scale,
// under a name of its own on the page.
PageElement Placed(PageElement element, const std::string& prefix, double left, double top, double scale) {
    element.name = prefix + element.name;
    Box& box = element.box;
    // The new box is computed in full from the old values before it is assigned, although box
    // refers to the element itself. With left 200, an element at 10 and the scale 0.5, it stands
    // at 200 + 5 = 205.
    box = Box{left + box.left * scale, top + box.top * scale, box.width * scale, box.height * scale};
    // The box is scaled for every element, but fonts, padding and a label's room are sizes of
    // their own and have to follow it. Bodies of other types get the scaled box alone. A label
    // without a room stays without one.
    if (scale != 1) {
        if (auto* label = std::get_if<PageLabel>(&element.body)) {
            label->font = Scaled(label->font, scale);
            if (label->room) *label->room *= scale;
        } else if (auto* cell = std::get_if<PageTextCell>(&element.body)) {
            cell->font = Scaled(cell->font, scale);
            cell->padding *= scale;
        }
    }
    return element;
}

std::string ProblemPrefix(int section, int problem) {
    // Counted from 1: section 0, problem 2 gives "S1P3.". Problems of one subject can use the same
    // element names, and the prefix keeps them apart on the page.
    return "S" + std::to_string(section + 1) + "P" + std::to_string(problem + 1) + ".";
}

}  // namespace

ProblemView ViewOf(const Problem& problem) {
    // The sheet gets the problem's own elements, the key those made with the full number of its
    // key steps.
    return {problem.box.width, problem.box.height, problem.elements, ProblemElements(problem, problem.keySteps.size())};
}

MixedContent MixedContentArea() { return {BandWidth(), kContentTop, kContentBottom}; }

std::vector<MixedPagePlan> LayOutMixedPages(bool heading, const std::vector<PagedSection>& sections) {
    // Starting with one page keeps pages.back() valid and gives a page even when there are no
    // sections.
    std::vector<MixedPagePlan> pages(1);
    // With a heading the first section begins at 145 + 80 + 35 = 260.
    double top = kContentTop + (heading ? kHeadingHeight + kAfterHeading : 0);
    const auto newPage = [&] {
        pages.emplace_back();
        top = kContentTop;
    };
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const std::vector<ProblemView>& problems = sections[s].problems;
        double widest = 0;
        double tallest = 0;
        for (const ProblemView& view : problems) {
            widest = std::max(widest, view.width);
            tallest = std::max(tallest, view.height);
        }
        // One scale serves the whole section. It comes from the greatest width and the greatest
        // height, which may belong to different problems, so every problem of the section is drawn
        // at the same size and fits the same columns.
        const double scale = ScaleToFit(widest, tallest);
        const double cell = kNumberWidth + widest * scale;
        // n cells need n - 1 gaps between them, so n is at most (band + gap) / (cell + gap). For a
        // band of 1890 and a cell of 570 that is 1980 / 660 = 3. The lower limit of 1 covers a
        // problem scaled to just fill the band, where rounding could bring the quotient slightly
        // below 1.
        const int columns = std::max(1, static_cast<int>((BandWidth() + kColumnGap) / (cell + kColumnGap)));
        // The distance between column starts shares out the leftover width, so the columns spread
        // over the whole band.
        const double pitch = (BandWidth() + kColumnGap) / columns;

        bool head = true;
        for (std::size_t first = 0; first < problems.size(); first += columns) {
            const std::size_t last = std::min(problems.size(), first + columns);
            // Each row is as high as its own tallest problem, but not lower than the number beside
            // it.
            double height = kNumberHeight;
            for (std::size_t p = first; p < last; ++p) height = std::max(height, problems[p].height * scale);
            // The first row is measured together with the head, so the two move to a new page as
            // one.
            const double needed = (head ? kHeadHeight : 0) + height;
            // The second condition keeps a row at the top of a page from starting yet another one
            // and leaving an empty page behind.
            if (top + needed > kContentBottom && top > kContentTop) {
                newPage();
                // The continued head is not part of needed, but it fits: on a new page, 85 for it
                // and at most 2385 for the row stay under 2520. A section whose first row moved
                // gets its full head below instead.
                if (!head) {
                    pages.back().heads.push_back({static_cast<int>(s), top, true});
                    top += kContinuedHeadHeight;
                }
            }
            if (head) {
                pages.back().heads.push_back({static_cast<int>(s), top, false});
                top += kHeadHeight;
                head = false;
            }
            for (std::size_t p = first; p < last; ++p) {
                // left and top are where the problem's number stands; Page() moves the elements a
                // further kNumberWidth to the right.
                pages.back().problems.push_back(
                    {static_cast<int>(s), static_cast<int>(p), static_cast<double>(p - first) * pitch, top, scale});
            }
            top += height + kRowGap;
        }
        // The last row has already added kRowGap, so only the difference to kAfterSection is
        // added.
        top += kAfterSection - kRowGap;
    }
    return pages;
}

// The measure is held by reference and must outlive the document, while the sheet's content is
// shared and kept alive by it.
MixedPagesDocument::MixedPagesDocument(std::shared_ptr<const Sheet> sheet, SheetSide side, const TextMeasure& measure)
    : sheet_(std::move(sheet)), side_(side), measure_(measure) {}

WorksheetPage MixedPagesDocument::Page(int index) const {
    WorksheetPage page = MakePageSkeleton(PageKind::Mixed);
    if (side_ == SheetSide::Key) SetAnswerKeyHeading(page, PageKind::Mixed, "");
    const double band = BandWidth();
    // The heading has its place only if LayOutMixedPages() was told of it; MixedMadeSheet makes
    // that call with the same test for an empty heading, and the two must agree.
    if (index == 0 && !sheet_->heading.empty()) {
        const double width = std::min(measure_.WidthOf(sheet_->heading, kHeadingFont), band);
        // Centres the heading: with a band of 1800 and a text 600 wide it starts at 600 and may
        // run on to the right edge. A text wider than the band starts at 0.
        const double left = (band - width) / 2;
        page.AddLabel("Heading", left, kContentTop, kHeadingHeight, sheet_->heading, kHeadingFont, band - left);
    }
    // at() throws std::out_of_range for an index outside the plan, and likewise below for a plan
    // that names a section or problem the sheet does not have.
    const MixedPagePlan& plan = sheet_->pages.at(static_cast<std::size_t>(index));
    for (const PlacedHead& head : plan.heads) {
        const PagedSection& section = sheet_->sections.at(static_cast<std::size_t>(head.section));
        const std::string name = "S" + std::to_string(head.section + 1);
        const std::string caption = mixed_texts::SectionCaptionLine(head.section + 1, section.caption);
        if (head.continued) {
            page.AddLabel(name + "Caption", 0, head.top, kCaptionHeight, mixed_texts::Continued(caption), kCaptionFont,
                          band);
            continue;
        }
        page.AddLabel(name + "Caption", 0, head.top, kCaptionHeight, caption, kCaptionFont, band);
        page.AddLabel(name + "Instruction", 0, head.top + kCaptionHeight, kInstructionHeight, section.instruction,
                      kInstructionFont, band);
    }
    for (const PlacedProblem& placed : plan.problems) {
        const ProblemView& view = sheet_->sections.at(static_cast<std::size_t>(placed.section))
                                      .problems.at(static_cast<std::size_t>(placed.problem));
        const std::string prefix = ProblemPrefix(placed.section, placed.problem);
        page.AddLabel(prefix + "Number", placed.left, placed.top, kNumberHeight,
                      mixed_texts::ProblemNumber(placed.problem + 1), kNumberFont, kNumberRoom);
        // The number keeps its full size and room whatever the scale, so the offset is not scaled.
        // ScaleToFit() left the same width free.
        const double left = placed.left + kNumberWidth;
        for (const PageElement& element : side_ == SheetSide::Sheet ? view.sheet : view.key) {
            // Placed() works on a copy of the element, so the shared views stay as they are and a
            // page can be made again.
            PageElement moved = Placed(element, prefix, left, placed.top, placed.scale);
            page.Add(std::move(moved.name), moved.box, std::move(moved.body));
        }
    }
    page.AddLabel(kPageNumberLabel, kPageNumberLeft, kPageNumberTop, kLabelHeight,
                  std::to_string(index + 1) + "/" + std::to_string(PageCount()), FurnitureFont());
    return page;
}

}  // namespace tarvek
