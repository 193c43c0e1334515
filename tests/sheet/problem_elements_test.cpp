// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// What is drawn of a problem as its key is revealed step by step, and the
// box it is moved into.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/subject.h"
#include "tests/support/problem_checks.h"

namespace tarvek {
namespace {

// The box matters only to the FitProblemBox test; the others take the default.
PageElement Cell(std::string name, std::string text, Box box = {0, 0, 10, 10}) {
    PageTextCell cell;
    cell.text = std::move(text);
    return {std::move(name), box, std::move(cell)};
}

// Writes each element as "name=text" in drawing order, so one comparison covers which elements are
// drawn, their texts and their order.
std::vector<std::string> Drawn(const Problem& problem, std::size_t revealed) {
    std::vector<std::string> drawn;
    for (const PageElement& e : ProblemElements(problem, revealed)) drawn.push_back(e.name + "=" + testing::ElementText(e));
    return drawn;
}

TEST(ProblemElements, AStepAddsItsElementsAndTakesThePlaceOfThoseOfTheirNames) {
    Problem problem;
    problem.elements = {Cell("A", "845"), Cell("B", "7")};
    // Q, R and L come back in later steps under the same names, which is what makes a later cell
    // replace an earlier one.
    problem.keySteps = {{Cell("Q", "1")}, {Cell("R", "1"), Cell("L", "")}, {Cell("R", "14"), Cell("L", "")},
                        {Cell("Q", "12")}};
    EXPECT_EQ(Drawn(problem, 0), (std::vector<std::string>{"A=845", "B=7"}));
    EXPECT_EQ(Drawn(problem, 1), (std::vector<std::string>{"A=845", "B=7", "Q=1"}));
    EXPECT_EQ(Drawn(problem, 2), (std::vector<std::string>{"A=845", "B=7", "Q=1", "R=1", "L="}));
    // The grown difference is drawn again, and the line after it.
    EXPECT_EQ(Drawn(problem, 3), (std::vector<std::string>{"A=845", "B=7", "Q=1", "R=14", "L="}));
    // Q moves to the end: the old cell is taken out and the new one added last, not put in its
    // place.
    EXPECT_EQ(Drawn(problem, 4), (std::vector<std::string>{"A=845", "B=7", "R=14", "L=", "Q=12"}));
    // A count beyond the last step shows all the steps.
    EXPECT_EQ(Drawn(problem, 99), Drawn(problem, 4));
}

TEST(ProblemElements, AStepMayReplaceTheProblemsOwnCell) {
    Problem problem;
    problem.elements = {Cell("Item", "12 ..... 9"), Cell("Other", "x")};
    problem.keySteps = {{Cell("Item", "12  >  9")}};
    // Replacing works on the problem's own elements as well, and Item moves behind Other.
    EXPECT_EQ(Drawn(problem, 1), (std::vector<std::string>{"Other=x", "Item=12  >  9"}));
}

TEST(FitProblemBox, MovesEverythingTogetherToTheCorner) {
    Problem problem;
    problem.elements = {Cell("A", "1", {120, 300, 50, 20})};
    problem.keySteps = {{Cell("K", "2", {90, 330, 40, 25})}, {Cell("M", "3", {130, 310, 100, 5})}};
    // The corner is the smallest left and the smallest top over elements and key steps together:
    // 90 from K and 300 from A. Each box moves by the same amounts, so the cells keep their places
    // relative to one another.
    FitProblemBox(problem);
    EXPECT_EQ(problem.box.left, 0);
    EXPECT_EQ(problem.box.top, 0);
    // The right edge is M's, 130 + 100 = 230; the bottom edge below is K's, 330 + 25 = 355.
    EXPECT_DOUBLE_EQ(problem.box.width, 230 - 90);
    EXPECT_DOUBLE_EQ(problem.box.height, 355 - 300);
    // 120 - 90 = 30, while A's top of 300 becomes 0.
    EXPECT_DOUBLE_EQ(problem.elements[0].box.left, 30);
    EXPECT_DOUBLE_EQ(problem.elements[0].box.top, 0);
    EXPECT_DOUBLE_EQ(problem.keySteps[0][0].box.left, 0);
    EXPECT_DOUBLE_EQ(problem.keySteps[0][0].box.top, 30);
    EXPECT_DOUBLE_EQ(problem.keySteps[1][0].box.left, 40);

    Problem empty;
    // With no boxes there is no smallest or largest edge to take, and the width must still come
    // out as 0.
    FitProblemBox(empty);
    EXPECT_EQ(empty.box.width, 0);
}

}  // namespace
}  // namespace tarvek
