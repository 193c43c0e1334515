// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A mixed sheet's sections: the limits of a composition, its sections as a
// recipe's values and back, and what a recipe no composition gives is
// refused with.

#include "mixed/composition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ground/error.h"
#include "mixed/presets.h"
#include "sheet/sheet_recipes.h"
#include "tests/support/case_names.h"

namespace tarvek {
namespace {

// Checks the limits of a mixed sheet and the flat list of integers its sections are written as.
// Refusal turns the exception from CheckNewSection into its text and an accepted count into an
// empty string, so one table can hold both outcomes. Own and Of build sections and compositions by
// hand, while SectionOf takes ready-made ones from the presets. The later tests send sections
// through RecipeValues and back through SectionsOf, then give SectionsOf lists it must refuse with
// one common message.
std::string Refusal(const Composition& composition, int count) {
    try {
        CheckNewSection(composition, count);
    } catch (const TarvekError& error) {
        return error.what();
    }
    return {};
}

Section Own(SheetWindow window, int kind, std::vector<std::int32_t> values, int count) {
    return Section{window, kind, std::move(values), count, 0};
}

Composition Of(std::vector<Section> sections) { return Composition{"", std::move(sections)}; }

TEST(MixedComposition, ASectionIsRefusedBeyondTheLimitsWithAMessageThatSaysThem) {
    const Section ten = Own(SheetWindow::FullColumn, 14, {4, 4, 0}, 10);
    const Composition empty;
    // Each fixture stands at one limit only: eight sections hold just 8 problems, so a ninth can
    // fail on the number of sections alone, and three sections of 30 leave room for exactly 10
    // more.
    const Composition eight = Of(std::vector<Section>(8, Own(SheetWindow::Fraction, 0, {}, 1)));
    const Composition ninety = Of(std::vector<Section>(3, Own(SheetWindow::Fraction, 0, {}, 30)));
    struct Case {
        const char* name;
        const Composition& composition;
        int count;
        const char* says;  // empty: accepted
    } cases[] = {
        {"one", empty, 1, ""},
        {"fifty", empty, 50, ""},
        {"none", empty, 0, "1 ile 50 arasında"},
        {"below_none", empty, -3, "1 ile 50 arasında"},
        {"fifty_one", empty, 51, "1 ile 50 arasında"},
        {"a_ninth_section", eight, 1, "en çok 8 bölüm"},
        {"up_to_a_hundred", ninety, 10, ""},
        {"past_a_hundred", ninety, 11, "en çok 100 işlem olabilir; bu bölümle 101"},
    };
    for (const Case& c : cases) {
        const std::string refusal = Refusal(c.composition, c.count);
        if (*c.says == '\0') {
            EXPECT_EQ(refusal, "") << c.name;
        } else {
            EXPECT_NE(refusal.find(c.says), std::string::npos) << c.name << ": " << refusal;
        }
    }
    EXPECT_NE(Refusal(empty, 0).find("\"İşlem sayısı\""), std::string::npos) << "the field is named";
    EXPECT_NO_THROW(CheckHasSections(Of({ten})));
    EXPECT_THROW(CheckHasSections(empty), TarvekError);
}

TEST(MixedComposition, ASheetWhoseCodeWouldNotShowInItsSizeIsRefused) {
    // Eight sections of the teacher's own of every window: about 80
    // characters.
    const std::vector<Section> every = {
        Own(SheetWindow::FullColumn, 14, {9, 9, 1}, 6),
        Own(SheetWindow::FullColumn, 3, {2}, 10),
        Own(SheetWindow::SideBySide, 402, {5, 4, 1, 1}, 5),
        Own(SheetWindow::Fraction, 12, {}, 4),
        Own(SheetWindow::Number, 1, {6, 1}, 3),
        Own(SheetWindow::HalfColumn, 11, {4, 9}, 8),
        Own(SheetWindow::HalfColumn, 12, {3, 2, 5}, 8),
        Own(SheetWindow::SideBySide, 603, {6, 0, 0, 0}, 6),
    };
    EXPECT_NO_THROW(CheckCodeFits(every));
    EXPECT_NO_THROW(CheckCodeFits(std::vector<Section>(8, SectionOf(*FindPresetSection(40)))));
    // Typed values as large as a list takes.
    const std::vector<Section> large(5, Own(SheetWindow::SideBySide, 401, {12, 900000000, 900000000, 1}, 12));
    try {
        CheckCodeFits(large);
        FAIL() << "fits";
    } catch (const TarvekError& error) {
        EXPECT_NE(std::string(error.what()).find("en çok 100 karakter"), std::string::npos) << error.what();
    }
}

TEST(MixedComposition, SectionsComeBackFromTheirRecipeValues) {
    const PresetSection& division = *FindPresetSection(24);
    Section fewer = SectionOf(division);
    // The count is set apart from the preset, so it has to travel in the values themselves.
    fewer.count = 3;
    // The third composition has 12 + 3 + 26 + 8 + 50 = 99 problems, its last section the full 50,
    // and the fourth has the full eight sections; all of them must still read back unchanged.
    const std::vector<std::vector<Section>> compositions = {
        {Own(SheetWindow::FullColumn, 14, {4, 4, 0}, 8)},
        {SectionOf(division)},
        {Own(SheetWindow::SideBySide, 402, {12, 3, 1, 1}, 12), fewer, Own(SheetWindow::Fraction, 3, {}, 26),
         Own(SheetWindow::Number, 5, {4, 1}, 8), Own(SheetWindow::HalfColumn, 0, {9, 0}, 50)},
        std::vector<Section>(8, SectionOf(*FindPresetSection(1))),
    };
    for (const std::vector<Section>& sections : compositions) {
        EXPECT_EQ(SectionsOf(RecipeValues(sections)), sections);
    }
    // A ready-made section is written as its number, after the windows', and
    // its count only.
    EXPECT_EQ(RecipeValues({fewer}), (std::vector<std::int32_t>{5 + 24, 3}));
    // Read in order: window 2, kind 14, count 8, then 3 for how many values follow, then the
    // values 4, 4 and 0. That length tells a reader where the next section begins.
    EXPECT_EQ(RecipeValues({Own(SheetWindow::FullColumn, 14, {4, 4, 0}, 8)}),
              (std::vector<std::int32_t>{2, 14, 8, 3, 4, 4, 0}));
}

TEST(MixedComposition, ValuesNoCompositionGivesAreRefused) {
    const std::vector<std::int32_t> column{2, 14, 8, 3, 4, 4, 0};
    std::vector<std::int32_t> nineSections;
    // 6 is 5 + 1, ready-made section 1, here with one problem each time: nine problems in all, so
    // it is the number of sections that goes past its limit.
    for (int k = 0; k < 9; ++k) nineSections.insert(nineSections.end(), {6, 1});
    std::vector<std::int32_t> overHundred;
    // Three sections of 34 problems are each within 50 but come to 102 together.
    for (int k = 0; k < 3; ++k) overHundred.insert(overHundred.end(), {4, 0, 34, 0});
    const std::vector<std::vector<std::int32_t>> refused = {
        {2, 14, 8, 3, 4, 4},      // a value cut off
        {2, 14, 8},               // no count of values
        {7, 14, 8, 0},            // no such window
        {6, 0, 1, 0},             // a mixed sheet in a mixed sheet
        {-1, 0, 1, 0},            //
        {0, 999, 5},              // no such ready-made section
        {0, 24, 0},               // no problem
        {2, 14, 51, 3, 4, 4, 0},  // too many in a section
        {2, 14, 8, -1},           // a count of values below none
        nineSections,
        overHundred,
    };
    for (const std::vector<std::int32_t>& values : refused) {
        try {
            SectionsOf(values);
            ADD_FAILURE() << ::testing::PrintToString(values);
        } catch (const TarvekError& error) {
            EXPECT_STREQ(error.what(), sheet_code_texts::kUnknownSheetCode);
        }
    }
    // The whole list, from which several refused ones are cut or altered, is accepted, so their
    // refusal comes from the alteration.
    EXPECT_EQ(SectionsOf(column).size(), 1u);
}

}  // namespace
}  // namespace tarvek
