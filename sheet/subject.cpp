// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/subject.h"

#include <algorithm>
#include <limits>

#include "ground/error.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

// The sheet work that does not depend on the subject. Elements are picked off a page by name,
// FitProblemBox moves a problem's elements to an origin of their own, and ProblemElements lays key
// steps over them. A code goes through RemakeFromCode, which sets up its own random source, to
// Subject::Remake, which checks the window before the subject's RemakeKind; Reopen takes the same
// path unless a subject overrides it.
std::vector<PageElement> ProblemElements(const Problem& problem, std::size_t revealed) {
    std::vector<PageElement> drawn = problem.elements;
    // A count beyond the last step shows the whole key.
    for (std::size_t step = 0; step < std::min(revealed, problem.keySteps.size()); ++step) {
        for (const PageElement& element : problem.keySteps[step]) {
            // Elements a, b and a step with a new a give b, a: the replacement moves to the end
            // and is drawn over the rest.
            std::erase_if(drawn, [&](const PageElement& earlier) { return earlier.name == element.name; });
            drawn.push_back(element);
        }
    }
    return drawn;
}

std::vector<PageElement> ElementsOf(const WorksheetPage& page, const std::function<bool(const std::string&)>& belongs) {
    std::vector<PageElement> found;
    for (const PageElement& element : page.Elements()) {
        if (belongs(element.name)) found.push_back(element);
    }
    return found;
}

std::vector<PageElement> ElementsOf(const WorksheetPage& page, std::initializer_list<std::string> names) {
    return ElementsOf(page, [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); });
}

void FitProblemBox(Problem& problem) {
    // Pointers into the problem's own vectors, which must not grow while these are in use.
    std::vector<PageElement*> all;
    for (PageElement& element : problem.elements) all.push_back(&element);
    for (std::vector<PageElement>& step : problem.keySteps) {
        for (PageElement& element : step) all.push_back(&element);
    }
    // With nothing to measure, the limits below would keep their starting values and give a
    // meaningless box.
    if (all.empty()) {
        problem.box = Box{0, 0, 0, 0};
        return;
    }
    double left = std::numeric_limits<double>::max(), top = left;
    // lowest() and not min(), which for a double is the smallest positive value and would be wrong
    // for negative edges.
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const PageElement* element : all) {
        const Box& b = element->box;
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.left + b.width);
        bottom = std::max(bottom, b.top + b.height);
    }
    // Elements at left 300, width 50, and left 340, width 60, end up at 0 and 40 in a box 100
    // wide.
    for (PageElement* element : all) {
        element->box.left -= left;
        element->box.top -= top;
    }
    problem.box = Box{0, 0, right - left, bottom - top};
}

SharedSheet Subject::Remake(const SheetRecipe& like, Making& making) const {
    // Checked first, so another window's recipe draws nothing from the random source.
    if (like.window != Window()) throw TarvekError(sheet_code_texts::OtherWindowCode(like.window, Window()));
    return RemakeKind(like, making);
}

SharedSheet Subject::Reopen(const SheetRecipe& recipe, const SheetFiles* files, DialogSeam& dialogs) const {
    return RemakeFromCode(*this, recipe, dialogs, files);
}

SharedSheet RemakeFromCode(const Subject& subject, const SheetRecipe& recipe, DialogSeam& dialogs,
                           const SheetFiles* files, Progress* progress) {
    RandomSource random;
    random.SetState(recipe.state);
    Making making{random, dialogs, progress, files};
    return subject.Remake(recipe, making);
}

}  // namespace tarvek
