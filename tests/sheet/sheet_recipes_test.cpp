// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows share to make a sheet from its code: the answers kept as
// a recipe keeps them, given back in order, the code dialog and its
// refusals, and the names of sheets.

#include "sheet/sheet_recipes.h"
#include "sheet/subject.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "ground/error.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Turns the outcome of an action into a string, so one EXPECT_EQ can check both that it was
// refused and with which words. An action that returns gives "accepted", which equals none of the
// expected messages. An exception of another type is not caught here and fails the test by itself.
template <typename Action>
std::string Refusal(Action&& action) {
    try {
        action();
    } catch (const TarvekError& error) {
        return error.what();
    }
    return "accepted";
}

// A seam whose dialogs take a while: the random source moves on while each
// is open, as the side-by-side window's caption draws from it.
class SlowDialogs final : public testing::ScriptedSeam {
public:
    explicit SlowDialogs(RandomSource& random) : random_(random) {}
    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override {
        // The draw comes before the scripted answer is handed back, so the state has already moved
        // when the recording gets the answer. A start state noted before the question was passed
        // on would be one draw too early.
        random_.RandomBelow(3);
        return ScriptedSeam::AskText(caption, prompt, defaultText);
    }
    bool AskYesNo(const std::string& caption, const std::string& question) override {
        random_.RandomBelow(3);
        return ScriptedSeam::AskYesNo(caption, question);
    }

private:
    // Borrowed, not owned: the test gives the same source to the RecordingSeam, so a draw made
    // here shows in the state the recording looks at. The source must outlive this seam.
    RandomSource& random_;
};

TEST(RecordingSeam, KeepsEachAnswerAsTheNumberItIsAndPassesItOn) {
    testing::ScriptedSeam seam;
    // The five texts cover a leading blank, hexadecimal with a dollar sign, a cancelled dialog,
    // negative hexadecimal with 0x, and a word that is no number.
    seam.textAnswers = {std::string(" 7"), std::string("$1F"), std::nullopt, std::string("-0x10"),
                        std::string("üç")};
    seam.yesNoAnswers = {true, false};
    RandomSource random;
    RecordingSeam recording(seam, random);
    EXPECT_EQ(recording.AskText("Tarvek", "Birinci", "2"), " 7");
    EXPECT_TRUE(recording.AskYesNo("Tarvek", "Sıfır olsun mu?"));
    EXPECT_EQ(recording.AskText("Tarvek", "İkinci", "2"), "$1F");
    EXPECT_EQ(recording.AskText("Tarvek", "Üçüncü", "4"), "4");  // cancelled: the default text
    EXPECT_FALSE(recording.AskYesNo("Tarvek", "Kalan olsun mu?"));
    EXPECT_EQ(recording.AskText("Tarvek", "Dördüncü", "2"), "-0x10");
    // No number: the sheet refuses it, and no recipe comes of the sheet.
    EXPECT_EQ(recording.AskText("Tarvek", "Beşinci", "2"), "üç");
    // Seven questions leave six answers, in the order asked and whatever their sort: " 7" is 7,
    // yes is 1, "$1F" is 31, the cancelled dialog counts as its default text 4, no is 0 and
    // "-0x10" is -16. The word "üç" went back to the caller unchanged but left no entry.
    EXPECT_EQ(recording.Answers(), (std::vector<std::int32_t>{7, 1, 31, 4, 0, -16}));
    // The cancelled question and the one answered with a word are counted as well: each text
    // question reached the wrapped seam, with its own prompt and default text.
    ASSERT_EQ(seam.askedTexts.size(), 5u);
    EXPECT_EQ(seam.askedTexts[1].prompt, "İkinci");
    EXPECT_EQ(seam.askedTexts[1].defaultText, "2");
    EXPECT_EQ(seam.askedYesNo.size(), 2u);

    // Messages are no answers; they go straight on to the wrapped seam.
    recording.ShowInformation("bilgi");
    recording.ShowError("hata");
    EXPECT_EQ(seam.informations, std::vector<std::string>{"bilgi"});
    EXPECT_EQ(seam.errors, std::vector<std::string>{"hata"});
}

TEST(RecordingSeam, TheStartIsTheStateAfterTheLastAnswer) {
    RandomSource random;
    random.SeedRand(99);
    // The slow seam and the recording around it share one source, which is what lets the test see
    // at which moment the recording notes the state.
    SlowDialogs seam(random);
    RecordingSeam recording(seam, random);
    EXPECT_EQ(recording.StartState(), random.State()) << "a sheet without questions starts where it was made";
    recording.AskText("Tarvek", "Birinci", "2");
    recording.AskYesNo("Tarvek", "Sıfır olsun mu?");
    // Noted after both dialogs have drawn and before the sheet draws: this is the state from which
    // a replay, which opens no dialogs, has to begin.
    const std::uint64_t afterAnswers = random.State();
    random.RandomBelow(10);  // the sheet's first draw
    // The draw above must not show in the answer. If StartState read the source as it stands now,
    // a remade sheet would begin one draw late and come out with other numbers.
    EXPECT_EQ(recording.StartState(), afterAnswers);
}

TEST(ReplayingSeam, AnswersInOrderWithoutAskingAnyone) {
    testing::ScriptedSeam seam;
    // Text and yes-or-no answers lie in one list and are taken by position: 12 and -5 are given
    // back as texts, 1 as yes and 0 as no.
    const std::vector<std::int32_t> answers{12, 1, -5, 0};
    ReplayingSeam replaying(seam, answers);
    EXPECT_EQ(replaying.AskText("Tarvek", "Birinci", "2"), "12");
    EXPECT_TRUE(replaying.AskYesNo("Tarvek", "Sıfır olsun mu?"));
    EXPECT_EQ(replaying.AskText("Tarvek", "İkinci", "2"), "-5");
    EXPECT_FALSE(replaying.AskYesNo("Tarvek", "Kalan olsun mu?"));
    // Finish accepts because the four questions above have used up the four answers.
    EXPECT_NO_THROW(replaying.Finish());
    // The wrapped seam has no scripted answers and was asked nothing, while a message shown during
    // the replay still reaches it, as checked below.
    EXPECT_TRUE(seam.askedTexts.empty());
    EXPECT_TRUE(seam.askedYesNo.empty());
    replaying.ShowInformation("bilgi");
    EXPECT_EQ(seam.informations, std::vector<std::string>{"bilgi"});
}

TEST(ReplayingSeam, ARecipeThatDoesNotFitItsSheetIsRefused) {
    testing::ScriptedSeam seam;
    const std::string unknown = "Bu sayfa kodundaki ödev bu sürümde hazırlanamıyor.";
    const std::vector<std::int32_t> one{3};
    // The first question uses up the 3, so the second finds the list at its end. The three misfits
    // in this test share one message, as the user can do the same about each.
    EXPECT_EQ(Refusal([&] {
                  ReplayingSeam replaying(seam, one);
                  replaying.AskText("Tarvek", "Birinci", "2");
                  replaying.AskText("Tarvek", "İkinci", "2");
              }),
              unknown)
        << "more questions than answers";
    // No question is asked here, so the one answer is still there when Finish looks.
    EXPECT_EQ(Refusal([&] {
                  ReplayingSeam replaying(seam, one);
                  replaying.Finish();
              }),
              unknown)
        << "answers left over";
    // Yes and no are kept as 1 and 0, so a 2 in that place belongs to another question. It is
    // refused at the question itself, without waiting for Finish.
    const std::vector<std::int32_t> two{2};
    EXPECT_EQ(Refusal([&] {
                  ReplayingSeam replaying(seam, two);
                  replaying.AskYesNo("Tarvek", "Kalan olsun mu?");
              }),
              unknown)
        << "a yes or no that is neither";
}

TEST(SheetCodeDialog, GivesTheRecipeOfACodeOfItsWindow) {
    // The start state needs more than 32 bits, so a code that cut it short would not give back an
    // equal recipe.
    const SheetRecipe recipe{SheetWindow::HalfColumn, 14, 0x1234567890ull, {8, 6, 1}};
    std::string code = EncodeSheetCode(recipe);
    // A code typed in small letters must count as the same code. The cast to unsigned char is
    // needed because std::tolower is undefined for a negative char.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    testing::ScriptedSeam seam;
    seam.textAnswers = {code};
    EXPECT_EQ(AskSheetCode(seam, SheetWindow::HalfColumn), recipe);
    ASSERT_EQ(seam.askedTexts.size(), 1u);
    EXPECT_EQ(seam.askedTexts[0].caption, "Tarvek");
    EXPECT_EQ(seam.askedTexts[0].prompt, "Yeniden hazırlanacak sayfanın kodunu yazınız.\nKod, sayfanın ve cevap "
                                         "anahtarının altında, \"Sayfa kodu:\" yazısının yanındadır.");
    EXPECT_EQ(seam.askedTexts[0].defaultText, "");

    // The side-by-side sheets keep their code in the answer file.
    seam.textAnswers = {EncodeSheetCode({SheetWindow::SideBySide, 101, 5, {5, 3, 0, 1}})};
    EXPECT_TRUE(AskSheetCode(seam, SheetWindow::SideBySide).has_value());
    // The seam goes on collecting questions from the first half of the test, so this dialog is at
    // index 1.
    EXPECT_EQ(seam.askedTexts[1].prompt,
              "Yeniden hazırlanacak ödevin sayfa kodunu yazınız.\nKod, Tarvek Cevap.txt dosyasının ilk satırındadır.");
}

TEST(SheetCodeDialog, NothingTypedIsNoCode) {
    testing::ScriptedSeam seam;
    seam.textAnswers = {std::nullopt, std::string(" \t "), std::string("")};
    // Each round takes one of the three answers: cancelled, only blanks, and empty. None of them
    // opens the dialog again or brings an error.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AskSheetCode(seam, SheetWindow::Fraction), std::nullopt);
    EXPECT_TRUE(seam.errors.empty());
}

// A text that is no code, or a damaged code, is refused saying why, and
// the dialog comes again with the text as typed, to be corrected.
TEST(SheetCodeDialog, RefusesWhatIsNoCodeSayingWhyAndKeepsTheText) {
    const SheetRecipe recipe{SheetWindow::Fraction, 3, 77, {}};
    const std::string code = EncodeSheetCode(recipe);
    std::string damaged = code;
    // Puts a different character in the second place whatever stood there: a Q becomes R, anything
    // else becomes Q. The text keeps the length and look of a code, so it must get the message
    // about a mistyped code and not the one for a text that is no code.
    damaged[1] = damaged[1] == 'Q' ? 'R' : 'Q';
    const struct {
        std::string typed;
        std::string message;
    } cases[] = {
        {"yarın", "Bu bir sayfa kodu değil. Sayfa kodu, sayfanın altında yazan harf ve rakamlardan oluşur (örneğin "
                  "7KQ2-M0XD-…)."},
        {damaged, "Sayfa kodu hatalı: bir harfi ya da rakamı yanlış yazılmış olabilir. Lütfen kodu sayfadaki gibi "
                  "yeniden yazınız."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Corrected the second time.
        testing::ScriptedSeam seam;
        // The first answer is refused and the second accepted, so exactly one error and two
        // questions are expected.
        seam.textAnswers = {c.typed, code};
        EXPECT_EQ(AskSheetCode(seam, SheetWindow::Fraction), recipe);
        EXPECT_EQ(seam.errors, std::vector<std::string>{c.message});
        ASSERT_EQ(seam.askedTexts.size(), 2u);
        EXPECT_EQ(seam.askedTexts[1].defaultText, c.typed);
        // Cancelled, or left as it was, the second time: nothing.
        for (const std::optional<std::string>& again : {std::optional<std::string>(), std::optional(c.typed)}) {
            // A seam of its own for each way of giving up, so that its errors and questions are
            // not mixed with those of the corrected run.
            testing::ScriptedSeam gaveUp;
            gaveUp.textAnswers = {c.typed, again};
            EXPECT_EQ(AskSheetCode(gaveUp, SheetWindow::Fraction), std::nullopt);
            // Still one message: sending the refused text again unchanged ends the dialog quietly
            // and is not reported as a second mistake.
            EXPECT_EQ(gaveUp.errors, std::vector<std::string>{c.message});
            EXPECT_EQ(gaveUp.askedTexts.size(), 2u);
        }
    }
}

// A subject that makes no sheet; only its window is checked before.
class NoSheets final : public Subject {
public:
    explicit NoSheets(SheetWindow window) : window_(window) {}
    SheetWindow Window() const override { return window_; }
    std::vector<SubjectKind> Kinds() const override { return {}; }
    SharedSheet Make(const SheetChoice&, Making&) const override { return nullptr; }
    void CheckChoice(const SheetChoice&) const override {}

protected:
    SharedSheet RemakeKind(const SheetRecipe&, Making&) const override { return nullptr; }

private:
    // Set by each case, so one class can play the subject of whichever window the case needs.
    SheetWindow window_;
};

// A code of another window's sheet is refused, naming both windows.
TEST(SheetCodeDialog, TheCodeOfAnotherWindowIsRefusedNamingBoth) {
    const struct {
        SheetRecipe recipe;
        SheetWindow window;
        std::string message;
    } cases[] = {
        {{SheetWindow::FullColumn, 1, 5, {}}, SheetWindow::HalfColumn,
         "Bu kod, \"Tam Sayfa\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Yarım Sayfa\" "
         "sayfalarının kodları kullanılabilir."},
        {{SheetWindow::SideBySide, 101, 5, {5, 3, 0, 1}}, SheetWindow::Number,
         "Bu kod, \"Yan Yana!\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Sayı "
         "Alıştırmaları\" sayfalarının kodları kullanılabilir."},
        {{SheetWindow::Number, 1, 5, {3, 1}}, SheetWindow::Fraction,
         "Bu kod, \"Sayı Alıştırmaları\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca "
         "\"Kesirler\" sayfalarının kodları kullanılabilir."},
    };
    for (const auto& c : cases) {
        testing::ScriptedSeam seam;
        // The recipe is passed directly, so no dialog takes part. In each case the recipe's window
        // differs from the subject's, and the message must name the recipe's window first and the
        // subject's second. Number stands once on each side, which would show the two names
        // swapped.
        EXPECT_EQ(Refusal([&] { RemakeFromCode(NoSheets(c.window), c.recipe, seam); }), c.message);
    }
}

TEST(SheetTitles, NameTheSheetAndItsWindow) {
    // In the last case nothing is asked for by name: the window's name then takes the place of the
    // sheet's, without brackets.
    const struct {
        SheetWindow window;
        const char* asked;
        const char* title;
    } cases[] = {
        {SheetWindow::FullColumn, "Toplama", "Tarvek - Toplama (Tam Sayfa)"},
        {SheetWindow::HalfColumn, "Bölme", "Tarvek - Bölme (Yarım Sayfa)"},
        {SheetWindow::Fraction, "Çarpma", "Tarvek - Çarpma (Kesirler)"},
        {SheetWindow::Number, "Tek ve Çift Sayılar", "Tarvek - Tek ve Çift Sayılar (Sayı Alıştırmaları)"},
        {SheetWindow::Number, "", "Tarvek - Sayı Alıştırmaları"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SheetTitle(c.window, c.asked), c.title);
        // The key's title is built from the finished sheet title, so it keeps the window's name
        // and adds its ending after it. The expected title is a plain C string and has to become a
        // std::string before anything can be joined to it.
        EXPECT_EQ(KeyTitle(SheetTitle(c.window, c.asked)), std::string(c.title) + " - Cevap anahtarı");
    }
}

}  // namespace
}  // namespace tarvek
