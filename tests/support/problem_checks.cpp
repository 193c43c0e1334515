// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/problem_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <variant>

namespace tarvek {

void PrintTo(const RightAnswer& right, std::ostream* out) {
    static const char* const kForms[] = {"None", "Number", "Division", "Fraction", "Words", "Sign", "Ordered", "Marked"};
    *out << kForms[static_cast<int>(right.form)] << " {";
    for (std::size_t i = 0; i < right.values.size(); ++i) *out << (i ? ", " : "") << right.values[i];
    *out << "}";
    if (!right.choices.empty()) {
        *out << " of {";
        for (std::size_t i = 0; i < right.choices.size(); ++i) *out << (i ? ", " : "") << right.choices[i];
        *out << "}";
    }
    if (!right.unit.empty()) *out << " " << right.unit;
}

namespace testing {

const PageElement* FindElement(const std::vector<PageElement>& elements, const std::string& name) {
    const auto found =
        std::find_if(elements.begin(), elements.end(), [&](const PageElement& e) { return e.name == name; });
    return found == elements.end() ? nullptr : &*found;
}

std::string ElementText(const PageElement& element) {
    if (const auto* cell = std::get_if<PageTextCell>(&element.body)) return cell->text;
    if (const auto* label = std::get_if<PageLabel>(&element.body)) return label->caption;
    return {};
}

void ExpectMovedFrom(const std::vector<PageElement>& elements, const WorksheetPage& page, double dx, double dy) {
    constexpr double kClose = 1e-9;
    for (const PageElement& element : elements) {
        ASSERT_TRUE(page.Has(element.name)) << element.name;
        const PageElement& original = page.Element(element.name);
        EXPECT_NEAR(element.box.left + dx, original.box.left, kClose) << element.name;
        EXPECT_NEAR(element.box.top + dy, original.box.top, kClose) << element.name;
        EXPECT_NEAR(element.box.width, original.box.width, kClose) << element.name;
        EXPECT_NEAR(element.box.height, original.box.height, kClose) << element.name;
        EXPECT_EQ(ElementText(element), ElementText(original)) << element.name;
    }
}

void ExpectMovedFrom(const std::vector<PageElement>& elements, const WorksheetPage& page) {
    ASSERT_FALSE(elements.empty());
    ASSERT_TRUE(page.Has(elements.front().name)) << elements.front().name;
    const Box& original = page.Element(elements.front().name).box;
    ExpectMovedFrom(elements, page, original.left - elements.front().box.left, original.top - elements.front().box.top);
}

void ExpectInsideItsBox(const Problem& problem) {
    std::vector<PageElement> all = problem.elements;
    for (const std::vector<PageElement>& step : problem.keySteps) all.insert(all.end(), step.begin(), step.end());
    ASSERT_FALSE(all.empty());
    double left = std::numeric_limits<double>::max(), top = left;
    for (const PageElement& element : all) {
        left = std::min(left, element.box.left);
        top = std::min(top, element.box.top);
        EXPECT_LE(element.box.left + element.box.width, problem.box.width + 1e-9) << element.name;
        EXPECT_LE(element.box.top + element.box.height, problem.box.height + 1e-9) << element.name;
    }
    EXPECT_NEAR(left, 0, 1e-9);
    EXPECT_NEAR(top, 0, 1e-9);
}

}  // namespace testing
}  // namespace tarvek
