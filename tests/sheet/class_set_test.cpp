// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The class list a teacher chooses, kept between runs, and the class sets
// made for its pupils: their pupils, their making, and their documents.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "ground/error.h"
#include "page/page_skeletons.h"
#include "sheet/class_choice.h"
#include "sheet/class_set.h"
#include "sheet/sheet_code.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

using testing::ScriptedSeam;

// Tests the way from a teacher's chosen list to the finished documents of a class set. ClassChoice
// talks to a ScriptedSeam, which holds the scripted answers, records the questions and keeps the
// settings, so a second ClassChoice on the same seam plays the next run or another window.
// ClassSetPupils then takes the pupils from that choice or asks for a count, MakeClassSet makes a
// sheet for each and keeps its recipe, and ClassSetDocuments makes pages from the recipes on
// demand. Stub sheets write their recipe's state on the page, so a test can tell which sheet and
// side it got.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        // Only a TarvekError is turned into text; any other exception passes through and fails the
        // test.
        action();
    } catch (const TarvekError& error) {
        return error.what();
    }
    return "(no error)";
}

class ClassChoiceTest : public ::testing::Test {
protected:
    // A list file in the folder with `pupils` pupils.
    std::string List(const std::string& name, int pupils) {
        const std::filesystem::path path = folder.path() / name;
        // Opening the file empties it first, so a second call with the same name replaces the
        // list, which the refresh test relies on. Binary mode keeps "\r\n" as written on every
        // platform.
        std::ofstream file(path, std::ios::binary);
        // A line is the number, a semicolon and the name, as "2;Öğrenci 2"; with 0 pupils the file
        // stays empty.
        for (int k = 1; k <= pupils; ++k) file << k << ";Öğrenci " << k << "\r\n";
        return path.string();
    }
    // Chooses the file, answering the class's name (nullopt: cancelled).
    bool Choose(ClassChoice& choice, const std::string& path, std::optional<std::string> name) {
        // Both answers have to be in place before Choose runs. Assigning them, not appending,
        // drops whatever an earlier call left unused.
        seam.openPaths = {path};
        seam.textAnswers = {std::move(name)};
        return choice.Choose();
    }

    testing::TemporaryFolder folder;
    ScriptedSeam seam;
};

TEST_F(ClassChoiceTest, AChosenListIsKeptAndTakenUpByTheNextRun) {
    ClassChoice choice(seam);
    EXPECT_FALSE(choice.HasList());
    EXPECT_EQ(choice.Line(), "Sınıf listesi seçilmedi");

    const std::string path = List("4-B.txt", 28);
    ASSERT_TRUE(Choose(choice, path, "4-B Sınıfı"));
    EXPECT_EQ(choice.Line(), "4-B Sınıfı: 28 öğrenci");
    // The class's name is asked with the file's name as its answer.
    ASSERT_EQ(seam.askedTexts.size(), 1u);
    // The suggestion is the file's name without its ending.
    EXPECT_EQ(seam.askedTexts[0].defaultText, "4-B");
    EXPECT_EQ(seam.settings.at(kClassListSetting), path);
    EXPECT_EQ(seam.settings.at(kClassNameSetting), "4-B Sınıfı");

    // It shares nothing with the first choice but the seam, so what it shows can only have come
    // through the settings.
    const ClassChoice nextRun(seam);
    EXPECT_EQ(nextRun.Path(), path);
    EXPECT_EQ(nextRun.ClassName(), "4-B Sınıfı");
    EXPECT_EQ(nextRun.Line(), "4-B Sınıfı: 28 öğrenci");
    // The dialog opens where the list is.
    seam.openPaths.clear();
    // With no path scripted the file dialog counts as cancelled, but the folder it was opened in
    // is still recorded.
    EXPECT_FALSE(ClassChoice(seam).Choose());
    EXPECT_EQ(seam.askedOpenPaths.back(), folder.path().string());
}

TEST_F(ClassChoiceTest, TheClassNameIsTheFilesUnlessTheTeacherTypesAnother) {
    // Cancelling the name question does not cancel the choice: nullopt falls back on the file's
    // name. An empty answer is a choice of its own, a class without a name, whose line is just the
    // count. Runs of blanks shrink to one and those at the ends go.
    const struct {
        std::optional<std::string> typed;
        const char* name;
        const char* line;
    } cases[] = {
        {std::nullopt, "4-B", "4-B: 3 öğrenci"},
        {"  4/B   şubesi ", "4/B şubesi", "4/B şubesi: 3 öğrenci"},
        {"", "", "3 öğrenci"},
    };
    for (const auto& c : cases) {
        ClassChoice choice(seam);
        ASSERT_TRUE(Choose(choice, List("4-B.csv", 3), c.typed));
        EXPECT_EQ(choice.ClassName(), c.name);
        EXPECT_EQ(choice.Line(), c.line);
        // Read back from the settings, an empty name must stay empty and not turn into the file's
        // name again.
        EXPECT_EQ(ClassChoice(seam).ClassName(), c.name);
    }
}

// What the pages would not show, or not hold, is left out of the class's
// name, and a teacher hears of every name that was cut.
TEST_F(ClassChoiceTest, NamesArePutAsThePagesHoldThemAndACutIsTold) {
    // With "4-" before it the typed name has 83 letters; the 80 that are kept are "4-" and 78
    // times "B".
    const std::string long81(81, 'B');
    const struct {
        std::string typed;
        std::string name;
        std::vector<std::string> told;
    } cases[] = {
        {"4-B\u202E", "4-B", {}},
        {"\u2067 4-B \u2069\u200D", "4-B", {}},
        {"4-" + long81, "4-" + long81.substr(0, 78),
         {"Sınıfın adı 80 harften uzun olduğu için kısaltıldı: \"4-" + long81.substr(0, 78) + "\"."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The messages are compared as a whole list, so those of the case before have to go first.
        // The first two cases expect none: dropping invisible characters is not told, a cut is.
        seam.informations.clear();
        ClassChoice choice(seam);
        ASSERT_TRUE(Choose(choice, List("4-B.csv", 3), c.typed));
        EXPECT_EQ(choice.ClassName(), c.name);
        EXPECT_EQ(seam.informations, c.told);
    }
    // A name kept in the settings by hand is taken up as the pages hold it.
    seam.settings[kClassNameSetting] = "\u202E5-A";
    EXPECT_EQ(ClassChoice(seam).ClassName(), "5-A");

    const std::string longName(90, 'a');
    const std::string path = (folder.path() / "uzun.txt").string();
    // The long name is on the second line, and the message counts lines from 1.
    std::ofstream(path, std::ios::binary) << "Ali Kaya\n" << longName << "\n";
    seam.informations.clear();
    ClassChoice choice(seam);
    ASSERT_TRUE(Choose(choice, path, "4-B"));
    EXPECT_EQ(seam.informations, std::vector<std::string>{"\"uzun.txt\" listesinin 2. satırındaki ad 80 harften uzun; "
                                                          "sayfalara adın ilk 80 harfi yazılacak."});
    std::ofstream(path, std::ios::binary) << longName << "\nAli\n" << longName << "\n" << longName << "\n";
    seam.informations.clear();
    ASSERT_TRUE(Choose(choice, path, "4-B"));
    EXPECT_EQ(seam.informations, std::vector<std::string>{"\"uzun.txt\" listesinin 1., 3. ve 4. satırlarındaki adlar 80 "
                                                          "harften uzun; sayfalara bu adların ilk 80 harfi yazılacak."});
}

TEST_F(ClassChoiceTest, CancellingTheFileDialogChangesNothing) {
    ClassChoice choice(seam);
    ASSERT_TRUE(Choose(choice, List("4-B.txt", 5), "4-B"));
    // This is a copy, so that the whole of the settings can be compared afterwards.
    const auto kept = seam.settings;
    seam.openPaths.clear();
    EXPECT_FALSE(choice.Choose());
    EXPECT_EQ(seam.settings, kept);
    EXPECT_EQ(choice.Line(), "4-B: 5 öğrenci");
    // The one question is from the first choice: the file is asked for before the name, so a
    // cancelled file dialog ends the matter there.
    EXPECT_EQ(seam.askedTexts.size(), 1u) << "no class name is asked";
}

// A file that is no list, or one of no pupil or too many, is refused with
// its message, and the list chosen before stays.
TEST_F(ClassChoiceTest, AListThatIsRefusedChangesNothing) {
    ClassChoice choice(seam);
    const std::string good = List("4-B.txt", 5);
    ASSERT_TRUE(Choose(choice, good, "4-B"));
    const auto kept = seam.settings;
    // 201 is one pupil above the most a class may have. The last two cases are a path where
    // nothing exists and a folder in place of a file.
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {List("bos.txt", 0), "hiç öğrenci adı yok"},
        {List("kalabalik.txt", 201), "201 öğrenci var"},
        {(folder.path() / "yok.txt").string(), "Böyle bir dosya yok."},
        {folder.path().string(), "klasör"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A class name is scripted as well, so a refusal that came after keeping "5-A" would show
        // in the settings and the line.
        const std::string error = ErrorOf([&] { Choose(choice, c.path, "5-A"); });
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(seam.settings, kept);
        EXPECT_EQ(choice.Path(), good);
        EXPECT_EQ(choice.Line(), "4-B: 5 öğrenci");
    }
}

TEST_F(ClassChoiceTest, ClearingForgetsTheListButKeepsItsFile) {
    ClassChoice choice(seam);
    const std::string path = List("4-B.txt", 5);
    ASSERT_TRUE(Choose(choice, path, "4-B"));
    choice.Clear();
    EXPECT_FALSE(choice.HasList());
    EXPECT_EQ(choice.Line(), "Sınıf listesi seçilmedi");
    // Clear takes the entries out; leaving them behind with empty values would fail here.
    EXPECT_TRUE(seam.settings.empty());
    EXPECT_FALSE(ClassChoice(seam).HasList());
    // Clearing must not touch the teacher's own file.
    EXPECT_TRUE(std::filesystem::exists(path));
}

// Another window's choice, made since, and a list that has become
// unreadable or has changed: a window shows the choice as the last read left
// it, and only a set reads the list again.
TEST_F(ClassChoiceTest, RefreshTakesUpTheChoiceAsTheLastReadLeftIt) {
    // Two choices on one seam stand for two open windows: they share the settings, but each holds
    // its own view of them.
    ClassChoice here(seam);
    ClassChoice there(seam);
    const std::string path = List("4-B.txt", 5);
    ASSERT_TRUE(Choose(there, path, "4-B"));
    // A choice made elsewhere does not show by itself; Refresh has to be called.
    EXPECT_FALSE(here.HasList());
    here.Refresh();
    EXPECT_EQ(here.Line(), "4-B: 5 öğrenci");

    // With the file moved away, a look at it would fail, while the count in the settings is still
    // 5.
    std::filesystem::rename(path, path + ".eski");
    ClassChoice afterMove(seam);
    EXPECT_EQ(afterMove.Line(), "4-B: 5 öğrenci") << "the file is not looked at";
    // ReadList throws, but it notes the failure in the settings before it does. That is how the
    // other window learns of it by Refresh alone, without trying the file itself.
    EXPECT_NE(ErrorOf([&] { afterMove.ReadList(); }).find("Böyle bir dosya yok."), std::string::npos);
    EXPECT_EQ(afterMove.Line(), "4-B: liste okunamıyor");
    here.Refresh();
    EXPECT_EQ(here.Line(), "4-B: liste okunamıyor");
    // A set reads the list again, and tells the count it found.
    List("4-B.txt", 9);
    // A read that succeeds replaces the noted failure with the new count, so the state mends
    // itself once the file is back.
    EXPECT_EQ(afterMove.ReadList().pupils.size(), 9u);
    EXPECT_EQ(afterMove.Line(), "4-B: 9 öğrenci");
    here.Refresh();
    EXPECT_EQ(here.Line(), "4-B: 9 öğrenci");

    there.Clear();
    here.Refresh();
    EXPECT_EQ(here.Line(), "Sınıf listesi seçilmedi");
}

// A choice kept by an earlier version of the program has no count: the
// line names the class, or the file, until the list is read.
TEST_F(ClassChoiceTest, AChoiceWithoutACountShowsItsName) {
    // The pupils' count is deliberately left unset; the list does hold 5, and showing that number
    // would mean the file had been read.
    seam.settings[kClassListSetting] = List("4-B.txt", 5);
    seam.settings[kClassNameSetting] = "4-B";
    EXPECT_EQ(ClassChoice(seam).Line(), "4-B");
    seam.settings[kClassNameSetting] = "";
    // Here the file's name keeps its ending, unlike the name suggested for a class.
    EXPECT_EQ(ClassChoice(seam).Line(), "4-B.txt");
}

TEST_F(ClassChoiceTest, ASetTakesThePupilsOfTheListAsItIsNow) {
    ClassChoice choice(seam);
    ASSERT_TRUE(Choose(choice, List("4-B.txt", 3), "4-B"));
    const std::vector<Pupil> pupils = ClassSetPupils(choice, seam);
    EXPECT_EQ(pupils, (std::vector<Pupil>{{"1", "Öğrenci 1"}, {"2", "Öğrenci 2"}, {"3", "Öğrenci 3"}}));
    // The one question is the class's name, asked when the list was chosen.
    EXPECT_EQ(seam.askedTexts.size(), 1u) << "no count is asked";
}

// Without a list the teacher says how many sheets to make.
TEST_F(ClassChoiceTest, WithoutAListTheCountIsAsked) {
    ClassChoice choice(seam);
    // Cancelling and typing only blanks are both a quiet no: no pupils and no error. Numbers
    // outside 1 to 200 and text that is no whole number are errors instead, each with its own
    // message.
    const struct {
        std::optional<std::string> typed;
        std::size_t sheets;
        const char* error;
    } cases[] = {
        {"30", 30, nullptr},
        {" 1", 1, nullptr},
        {"200", 200, nullptr},
        {std::nullopt, 0, nullptr},
        {"   ", 0, nullptr},
        {"0", 0, "\"Sayfa sayısı\" 0 olamaz; 1 ile 200 arasında bir sayı olmalıdır."},
        {"201", 0, "\"Sayfa sayısı\" 201 olamaz; 1 ile 200 arasında bir sayı olmalıdır."},
        {"-5", 0, "\"Sayfa sayısı\" -5 olamaz; 1 ile 200 arasında bir sayı olmalıdır."},
        {"otuz", 0, "\"Sayfa sayısı\" için yazılan 'otuz' geçerli bir tam sayı değil."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(cancelled)"));
        seam.textAnswers = {c.typed};
        std::vector<Pupil> pupils;
        // When ClassSetPupils throws, the assignment never happens and `pupils` stays empty, which
        // matches the 0 sheets of the error cases.
        const std::string error = ErrorOf([&] { pupils = ClassSetPupils(choice, seam); });
        EXPECT_EQ(error, c.error != nullptr ? c.error : "(no error)");
        // Without a list the pupils are blank entries, so "30" gives 30 of them with neither
        // number nor name.
        EXPECT_EQ(pupils, std::vector<Pupil>(c.sheets));
        EXPECT_EQ(seam.askedTexts.back().defaultText, "") << "a cancelled count makes nothing";
    }
}

// A sheet of a recipe, whose pages say which recipe and side they are of.
class StubSheet final : public MadeSheet {
public:
    explicit StubSheet(SheetRecipe recipe) : recipe_(std::move(recipe)) {}
    const SheetRecipe& Recipe() const override { return recipe_; }
    std::string Asked() const override { return "Toplama"; }
    bool HasProblems() const override { return true; }
    SheetPages Pages(SheetSide side) const override {
        WorksheetPage page = MakePageSkeleton(PageKind::Fraction);
        // State 2 gives "sheet2" or "key2", which shows a page of the wrong recipe or the wrong
        // side at once.
        page.AddLabel("Made", 0, 0, 50, (side == SheetSide::Sheet ? "sheet" : "key") + std::to_string(recipe_.state),
                      FurnitureFont());
        return {std::make_shared<SinglePageDocument>("", std::move(page)), PageKind::Fraction};
    }
    std::shared_ptr<const ProblemList> Problems() const override { return nullptr; }

private:
    SheetRecipe recipe_;
};

// Makes stub sheets of the fraction window, and counts the sheets it makes
// again.
class StubSubject final : public Subject {
public:
    SheetWindow Window() const override { return SheetWindow::Fraction; }
    std::vector<SubjectKind> Kinds() const override { return {{0, "Toplama"}}; }
    SharedSheet Make(const SheetChoice&, Making& making) const override { return Sheet(making.random.State()); }
    void CheckChoice(const SheetChoice&) const override {}
    SharedSheet Reopen(const SheetRecipe& recipe, const SheetFiles*, DialogSeam&) const override {
        // Reopen is the call that the documents make for a page, so this log shows how often and
        // in what order pages are made.
        made.push_back(recipe.state);
        return std::make_shared<const StubSheet>(recipe);
    }
    static SharedSheet Sheet(std::uint64_t state) {
        return std::make_shared<const StubSheet>(SheetRecipe{SheetWindow::Fraction, 0, state, {}});
    }
    // It is mutable because Reopen is const and still has to write to it.
    mutable std::vector<std::uint64_t> made;

protected:
    SharedSheet RemakeKind(const SheetRecipe& like, Making&) const override {
        return std::make_shared<const StubSheet>(like);
    }
};

TEST(ClassSet, EverySheetIsMadeInOrderForItsPupil) {
    const std::vector<Pupil> pupils{{"1", "Ayşe"}, {"", "Ali"}, {"7", "Can"}};
    std::vector<std::size_t> asked;
    const ClassSet set = MakeClassSet("4-B", pupils, [&](std::size_t k) {
        asked.push_back(k);
        // The state is tied to the index, so a recipe that landed with the wrong pupil would be
        // noticed below.
        return StubSubject::Sheet(100 + k);
    });
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(set.className, "4-B");
    ASSERT_EQ(set.sheets.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(set.sheets[k].pupil, pupils[k]);
        EXPECT_EQ(set.sheets[k].recipe.state, 100 + k);
    }
}

class StopAfter final : public Progress {
public:
    explicit StopAfter(std::size_t sheets) : sheets_(sheets) {}
    bool Continue(std::int64_t made, std::int64_t count) override {
        told.emplace_back(made, count);
        // The answer turns false once `made` reaches the limit: with a limit of 2 the first call
        // answers 1 < 2, go on, and the second 2 < 2, stop.
        return static_cast<std::size_t>(made) < sheets_;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> told;

private:
    std::size_t sheets_;
};

TEST(ClassSet, TheProgressHearsOfEverySheetAndCanStopTheSet) {
    const std::vector<Pupil> pupils(4);
    int made = 0;
    const auto make = [&](std::size_t) {
        ++made;
        return StubSubject::Sheet(0);
    };
    StopAfter all(10);
    EXPECT_EQ(MakeClassSet("", pupils, make, &all).sheets.size(), 4u);
    // The progress is told after a sheet is made, so it starts at 1 and not 0, and it hears of the
    // last sheet as well.
    EXPECT_EQ(all.told, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // The lambda counts into this variable by reference, so the four sheets of the first set have
    // to be taken off.
    made = 0;
    StopAfter two(2);
    EXPECT_THROW(MakeClassSet("", pupils, make, &two), Cancelled);
    // The stop takes effect before a third sheet is begun, and the caller gets Cancelled instead
    // of a set of two.
    EXPECT_EQ(made, 2);
}

TEST(ClassSet, AnErrorOfASheetStopsTheSet) {
    const std::vector<Pupil> pupils(3);
    EXPECT_EQ(ErrorOf([&] {
                  MakeClassSet("", pupils, [](std::size_t k) -> SharedSheet {
                      // The error strikes at the second of three sheets; its message reaches the
                      // caller unchanged, and no partial set is returned.
                      if (k == 1) throw TarvekError("Girilen değerlerle alıştırma hazırlanamıyor.");
                      return StubSubject::Sheet(0);
                  });
              }),
              "Girilen değerlerle alıştırma hazırlanamıyor.");
}

// The documents of a set: every page is its sheet made again, with the
// furniture, its code and its pupil, on the sheet's pupil line or the key's
// heading.
TEST(ClassSet, TheDocumentsMakeEveryPageAgainWithItsPupil) {
    // The three pupils cover a name with a number, a name alone, and a blank pupil as a count
    // without a list gives. Their states 1, 2 and 3 mark the pages.
    const auto set = std::make_shared<const ClassSet>(
        ClassSet{"4-B",
                 {{{"12", "Ayşe Yılmaz"}, {SheetWindow::Fraction, 0, 1, {}}, std::nullopt},
                  {{"", "Ali Kaya"}, {SheetWindow::Fraction, 0, 2, {}}, std::nullopt},
                  {{}, {SheetWindow::Fraction, 0, 3, {}}, std::nullopt}}});
    // The documents go back to this very object whenever a page is asked for, so it has to outlive
    // them.
    const StubSubject subject;
    ScriptedSeam seam;
    const PreviewDocuments documents =
        ClassSetDocuments(subject, *StubSubject::Sheet(1), set, {"Ayşe Öğretmen", "22/12/2026"}, seam);
    EXPECT_EQ(documents.sheet->Title(), "Tarvek - Toplama (Kesirler) - 4-B");
    EXPECT_EQ(documents.key->Title(), "Tarvek - Toplama (Kesirler) - 4-B - Cevap anahtarı");
    ASSERT_EQ(documents.sheet->PageCount(), 3);
    ASSERT_EQ(documents.key->PageCount(), 3);
    // Even the titles and the page counts have to come without making a sheet.
    EXPECT_TRUE(subject.made.empty()) << "no page is made before it is asked for";

    // A pupil's missing details leave the bare captions, "Nu.:" or "Adı Soyadı:", for filling in
    // by hand. On the key a missing name also takes the dash away, leaving "Cevap anahtarı".
    const struct {
        int page;
        const char* name;
        const char* klass;
        const char* number;
        const char* heading;
        const char* caption;
    } pages[] = {
        {0, "Adı Soyadı: Ayşe Yılmaz", "Sınıfı: 4-B", "Nu.: 12", "Cevap anahtarı — Ayşe Yılmaz", "Ayşe Yılmaz"},
        {1, "Adı Soyadı: Ali Kaya", "Sınıfı: 4-B", "Nu.:", "Cevap anahtarı — Ali Kaya", "Ali Kaya"},
        {2, "Adı Soyadı:", "Sınıfı: 4-B", "Nu.:", "Cevap anahtarı", ""},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // Pages count from 0 and the states in the set from 1.
        const std::uint64_t state = static_cast<std::uint64_t>(p.page) + 1;
        // The expected code is worked out from the recipe alone, and the sheet and its key must
        // both carry it, so that either leads back to the same exercise.
        const std::string code = SheetCodeLine(EncodeSheetCode({SheetWindow::Fraction, 0, state, {}}));
        const WorksheetPage sheet = documents.sheet->Page(p.page);
        EXPECT_EQ(sheet.Label("Made").caption, "sheet" + std::to_string(state));
        EXPECT_EQ(sheet.Label("QRLabel58").caption, p.name);
        EXPECT_EQ(sheet.Label("QRLabel59").caption, p.klass);
        EXPECT_EQ(sheet.Label("QRLabel60").caption, p.number);
        EXPECT_EQ(sheet.Label(kSheetCodeLabel).caption, code);
        const WorksheetPage key = documents.key->Page(p.page);
        EXPECT_EQ(key.Label("Made").caption, "key" + std::to_string(state));
        // The key puts its heading in the label that holds the pupil's name on the sheet, and the
        // class label next to it is emptied.
        EXPECT_EQ(key.Label("QRLabel58").caption, p.heading);
        EXPECT_EQ(key.Label("QRLabel59").caption, "");
        EXPECT_EQ(key.Label(kSheetCodeLabel).caption, code);
        EXPECT_EQ(documents.sheet->PageCaption(p.page), p.caption);
        EXPECT_EQ(documents.key->PageCaption(p.page), p.caption);
    }
    // Each page is made again every time it is asked for.
    documents.sheet->Page(0);
    // Each pupil's state appears twice, for the sheet and for its key, and the last 1 is the extra
    // call above. Pages are not kept, and asking for captions made none.
    EXPECT_EQ(subject.made, (std::vector<std::uint64_t>{1, 1, 2, 2, 3, 3, 1}));
}

TEST(ClassSet, AClassWithoutANameTitlesItsSetAsItsSheet) {
    // An empty class name adds nothing, not even the " - " that would otherwise stand before it.
    EXPECT_EQ(ClassSetTitle("Tarvek - Sayı Okuma (Sayı Alıştırmaları)", ""),
              "Tarvek - Sayı Okuma (Sayı Alıştırmaları)");
    EXPECT_EQ(ClassSetTitle("Tarvek - Bölme (Tam Sayfa)", "4/B"), "Tarvek - Bölme (Tam Sayfa) - 4/B");
}

}  // namespace
}  // namespace tarvek
