// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of a column sheet one at a time, as the board draws them: the
// page's own cells of each problem, its key's answer, and a long division's
// working step by step, as the key works it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "column/column_answers.h"
#include "column/column_keys.h"
#include "column/column_subject.h"
#include "tests/column/column_page_measure.h"
#include "tests/support/problem_checks.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

using testing::ElementText;
using testing::ExpectInsideItsBox;
using testing::ExpectMovedFrom;
using testing::ScriptedSeam;
using testing::FindElement;

// The problem number whose upper cell, or dividend, the problem draws.
int SlotOf(const Problem& problem) {
    // Slots count from 1, which leaves 0 free to say that neither cell was found. Both names are
    // tried because a division draws a dividend cell where the other operations draw an upper
    // cell.
    for (int k = 1; k <= kColumnSlots; ++k) {
        if (FindElement(problem.elements, UpperCellName(k)) || FindElement(problem.elements, DividendCellName(k))) return k;
    }
    return 0;
}

// Keeps the sheet beside the problems taken from it, so a test can hold each problem against the
// page and store of the same sheet.
struct Made {
    std::shared_ptr<const ColumnMadeSheet> sheet;
    std::shared_ptr<const ProblemList> problems;
};

// The kind is an index into ColumnFeatures(). The random source is seeded here, so a failing kind
// and seed can be made again.
Made MakeSheet(ColumnSheet size, int kind, std::uint32_t seed) {
    ScriptedSeam seam;  // every dialog keeps its suggestion
    RandomSource random;
    random.SeedRand(seed);
    Making making{random, seam};
    // The cast gives the tests the column sheet's own Column() and Store(), which they compare the
    // problems with.
    auto sheet = std::dynamic_pointer_cast<const ColumnMadeSheet>(
        ColumnSubject(size, testing::PageMeasure()).Make({kind, {}, false}, making));
    return {sheet, sheet->Problems()};
}

// Compares each problem with two pages made independently of it: the sheet's own page for the
// cells it starts with, and the key page for its revealed answer.
TEST(ColumnProblems, EveryKindDrawsThePagesCellsAndTheKeysAnswer) {
    for (const ColumnSheet size : {ColumnSheet::Full, ColumnSheet::Half}) {
        for (std::size_t kind = 0; kind < ColumnFeatures().size(); ++kind) {
            // Divisions have other cells and more than one key step, so the tests further down
            // take them on.
            if (ColumnFeatures()[kind].operation == std::string(kDivisionOperation)) continue;
            for (const std::uint32_t seed : {1u, 77u}) {
                const Made made = MakeSheet(size, static_cast<int>(kind), seed);
                const ColumnPage column = made.sheet->Column();
                const WorksheetPage key = MakeColumnKeyPage(column, made.sheet->Store(), testing::PageMeasure());
                // The answers are worked from the stored operands and the page's sign, and are
                // indexed by slot number, as k is, not by the problem's place in the list.
                const ColumnAnswerList answers =
                    ColumnAnswers(made.sheet->Store(), ColumnOperationOfSign(column.sign));
                // An empty list would skip the loop below and pass without checking anything.
                ASSERT_GT(made.problems->Count(), 0);
                for (std::int64_t i = 0; i < made.problems->Count(); ++i) {
                    SCOPED_TRACE(std::string(ColumnFeatures()[kind].feature) + " problem " + std::to_string(i));
                    const Problem problem = made.problems->At(i);
                    // The slot is read from the problem's own cells rather than taken from i, so
                    // the comparison doesn't depend on the order of the list.
                    const int k = SlotOf(problem);
                    ASSERT_GT(k, 0);
                    std::vector<std::string> names;
                    for (const PageElement& e : problem.elements) names.push_back(e.name);
                    // Both lists are sorted, so the order of drawing doesn't matter, while a
                    // missing, extra or doubled element still fails.
                    std::sort(names.begin(), names.end());
                    std::vector<std::string> expected{UpperCellName(k), LowerCellName(k), SignLabelName(k),
                                                      AnswerLineName(k)};
                    std::sort(expected.begin(), expected.end());
                    EXPECT_EQ(names, expected);

                    const PageElement& upper = *FindElement(problem.elements, UpperCellName(k));
                    const Box& onPage = column.page.Element(UpperCellName(k)).box;
                    // A problem has coordinates of its own. The upper cell gives the shift back to
                    // the page, and that one shift must then fit every other element, the key's
                    // answer included.
                    const double dx = onPage.left - upper.box.left, dy = onPage.top - upper.box.top;
                    ExpectMovedFrom(problem.elements, column.page, dx, dy);
                    // These operations reveal their answer at once: one step holding one cell.
                    ASSERT_EQ(problem.keySteps.size(), 1u);
                    ASSERT_EQ(problem.keySteps[0].size(), 1u);
                    EXPECT_EQ(problem.keySteps[0][0].name, ColumnAnswerCellName(k));
                    ExpectMovedFrom(problem.keySteps[0], key, dx, dy);
                    EXPECT_EQ(ElementText(problem.keySteps[0][0]), answers[static_cast<std::size_t>(k)]);
                    EXPECT_EQ(problem.answer, answers[static_cast<std::size_t>(k)]);
                    EXPECT_EQ(problem.right, (RightAnswer{AnswerForm::Number, {problem.answer}, {}, ""}));
                    ExpectInsideItsBox(problem);
                }
            }
        }
    }
}

// What a division shows after each step: the texts of its quotient and of
// its working's cells, by name.
std::vector<std::vector<std::string>> Revealed(const Problem& problem, int k) {
    std::vector<std::vector<std::string>> shown;
    // Starts at one step revealed, so shown[0] is the state after the first step and the bare
    // problem isn't listed.
    for (std::size_t step = 1; step <= problem.keySteps.size(); ++step) {
        std::vector<std::string> texts;
        for (const PageElement& element : ProblemElements(problem, step)) {
            // The dividend and divisor are there from the start and would only repeat in every
            // state. Lines and minus signs are left out as well, since they carry no figures.
            if (element.name == DividendCellName(k) || element.name == DivisorCellName(k)) continue;
            if (std::holds_alternative<PageLine>(element.body)) continue;
            const std::string text = ElementText(element);
            if (text != "-") texts.push_back(element.name + "=" + text);
        }
        // Sorted by name, so a state is compared by what it shows and not by the order it is drawn
        // in.
        std::sort(texts.begin(), texts.end());
        shown.push_back(texts);
    }
    return shown;
}

// Builds a sheet from chosen numbers, dividend first and divisor second, without running a
// generator, so a test knows the working in advance.
Made DivisionSheet(ColumnSheet size, std::vector<std::pair<std::string, std::string>> divisions) {
    // The first division feature stands for them all; its position in the list becomes the
    // recipe's kind below.
    const auto feature = std::find_if(ColumnFeatures().begin(), ColumnFeatures().end(), [](const ColumnFeature& f) {
        return f.operation == std::string(kDivisionOperation);
    });
    ColumnProblemStore store;
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        // Pair i goes to slot i + 1, with no gaps, which lets the tests get the slot from the
        // problem's index.
        store.Upper[i + 1] = divisions[i].first;
        store.Lower[i + 1] = divisions[i].second;
    }
    auto sheet = std::make_shared<const ColumnMadeSheet>(
        SheetRecipe{ColumnSheetWindow(size), static_cast<int>(feature - ColumnFeatures().begin()), 0, {}}, *feature,
        size, store, std::nullopt, testing::PageMeasure());
    return {sheet, sheet->Problems()};
}

TEST(ColumnProblems, ALongDivisionIsRevealedAsItIsWorked) {
    const Made made = DivisionSheet(ColumnSheet::Full, {{"845", "7"}});
    const Problem problem = made.problems->At(0);
    EXPECT_EQ(problem.text, "845 ÷ 7");
    EXPECT_EQ(problem.answer, "120, kalan 5");
    EXPECT_EQ(problem.right, (RightAnswer{AnswerForm::Division, {"120", "5"}, {}, ""}));
    const std::string q = QuotientCellName(1), p1 = StepProductName(1, 1), r1 = StepRestName(1, 1),
                      p2 = StepProductName(1, 2), r2 = StepRestName(1, 2);
    // The quotient's first digit; the product 7 under 8; the difference 1;
    // the 4 brought down; the quotient's 2; 14 under 14; the difference 00;
    // the 5 brought down, which leaves the 0 of the quotient.
    std::vector<std::vector<std::string>> expected = {
        {q + "=1"},
        {p1 + "=7", q + "=1"},
        {p1 + "=7", q + "=1", r1 + "=1"},
        {p1 + "=7", q + "=1", r1 + "=14"},
        {p1 + "=7", q + "=12", r1 + "=14"},
        {p1 + "=7", p2 + "=14", q + "=12", r1 + "=14"},
        {p1 + "=7", p2 + "=14", q + "=12", r1 + "=14", r2 + "=00"},
        {p1 + "=7", p2 + "=14", q + "=12", r1 + "=14", r2 + "=005"},
        {p1 + "=7", p2 + "=14", q + "=120", r1 + "=14", r2 + "=005"},
    };
    // The states above are written in reading order, and Revealed sorts its own, so these must be
    // sorted before comparing.
    for (std::vector<std::string>& texts : expected) std::sort(texts.begin(), texts.end());
    EXPECT_EQ(Revealed(problem, 1), expected);
    // Each product comes with its minus sign and its line.
    for (const std::size_t step : {1u, 5u}) {
        // keySteps counts from 0: index 1 is the second state above, where 7 appears, and index 5
        // the sixth, where 14 does. The names stay unsorted here, so their order within the step
        // is checked too.
        std::vector<std::string> names;
        for (const PageElement& e : problem.keySteps[step]) names.push_back(e.name);
        const int j = step == 1 ? 1 : 2;
        EXPECT_EQ(names, (std::vector<std::string>{StepProductName(1, j), StepMinusName(1, j), StepLineName(1, j)}));
    }
}

// A growing difference ends where its last digit stands on the key: the
// cell of "1" ends one digit left of the cell of "14".
TEST(ColumnProblems, ADifferenceEndsUnderItsOwnPlace) {
    const Made made = DivisionSheet(ColumnSheet::Full, {{"845", "7"}});
    const Problem problem = made.problems->At(0);
    // Step index 2 draws the difference as "1", and index 3 draws the same cell again as "14" once
    // the 4 is brought down.
    const PageElement& alone = *FindElement(problem.keySteps[2], StepRestName(1, 1));
    const PageElement& withFour = *FindElement(problem.keySteps[3], StepRestName(1, 1));
    // PageTextWidth answers in page pixels, while boxes are in tenths, so the factor turns the
    // width back.
    const double digit = testing::PageTextWidth("0", 16) * kTenthsPerPagePixel;
    EXPECT_NEAR((withFour.box.left + withFour.box.width) - (alone.box.left + alone.box.width), digit, 1e-9);
    // The line under the product is drawn after the difference's cell,
    // which reaches over it.
    const std::vector<PageElement> drawn = ProblemElements(problem, 3);
    const auto at = [&](const std::string& name) {
        return std::find_if(drawn.begin(), drawn.end(), [&](const PageElement& e) { return e.name == name; });
    };
    // An earlier place in the list means drawn earlier. The line is revealed in step 2 and the
    // difference in step 3, so plain order of revealing would put them the other way round.
    EXPECT_LT(at(StepRestName(1, 1)), at(StepLineName(1, 1)));
}

// Fully revealed, a division shows the key's working: where the key page
// had the room for it, exactly the key page's cells and lines; a working
// too long for the page (a dividend of nine digits) is worked all the same.
TEST(ColumnProblems, TheWholeWorkingIsTheKeys) {
    for (const ColumnSheet size : {ColumnSheet::Full, ColumnSheet::Half}) {
        // The numbers cover different shapes of working: no remainder (9 by 3), a dividend below
        // its divisor (5 by 8, quotient 0), a zero inside the quotient (1005 by 5 is 201), zeros
        // at its end (100000 by 25 is 4000), and a long divisor (123456789 by 12345 is 10000,
        // remainder 6789).
        const Made made = DivisionSheet(size, {{"845", "7"}, {"9", "3"}, {"5", "8"}, {"1005", "5"}, {"987654321", "7"},
                                               {"100000", "25"}, {"123456789", "12345"}});
        const DivisionPage page = made.sheet->Division();
        const WorksheetPage key = MakeDivisionKeyPage(page, made.sheet->Store(), testing::PageMeasure());
        for (std::int64_t i = 0; i < made.problems->Count(); ++i) {
            const Problem problem = made.problems->At(i);
            const int k = static_cast<int>(i) + 1;
            SCOPED_TRACE(problem.text);
            const LongDivision division = WorkLongDivision(made.sheet->Store().Upper[k], made.sheet->Store().Lower[k]);
            EXPECT_EQ(problem.right, (RightAnswer{AnswerForm::Division, {division.quotient, division.remainder}, {}, ""}));
            const PageElement& dividend = *FindElement(problem.elements, DividendCellName(k));
            const double dx = page.page.Element(DividendCellName(k)).box.left - dividend.box.left;
            const double dy = page.page.Element(DividendCellName(k)).box.top - dividend.box.top;
            ExpectMovedFrom(problem.elements, page.page, dx, dy);

            std::vector<PageElement> drawn = ProblemElements(problem, problem.keySteps.size());
            // DivisionWorking is compared by element count below, so the two given numbers, which
            // aren't part of the working, must go first.
            std::erase_if(drawn, [&](const PageElement& e) {
                return e.name == DividendCellName(k) || e.name == DivisorCellName(k);
            });
            // Asked for directly, not read from the key page, so that workings the key had no room
            // for are compared as well.
            const std::vector<PageElement> working = DivisionWorking(page, k, division, testing::PageMeasure());
            // With equal counts, finding every element of the working by name below also shows
            // that nothing else was drawn.
            ASSERT_EQ(drawn.size(), working.size());
            for (const PageElement& element : working) {
                const PageElement* shown = FindElement(drawn, element.name);
                ASSERT_NE(shown, nullptr) << element.name;
                EXPECT_EQ(ElementText(*shown), ElementText(element)) << element.name;
                EXPECT_NEAR(shown->box.left + dx, element.box.left, 1e-9) << element.name;
                EXPECT_NEAR(shown->box.top + dy, element.box.top, 1e-9) << element.name;
            }
            // The first product's cell tells whether the key page shows this working; without it
            // there is nothing on that page to compare with.
            if (key.Has(StepProductName(k, 1))) ExpectMovedFrom(drawn, key, dx, dy);
            // One digit of the quotient comes at a time, and the last step
            // shows it whole.
            std::size_t quotientSteps = 0;
            // Counts the steps that draw the quotient's cell again. For 845 by 7 they show 1, 12
            // and 120: three steps for three digits.
            for (const std::vector<PageElement>& step : problem.keySteps) {
                if (FindElement(step, QuotientCellName(k))) ++quotientSteps;
            }
            EXPECT_EQ(quotientSteps, division.quotient.size());
            ExpectInsideItsBox(problem);
        }
    }
}

// Makes sure the key page does show a working when there is room. The test above compares with
// that page only if it has one, so it would still pass if the key never drew any.
TEST(ColumnProblems, TheKeyHasTheWorkingOfShortDivisions) {
    const Made made = DivisionSheet(ColumnSheet::Full, {{"845", "7"}});
    EXPECT_TRUE(MakeDivisionKeyPage(made.sheet->Division(), made.sheet->Store(), testing::PageMeasure()).Has(StepProductName(1, 1)));
}

}  // namespace
}  // namespace tarvek
