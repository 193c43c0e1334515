// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made sheets: every row names a kind its window has, with
// choices it takes, and every topic fits a sheet.

#include "mixed/presets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mixed/mixed_texts.h"
#include "tests/mixed/mixed_fixture.h"

namespace tarvek {
namespace {

// Checks the table of ready-made sections against the windows it draws on, first row by row, then
// topic by topic as sheets, and last for the order in which topics give their sections. Rows
// become sections through SectionOf and SectionsOf and then meet the same checks as any other
// section, so a row changed in the table has to pass here.
TEST(Presets, EveryRowNamesAKindItsWindowHasWithChoicesItTakes) {
    testing::MixedFixture f;
    std::set<int> ids;
    for (const PresetSection& preset : PresetSections()) {
        EXPECT_GT(preset.id, 0);
        // insert reports false in second when the number is already in the set.
        EXPECT_TRUE(ids.insert(preset.id).second) << "the number " << preset.id << " is used twice";
        EXPECT_GE(preset.grade, kFirstGrade);
        EXPECT_LE(preset.grade, kLastGrade);
        EXPECT_GE(preset.count, 1);
        EXPECT_LE(preset.count, kMostSectionProblems);
        const Subject* subject = f.mixed.SubjectOf(preset.window);
        ASSERT_NE(subject, nullptr) << preset.id;
        bool named = false;
        // Number and title must match in the same entry; a title belonging to another kind does
        // not count.
        for (const SubjectKind& kind : subject->Kinds())
            named |= kind.kind == preset.kind && kind.title == preset.kindTitle;
        EXPECT_TRUE(named) << preset.id << ": " << preset.kindTitle;
        EXPECT_NO_THROW(f.mixed.CheckSection(SectionOf(preset))) << preset.id;
        EXPECT_EQ(f.mixed.CaptionOf(SectionOf(preset)), preset.caption);
        // Holds both ways: a limit needs a text, and a text needs a limit.
        EXPECT_EQ(preset.limit.Any(), std::string(preset.limitText).empty()) << preset.id << ": a limit is said";
    }
}

TEST(Presets, EveryGradeHasTopicsThatStandTogetherAndFitASheet) {
    std::set<std::string> titles;
    for (int grade = kFirstGrade; grade <= kLastGrade; ++grade) {
        const std::vector<PresetTopic> topics = PresetTopics(grade);
        EXPECT_GE(topics.size(), 4u) << grade;
        for (const PresetTopic& topic : topics) {
            // A topic whose rows are split in the table would come up twice and give the same
            // title again.
            EXPECT_TRUE(titles.insert(mixed_texts::PresetTitle(grade, topic.topic)).second)
                << topic.topic << ": its sections stand apart in the table";
            Composition one;
            for (const Section& section : SectionsOf({topic})) {
                EXPECT_NO_THROW(CheckNewSection(one, section.count)) << topic.topic;
                // Added after its check, so the next section is checked against those already on
                // the sheet.
                one.sections.push_back(section);
            }
        }
    }
    for (const char* title :
         {"2. sınıf — Eldeli toplama, toplamı 100'e kadar", "3. sınıf — Çarpma, çarpımı 1000'den küçük",
          "3. sınıf — Kalanlı bölme, iki basamaklı ÷ bir basamaklı", "4. sınıf — Paydaları eşit kesirlerle toplama"}) {
        EXPECT_EQ(titles.count(title), 1u) << title;
    }
}

TEST(Presets, TopicsGiveTheirSectionsInOrder) {
    const std::vector<PresetTopic> topics = PresetTopics(3);
    // Given as 4, then 0: the order asked for is kept, not the table's.
    const std::vector<Section> sections = SectionsOf({topics[4], topics[0]});
    ASSERT_EQ(sections.size(), topics[4].sections.size() + topics[0].sections.size());
    EXPECT_EQ(sections.front().preset, topics[4].sections.front()->id);
    EXPECT_EQ(sections.back().preset, topics[0].sections.back()->id);
    EXPECT_EQ(FindPresetSection(0), nullptr);
}

}  // namespace
}  // namespace tarvek
