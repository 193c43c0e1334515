// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_key_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fraction/fraction_answers.h"
#include "fraction/fraction_generators.h"
#include "fraction/fraction_page.h"
#include "ground/random_source.h"
#include "page/page_skeletons.h"

namespace tarvek {
namespace {

struct Sheet {
    FractionProblemStore store;
    WorksheetPage page = MakeFractionPage();
};

Sheet Filled(FractionGenerator generator, std::uint32_t seed) {
    Sheet sheet;
    RandomSource random;
    random.SeedRand(seed);
    generator(random, sheet.store);
    FillFractionPage(sheet.page, sheet.store);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Fraction);
    WriteTeacherAndDate(sheet.page, labels.teacher, labels.date, "Ayşe Öğretmen", "01/06/2026");
    return sheet;
}

// The cells of problem k's answer, left to right.
std::vector<const PageElement*> AnswerCells(const WorksheetPage& page, int k) {
    std::vector<const PageElement*> cells;
    for (int n = 1; page.Has(FractionAnswerCellName(k, n)); ++n)
        cells.push_back(&page.Element(FractionAnswerCellName(k, n)));
    return cells;
}

const PageTextCell& Body(const PageElement* e) { return std::get<PageTextCell>(e->body); }

TEST(FractionKeyPage, TheSheetStaysAsItIsAndThePupilLineNamesTheKey) {
    const Sheet sheet = Filled(GenerateSubMixedDifferent, 2008);
    for (const std::string pupil : {"", "Ali Yılmaz"}) {
        const WorksheetPage key = MakeFractionKeyPage(sheet.page, sheet.store, pupil);
        EXPECT_EQ(key.Label("QRLabel58").caption, pupil.empty() ? "Cevap anahtarı" : "Cevap anahtarı — " + pupil);
        EXPECT_EQ(key.Label("QRLabel59").caption, "");
        EXPECT_EQ(key.Label("QRLabel60").caption, "");
        EXPECT_EQ(key.Label("QRLabel53").caption, "Hazırlayan: Ayşe Öğretmen");
        EXPECT_EQ(key.Label("QRLabel54").caption, "01/06/2026");
        // Every element of the sheet keeps its place and its text, in order.
        for (std::size_t i = 0; i < sheet.page.Elements().size(); ++i) {
            const PageElement& was = sheet.page.Elements()[i];
            const PageElement& is = key.Elements()[i];
            EXPECT_EQ(is.name, was.name);
            EXPECT_EQ(is.box.left, was.box.left);
            EXPECT_EQ(is.box.top, was.box.top);
            EXPECT_EQ(is.box.width, was.box.width);
            if (const auto* cell = std::get_if<PageTextCell>(&was.body)) {
                EXPECT_EQ(std::get<PageTextCell>(is.body).text, cell->text) << was.name;
            }
        }
    }
}

// 4 5/6 x 4 5/6 = 841/36 = 23 13/36, the widest answer of the sheets, in
// every place; 1/2 ÷ 1/4 = 2 and 1/3 + 1/3 = 2/3 for the other forms.
TEST(FractionKeyPage, AnswersStandAfterTheirEqualsSignOnTheProblemsLines) {
    const struct {
        const char* w1;
        const char* p1;
        const char* d1;
        const char* op;
        const char* p2;
        const char* d2;
        std::vector<std::string> texts;  // the answer cells, left to right
    } cases[] = {
        {"4", "5", "6", "x 4", "5", "6", {"841", "36", "=", "23", "13", "36"}},
        {"", "1", "2", "÷", "1", "4", {"2"}},
        {"", "1", "3", "+", "1", "3", {"2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.front());
        Sheet sheet;
        for (int k = 1; k <= kFractionProblemCount; ++k) {
            sheet.store.Whole1[k] = c.w1;
            sheet.store.Numerator1[k] = c.p1;
            sheet.store.Denominator1[k] = c.d1;
            sheet.store.OperatorText[k] = c.op;
            sheet.store.Numerator2[k] = c.p2;
            sheet.store.Denominator2[k] = c.d2;
        }
        FillFractionPage(sheet.page, sheet.store);
        const WorksheetPage key = MakeFractionKeyPage(sheet.page, sheet.store, "");
        for (int k = 1; k <= kFractionProblemCount; ++k) {
            SCOPED_TRACE(k);
            const std::vector<const PageElement*> cells = AnswerCells(key, k);
            ASSERT_EQ(cells.size(), c.texts.size());
            const Box numerator = key.Element(FractionCellName(7 * k - 6)).box;
            const Box denominator = key.Element(FractionCellName(7 * k - 5)).box;
            const Box equals = key.Element(FractionCellName(7 * k)).box;
            // The room of an answer: from its "=" to the right column's whole
            // parts, or to the right edge of the page's content.
            const double end = k % 2 == 1 ? key.Element(FractionCellName(7 * (k + 1) - 4)).box.left : key.BandWidth();
            double left = equals.left + equals.width;
            for (std::size_t n = 0; n < cells.size(); ++n) {
                const PageElement& e = *cells[n];
                const PageTextCell& cell = Body(&e);
                EXPECT_EQ(cell.text, c.texts[n]);
                EXPECT_EQ(cell.font.family, "Comic Sans MS");
                EXPECT_EQ(cell.font.points, 12);
                EXPECT_LE(e.box.left + e.box.width, end) << e.name;
                // A fraction is a numerator with its bar over a denominator of
                // the same box; anything else stands at mid height.
                const bool bar = cell.frame.bottom;
                const bool under = n > 0 && Body(cells[n - 1]).frame.bottom;
                if (!under) {
                    EXPECT_GE(e.box.left, left - 0.01) << e.name << " overlaps what stands before it";
                }
                const Box& line = bar ? numerator : under ? denominator : equals;
                EXPECT_EQ(e.box.top, line.top) << e.name;
                EXPECT_EQ(e.box.height, line.height) << e.name;
                if (under) {
                    EXPECT_EQ(e.box.left, cells[n - 1]->box.left);
                    EXPECT_EQ(e.box.width, cells[n - 1]->box.width);
                } else {
                    left = e.box.left + e.box.width;
                }
                EXPECT_FALSE(cell.frame.top || cell.frame.left || cell.frame.right);
            }
        }
    }
}

// Each bar is drawn over the denominator cell below it: the answers'
// numerator cells come after every other cell of the key.
TEST(FractionKeyPage, BarsAreDrawnLast) {
    const Sheet sheet = Filled(GenerateMulMixed, 7);
    const WorksheetPage key = MakeFractionKeyPage(sheet.page, sheet.store, "");
    bool barsBegun = false;
    int answerBars = 0;
    for (std::size_t i = sheet.page.Elements().size(); i < key.Elements().size(); ++i) {
        const PageElement& e = key.Elements()[i];
        const bool bar = std::get<PageTextCell>(e.body).frame.bottom;
        if (barsBegun) {
            EXPECT_TRUE(bar) << e.name;
        }
        barsBegun = barsBegun || bar;
        answerBars += bar;
    }
    EXPECT_GT(answerBars, kFractionProblemCount);
}

TEST(FractionKeyPage, ProblemsWithoutAnAnswerKeepTheirRoomEmpty) {
    Sheet sheet = Filled(GenerateDivSimple, 3);
    sheet.store.Numerator2[5] = "0";      // a division by 0
    sheet.store.Denominator1[8].clear();  // a problem not whole
    const WorksheetPage key = MakeFractionKeyPage(sheet.page, sheet.store, "");
    for (int k = 1; k <= kFractionProblemCount; ++k) EXPECT_EQ(AnswerCells(key, k).empty(), k == 5 || k == 8) << k;

    const WorksheetPage blank = MakeFractionPage();
    const WorksheetPage blankKey = MakeFractionKeyPage(blank, FractionProblemStore{}, "");
    EXPECT_EQ(blankKey.Elements().size(), blank.Elements().size());
}

}  // namespace
}  // namespace tarvek
