// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/composition.h"

#include "ground/error.h"
#include "ground/integer_text.h"
#include "mixed/mixed_texts.h"
#include "mixed/presets.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

namespace {

// A section's first value: the teacher's own begin with their window, 1 to
// 5; a ready-made one with its number after them, so that the first ten
// take one character's bits.
constexpr std::int32_t kBeforePresets = static_cast<std::int32_t>(SheetWindow::Number);

bool IsSectionWindow(std::int32_t window) {
    return window >= static_cast<std::int32_t>(SheetWindow::SideBySide) &&
           window <= static_cast<std::int32_t>(SheetWindow::Number);
}

// Reads a recipe's values in order; a value that is missing raises
// kUnknownSheetCode.
class ValueReader {
public:
    // Keeps a reference, not a copy: the values must outlive the reader.
    explicit ValueReader(const std::vector<std::int32_t>& values) : values_(values) {}
    bool AtEnd() const { return at_ == values_.size(); }
    std::int32_t Next() {
        if (AtEnd()) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
        return values_[at_++];
    }

private:
    const std::vector<std::int32_t>& values_;
    std::size_t at_ = 0;
};

}  // namespace

int ProblemCount(const Composition& composition) {
    int count = 0;
    for (const Section& section : composition.sections) count += section.count;
    return count;
}

void CheckNewSection(const Composition& composition, int count) {
    // The new section is not yet among them, so 7 sections still take one more and 8 do not.
    if (static_cast<int>(composition.sections.size()) >= kMostSections) {
        throw TarvekError(mixed_texts::TooManySections(kMostSections));
    }
    if (count < 1 || count > kMostSectionProblems) {
        throw TarvekError(UnusableValueMessage(mixed_texts::kProblemCountField, count, {1, kMostSectionProblems}));
    }
    // The count is already known to be 1 to 50 here. With 80 problems held, 20 more make exactly
    // 100 and pass; 30 more raise the message with 110.
    const int withNew = ProblemCount(composition) + count;
    if (withNew > kMostProblems) throw TarvekError(mixed_texts::TooManyProblems(kMostProblems, withNew));
}

void CheckCodeFits(const std::vector<Section>& sections) {
    // Encodes a real recipe with the highest state a mixed sheet may begin from, 16777215, since
    // the limit has to hold whichever state the sheet gets.
    const SheetRecipe longest{SheetWindow::Mixed, 0, kShortStates - 1, RecipeValues(sections)};
    if (EncodeSheetCode(longest).size() > kMostCodeCharacters) {
        throw TarvekError(mixed_texts::CodeTooLong(kMostCodeCharacters));
    }
}

void CheckHasSections(const Composition& composition) {
    if (composition.sections.empty()) throw TarvekError(mixed_texts::kNoSection);
}

std::vector<std::int32_t> RecipeValues(const std::vector<Section>& sections) {
    std::vector<std::int32_t> values;
    for (const Section& section : sections) {
        // Ready-made section 3 with 10 problems becomes 8, 10; its window, kind and values are
        // left out because SectionsOf takes them from the table.
        if (section.preset != 0) {
            values.insert(values.end(), {kBeforePresets + section.preset, section.count});
            continue;
        }
        // Window 2, kind 4, 12 problems and the values 7 and 9 become 2, 4, 12, 2, 7, 9. The
        // number of values must come before them, as it alone tells the reader where the next
        // section begins.
        values.insert(values.end(), {static_cast<std::int32_t>(section.window), section.kind, section.count,
                                     static_cast<std::int32_t>(section.values.size())});
        values.insert(values.end(), section.values.begin(), section.values.end());
    }
    return values;
}

// The reverse of RecipeValues, and it must change together with it. The first value of each
// section decides its form: above 5 it is ready-made, so 9 is number 4.
std::vector<Section> SectionsOf(const std::vector<std::int32_t>& values) {
    const auto unknown = [] { return TarvekError(sheet_code_texts::kUnknownSheetCode); };
    Composition read;
    ValueReader reader(values);
    while (!reader.AtEnd()) {
        const std::int32_t tag = reader.Next();
        Section section;
        if (tag > kBeforePresets) {
            const PresetSection* preset = FindPresetSection(tag - kBeforePresets);
            if (preset == nullptr) throw unknown();
            section = SectionOf(*preset);
            // Replaces the count that came with the table's section by the one the recipe holds.
            section.count = reader.Next();
        } else {
            if (!IsSectionWindow(tag)) throw unknown();
            section.window = static_cast<SheetWindow>(tag);
            section.kind = reader.Next();
            section.count = reader.Next();
            const std::int32_t size = reader.Next();
            if (size < 0) throw unknown();
            // Grows value by value, so a size larger than what is left ends at the first missing
            // value instead of reserving room for all of it.
            for (std::int32_t k = 0; k < size; ++k) section.values.push_back(reader.Next());
        }
        try {
            // Checked against the sections read so far, before this one joins them, so the limits
            // on the whole sheet hold too: after 50 and 50, a third section of 1 is refused.
            CheckNewSection(read, section.count);
        } catch (const TarvekError&) {
            // The messages of CheckNewSection speak to someone adding a section; for a code that
            // was read, they give way to the one error for unknown codes.
            throw unknown();
        }
        read.sections.push_back(section);
    }
    return read.sections;
}

}  // namespace tarvek
