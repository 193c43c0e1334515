// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's templates: kept in the settings under their names, opened
// as they were kept, removed, and refused by name when this version no
// longer has what they name.

#include "mixed/mixed_templates.h"

#include <gtest/gtest.h>

#include <string>

#include "ground/error.h"
#include "mixed/mixed_texts.h"
#include "mixed/presets.h"
#include "tests/mixed/mixed_fixture.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Exercises MixedTemplates over a scripted settings store, by reading back what it saved, by
// altering the saved text and by planting broken text. Save writes into the seam's settings and
// Open reads them again on each call, which is why an edit through Replace reaches the next Open
// of the same object. Refusal turns the error of a failed Open into its message, and an empty
// result means the template opened.
struct Kept {
    testing::MixedFixture fixture;
    testing::ScriptedSeam seam;
    // Built from the two members above, so it must stay declared after them.
    MixedTemplates templates{seam, fixture.mixed};

    std::string Refusal(const std::string& name) {
        try {
            templates.Open(name);
        } catch (const TarvekError& error) {
            return error.what();
        }
        return {};
    }
    // Rewrites a line of the setting.
    void Replace(const std::string& from, const std::string& to) {
        std::string& text = seam.settings[kTemplatesSetting];
        // Only the first occurrence is changed, so `from` has to be long enough to pick out the
        // intended line.
        const std::size_t at = text.find(from);
        // Guards the test data: if the stored format changes, the edit fails here instead of
        // quietly testing an unaltered template. It leaves only Replace, not the test.
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, from.size(), to);
    }
};

// Own and ready-made sections together, one of them with no values at all. The refusal cases below
// edit the lines of the first two, so their numbers must match the texts there.
const Composition kWeekly{"3-A Haftalık Tekrar",
                          {Section{SheetWindow::FullColumn, 14, {4, 4, 0}, 8, 0}, SectionOf(*FindPresetSection(24)),
                           Section{SheetWindow::SideBySide, 402, {6, 3, 1, 1}, 6, 0},
                           Section{SheetWindow::Number, 0, {5, 1}, 4, 0}, Section{SheetWindow::Fraction, 3, {}, 5, 0}}};

TEST(MixedTemplates, AreKeptOpenedReplacedInTheirPlaceAndRemoved) {
    Kept k;
    EXPECT_TRUE(k.templates.Names().empty());
    k.templates.Save("Haftalık", kWeekly);
    const Composition other{"", {SectionOf(*FindPresetSection(1))}};
    k.templates.Save("Birinci sınıf", other);
    EXPECT_EQ(k.templates.Names(), (std::vector<std::string>{"Haftalık", "Birinci sınıf"}));
    EXPECT_TRUE(k.templates.Has("Haftalık"));
    // Names are matched by exact letters, including capitals.
    EXPECT_FALSE(k.templates.Has("haftalık"));
    EXPECT_EQ(k.templates.Open("Haftalık"), kWeekly);
    EXPECT_EQ(k.templates.Open("Birinci sınıf"), other);

    // Another program run reads what this one kept.
    testing::MixedFixture later;
    EXPECT_EQ(MixedTemplates(k.seam, later.mixed).Open("Haftalık"), kWeekly);

    k.templates.Save("Haftalık", other);
    // Saving under a known name keeps its place; removing and appending would put it last.
    EXPECT_EQ(k.templates.Names(), (std::vector<std::string>{"Haftalık", "Birinci sınıf"}));
    EXPECT_EQ(k.templates.Open("Haftalık"), other);
    k.templates.Remove("Haftalık");
    EXPECT_EQ(k.templates.Names(), std::vector<std::string>{"Birinci sınıf"});
    k.templates.Remove("Birinci sınıf");
    EXPECT_TRUE(k.templates.Names().empty());
    // Asked with `count`, because indexing the map would itself create the entry whose absence is
    // checked.
    EXPECT_EQ(k.seam.settings.count(kTemplatesSetting), 0u) << "nothing is kept of none";
}

TEST(MixedTemplates, NamesAndHeadingsOfAnyTextComeBack) {
    Kept k;
    // Tabs and line ends divide the stored text and the backslash starts an escape, so a name
    // holding all three comes back only if each is escaped.
    const std::string name = "Sınav\ttekrarı \\ 2\nkısım";
    Composition odd = kWeekly;
    odd.heading = "Başlık\tile\\sekme\r\n";
    k.templates.Save(name, odd);
    EXPECT_EQ(k.templates.Names(), std::vector<std::string>{name});
    EXPECT_EQ(k.templates.Open(name), odd);
}

TEST(MixedTemplates, ATemplateOfWhatThisVersionHasNotIsRefusedByName) {
    // The stored name has a plain hyphen, while the caption in messages has a long dash, so the
    // cases below expect one or the other depending on whether the kind was found.
    const std::string kind = "Bölme - Temel bölme (2-3. sınıf)";
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        std::string says;
    } cases[] = {
        {"a kind renamed", kind, "Bölme - Eski bölme", mixed_texts::StaleSection("Tam Sayfa", "Bölme - Eski bölme")},
        {"a window renamed", "bölüm\tTam Sayfa", "bölüm\tTam Sayfa 2", mixed_texts::StaleSection("Tam Sayfa 2", kind)},
        {"choices not taken", kind + "\t8\t4 4 0", kind + "\t8\t4 4",
         mixed_texts::StaleSection("Tam Sayfa", "Bölme — Temel bölme (2-3. sınıf)")},
        {"a ready-made section gone", "hazır\t24\t", "hazır\t999\t", mixed_texts::StalePresetSection("Kalanlı bölme")},
        {"too many problems", kind + "\t8\t", kind + "\t80\t", "1 ile 50 arasında"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new store, so one edit cannot hide another.
        Kept k;
        k.templates.Save("Haftalık", kWeekly);
        k.Replace(c.from, c.to);
        const std::string refusal = k.Refusal("Haftalık");
        // Searching backwards from position 0 can match only at the start, so this demands that
        // the message begins with the template's name.
        EXPECT_EQ(refusal.rfind("\"Haftalık\" şablonu açılamadı: ", 0), 0u) << c.name << ": " << refusal;
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.name << ": " << refusal;
    }
}

TEST(MixedTemplates, ASettingThatIsNoTemplatesIsSaidSo) {
    // In turn: no heading line, a section before any template, a line of unknown type, and an
    // escape that does not exist.
    for (const char* text : {"başka bir şey\n", "Tarvek karma ödev şablonları 1\nbölüm\tTam Sayfa\n",
                             "Tarvek karma ödev şablonları 1\nşablon\tA\nbilinmeyen\t1\n",
                             "Tarvek karma ödev şablonları 1\nşablon\tA\\x\n"}) {
        Kept k;
        k.seam.settings[kTemplatesSetting] = text;
        try {
            // The error may come from Names or from Open. If no names are listed, "A" is opened,
            // so that either way something has to read the text.
            k.templates.Names().empty() ? k.templates.Open("A") : k.templates.Open(k.templates.Names().front());
            ADD_FAILURE() << text;
        } catch (const TarvekError& error) {
            EXPECT_STREQ(error.what(), mixed_texts::kTemplatesUnreadable) << text;
        }
    }
}

}  // namespace
}  // namespace tarvek
