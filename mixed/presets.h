// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Hazır Ödevler": ready-made sheets for grades 1 to 4, by topic, within
// the numbers each grade works with. A topic is one or more sections, each
// a kind of another window with its choices, a number of problems and,
// where the kind's own choices cannot say the grade's limit, the limit its
// problems keep. One row a section, in one table.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "mixed/composition.h"
#include "mixed/problem_limits.h"

namespace tarvek {

inline constexpr int kFirstGrade = 1;
inline constexpr int kLastGrade = 4;

struct PresetSection {
    // Codes and templates name the section by this number: never reused.
    int id;
    int grade;
    // The topic it belongs to: the sections of a topic stand together.
    const char* topic;
    // What the section is called on the page and in the list.
    const char* caption;
    SheetWindow window;
    std::int32_t kind;
    // The kind's title as its subject names it, which the kind must keep.
    const char* kindTitle;
    std::array<std::int32_t, 4> values;
    int valueCount;
    int count;
    ProblemLimit limit;
    // The limit as the list says it; empty when the kind's choices keep the
    // grade's numbers by themselves.
    const char* limitText;
};

std::span<const PresetSection> PresetSections();
// nullptr for a number that is no section's.
const PresetSection* FindPresetSection(int id);

struct PresetTopic {
    int grade;
    std::string topic;
    std::vector<const PresetSection*> sections;
};
// The topics of a grade, in the table's order.
std::vector<PresetTopic> PresetTopics(int grade);

// The section as a composition holds it.
Section SectionOf(const PresetSection& preset);
// The sections of the topics, in their order.
std::vector<Section> SectionsOf(const std::vector<PresetTopic>& topics);

}  // namespace tarvek
