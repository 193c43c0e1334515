// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of a number sheet one at a time: each item's cell without the
// page's numbering, its key's answer, and the answer by value in the form a
// pupil gives it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "ground/number_words.h"
#include "numbers/number_answers.h"
#include "numbers/number_generators.h"
#include "numbers/number_key_page.h"
#include "numbers/number_subject.h"
#include "tests/support/case_names.h"
#include "tests/support/problem_checks.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Every byte as wide as a wide letter of the font.
class ByteWidths : public TextMeasure {
public:
    // Width grows with the byte count, not the letter count, so Turkish letters of two UTF-8 bytes
    // count double. "708" in a 14 point font is 3 * 14 * 1.6 = 67.2 wide. The result depends on no
    // installed font, so the width bounds checked below hold on any machine.
    double WidthOf(std::string_view text, const PageFont& font) const override {
        return static_cast<double>(text.size()) * font.points * 1.6;
    }
};

// The number `kind` is the place of the exercise in the subject's list, counted from 0, and `form`
// is the shape in which a pupil's answer to that exercise is expected.
struct Case {
    const char* name;
    int kind;
    AnswerForm form;
};

class NumberProblems : public ::testing::TestWithParam<Case> {};

TEST_P(NumberProblems, EachItemDrawsItsCellAndTheKeysAnswer) {
    const ByteWidths measure;
    // The index picks from `kColumnChoices`: 0 is the one-column sheet and 1 the two-column sheet.
    // The number of problems must follow it, `kRows` for one column and `kCount` for two.
    for (const int columns : {0, 1}) {
        testing::ScriptedSeam seam;
        RandomSource random;
        // A fixed seed gives both column layouts the same start and makes a failing item come back
        // on the next run.
        random.SeedRand(2008);
        Making making{random, seam};
        // The choices are handed over as texts, the digit count "4" first and the columns second.
        // The cast is needed because `Items()` and `Problems()` are read from the concrete number
        // sheet.
        const auto sheet = std::dynamic_pointer_cast<const NumberMadeSheet>(
            NumberSubject(measure).Make({GetParam().kind, {"4", kColumnChoices[columns]}, false}, making));
        const WorksheetPage page = sheet->Page();
        // The whole page and its key serve as the reference: fonts, texts and distances of each
        // single problem are compared with them. The teacher's name is left empty.
        const WorksheetPage key = MakeNumberKeyPage(page, sheet->Items(), "", measure);
        const NumberAnswers answers = *AnswerNumberItems(sheet->Items());
        const auto problems = sheet->Problems();
        EXPECT_EQ(problems->Instruction(), page.Cell(kInstructionCell).text);
        ASSERT_EQ(problems->Count(), columns == 1 ? NumberItems::kCount : NumberItems::kRows);
        for (int k = 1; k <= problems->Count(); ++k) {
            SCOPED_TRACE("item " + std::to_string(k));
            // `At` counts from 0 while items and cell names count from 1, hence the shift here and
            // in the answers' index below.
            const Problem problem = problems->At(k - 1);
            const std::string& item = sheet->Items().Item(k);
            EXPECT_EQ(problem.text, item);
            ASSERT_EQ(problem.elements.size(), 1u);
            const PageElement& cell = problem.elements[0];
            EXPECT_EQ(cell.name, ItemCellName(k));
            EXPECT_EQ(testing::ElementText(cell), item);
            EXPECT_EQ(std::get<PageTextCell>(cell.body).font.points, page.Cell(ItemCellName(k)).font.points);
            // As wide as its text, a little more.
            EXPECT_GE(cell.box.width, measure.WidthOf(item, std::get<PageTextCell>(cell.body).font));
            // The upper bound keeps the cell cut to its own text. A cell that kept the width of
            // the page's column would fail here for a short item.
            EXPECT_LT(cell.box.width, measure.WidthOf(item, std::get<PageTextCell>(cell.body).font) * 1.1);

            const std::string& answer = *answers.answers[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(problem.answer, answer);
            ASSERT_EQ(problem.keySteps.size(), 1u);
            ASSERT_EQ(problem.keySteps[0].size(), 1u);
            const PageElement& shown = problem.keySteps[0][0];
            if (GetParam().form == AnswerForm::Sign) {
                // The sign in place of the dots, in the item's own cell.
                EXPECT_EQ(shown.name, ItemCellName(k));
                // The key's cell begins with the item's numbering, which the single problem leaves
                // out, so only the end of the text can agree.
                const std::string& keyText = key.Cell(ItemCellName(k)).text;
                EXPECT_TRUE(keyText.ends_with(testing::ElementText(shown))) << keyText;
                EXPECT_NE(testing::ElementText(shown).find("  " + answer + "  "), std::string::npos);
            } else {
                // The answer line under the item, as far below it as on the key.
                EXPECT_EQ(shown.name, NumberAnswerCellName(k));
                EXPECT_EQ(testing::ElementText(shown), answer);
                EXPECT_EQ(std::get<PageTextCell>(shown.body).font.points, key.Cell(NumberAnswerCellName(k)).font.points);
                // A problem has its own origin, so its positions can't be compared with the page's
                // directly. The distance between item and answer is the same in both.
                EXPECT_NEAR(shown.box.top - cell.box.top,
                            key.Element(NumberAnswerCellName(k)).box.top - key.Element(ItemCellName(k)).box.top, 1e-9);
                EXPECT_NEAR(shown.box.left, cell.box.left, 1e-9);
            }
            EXPECT_NEAR(cell.box.left, 0, 1e-9);
            EXPECT_EQ(problem.right.form, GetParam().form);
            testing::ExpectInsideItsBox(problem);
        }
    }
}

// The six indices cover the kinds 0 to 5. Writing and rounding share one form, because both are
// answered with a single number.
INSTANTIATE_TEST_SUITE_P(Kinds, NumberProblems,
                         ::testing::Values(Case{"reading", 0, AnswerForm::Words},
                                           Case{"writing", 1, AnswerForm::Number},
                                           Case{"comparison", 2, AnswerForm::Sign},
                                           Case{"ordering", 3, AnswerForm::Ordered},
                                           Case{"odd and even", 4, AnswerForm::Marked},
                                           Case{"rounding", 5, AnswerForm::Number}),
                         testing::NamedCase());

// The values practice checks, as the key's answer gives them.
TEST(NumberProblems, TheRightAnswerByValue) {
    const ByteWidths measure;
    // The lists in `right` keep an order and repeats: ordering "5, 12, 7, 7, 30" from the largest
    // gives 30, 12, 7, 7, 5 with both sevens. A marked answer also carries all the numbers
    // offered, in the item's order, and its first list is empty when none is even. For 1250
    // rounded to hundreds, the half goes up to 1300.
    const struct {
        int kind;
        std::string item;
        RightAnswer right;
    } cases[] = {
        {0, "708", {AnswerForm::Words, {"yedi yüz sekiz", "708"}, {}, ""}},
        {1, "yedi yüz sekiz", {AnswerForm::Number, {"708"}, {}, ""}},
        {2, "12 ..... 9", {AnswerForm::Sign, {">"}, {}, ""}},
        {3, "5, 12, 7, 7, 30", {AnswerForm::Ordered, {"30", "12", "7", "7", "5"}, {}, ""}},
        {4, "5, 12, 7, 8, 30", {AnswerForm::Marked, {"12", "8", "30"}, {"5", "12", "7", "8", "30"}, ""}},
        {4, "5, 11, 7, 9, 3", {AnswerForm::Marked, {}, {"5", "11", "7", "9", "3"}, ""}},
        {5, "1250   (yüzler)", {AnswerForm::Number, {"1300"}, {}, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        testing::ScriptedSeam seam;
        RandomSource random;
        Making making{random, seam};
        // A sheet is made first only to get a valid recipe, items and drawing. Its first item is
        // then replaced by the one under test.
        const auto made = std::dynamic_pointer_cast<const NumberMadeSheet>(
            NumberSubject(measure).Make({c.kind, {"3", kColumnChoices[0]}, false}, making));
        NumberItems items = made->Items();
        items.Item(1) = c.item;
        NumberSheet drawn = made->Drawn();
        // Ordering largest first; odd and even asking for the even ones.
        if (c.kind == 3) {
            // The task and the instruction are set together, since this exercise has more than one
            // task and the one drawn at random may differ from the one the expected answer needs.
            items.task = NumberTask::LargestFirst;
            drawn.instruction = kOrderingInstructions[0];
        }
        if (c.kind == 4) {
            items.task = NumberTask::EvenNumbers;
            drawn.instruction = kOddEvenInstructions[0];
        }
        // Building the sheet anew from the changed items makes `Problems()` work out its answers
        // from them. Problem 0 is the replaced item 1.
        const NumberMadeSheet sheet(made->Recipe(), items, drawn, measure);
        EXPECT_EQ(sheet.Problems()->At(0).right, c.right);
    }
}

}  // namespace
}  // namespace tarvek
