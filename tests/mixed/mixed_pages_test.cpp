// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a mixed sheet and its key: every problem once and in order,
// whole on one page, inside the content area and clear of every other; a
// section that goes on over the next page; the page numbers; the key's
// answers those of the subjects.

#include "mixed/mixed_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "mixed/mixed_subject.h"
#include "mixed/mixed_texts.h"
#include "mixed/presets.h"
#include "sheet/sheet_documents.h"
#include "tests/mixed/mixed_fixture.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Checks how a mixed sheet is laid out on pages, for the sheet itself and for its answer key. Made
// builds a sheet from a list of sections with a fixed seed, and the tests then read either the
// finished pages or the page plans behind them. On a page, an element belongs to a problem through
// its name: "S2P7." opens the names of section 2, problem 7. ProblemBoxes and DrawnAs rely on that
// prefix to gather a problem's elements again, for its outline and for its contents. The last test
// skips the subjects and feeds LayOutMixedPages problems of chosen sizes.
Section Own(SheetWindow window, int kind, std::vector<std::int32_t> values, int count) {
    return Section{window, kind, std::move(values), count, 0};
}

// A ready-made section and one section from each of five windows. The latter alone bring 60
// problems, so that differing shapes share a page and the sheet needs more than one.
const std::vector<Section> kFiveSubjects = {
    SectionOf(*FindPresetSection(7)),
    Own(SheetWindow::FullColumn, 15, {3, 1, 1}, 10),
    Own(SheetWindow::Fraction, 3, {}, 12),
    Own(SheetWindow::Number, 0, {6, 1}, 8),
    Own(SheetWindow::SideBySide, 104, {20, 4, 3, 0}, 20),
    Own(SheetWindow::HalfColumn, 12, {3, 2, 5}, 10),
};

// Keeps the subjects, the seam and the sheet made with them together for the length of a test. The
// random source lives only in the constructor: the problems are drawn there once, so the sheet and
// its key are asked about the same ones.
struct Made {
    testing::MixedFixture fixture;
    testing::ScriptedSeam seam;
    SharedSheet sheet;

    explicit Made(const std::vector<Section>& sections, std::string heading = "3-A Haftalık Tekrar") {
        RandomSource random;
        random.SeedRand(2027);
        fixture.mixed.SetHeading(std::move(heading));
        Making making{random, seam};
        sheet = fixture.mixed.Make(MixedSubject::ChoiceOf(sections), making);
    }
    // The cast is to a reference, so a sheet of another type raises std::bad_cast instead of
    // giving a null pointer.
    const MixedMadeSheet& Mixed() const { return dynamic_cast<const MixedMadeSheet&>(*sheet); }
};

// The box around a problem's elements (and its number) on a page, by the
// prefix of their names: "S2P7.".
std::map<std::string, Box> ProblemBoxes(const WorksheetPage& page) {
    std::map<std::string, Box> boxes;
    for (const PageElement& element : page.Elements()) {
        const std::size_t dot = element.name.find('.');
        // Captions such as "S1Caption" also begin with S but have no dot, so both conditions are
        // needed to keep only the elements of problems.
        if (element.name[0] != 'S' || dot == std::string::npos) continue;
        // The dot stays in the key; without it "S2P1" would also be the beginning of "S2P10".
        const std::string problem = element.name.substr(0, dot + 1);
        const Box& b = element.box;
        // For a name already present, emplace changes nothing and hands back the stored box, which
        // is then widened in place.
        const auto [at, fresh] = boxes.emplace(problem, b);
        if (fresh) continue;
        Box& u = at->second;
        // The right and bottom edges are worked out before left and top move, because they depend
        // on the old values. A box at left 10, width 20, joined with one at left 5, width 10, has
        // its right edge at 30 and becomes left 5, width 25.
        const double right = std::max(u.left + u.width, b.left + b.width);
        const double bottom = std::max(u.top + u.height, b.top + b.height);
        u.left = std::min(u.left, b.left);
        u.top = std::min(u.top, b.top);
        u.width = right - u.left;
        u.height = bottom - u.top;
    }
    return boxes;
}

// A gap along one axis is enough. Boxes that merely touch count as apart, since the comparisons
// admit equality.
bool Apart(const Box& a, const Box& b) {
    return a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
           b.top + b.height <= a.top;
}

TEST(MixedPages, EveryProblemStandsOnceInOrderInsideTheContentAndClearOfTheOthers) {
    Made made(kFiveSubjects);
    const MixedContent content = MixedContentArea();
    for (const SheetSide side : {SheetSide::Sheet, SheetSide::Key}) {
        const SheetPages pages = made.sheet->Pages(side);
        ASSERT_EQ(pages.kind, PageKind::Mixed);
        ASSERT_GE(pages.document->PageCount(), 2);
        std::vector<std::string> order;
        for (int p = 0; p < pages.document->PageCount(); ++p) {
            const WorksheetPage page = pages.document->Page(p);
            const std::map<std::string, Box> boxes = ProblemBoxes(page);
            for (const auto& [name, box] : boxes) {
                EXPECT_GE(box.left, 0) << name;
                EXPECT_LE(box.left + box.width, content.width + 0.01) << name;
                EXPECT_GE(box.top, content.top) << name;
                EXPECT_LE(box.top + box.height, content.bottom) << name;
                for (const auto& [other, otherBox] : boxes) {
                    // The map is sorted by name, so this takes each pair once and never compares a
                    // problem with itself.
                    if (other < name) {
                        EXPECT_TRUE(Apart(box, otherBox)) << name << " " << other << " page " << p;
                    }
                }
                // No caption or instruction runs through it.
                for (const PageElement& element : page.Elements()) {
                    if (element.name.find("Caption") == std::string::npos &&
                        element.name.find("Instruction") == std::string::npos) {
                        continue;
                    }
                    // Only the vertical extent is compared, so a caption beside a problem at the
                    // same height fails as well, even where the two do not touch.
                    const double top = element.box.top;
                    EXPECT_TRUE(top + element.box.height <= box.top || box.top + box.height <= top)
                        << element.name << " " << name;
                }
            }
            // In page order, the problems are read row after row.
            std::vector<std::pair<std::pair<double, double>, std::string>> read;
            for (const auto& [name, box] : boxes) read.push_back({{box.top, box.left}, name});
            // Pairs sort by top, then left, then name, so problems of one row have to share
            // exactly the same top to be read from left to right.
            std::sort(read.begin(), read.end());
            for (const auto& item : read) order.push_back(item.second);
        }
        std::vector<std::string> expected;
        const auto& sections = made.Mixed().Sections();
        for (std::size_t s = 0; s < sections.size(); ++s) {
            for (std::size_t k = 0; k < sections[s].problems.size(); ++k) {
                expected.push_back("S" + std::to_string(s + 1) + "P" + std::to_string(k + 1) + ".");
            }
        }
        EXPECT_EQ(order, expected) << "every problem once, in order, whole on its page";
    }
}

TEST(MixedPages, ASectionGoesOnOverTheNextPageAndItsCaptionStaysWithItsFirstRow) {
    Made made({Own(SheetWindow::FullColumn, 15, {3, 1, 1}, 50), Own(SheetWindow::Fraction, 0, {}, 30)});
    const auto& plans = made.Mixed().Plans();
    ASSERT_GE(plans.size(), 2u);
    std::map<int, std::vector<int>> pagesOf;
    for (std::size_t p = 0; p < plans.size(); ++p) {
        // Pages are visited in order, so front() is the first page a section stands on and back()
        // the last.
        for (const PlacedProblem& placed : plans[p].problems) pagesOf[placed.section].push_back(static_cast<int>(p));
        for (const PlacedHead& head : plans[p].heads) {
            // A row of its section stands under every caption on its page.
            const bool followed = std::any_of(plans[p].problems.begin(), plans[p].problems.end(),
                                              [&](const PlacedProblem& q) { return q.section == head.section; });
            EXPECT_TRUE(followed) << "section " << head.section << " page " << p;
        }
    }
    EXPECT_NE(pagesOf[0].front(), pagesOf[0].back()) << "the divisions go on over a page";
    // A section's caption stands once, and again, said so, over its rows on
    // every further page.
    std::vector<std::pair<int, bool>> heads;
    for (const MixedPagePlan& plan : plans) {
        for (const PlacedHead& head : plan.heads) heads.push_back({head.section, head.continued});
    }
    std::vector<std::pair<int, bool>> expected = {{0, false}};
    // Every page after the first, up to the last one holding section 0, repeats its caption as
    // continued. If that section ended on page index 2, the list would begin {0, false}, {0,
    // true}, {0, true}.
    for (std::size_t p = 1; p < plans.size(); ++p) {
        if (p <= static_cast<std::size_t>(pagesOf[0].back())) expected.push_back({0, true});
    }
    expected.push_back({1, false});
    // One repeated caption at most is expected for section 1, so this holds only while its 30
    // problems spread over no more than two pages.
    if (pagesOf[1].front() != pagesOf[1].back()) expected.push_back({1, true});
    EXPECT_EQ(heads, expected);
    EXPECT_EQ(made.sheet->Pages(SheetSide::Sheet).document->Page(1).Label("S1Caption").caption,
              "1. Bölme — İleri seviye bölme (3-4-5. sınıf) (devam)");
    // The continued caption comes back without the instruction, which is not repeated on the
    // second page.
    EXPECT_FALSE(made.sheet->Pages(SheetSide::Sheet).document->Page(1).Has("S1Instruction"));

    const SheetPages pages = made.sheet->Pages(SheetSide::Sheet);
    const int count = pages.document->PageCount();
    for (int p = 0; p < count; ++p) {
        const WorksheetPage page = pages.document->Page(p);
        EXPECT_EQ(page.Label("PageNumber").caption, std::to_string(p + 1) + "/" + std::to_string(count));
        EXPECT_EQ(page.Has("Heading"), p == 0);
    }
    EXPECT_EQ(pages.document->Page(0).Label("Heading").caption, "3-A Haftalık Tekrar");
    EXPECT_EQ(pages.document->Page(0).Label("S1Caption").caption,
              mixed_texts::SectionCaptionLine(1, "Bölme — İleri seviye bölme (3-4-5. sınıf)"));
}

// What an element writes: a cell's text, a label's caption; a line nothing.
std::string Written(const PageElement& element) {
    if (const auto* cell = std::get_if<PageTextCell>(&element.body)) return cell->text;
    if (const auto* label = std::get_if<PageLabel>(&element.body)) return label->caption;
    // A line still returns a mark instead of being left out, so a missing or extra line shows when
    // two drawings are compared.
    return "—";
}

// The problem's elements on the page, by their names on the page, as they
// stand from the first of them.
std::vector<std::pair<std::string, std::string>> DrawnAs(const std::vector<PageElement>& elements,
                                                         const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> drawn;
    for (const PageElement& element : elements) {
        // Searching backwards from position 0 tests whether the name starts with the prefix; an
        // empty prefix matches every name, which lets a subject's own elements pass through the
        // same function. The number is left out so that only the drawing is compared.
        if (element.name.rfind(prefix, 0) != 0 || element.name == prefix + "Number") continue;
        // Cutting the prefix turns "S1P1.Text" into "Text", the name the subject gave it. The
        // order of the elements is kept and so is part of the comparison.
        drawn.push_back({element.name.substr(prefix.size()), Written(element)});
    }
    return drawn;
}

TEST(MixedPages, TheSheetAndTheKeyDrawEveryProblemAsItsSubjectDrawsItInTheSamePlace) {
    Made made(kFiveSubjects);
    const SheetPages sheet = made.sheet->Pages(SheetSide::Sheet);
    const SheetPages key = made.sheet->Pages(SheetSide::Key);
    // The loop below uses one page index for both documents, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(key.document->PageCount(), sheet.document->PageCount());
    std::map<std::string, Problem> problems;  // by the problem's prefix on the page
    const auto& sections = made.Mixed().Sections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (std::size_t p = 0; p < sections[s].problems.size(); ++p) {
            problems["S" + std::to_string(s + 1) + "P" + std::to_string(p + 1) + "."] = sections[s].problems[p];
        }
    }
    std::size_t found = 0;
    for (int p = 0; p < key.document->PageCount(); ++p) {
        const WorksheetPage keyPage = key.document->Page(p);
        const WorksheetPage sheetPage = sheet.document->Page(p);
        EXPECT_EQ(keyPage.Label("QRLabel55").caption, "Cevap anahtarı");
        for (const auto& [prefix, problem] : problems) {
            // A problem that is not on this page is passed over; the count in found shows at the
            // end if one was passed over on every page.
            if (!keyPage.Has(prefix + "Number")) continue;
            ++found;
            EXPECT_EQ(DrawnAs(sheetPage.Elements(), prefix), DrawnAs(problem.elements, "")) << prefix;
            // The key is compared with the elements drawn after all of the problem's key steps,
            // the sheet above with the elements as they were first made.
            EXPECT_EQ(DrawnAs(keyPage.Elements(), prefix),
                      DrawnAs(ProblemElements(problem, problem.keySteps.size()), ""))
                << prefix << " " << problem.text;
            EXPECT_EQ(keyPage.Element(prefix + "Number").box.top, sheetPage.Element(prefix + "Number").box.top);
            // Moved as one: every element by the same way.
            const PageElement& first = problem.elements.front();
            const Box& placed = sheetPage.Element(prefix + first.name).box;
            const Box& keyed = keyPage.Element(prefix + first.name).box;
            EXPECT_EQ(placed.left, keyed.left);
            EXPECT_EQ(placed.top, keyed.top);
            for (const PageElement& element : problem.elements) {
                const Box& at = sheetPage.Element(prefix + element.name).box;
                // The offsets from the first element are compared without any scaling, so this
                // also requires these problems to be drawn at full size.
                EXPECT_NEAR(at.left - placed.left, element.box.left - first.box.left, 1e-6) << prefix << element.name;
                EXPECT_NEAR(at.top - placed.top, element.box.top - first.box.top, 1e-6) << prefix << element.name;
            }
        }
    }
    EXPECT_EQ(found, problems.size());
}

TEST(MixedPages, AProblemTooLargeForTheRoomIsDrawnSmallerInsideIt) {
    const MixedContent content = MixedContentArea();
    // Builds a problem with a single text cell that fills it, so its size can be chosen freely
    // without a subject.
    const auto view = [](double width, double height) {
        ProblemView v;
        v.width = width;
        v.height = height;
        v.sheet.push_back(
            {"Text", Box{0, 0, width, height}, PageTextCell{"x", PageFont{"Arial", 14}, Align::Left, {}, false, 0}});
        return v;
    };
    const std::vector<PagedSection> sections = {
        {"Geniş", "", {view(5000, 100), view(100, 100)}},
        {"Uzun", "", {view(300, 9000)}},
        {"Küçük", "", std::vector<ProblemView>(90, view(200, 150))},
    };
    const std::vector<MixedPagePlan> plans = LayOutMixedPages(true, sections);
    int placed = 0;
    for (const MixedPagePlan& plan : plans) {
        for (const PlacedProblem& p : plan.problems) {
            ++placed;
            const ProblemView& v = sections[p.section].problems[p.problem];
            EXPECT_LE(p.left + 90 + v.width * p.scale, content.width + 0.01) << p.section;
            EXPECT_LE(p.top + v.height * p.scale, content.bottom + 0.01) << p.section;
            EXPECT_GE(p.top, content.top);
            // The expectation goes by section, not by problem: the 100 by 100 one in the first
            // section must also come out below full size, next to one 5000 wide, while the larger
            // 200 by 150 ones of the third section keep a scale of 1.
            EXPECT_EQ(p.scale < 1, p.section < 2) << "only what does not fit is drawn smaller";
        }
    }
    // 2 + 1 + 90 problems went in, so none may be dropped or placed twice, however far it had to
    // shrink.
    EXPECT_EQ(placed, 93);
    EXPECT_GE(plans.size(), 3u);
}

}  // namespace
}  // namespace tarvek
