// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of a fraction sheet one at a time: the page's seven cells of
// each problem and its key's answer, and the answer by value.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fraction/fraction_answers.h"
#include "fraction/fraction_key_page.h"
#include "fraction/fraction_page.h"
#include "fraction/fraction_subject.h"
#include "tests/support/problem_checks.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

TEST(FractionProblems, EveryKindDrawsThePagesCellsAndTheKeysAnswer) {
    for (std::size_t kind = 0; kind < fraction_kinds::FractionKinds().size(); ++kind) {
        testing::ScriptedSeam seam;
        RandomSource random;
        random.SeedRand(static_cast<std::uint32_t>(31 + kind));
        Making making{random, seam};
        const auto sheet =
            std::dynamic_pointer_cast<const FractionSheet>(FractionSubject().Make({static_cast<int>(kind), {}, false}, making));
        const WorksheetPage page = sheet->Page();
        const WorksheetPage key = MakeFractionKeyPage(page, sheet->Store(), "");
        const auto problems = sheet->Problems();
        ASSERT_EQ(problems->Count(), kFractionProblemCount);
        for (int k = 1; k <= kFractionProblemCount; ++k) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " problem " + std::to_string(k));
            const Problem problem = problems->At(k - 1);
            ASSERT_EQ(problem.elements.size(), 7u);
            for (int cell = 7 * k - 6; cell <= 7 * k; ++cell) {
                EXPECT_NE(testing::FindElement(problem.elements, FractionCellName(cell)), nullptr);
            }
            // The numerators last, as on the page, whose bars they draw.
            EXPECT_EQ(problem.elements.back().name, FractionCellName(7 * k - 2));
            const Box& first = page.Element(problem.elements.front().name).box;
            const double dx = first.left - problem.elements.front().box.left;
            const double dy = first.top - problem.elements.front().box.top;
            testing::ExpectMovedFrom(problem.elements, page, dx, dy);

            const std::optional<FractionAnswer> answer = AnswerFractionProblem(sheet->Store(), k);
            ASSERT_TRUE(answer);
            ASSERT_EQ(problem.keySteps.size(), 1u);
            int cells = 0;
            while (key.Has(FractionAnswerCellName(k, cells + 1))) ++cells;
            EXPECT_EQ(problem.keySteps[0].size(), static_cast<std::size_t>(cells));
            testing::ExpectMovedFrom(problem.keySteps[0], key, dx, dy);
            EXPECT_EQ(problem.right, (RightAnswer{AnswerForm::Fraction,
                                                  {std::to_string(answer->numerator), std::to_string(answer->denominator)},
                                                  {},
                                                  ""}));
            testing::ExpectInsideItsBox(problem);
        }
    }
}

// The texts as the sheet and the key write them on one line.
TEST(FractionProblems, TextAndAnswerOnOneLine) {
    FractionProblemStore store;
    store.Whole1[1] = "1";
    store.Numerator1[1] = "1";
    store.Denominator1[1] = "2";
    store.OperatorText[1] = "+ 2";
    store.Numerator2[1] = "3";
    store.Denominator2[1] = "4";
    const FractionSheet sheet({SheetWindow::Fraction, 3, 0, {}}, fraction_kinds::FractionKinds()[3], store);
    const Problem problem = sheet.Problems()->At(0);
    EXPECT_EQ(problem.text, "1 1/2 + 2 3/4 =");
    EXPECT_EQ(problem.answer, "17/4 = 4 1/4");
    EXPECT_EQ(problem.right.values, (std::vector<std::string>{"17", "4"}));
    // A place the generators leave empty has no answer to show or check.
    const Problem empty = sheet.Problems()->At(1);
    EXPECT_TRUE(empty.keySteps.empty());
    EXPECT_EQ(empty.right.form, AnswerForm::None);
}

}  // namespace
}  // namespace tarvek
