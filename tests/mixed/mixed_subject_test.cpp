// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The mixed sheet as a subject: each section's problems are those its kind
// draws, from the same random state by the same rules; a ready-made
// section keeps its grade's limits; the code makes the sheet again; a new
// section asks what its window asks.

#include "mixed/mixed_subject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ground/error.h"
#include "mixed/mixed_texts.h"
#include "mixed/presets.h"
#include "mixed/section_choices.h"
#include "sheet/sheet_documents.h"
#include "sheet/sheet_recipes.h"
#include "tests/mixed/mixed_fixture.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

using testing::MixedFixture;

// Checks mixed sheets against a second derivation of the same problems. Drawing makes a sheet from
// a seeded random source, and KindDraws draws the same sections again through the subject of each
// section's own window, from a source set to the state the recipe records. ExpectSameProblems then
// compares the two. The comparison holds only if the sections are redrawn in sheet order from one
// shared RandomSource, because a section starts at the state the previous one left. Further tests
// take sheet codes there and back, read the numbers out of problem texts to check limits, or
// script a seam's answers to build sections.
Section Own(SheetWindow window, int kind, std::vector<std::int32_t> values, int count) {
    return Section{window, kind, std::move(values), count, 0};
}

// Sections of every window, of more problems than one sheet of the kind
// holds in places (a fraction sheet has 26, a division page 30).
const std::vector<Section>& EveryWindow() {
    // Two of the counts force a second sheet: 30 fractions take 26 from the first and 4 from the
    // next, and 31 divisions take 30 and then 1. The vector is built once, so repeated calls index
    // the same sections.
    static const std::vector<Section> sections = {
        Own(SheetWindow::FullColumn, 3, {2}, 7),         Own(SheetWindow::Fraction, 1, {}, 30),
        Own(SheetWindow::Number, 0, {4, 1}, 5),          Own(SheetWindow::SideBySide, 104, {9, 2, 2, 0}, 9),
        Own(SheetWindow::HalfColumn, 15, {3, 1, 1}, 12), Own(SheetWindow::FullColumn, 14, {5, 4, 0}, 31),
    };
    return sections;
}

// Member order matters: files is built from folder, so folder stands above it, and made is
// destroyed before the fixture that produced it.
struct Drawing {
    MixedFixture fixture;
    testing::ScriptedSeam seam;
    testing::TemporaryFolder folder;
    SheetFiles files{folder.path() / "s.txt", folder.path() / "a.txt"};

    // The returned reference points into `made`, so it holds only until the next Make on the same
    // Drawing. The heading is set on every call, which means that leaving it out clears the
    // heading of an earlier call.
    const MixedMadeSheet& Make(const std::vector<Section>& sections, std::uint32_t seed, std::string heading = "") {
        RandomSource random;
        random.SeedRand(seed);
        fixture.mixed.SetHeading(std::move(heading));
        Making making{random, seam};
        made = fixture.mixed.Make(MixedSubject::ChoiceOf(sections), making);
        // Read straight after making, so it is the state the sections left behind, for comparison
        // with an independent redraw.
        after = random.State();
        // A cast to a reference throws std::bad_cast if the subject returns another kind of sheet,
        // which fails the test at once.
        return dynamic_cast<const MixedMadeSheet&>(*made);
    }
    // The problems of the section drawn as its kind's own window draws its
    // sheets: one sheet after another from the random source, each problem
    // taken when it keeps `keeps`.
    template <typename Keeps>
    std::vector<Problem> KindDraws(const Section& section, RandomSource& random, Keeps keeps) {
        // The result is dereferenced directly, so the section's window must be one the fixture has
        // a subject for.
        const Subject& subject = *fixture.mixed.SubjectOf(section.window);
        std::vector<Problem> problems;
        // Every pass draws a whole sheet even when only one problem is still needed, so the random
        // state also moves past the problems left over. A filter that accepts nothing would never
        // end this loop, and a count of 0 draws nothing.
        while (static_cast<int>(problems.size()) < section.count) {
            // A new Making for each sheet, but around the same `random`, so the next sheet
            // continues where the last one stopped.
            Making making{random, seam, nullptr, &files};
            const auto list =
                subject.Remake(SheetRecipe{section.window, section.kind, 0, section.values}, making)->Problems();
            // The second condition stops in the middle of a sheet once the section is full, which
            // keeps the result at exactly `count` problems.
            for (std::int64_t k = 0; k < list->Count() && static_cast<int>(problems.size()) < section.count; ++k) {
                if (keeps(list->At(k))) problems.push_back(list->At(k));
            }
        }
        return problems;
    }
    // Keeps the last sheet alive for the reference Make returns.
    SharedSheet made;
    std::uint64_t after = 0;
};

// The sizes are asserted first because the loop indexes both vectors by the length of `drawn`. A
// failed assertion leaves only this helper, so the calling test goes on; `what` and the index tell
// which comparison failed.
void ExpectSameProblems(const std::vector<Problem>& drawn, const std::vector<Problem>& expected, const char* what) {
    ASSERT_EQ(drawn.size(), expected.size()) << what;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k].text, expected[k].text) << what << " " << k;
        EXPECT_EQ(drawn[k].answer, expected[k].answer) << what << " " << k;
    }
}

TEST(MixedSheet, EachSectionIsWhatItsKindDrawsFromTheSameState) {
    Drawing d;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The reference stays good through the loop below because KindDraws never touches d.made.
        const MixedMadeSheet& sheet = d.Make(EveryWindow(), seed);
        // The sheet begins from a state of 24 bits, drawn from the source.
        RandomSource random;
        random.SeedRand(seed);
        // The two draws are separate statements because their order counts: the first gives the
        // upper bits. Within one expression the compiler could call them in either order.
        const std::uint64_t high = static_cast<std::uint64_t>(random.Rand15());
        const std::uint64_t low = static_cast<std::uint64_t>(random.Rand15());
        // Two draws of 15 bits make 30, and the remainder keeps the lowest 24: all of `low` and
        // the lower 9 bits of `high`. With high 3 and low 5 the state is 3 * 32768 + 5 = 98309;
        // with high 512 the upper part is exactly 2^24 and drops out, leaving `low`.
        random.SetState((high << 15 | low) % (1 << 24));
        EXPECT_EQ(sheet.Recipe().state, random.State());
        EXPECT_EQ(sheet.Recipe().window, SheetWindow::Mixed);
        ASSERT_EQ(sheet.Sections().size(), EveryWindow().size());
        for (std::size_t s = 0; s < EveryWindow().size(); ++s) {
            // The filter accepts everything, so the expected problems are simply the next ones the
            // kind draws. One draw too many in an early section would shift all the sections after
            // it.
            const auto expected = d.KindDraws(EveryWindow()[s], random, [](const Problem&) { return true; });
            ExpectSameProblems(sheet.Sections()[s].problems, expected,
                               d.fixture.mixed.CaptionOf(EveryWindow()[s]).c_str());
        }
        EXPECT_EQ(d.after, random.State()) << "the sections drew, in order, and nothing else did";
    }
}

// 123456 fits in 24 bits, and the sheet starts from it directly. If two numbers were drawn first
// to form a state, both the recorded state and the state at the end would differ.
TEST(MixedSheet, ASourceStandingAtAShortStateIsDrawnFromAsItStands) {
    Drawing d;
    RandomSource random;
    random.SetState(123456);
    // The subject is called without Drawing::Make, since that would seed the source and lose the
    // state set here.
    Making making{random, d.seam};
    const SharedSheet sheet = d.fixture.mixed.Make(MixedSubject::ChoiceOf(EveryWindow()), making);
    EXPECT_EQ(sheet->Recipe().state, 123456u);
    RandomSource again;
    again.SetState(123456);
    for (std::size_t s = 0; s < EveryWindow().size(); ++s) {
        ExpectSameProblems(dynamic_cast<const MixedMadeSheet&>(*sheet).Sections()[s].problems,
                           d.KindDraws(EveryWindow()[s], again, [](const Problem&) { return true; }), "short");
    }
    EXPECT_EQ(random.State(), again.State());
}

TEST(MixedSheet, ItsProblemsAreTheSectionsInOrder) {
    Drawing d;
    const MixedMadeSheet& sheet = d.Make(EveryWindow(), 3, "3-A Haftalık Tekrar");
    const auto problems = sheet.Problems();
    std::vector<Problem> expected;
    for (const DrawnSection& section : sheet.Sections()) {
        // Sections are appended in sheet order, so the flat list must run through one section
        // completely before the next begins.
        expected.insert(expected.end(), section.problems.begin(), section.problems.end());
    }
    std::vector<Problem> listed;
    for (std::int64_t k = 0; k < problems->Count(); ++k) listed.push_back(problems->At(k));
    ExpectSameProblems(listed, expected, "the list");
    // The terms are the counts of EveryWindow in its order, 94 in all; a change to that list has
    // to be repeated here.
    EXPECT_EQ(problems->Count(), 7 + 30 + 5 + 9 + 12 + 31);
    EXPECT_TRUE(sheet.HasProblems());
    EXPECT_EQ(TitleOf(sheet), "Tarvek - 3-A Haftalık Tekrar (Karma Ödev)");
    // This second Make runs without a heading, so the title falls back to the bare name. It also
    // replaces d.made, so `sheet` must not be read after this line.
    EXPECT_EQ(TitleOf(d.Make(EveryWindow(), 3)), "Tarvek - Karma Ödev");
}

// The numbers of a problem and its answer, as written.
std::vector<long long> Numbers(const std::string& text) {
    // Signs and words are skipped, so "-5" gives 5 and a text without digits gives an empty
    // vector. The numbers stay in reading order, which lets callers take them by position.
    std::vector<long long> numbers;
    // The iterators refer to the expression while they run, so it has to be a named object; being
    // static, it is compiled only once.
    static const std::regex digits("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), digits); it != std::sregex_iterator(); ++it) {
        // std::stoll throws if a run of digits does not fit a long long, so an absurdly long
        // number fails the test instead of wrapping.
        numbers.push_back(std::stoll(it->str()));
    }
    return numbers;
}

TEST(MixedSheet, AReadyMadeSectionTakesTheNextProblemsOfItsKindThatKeepItsLimit) {
    // Kalanlı bölme: a two-digit dividend and a remainder.
    const Section division = SectionOf(*FindPresetSection(24));
    // The text must give the dividend first, and the answer the quotient and then the remainder.
    // 17 divided by 5 reads as {17, 5} and {3, 2} and is kept; 15 by 5 has remainder 0 and is
    // dropped, as is a dividend of 9. A missing number makes `at` throw.
    const auto keeps = [](const Problem& p) {
        const std::vector<long long> operands = Numbers(p.text);
        const std::vector<long long> answer = Numbers(p.answer);
        return operands.at(0) >= 10 && answer.at(1) > 0;
    };
    Drawing d;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const MixedMadeSheet& sheet = d.Make({division}, seed);
        RandomSource random;
        // Starting from the recorded state leaves out the derivation of the 24 bits, which another
        // test covers.
        random.SetState(sheet.Recipe().state);
        // Problems the filter drops have still used up random numbers, so the two sides agree only
        // if the section also draws first and discards afterwards.
        ExpectSameProblems(sheet.Sections()[0].problems, d.KindDraws(division, random, keeps), "Kalanlı bölme");
    }
}

// The limits of the grades' numbers, read independently of the sections'
// own limits.
long long GradeMost(int grade) {
    // Grade 4 has no case of its own and takes the default of 999999, as would any grade outside 1
    // to 3.
    switch (grade) {
        case 1: return 20;
        case 2: return 100;
        case 3: return 1000;
        default: return 999999;
    }
}

TEST(MixedSheet, EveryReadyMadeSectionKeepsItsGradesNumbersOverManySeeds) {
    Drawing d;
    for (const PresetSection& preset : PresetSections()) {
        const Section section = SectionOf(preset);
        // Multiplying spreads the 40 seeds from 7919 to 316760 instead of leaving them next to
        // each other.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const MixedMadeSheet& sheet = d.Make({section}, seed * 7919);
            const std::vector<Problem>& problems = sheet.Sections()[0].problems;
            ASSERT_EQ(static_cast<int>(problems.size()), preset.count) << preset.id;
            for (const Problem& problem : problems) {
                // The question and the answer share one limit, so a sum that outgrows the grade is
                // caught even when both operands fit.
                for (const std::string* text : {&problem.text, &problem.answer}) {
                    for (const long long number : Numbers(*text)) {
                        // An assertion ends the whole test at the first number over the limit,
                        // while the checks by id below report and carry on.
                        ASSERT_LE(number, GradeMost(preset.grade))
                            << preset.id << " " << preset.caption << ": " << problem.text << " " << problem.answer;
                    }
                }
                // The cases below index these by position without a check, so problems of the
                // listed ids must show two operands, and for id 24 a remainder as the answer's
                // second number.
                const std::vector<long long> n = Numbers(problem.text);
                const std::vector<long long> a = Numbers(problem.answer);
                switch (preset.id) {
                    case 7:
                    case 8:  // two two-digit numbers, a carry, a sum to 100
                        // A carry may come from the ones or the tens. 27 + 35 carries because 7 +
                        // 5 = 12; 40 + 60 carries because 4 + 6 = 10 and reaches exactly 100,
                        // still allowed; 23 + 45 carries nowhere and would fail.
                        EXPECT_TRUE(n[0] >= 10 && n[1] >= 10 && a[0] <= 100 &&
                                    (n[0] % 10 + n[1] % 10 >= 10 || n[0] / 10 + n[1] / 10 >= 10))
                            << problem.text;
                        break;
                    case 22:
                    case 23:  // a product below 1000
                        EXPECT_LT(a[0], 1000) << problem.text;
                        break;
                    case 24:  // a two-digit dividend, a one-digit divisor, a remainder
                        EXPECT_TRUE(n[0] >= 10 && n[0] <= 99 && n[1] <= 9 && a[1] > 0) << problem.text;
                        break;
                    case 34:  // three digits by two
                        EXPECT_TRUE(n[0] >= 100 && n[0] <= 999 && n[1] >= 10 && n[1] <= 99) << problem.text;
                        break;
                    default: break;
                }
            }
        }
    }
}

TEST(MixedSheet, ASectionAsksWhatItsSheetAsksOrWhatItsProblemsSay) {
    Drawing d;
    const MixedMadeSheet& sheet =
        d.Make({Own(SheetWindow::Number, 2, {3, 1}, 4), Own(SheetWindow::SideBySide, 501, {4, 6, 0, 0}, 4),
                Own(SheetWindow::SideBySide, 603, {4, 0, 0, 0}, 4), Own(SheetWindow::FullColumn, 0, {9, 1}, 4),
                Own(SheetWindow::Fraction, 5, {}, 4)},
               8);
    // Listed in the order of the sections above. The first three have a wording of their own,
    // while the column and fraction sections share the general one.
    const std::vector<std::string> expected = {"Aşağıdaki sayıları karşılaştırınız.", "Sayıların okunuşlarını yazınız.",
                                               "Boşlukları doldurunuz.", "İşlemleri yapınız.", "İşlemleri yapınız."};
    for (std::size_t s = 0; s < expected.size(); ++s) EXPECT_EQ(sheet.Sections()[s].instruction, expected[s]) << s;
}

// An ordering sheet is largest or smallest first, drawn once a sheet: a
// section of more problems than a sheet has takes them only from sheets
// that ask as its first one does.
TEST(MixedSheet, ASectionOfManySheetsAsksItsProblemsAlike) {
    // At 50 problems the section has to be filled from several sheets, which is where mixed
    // directions could creep in.
    const Section ordering = Own(SheetWindow::Number, 3, {3, 1}, 50);
    Drawing d;
    std::set<std::string> asked;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        const DrawnSection& section = d.Make({ordering}, seed).Sections()[0];
        asked.insert(section.instruction);
        // The phrase means "from small to large"; an instruction without it is taken as largest
        // first.
        const bool rising = section.instruction.find("küçükten büyüğe") != std::string::npos;
        ASSERT_EQ(section.problems.size(), 50u);
        for (const Problem& problem : section.problems) {
            const std::vector<long long> n = Numbers(problem.answer);
            // Read backwards, a falling list must be rising: 9, 5, 2 becomes 2, 5, 9. Equal
            // neighbours pass in both directions.
            EXPECT_TRUE(rising ? std::is_sorted(n.begin(), n.end()) : std::is_sorted(n.rbegin(), n.rend()))
                << section.instruction << ": " << problem.answer;
        }
    }
    // The set folds equal instructions together, so 2 means that each direction came up at least
    // once. The seeds are fixed, so the outcome repeats from run to run.
    EXPECT_EQ(asked.size(), 2u) << "both ways come";
}

TEST(MixedSheet, ItsCodeMakesTheSameSheetForOneToEightSections) {
    // Ready-made sections stand among the teacher's own, so a code has to carry both forms side by
    // side.
    const std::vector<Section> pool = {
        Own(SheetWindow::FullColumn, 14, {9, 9, 1}, 6),
        SectionOf(*FindPresetSection(7)),
        Own(SheetWindow::SideBySide, 402, {5, 4, 1, 1}, 5),
        Own(SheetWindow::Fraction, 12, {}, 4),
        Own(SheetWindow::Number, 1, {6, 1}, 3),
        SectionOf(*FindPresetSection(22)),
        Own(SheetWindow::HalfColumn, 12, {3, 2, 5}, 8),
        Own(SheetWindow::SideBySide, 603, {6, 0, 0, 0}, 6),
    };
    Drawing d;
    for (std::size_t count = 1; count <= pool.size(); ++count) {
        // Takes the first `count` sections, so each pass adds one more section to those of the
        // pass before.
        const std::vector<Section> sections(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count));
        const MixedMadeSheet& sheet = d.Make(sections, static_cast<std::uint32_t>(count) * 101);
        const std::string code = EncodeSheetCode(sheet.Recipe());
        const SheetRecipe read = DecodeSheetCode(code);
        // Asserted before remaking, since comparing problems says nothing once the recipe itself
        // has changed.
        ASSERT_EQ(read, sheet.Recipe()) << code;
        // No random source is passed in: the state in the recipe must be enough to draw the same
        // problems. `again` has to stay in scope because `remade` refers into it.
        const SharedSheet again = RemakeFromCode(d.fixture.mixed, read, d.seam);
        const auto& remade = dynamic_cast<const MixedMadeSheet&>(*again);
        ASSERT_EQ(remade.Sections().size(), count);
        for (std::size_t s = 0; s < count; ++s) {
            ExpectSameProblems(remade.Sections()[s].problems, sheet.Sections()[s].problems, code.c_str());
        }
        // Equal problems alone would not show that the remade sheet records the same recipe, and a
        // teacher may copy the code from either sheet.
        EXPECT_EQ(EncodeSheetCode(again->Recipe()), code);

        if (count == pool.size()) {
            // Three groups of four characters for the head and the state,
            // one or two for each section, the dashes between them.
            EXPECT_LE(code.size(), 80u) << code;
        }
    }
}

TEST(MixedSheet, ACodeOfEightReadyMadeSectionsIsShort) {
    std::vector<Section> sections;
    // All eight are ready-made, and the limit below is 50 characters, against 80 for the pool
    // above, where six of the eight sections carry their own values.
    for (const int id : {1, 7, 14, 22, 24, 35, 38, 40}) sections.push_back(SectionOf(*FindPresetSection(id)));
    Drawing d;
    const std::string code = EncodeSheetCode(d.Make(sections, 77).Recipe());
    EXPECT_LE(code.size(), 50u) << code;
}

TEST(MixedSheet, ADamagedCodeIsRefusedAndOneOfSectionsNoSheetHasCannotBeMade) {
    Drawing d;
    const std::string code = EncodeSheetCode(d.Make(EveryWindow(), 9).Recipe());
    // The 32 characters of a code in order of value; I, L, O and U are not among them. The order
    // matters because a wrong character is chosen by its distance from the right one.
    const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // Every character typed as another, and every two neighbours swapped.
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '-') continue;
        // The distances are 1, 6, 11 and so on up to 31. None is a multiple of 32, so the typed
        // character always differs from the original.
        for (std::size_t by = 1; by < digits.size(); by += 5) {
            std::string typed = code;
            // The remainder wraps round the end: Z stands at 31, and one further is 32, which
            // gives 0 again.
            typed[at] = digits[(digits.find(code[at]) + by) % digits.size()];
            EXPECT_THROW(DecodeSheetCode(typed), TarvekError) << typed;
        }
        // Skips dashes, so the last character of one group is also swapped with the first of the
        // next.
        const std::size_t next = code.find_first_not_of('-', at + 1);
        // Swapping two equal characters would leave the code intact and rightly readable, so such
        // pairs are passed over; the last character has no neighbour.
        if (next != std::string::npos && code[next] != code[at]) {
            std::string swapped = code;
            std::swap(swapped[at], swapped[next]);
            EXPECT_THROW(DecodeSheetCode(swapped), TarvekError) << swapped;
        }
    }
    EXPECT_THROW(DecodeSheetCode(code.substr(0, code.size() - 2)), TarvekError);
    // Well-formed codes of recipes no composition gives.
    for (const std::vector<std::int32_t>& values :
         {std::vector<std::int32_t>{}, {0, 0, 1, 0}, {5 + 999, 3}, {2, 99, 5, 0}, {2, 14, 5, 1, 4}}) {
        // The state has all 48 bits set, so the codes also carry a state far wider than the 24
        // bits a seeded sheet starts from.
        const SheetRecipe made{SheetWindow::Mixed, 0, 0xFFFFFFFFFFFFull, values};
        // Caught by hand because the message matters too: the refusal must be the one for an
        // unknown code, whichever of the calls gives it.
        try {
            RemakeFromCode(d.fixture.mixed, DecodeSheetCode(EncodeSheetCode(made)), d.seam);
            ADD_FAILURE() << ::testing::PrintToString(values);
        } catch (const TarvekError& error) {
            EXPECT_STREQ(error.what(), sheet_code_texts::kUnknownSheetCode);
        }
    }
    // Another window's code is refused naming both.
    EXPECT_THROW(RemakeFromCode(d.fixture.mixed, SheetRecipe{SheetWindow::Fraction, 0, 1, {}}, d.seam), TarvekError);
}

TEST(MixedSheet, ANewSectionAsksWhatItsWindowAsksOnACopyOfTheRandomSource) {
    MixedFixture f;
    testing::ScriptedSeam seam;
    RandomSource random;
    random.SeedRand(11);
    const std::uint64_t before = random.State();

    // The full-page window's basic division: the divisor, the quotient and
    // the remainder; a divisor out of range is replaced, and said so.
    seam.textAnswers = {"12", "3"};
    // The yes becomes the third value of the section, 1; it follows the two typed numbers.
    seam.yesNoAnswers = {true};
    const auto division = f.mixed.MakeSection(SheetWindow::FullColumn,
                                              ChoiceOf(SheetWindow::FullColumn, 14, {}, false, 6), 6, seam, random);
    // The section keeps the 12 as typed. Its replacement by 4 shows only in the note.
    EXPECT_EQ(division.section, Own(SheetWindow::FullColumn, 14, {12, 3, 1}, 6));
    ASSERT_EQ(seam.askedTexts.size(), 2u);
    EXPECT_EQ(seam.askedTexts[0].prompt, "Bölen sayı en fazla kaç olsun?");
    EXPECT_EQ(seam.askedTexts[1].prompt, "Bölmenin sonucu (bölüm) en fazla kaç olsun?");
    EXPECT_EQ(seam.askedYesNo.at(0).prompt, "Bölmede kalan olsun mu?");
    ASSERT_EQ(division.notes.size(), 1u);
    EXPECT_NE(division.notes[0].find("12 yerine 4"), std::string::npos) << division.notes[0];

    // The side-by-side kind reads its lists and its count as its window
    // does, and refuses what it refuses with its own message.
    const auto text = f.mixed.MakeSection(SheetWindow::SideBySide,
                                          ChoiceOf(SheetWindow::SideBySide, 401, {"5", "4"}, true, 9), 9, seam, random);
    // The values begin with the count, 9, followed by the two lists, 5 and 4, and the ticked
    // option as 1.
    EXPECT_EQ(text.section, Own(SheetWindow::SideBySide, 401, {9, 5, 4, 1}, 9));
    try {
        f.mixed.MakeSection(SheetWindow::SideBySide, ChoiceOf(SheetWindow::SideBySide, 401, {"beş", "4"}, false, 9), 9,
                            seam, random);
        FAIL() << "made";
    } catch (const TarvekError& error) {
        // The message must quote the typed word, so the teacher can see which entry was not a
        // number.
        EXPECT_NE(std::string(error.what()).find("beş"), std::string::npos) << error.what();
    }

    // The number window's digit count, in two columns.
    const auto numbers =
        f.mixed.MakeSection(SheetWindow::Number, ChoiceOf(SheetWindow::Number, 3, {"4"}, false, 5), 5, seam, random);
    EXPECT_EQ(numbers.section, Own(SheetWindow::Number, 3, {4, 1}, 5));
    EXPECT_TRUE(numbers.notes.empty());

    // Compared after three sections made and one refused, so a refusal must leave the source alone
    // as well.
    EXPECT_EQ(random.State(), before) << "adding a section draws nothing of the program's";
    EXPECT_THROW(f.mixed.MakeSection(SheetWindow::FullColumn, ChoiceOf(SheetWindow::FullColumn, -1, {}, false, 5), 5,
                                     seam, random),
                 TarvekError);
}

TEST(MixedSheet, ASectionThisVersionHasNoSheetOfIsRefusedByName) {
    MixedFixture f;
    EXPECT_NO_THROW(f.mixed.CheckSection(Own(SheetWindow::FullColumn, 14, {4, 4, 0}, 5)));
    EXPECT_NO_THROW(f.mixed.CheckSection(SectionOf(*FindPresetSection(30))));
    try {
        f.mixed.CheckSection(Own(SheetWindow::FullColumn, 14, {4, 4}, 5));  // an answer short
        FAIL();
    } catch (const TarvekError& error) {
        // The caption here has a long dash between group and kind.
        EXPECT_EQ(error.what(), mixed_texts::StaleSection("Tam Sayfa", "Bölme — Temel bölme (2-3. sınıf)"));
    }
    EXPECT_THROW(f.mixed.CheckSection(Own(SheetWindow::Number, 99, {3, 1}, 5)), TarvekError);
    // The section still claims to be ready-made while its values no longer match, so it must be
    // refused even if its kind could draw from them.
    Section changed = SectionOf(*FindPresetSection(30));
    changed.values = {5};
    EXPECT_THROW(f.mixed.CheckSection(changed), TarvekError) << "a ready-made section is as its table says";
}

TEST(MixedSheet, TheFilesOfSideBySideSectionsGoAndSoDoesTheirFolder) {
    testing::TemporaryFolder temporary;
    const char* before = std::getenv("TMPDIR");
    // Copied at once, because setenv may overwrite the text `before` points to. Later only its
    // being null is used, to tell an unset variable from an empty one.
    const std::string kept = before != nullptr ? before : "";
    // Has to come before the Drawing is built, so that the folders it needs are created where this
    // test can list them.
    setenv("TMPDIR", temporary.path().c_str(), 1);
    {
        // The inner scope destroys the Drawing before the folder is checked for being empty.
        Drawing d;
        d.Make(EveryWindow(), 4);
        std::size_t files = 0;
        for (const auto& folder : std::filesystem::directory_iterator(temporary.path())) {
            // The mask leaves only the bits for other users: 0700 gives none and passes, while
            // 0755 would leave read and search and fail.
            EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::others_all,
                      std::filesystem::perms::none);
            // Counts the entries inside each folder, not the folders, which may remain as long as
            // the Drawing lives.
            files += static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()),
                                                            std::filesystem::directory_iterator()));
        }
        EXPECT_EQ(files, 0u) << "the sheets drawn are read and removed";
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
    // The checks above are EXPECTs, so a failure still reaches this point. An early return would
    // leave later tests in the process with a TMPDIR that no longer exists.
    if (before != nullptr) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

}  // namespace
}  // namespace tarvek
