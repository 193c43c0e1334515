// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Karma Ödev" window: sections added through their dialog as their
// windows ask them, refused when they are not sound, removed and moved;
// ready-made sheets and templates; the sheet made, made again from its
// code and set for a class, as in every page window.

#include "mixed/mixed_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "mixed/mixed_templates.h"
#include "mixed/mixed_texts.h"
#include "mixed/presets.h"
#include "page/page_preview.h"
#include "page/page_renderer.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_code.h"
#include "tests/support/caption_ink.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// Drives a live TFormTarvekKarma through its widgets, found by object name, and reads back its
// sections, list lines, recipe and documents. The scripted seam stands between the window and the
// teacher: a test puts answers in it before the click that asks for them, then looks at the
// prompts and errors it recorded. AddSection is the usual way in, and it goes through the real
// dialog, so the tests after it start from a state the window itself produced. The members are in
// order of need, since the window is built on the context and must be destroyed before it. A last
// test outside the fixture lays out the sheet code on a page without a window.
struct MixedWindowTest : ::testing::Test {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    std::unique_ptr<TFormTarvekKarma> window;

    MixedWindowTest() {
        // Seeded before the window exists, so whatever is drawn from then on is the same in each
        // run.
        random.SeedRand(2026);
        window = std::make_unique<TFormTarvekKarma>(context);
    }
    ~MixedWindowTest() override {
        // Preview windows are top-level, so they are looked for in the application rather than
        // among the window's children. This runs in the destructor's body, while the window,
        // context and seam are still alive.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<PagePreviewWindow*>(w) != nullptr) w->close();
        }
        QApplication::processEvents();
    }

    // Looks through all descendants. A missing widget is reported by name and comes back as null;
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
    template <typename T>
    T* Find(QObject& in, const char* name) {
        T* found = in.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(*window, name); }
    // A click on a disabled button would do nothing without a word, so that is made a failure
    // first. The ASSERT leaves only this helper; the test that called it goes on.
    void Click(QObject& in, const char* name) {
        QPushButton* button = Find<QPushButton>(in, name);
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Click(const char* name) { Click(*window, name); }
    void Pick(QObject& in, const char* list, const std::string& text) {
        auto* combo = Find<QComboBox>(in, list);
        // The whole text has to match an entry; findText gives -1 when none does, and the wanted
        // text is then reported.
        const int index = combo->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand for slots that listen to it.
        emit combo->activated(index);
    }
    // Only a visible dialog counts. One that has been closed may still be a child of the window,
    // so a null result is how the tests see that a dialog has closed.
    QDialog* Dialog(const char* name) {
        for (QDialog* dialog : window->findChildren<QDialog*>(name)) {
            if (dialog->isVisible()) return dialog;
        }
        return nullptr;
    }
    // "Bölüm Ekle…" with the window, the kind, the kind's lists and the
    // count; the dialog left open when the section is refused.
    QDialog* AddSection(const std::string& subject, const std::string& kind, std::vector<std::string> lists = {},
                        const std::string& count = "6", bool option = false) {
        Click("ButtonBolumEkle");
        QDialog* dialog = Dialog("DialogBolumEkle");
        EXPECT_NE(dialog, nullptr);
        // The check above only records the failure, so the helper has to leave here before it uses
        // the dialog.
        if (dialog == nullptr) return nullptr;
        // The order matters: the captions and entries of the lists differ with the window and
        // kind, so these two are picked before the lists are filled.
        Pick(*dialog, "ComboPencere", subject);
        Pick(*dialog, "ComboAlistirma", kind);
        for (std::size_t k = 0; k < lists.size(); ++k) {
            // The lists are named from 1 and the vector counts from 0: lists[0] goes to
            // ComboSecim1, lists[1] to ComboSecim2.
            auto* list = Find<QComboBox>(*dialog, ("ComboSecim" + std::to_string(k + 1)).c_str());
            // An editable list gets its value typed, so a test can give one that is not among the
            // entries, such as "12". In the others a value that is not found gives index -1, which
            // clears the choice.
            if (list->isEditable()) {
                list->setEditText(QString::fromStdString(lists[k]));
            } else {
                list->setCurrentIndex(list->findText(QString::fromStdString(lists[k])));
            }
        }
        Find<QCheckBox>(*dialog, "CheckSecenek")->setChecked(option);
        Find<QLineEdit>(*dialog, "EditIslemSayisi")->setText(QString::fromStdString(count));
        Click(*dialog, "ButtonEkle");
        // Looked up anew instead of returning the pointer above: null says the section was taken
        // and the dialog closed, anything else that it was refused.
        return Dialog("DialogBolumEkle");
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        auto* list = Find<QListWidget>(*window, "ListBolumler");
        for (int row = 0; row < list->count(); ++row) lines.push_back(list->item(row)->text().toStdString());
        return lines;
    }
    void Select(int row) { Find<QListWidget>(*window, "ListBolumler")->setCurrentRow(row); }
    // Hands out a reference, so a test that compares before with after copies the vector first, as
    // made and before do below.
    const std::vector<Section>& Sections() { return window->Sections().sections; }
    void CloseDialogs() {
        for (QDialog* dialog : window->findChildren<QDialog*>()) dialog->reject();
        QApplication::processEvents();
    }
};

TEST_F(MixedWindowTest, ControlsAndTexts) {
    EXPECT_EQ(window->windowTitle(), "Karma Ödev");
    EXPECT_EQ(window->objectName(), "FormTarvekKarma");
    // Equal smallest and largest sizes mean that the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const struct {
        const char* name;
        const char* text;
    } buttons[] = {
        {"ButtonBolumEkle", "Bölüm Ekle…"},
        {"ButtonKaldir", "Kaldır"},
        {"ButtonYukari", "Yukarı"},
        {"ButtonAsagi", "Aşağı"},
        {"ButtonHazirOdevler", "Hazır Ödevler…"},
        {"ButtonSablonKaydet", "Şablon Olarak Kaydet…"},
        {"ButtonSablonAc", "Şablon Aç…"},
        {"ButtonHazirla", "Yeni Hazırla"},
        {"ButtonBak", "Bak"},
        {"ButtonYazdir", "Yazdır"},
        {"ButtonCevapYazdir", "Cevap Yazdır"},
        {"ButtonKodlaHazirla", "Kodla Hazırla…"},
        {"ButtonSinifIcinHazirla", "Sınıf İçin Hazırla"},
    };
    for (const auto& b : buttons) {
        QPushButton* button = Button(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.text));
        EXPECT_TRUE(window->rect().contains(button->geometry())) << b.name;
    }
    EXPECT_EQ(Find<QLabel>(*window, "LabelOzet")->text(), "Henüz bölüm yok.");
    EXPECT_EQ(Find<QLineEdit>(*window, "Edit2")->text(), "22/12/2026");
    // Nothing has been made and no section is chosen yet, so there is nothing to show, print,
    // remove or move.
    for (const char* disabled :
         {"ButtonBak", "ButtonYazdir", "ButtonCevapYazdir", "ButtonKaldir", "ButtonYukari", "ButtonAsagi"}) {
        EXPECT_FALSE(Button(disabled)->isEnabled()) << disabled;
    }
}

TEST_F(MixedWindowTest, EveryCaptionAndButtonShowsItsWholeText) {
    // With a section in the list the summary label shows its counting text instead of the one for
    // an empty list, and that text is measured too.
    AddSection("Kesirler", "Toplama — Basit Kesir — Paydaları Eşit", {}, "5");
    int captions = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the window did, so the window need not
        // be on the screen. It also leaves out the labels of the add dialog, which is closed by
        // now.
        if (!label->isVisibleTo(window.get()) || label->text().isEmpty()) continue;
        EXPECT_TRUE(label->rect().contains(testing::CaptionInk(*label))) << label->objectName().toStdString();
        ++captions;
    }
    // Without a least number the loop could pass by finding no captions at all.
    EXPECT_GE(captions, 7);
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The room the style leaves for the contents inside the frame, which is narrower than the
        // button; a text checked against the full width could still be cut.
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
            << button->text().toStdString();
    }
}

TEST_F(MixedWindowTest, ASectionIsAskedAsItsWindowAsksIt) {
    // The full-page division asks its three questions once the dialog is done.
    seam.textAnswers = {"5", "4"};
    seam.yesNoAnswers = {false};
    EXPECT_EQ(AddSection("Tam Sayfa", "Bölme — Temel bölme (2-3. sınıf)", {}, "8"), nullptr) << "closed once added";
    // The size is asserted before the prompts are read by index.
    ASSERT_EQ(seam.askedTexts.size(), 2u);
    EXPECT_EQ(seam.askedTexts[0].prompt, "Bölen sayı en fazla kaç olsun?");
    EXPECT_EQ(seam.askedYesNo.at(0).prompt, "Bölmede kalan olsun mu?");

    // The side-by-side kind shows its window's lists and check box.
    Click("ButtonBolumEkle");
    QDialog* dialog = Dialog("DialogBolumEkle");
    ASSERT_NE(dialog, nullptr);
    Pick(*dialog, "ComboPencere", "Yan Yana!");
    Pick(*dialog, "ComboAlistirma", "Bölme — Temel bölme (başlangıç veya 2-3. sınıf)");
    EXPECT_EQ(Find<QLabel>(*dialog, "LabelSecim1")->text(), "Bölen sayı en fazla kaç olsun?");
    EXPECT_EQ(Find<QComboBox>(*dialog, "ComboSecim1")->count(), 8);  // 2 ... 9
    EXPECT_TRUE(Find<QComboBox>(*dialog, "ComboSecim1")->isEditable());
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "CheckSecenek")->isHidden());
    EXPECT_EQ(Find<QCheckBox>(*dialog, "CheckSecenek")->text(), "Bölme işleminde bazen kalan olsun");
    // Rejecting adds nothing: of the five times the dialog is opened in this test, only the three
    // through AddSection leave a section.
    dialog->reject();
    AddSection("Yan Yana!", "Bölme — Temel bölme (başlangıç veya 2-3. sınıf)", {"5", "4"}, "7", true);

    // The number kind its digit count.
    Click("ButtonBolumEkle");
    dialog = Dialog("DialogBolumEkle");
    Pick(*dialog, "ComboPencere", "Sayı Alıştırmaları");
    Pick(*dialog, "ComboAlistirma", "Sayı Okuma");
    EXPECT_EQ(Find<QLabel>(*dialog, "LabelSecim1")->text(), "Basamak :");
    // The list starts at 3 digits; the section added below chooses 5, which shows that the choice
    // and not the starting value is stored.
    EXPECT_EQ(Find<QComboBox>(*dialog, "ComboSecim1")->currentText(), "3");
    EXPECT_TRUE(Find<QComboBox>(*dialog, "ComboSecim2")->isHidden());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "CheckSecenek")->isHidden());
    dialog->reject();
    AddSection("Sayı Alıştırmaları", "Sayı Okuma", {"5"}, "4");

    ASSERT_EQ(Sections().size(), 3u);
    EXPECT_EQ(Sections()[0], (Section{SheetWindow::FullColumn, 14, {5, 4, 0}, 8, 0}));
    // The count 7 appears twice here, as the first of the choices and as the section's own count.
    // Between them come the two lists, 5 and 4, and 1 for the ticked box.
    EXPECT_EQ(Sections()[1], (Section{SheetWindow::SideBySide, 401, {7, 5, 4, 1}, 7, 0}));
    EXPECT_EQ(Sections()[2], (Section{SheetWindow::Number, 0, {5, 1}, 4, 0}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Bölme — Temel bölme (2-3. sınıf), 8 işlem (Tam Sayfa)",
                                                 "Bölme — Temel bölme (başlangıç veya 2-3. sınıf), 7 işlem (Yan Yana!)",
                                                 "Sayı Okuma, 4 işlem (Sayı Alıştırmaları)"}));
    // The summary adds up the counts of the sections: 8 + 7 + 4 = 19.
    EXPECT_EQ(Find<QLabel>(*window, "LabelOzet")->text(), "3 bölüm, 19 işlem");
    EXPECT_TRUE(seam.errors.empty());
}

TEST_F(MixedWindowTest, ASectionThatIsNotSoundIsSaidSoAndChangesNothing) {
    // Each case spoils one thing: a count just below or above 1 to 50, a count in letters, a
    // question answered in letters, or a typed list value beyond 10. The last field is a piece of
    // the message that must come, either the bad value or the range allowed.
    struct Case {
        const char* subject;
        const char* kind;
        std::vector<std::string> lists;
        const char* count;
        std::vector<std::optional<std::string>> answers;
        const char* says;
    } cases[] = {
        {"Tam Sayfa", "Toplama — Eldesiz Toplama", {}, "0", {}, "\"İşlem sayısı\" 0"},
        {"Tam Sayfa", "Toplama — Eldesiz Toplama", {}, "51", {}, "1 ile 50 arasında"},
        {"Tam Sayfa", "Toplama — Eldesiz Toplama", {}, "on", {}, "'on'"},
        {"Tam Sayfa", "Toplama — Eldesiz Toplama", {}, "5", {std::string("iki")}, "'iki'"},
        {"Yan Yana!", "Toplama — Eldesiz toplama işlemi", {"12", "3"}, "5", {}, "1 ile 10 arasında"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the size check below counts only this refusal.
        seam.errors.clear();
        // Replaces the whole queue, so an answer left unused by one case cannot reach the next.
        seam.textAnswers = {c.answers.begin(), c.answers.end()};
        QDialog* open = AddSection(c.subject, c.kind, c.lists, c.count);
        EXPECT_NE(open, nullptr) << c.says << ": the dialog stays, to be corrected";
        ASSERT_EQ(seam.errors.size(), 1u) << c.says;
        EXPECT_NE(seam.errors[0].find(c.says), std::string::npos) << seam.errors[0];
        EXPECT_TRUE(Sections().empty()) << c.says;
        // The refused dialog is still open. Left there, it could be the one that Dialog finds in
        // the next case.
        CloseDialogs();
    }
    // A sheet of its most sections takes no more.
    for (int k = 0; k < kMostSections; ++k) AddSection("Kesirler", "Toplama — Basit Kesir — Paydaları Eşit", {}, "2");
    ASSERT_EQ(Sections().size(), static_cast<std::size_t>(kMostSections));
    seam.errors.clear();
    Click("ButtonBolumEkle");
    // At the limit the refusal comes before the dialog opens, unlike the cases above, where the
    // dialog stays open with the error.
    EXPECT_EQ(Dialog("DialogBolumEkle"), nullptr);
    ASSERT_EQ(seam.errors.size(), 1u);
    EXPECT_EQ(seam.errors[0], mixed_texts::TooManySections(kMostSections));
}

TEST_F(MixedWindowTest, SectionsAreRemovedAndMovedUpAndDown) {
    // The three sections differ only in their count, which therefore serves as their name in the
    // checks below.
    for (const char* count : {"1", "2", "3"})
        AddSection("Kesirler", "Toplama — Basit Kesir — Paydaları Eşit", {}, count);
    const auto counts = [this] {
        std::vector<int> c;
        for (const Section& s : Sections()) c.push_back(s.count);
        return c;
    };
    EXPECT_EQ(counts(), (std::vector<int>{1, 2, 3}));
    Select(0);
    EXPECT_FALSE(Button("ButtonYukari")->isEnabled());
    // The section with count 1 goes from the first row to the second. The next click chooses
    // nothing anew and still moves the same section, so the choice has to travel with it.
    Click("ButtonAsagi");
    EXPECT_EQ(counts(), (std::vector<int>{2, 1, 3}));
    Click("ButtonAsagi");
    EXPECT_EQ(counts(), (std::vector<int>{2, 3, 1}));
    EXPECT_FALSE(Button("ButtonAsagi")->isEnabled()) << "the moved section stays chosen, now the last";
    Click("ButtonYukari");
    EXPECT_EQ(counts(), (std::vector<int>{2, 1, 3}));
    // The chosen section is still the one with count 1, now in the middle row, so 2 and 3 remain
    // in their order.
    Click("ButtonKaldir");
    EXPECT_EQ(counts(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(MixedWindowTest, TheSheetIsMadeShownAndMadeAgainFromItsCode) {
    // Pressed with no sections: one error is recorded and no sheet is made. That error stays in
    // the list and is the one counted at the end of the test.
    Click("ButtonHazirla");
    ASSERT_EQ(seam.errors.size(), 1u);
    EXPECT_EQ(seam.errors[0], mixed_texts::kNoSection);
    EXPECT_FALSE(Button("ButtonBak")->isEnabled());

    AddSection("Kesirler", "Çarpma — Basit Kesir", {}, "12");
    // The half-page kind asks a question once its dialog is done, and this is the answer waiting
    // for it.
    seam.textAnswers = {"3"};
    AddSection("Yarım Sayfa", "Çıkarma — Onluk bozarak çıkarma", {}, "10");
    Find<QLineEdit>(*window, "EditBaslik")->setText("3-A Haftalık Tekrar");
    Find<QLineEdit>(*window, "Edit1")->setText("Ayşe Öğretmen");
    Click("ButtonHazirla");
    ASSERT_TRUE(Button("ButtonBak")->isEnabled());
    ASSERT_TRUE(window->Recipe().has_value());
    EXPECT_LT(window->Recipe()->state, 1u << 24) << "a short state, drawn from the program's source";
    // Held past the removal below, to be compared page by page with the sheet made again from the
    // code.
    const SharedDocument sheet = window->SheetDocument();
    EXPECT_EQ(sheet->Title(), "Tarvek - 3-A Haftalık Tekrar (Karma Ödev)");
    const WorksheetPage first = sheet->Page(0);
    EXPECT_EQ(first.Label("Heading").caption, "3-A Haftalık Tekrar");
    EXPECT_EQ(first.Label("QRLabel53").caption, "Hazırlayan: Ayşe Öğretmen");
    // Encoding the window's recipe must give the very code printed on the page, since that is what
    // a teacher would type in again.
    const std::string code = EncodeSheetCode(*window->Recipe());
    EXPECT_EQ(first.Label(kSheetCodeLabel).caption, SheetCodeLine(code));
    EXPECT_EQ(window->KeyDocument()->Title(), "Tarvek - 3-A Haftalık Tekrar (Karma Ödev) - Cevap anahtarı");
    // A copy, because the list is changed next.
    const std::vector<Section> made = Sections();

    // Another list, then the code: the sections of the code come back, and
    // its sheet is the one made, drawn on a copy of the random source.
    Select(0);
    // One of the two sections goes, so the list can equal made again only if the code brings both
    // back.
    Click("ButtonKaldir");
    EXPECT_FALSE(Button("ButtonBak")->isEnabled()) << "the sheet was of other sections";
    // Noted after the first sheet has been drawn. The check after the code is used shows that
    // making it again takes nothing from the window's own random source.
    const std::uint64_t now = random.State();
    seam.textAnswers = {code};
    Click("ButtonKodlaHazirla");
    EXPECT_EQ(Sections(), made);
    EXPECT_EQ(random.State(), now);
    ASSERT_TRUE(Button("ButtonBak")->isEnabled());
    EXPECT_EQ(window->SheetDocument()->PageCount(), sheet->PageCount());
    for (int p = 0; p < sheet->PageCount(); ++p) {
        const WorksheetPage again = window->SheetDocument()->Page(p);
        const WorksheetPage was = sheet->Page(p);
        // Asserted before the elements are compared by index; a shorter page would otherwise be
        // read past its end.
        ASSERT_EQ(again.Elements().size(), was.Elements().size());
        for (std::size_t e = 0; e < was.Elements().size(); ++e) {
            EXPECT_EQ(again.Elements()[e].name, was.Elements()[e].name);
            // Only text cells have their content compared, the others just their name and place in
            // the order. std::get throws if the same element is no longer a text cell, and that
            // fails the test too.
            if (const auto* cell = std::get_if<PageTextCell>(&was.Elements()[e].body)) {
                EXPECT_EQ(std::get<PageTextCell>(again.Elements()[e].body).text, cell->text);
            }
        }
    }
    EXPECT_TRUE(seam.errors.size() == 1u) << "only the first";
}

TEST_F(MixedWindowTest, ReadyMadeSheetsFillTheSections) {
    Click("ButtonHazirOdevler");
    QDialog* dialog = Dialog("DialogHazirOdevler");
    ASSERT_NE(dialog, nullptr);
    // With no topic ticked the dialog says so and stays open; the steps below go on in the same
    // one.
    Click(*dialog, "ButtonYerlestir");
    ASSERT_EQ(seam.errors.size(), 1u);
    EXPECT_EQ(seam.errors[0], mixed_texts::kChooseTopic);

    Pick(*dialog, "ComboSinif", "3. sınıf");
    auto* topics = Find<QListWidget>(*dialog, "ListKonular");
    const std::vector<PresetTopic> third = PresetTopics(3);
    ASSERT_EQ(topics->count(), static_cast<int>(third.size()));
    EXPECT_EQ(topics->item(4)->text().toStdString(), third[4].topic);
    // Ticked in the order 4, 3, while the sections are expected as 3, 4: the order of the list
    // decides, not that of the ticks.
    topics->item(4)->setCheckState(Qt::Checked);
    topics->item(3)->setCheckState(Qt::Checked);
    Click(*dialog, "ButtonYerlestir");
    EXPECT_EQ(Dialog("DialogHazirOdevler"), nullptr);
    std::vector<Section> expected = SectionsOf({third[3], third[4]});
    EXPECT_EQ(Sections(), expected);
    // The heading was empty, so it is filled from the grade. At the end of the test the first
    // grade's topic is placed and this heading stays, because a heading already there is not
    // written over.
    EXPECT_EQ(Find<QLineEdit>(*window, "EditBaslik")->text(), "3. Sınıf Matematik Çalışması");
    // A ready-made section with a limit has it said in its line, after the window's name and a
    // semicolon.
    EXPECT_EQ(Lines().back(), "Kalanlı bölme, 8 işlem (Tam Sayfa; bölünen iki basamaklı, kalanlı)");

    // Over sections already there only when the teacher agrees.
    Click("ButtonHazirOdevler");
    dialog = Dialog("DialogHazirOdevler");
    Pick(*dialog, "ComboSinif", "1. sınıf");
    Find<QListWidget>(*dialog, "ListKonular")->item(0)->setCheckState(Qt::Checked);
    // A "no" leaves both the sections and the dialog as they are, so the same button can be
    // pressed again with a "yes".
    seam.yesNoAnswers = {false};
    Click(*dialog, "ButtonYerlestir");
    EXPECT_EQ(seam.askedYesNo.back().prompt, mixed_texts::kReplaceSections);
    EXPECT_EQ(Sections(), expected);
    seam.yesNoAnswers = {true};
    Click(*dialog, "ButtonYerlestir");
    // Only the new topic's sections are there: placing replaces the list and does not add to it.
    EXPECT_EQ(Sections(), SectionsOf({PresetTopics(1)[0]}));
    EXPECT_EQ(Find<QLineEdit>(*window, "EditBaslik")->text(), "3. Sınıf Matematik Çalışması") << "a heading is kept";
}

TEST_F(MixedWindowTest, TemplatesAreSavedOpenedAndDeleted) {
    Click("ButtonSablonKaydet");
    ASSERT_EQ(seam.errors.size(), 1u);
    EXPECT_EQ(seam.errors[0], mixed_texts::kNoSection) << "no template of nothing";

    AddSection("Kesirler", "Toplama — Basit Kesir — Paydaları Eşit", {}, "5");
    Find<QLineEdit>(*window, "EditBaslik")->setText("Kesir Günü");
    // The blanks around the name are dropped before it is kept, as the list of names below shows.
    seam.textAnswers = {std::string("  Kesirler  ")};
    Click("ButtonSablonKaydet");
    EXPECT_EQ(seam.askedTexts.back().prompt, mixed_texts::kAskTemplateName);
    // A second reader over the same seam. It sees what the window saves and deletes later on, so
    // it can be made once and asked throughout the test.
    MixedTemplates kept(seam, window->Mixed());
    EXPECT_EQ(kept.Names(), std::vector<std::string>{"Kesirler"});

    // A name of blanks, a cancelled dialog, a name already used.
    seam.errors.clear();
    seam.textAnswers = {std::string("   ")};
    Click("ButtonSablonKaydet");
    EXPECT_EQ(seam.errors, std::vector<std::string>{mixed_texts::kEmptyTemplateName});
    // No value stands for a cancelled dialog: nothing is saved, and the names checked below are
    // still just the one.
    seam.textAnswers = {std::nullopt};
    Click("ButtonSablonKaydet");
    // The window now has two sections and the kept template one, so the size read below tells
    // whether the template was written over.
    AddSection("Kesirler", "Çarpma — Basit Kesir", {}, "3");
    seam.textAnswers = {std::string("Kesirler")};
    seam.yesNoAnswers = {false};
    Click("ButtonSablonKaydet");
    EXPECT_EQ(seam.askedYesNo.back().prompt, mixed_texts::ReplaceTemplate("Kesirler"));
    EXPECT_EQ(kept.Open("Kesirler").sections.size(), 1u) << "not replaced";
    EXPECT_EQ(kept.Names(), std::vector<std::string>{"Kesirler"});

    // Opened: the sections and the heading as kept.
    Select(0);
    // Takes away the addition and leaves the multiplication in the list, so opening the template
    // has something to replace.
    Click("ButtonKaldir");
    Find<QLineEdit>(*window, "EditBaslik")->clear();
    Click("ButtonSablonAc");
    QDialog* dialog = Dialog("DialogSablonlar");
    ASSERT_NE(dialog, nullptr);
    auto* names = Find<QListWidget>(*dialog, "ListSablonlar");
    ASSERT_EQ(names->count(), 1);
    names->setCurrentRow(0);
    Click(*dialog, "ButtonAc");
    EXPECT_EQ(Dialog("DialogSablonlar"), nullptr);
    // Only the template's section is left: the multiplication that was still in the list is gone,
    // so opening replaces the list.
    EXPECT_EQ(Sections(), (std::vector<Section>{Section{SheetWindow::Fraction, 0, {}, 5, 0}}));
    EXPECT_EQ(Find<QLineEdit>(*window, "EditBaslik")->text(), "Kesir Günü");

    // A stale one is refused by name and changes nothing.
    std::string& text = seam.settings[kTemplatesSetting];
    // The 7 characters of "Toplama" are exchanged, and the template then names a kind its window
    // does not have. The stored title has a plain hyphen where the dialog shows a long dash; were
    // it not found, replace would throw and fail the test.
    text.replace(text.find("Toplama - Basit Kesir"), 7, "Eksiltme");
    AddSection("Kesirler", "Çarpma — Basit Kesir", {}, "3");
    const std::vector<Section> before = Sections();
    Click("ButtonSablonAc");
    dialog = Dialog("DialogSablonlar");
    Click(*dialog, "ButtonAc");
    EXPECT_NE(Dialog("DialogSablonlar"), nullptr);
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with the template's name, whatever reason follows.
    EXPECT_EQ(seam.errors.back().rfind("\"Kesirler\" şablonu açılamadı: ", 0), 0u) << seam.errors.back();
    EXPECT_EQ(Sections(), before);

    // Deleted when the teacher agrees.
    seam.yesNoAnswers = {false, true};
    Click(*dialog, "ButtonSil");
    EXPECT_EQ(kept.Names().size(), 1u);
    Click(*dialog, "ButtonSil");
    EXPECT_EQ(seam.askedYesNo.back().prompt, mixed_texts::DeleteTemplate("Kesirler"));
    EXPECT_TRUE(kept.Names().empty());
    EXPECT_EQ(Find<QListWidget>(*dialog, "ListSablonlar")->count(), 0);
    // With the last template gone there is nothing left to open.
    EXPECT_FALSE(Find<QPushButton>(*dialog, "ButtonAc")->isEnabled());
}

TEST_F(MixedWindowTest, AClassSetHasEveryPupilsOwnSheet) {
    AddSection("Kesirler", "Toplama — Basit Kesir — Paydaları Eşit", {}, "30");
    AddSection("Sayı Alıştırmaları", "Karşılaştırma", {"4"}, "20");
    // The number of pupils, asked when the button is pressed.
    seam.textAnswers = {std::string("3")};
    Click("ButtonSinifIcinHazirla");
    const PreviewDocuments& set = window->SetDocuments();
    ASSERT_NE(set.sheet, nullptr);
    ASSERT_NE(set.key, nullptr);
    EXPECT_GE(set.sheet->PageCount(), 3);
    EXPECT_EQ(set.key->PageCount(), set.sheet->PageCount());
    std::vector<std::string> codes;
    for (int p = 0; p < set.sheet->PageCount(); ++p) {
        const std::string code = set.sheet->Page(p).Label(kSheetCodeLabel).caption;
        // A code is noted only when it differs from the one before, so a sheet of several pages
        // counts once. Three codes therefore also mean that the pages of each sheet stand
        // together; pages of two sheets in turn would give more.
        if (codes.empty() || codes.back() != code) codes.push_back(code);
    }
    EXPECT_EQ(codes.size(), 3u) << "three sheets, each with its own code on all its pages";
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_TRUE(seam.errors.empty());
}

// The longest code a mixed sheet may have is shown whole in the footer's two
// lines, in the code's own size, as the printer draws it.
TEST(MixedPage, TheLongestCodeShowsWholeInItsSize) {
    // Builds W8MX-W8MX-… until the limit is reached. A hyphen goes in together with the first
    // character of the next group, so the code never ends in a hyphen.
    std::string code;
    for (std::size_t k = 0; code.size() < kMostCodeCharacters; ++k) {
        if (k > 0 && k % 4 == 0) code += '-';
        code += "W8MX"[k % 4];
    }
    WorksheetPage page = MakePageSkeleton(PageKind::Mixed);
    SetSheetCode(page, PageKind::Mixed, code);
    const PageLabel designed = page.Label(kSheetCodeLabel);
    // The PDF is written to memory and only provides a printer's measures at 1200 dots per inch.
    // The buffer is declared first because the writer uses it until it is destroyed.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter printer(&pdf);
    printer.setResolution(1200);
    const DrawnLabel drawn = LayOutLabel(page, page.Element(kSheetCodeLabel), printer);
    QString shown;
    // The lines are joined with nothing between them, so a character dropped at the line break
    // would show in the comparison.
    for (const QString& line : drawn.lines) shown += line;
    EXPECT_EQ(shown.toStdString(), SheetCodeLine(code));
    // The size must be the designed one; a code that fitted only by being shrunk would fail here.
    EXPECT_EQ(drawn.font.pointSizeF(), designed.font.points);
}

}  // namespace
}  // namespace tarvek
