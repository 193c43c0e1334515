// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a mixed sheet is made of: its heading and its sections, each a kind
// of one of the other windows with the choices its window took, and a
// number of problems. A section taken from a ready-made sheet keeps the
// ready-made section it is, which gives it its caption and the limit its
// problems keep. The limits of a composition, and the composition as the
// values of a sheet's recipe.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sheet/sheet_code.h"

namespace tarvek {

// A sheet holds at most so many sections, each at least one problem and at
// most kMostSectionProblems, and at most kMostProblems in all.
inline constexpr int kMostSections = 8;
inline constexpr int kMostSectionProblems = 50;
inline constexpr int kMostProblems = 100;
// A mixed sheet begins from a state below this, so that its code is short;
// and its code, dashes counted, is at most so long: as long as the footer's
// two lines of the code show in their size.
inline constexpr std::uint64_t kShortStates = std::uint64_t{1} << 24;
inline constexpr std::size_t kMostCodeCharacters = 100;

struct Section {
    SheetWindow window = SheetWindow::FullColumn;
    // The kind as its subject numbers it.
    std::int32_t kind = 0;
    // The values of the kind's recipe: what its window's controls and
    // dialogs gave, as that window's codes keep them.
    std::vector<std::int32_t> values;
    int count = 1;
    // The ready-made section it is (see mixed/presets.h); 0 for the
    // teacher's own.
    int preset = 0;

    bool operator==(const Section&) const = default;
};

struct Composition {
    std::string heading;
    std::vector<Section> sections;

    bool operator==(const Composition&) const = default;
};

int ProblemCount(const Composition& composition);

// Raises an error with a Turkish message, naming the limit, when a section
// of `count` problems cannot be added to the composition: it has its most
// sections already, the count is below 1 or above kMostSectionProblems, or
// the sheet would hold more than kMostProblems.
void CheckNewSection(const Composition& composition, int count);
// Raises an error with a Turkish message, naming the limit, when the code of
// a sheet of the sections would be longer than kMostCodeCharacters.
void CheckCodeFits(const std::vector<Section>& sections);
// Raises the message CheckChoice gives for a composition of no section.
void CheckHasSections(const Composition& composition);

// The sections as the values of a sheet's recipe, in order: a ready-made
// section as its number after the windows' (5 + number) and its count; the
// teacher's own as its window, kind and count, the number of its values,
// and its values.
std::vector<std::int32_t> RecipeValues(const std::vector<Section>& sections);
// The sections of a recipe's values, with the ready-made sections' window,
// kind and values from their table. Raises kUnknownSheetCode for values no
// composition gives: a section that is cut short, of a window no section
// has or of a ready-made section this version does not have, a count out
// of the limits, or more sections or problems than a sheet holds.
std::vector<Section> SectionsOf(const std::vector<std::int32_t>& values);

}  // namespace tarvek
