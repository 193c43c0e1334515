// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side window under the offscreen platform.

#include "sidebyside/sidebyside_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ground/error.h"
#include "page/page_preview.h"
#include "sheet/sheet_code.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/sheet_opening.h"
#include "sidebyside/text_kinds.h"
#include "tests/sidebyside/kind_sheet_fixture.h"
#include "tests/support/file_scenes.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

QString U(const std::string& text) { return QString::fromStdString(text); }

// The message of a sheet that could not be written in the folder.
std::string InFolder(const std::filesystem::path& folder, const std::string& reason,
                     const std::string& file = "Tarvek.txt") {
    return "\"" + folder.string() + "\" klasöründeki \"" + file + "\" dosyası yazılamadı: " + reason;
}

// The window in a working folder of its own.
class SideBySide : public ::testing::Test {
protected:
    SideBySide() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.Sheet().parent_path());
        random_.SeedRand(7);
        window_ = std::make_unique<TFormTarvekEski>(context_);
    }
    ~SideBySide() override { std::filesystem::current_path(previous_); }

    template <typename T>
    T* Get(const char* name) {
        T* child = window_->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QLabel* Label(const char* name) { return Get<QLabel>(name); }
    bool Shown(const char* name) { return Get<QWidget>(name)->isVisibleTo(window_.get()); }
    // The completion note of a sheet in the test's folder.
    std::string Note() const {
        return " <<İşlem tamam. ödev hazırlandı.>>\n " + folder_.Sheet().parent_path().string() +
               " klasöründe \n  Tarvek.txt dosyasına bakınız.\n  Cevaplar: Tarvek Cevap.txt";
    }
    // The previews the window has open.
    std::vector<PagePreviewWindow*> Previews() {
        std::vector<PagePreviewWindow*> open;
        for (PagePreviewWindow* preview : window_->findChildren<PagePreviewWindow*>()) {
            if (preview->isVisible()) open.push_back(preview);
        }
        return open;
    }
    std::filesystem::path AnswerFile() const { return folder_.Sheet().parent_path() / kAnswerSheetName; }
    std::string Answers() const {
        std::ifstream in(AnswerFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The code on the first line of the answer file.
    std::string Code() const {
        const std::string answers = Answers();
        const std::string prefix = "Sayfa kodu: ";
        EXPECT_TRUE(answers.starts_with(prefix));
        return answers.substr(prefix.size(), answers.find("\r\n") - prefix.size());
    }
    // Enters a code through "Kodla yeniden hazırla…"; nullopt cancels.
    void EnterCode(const std::optional<std::string>& code) {
        seam_.textAnswers.push_back(code);
        Choose("Kodlayenidenhazrla1");
    }
    std::vector<std::string> FieldTexts() {
        return {Get<QLineEdit>("Edit1")->text().toStdString(), Get<QComboBox>("ComboBox1")->currentText().toStdString(),
                Get<QComboBox>("ComboBox2")->currentText().toStdString(),
                Get<QCheckBox>("CheckBox1")->isChecked() ? "ticked" : "not ticked"};
    }
    void Choose(const char* itemName) { Get<QAction>(itemName)->trigger(); }
    void Choose(int code) { Choose(FindKindEntry(code)->name); }
    void Fill(const char* count, const char* a, const char* b, bool option) {
        Get<QLineEdit>("Edit1")->setText(U(count));
        Get<QComboBox>("ComboBox1")->setEditText(U(a));
        Get<QComboBox>("ComboBox2")->setEditText(U(b));
        Get<QCheckBox>("CheckBox1")->setChecked(option);
    }
    void Prepare() { QTest::mouseClick(Get<QPushButton>("Button1"), Qt::LeftButton); }
    // The names of the visible controls of the client area.
    std::vector<std::string> Visible() {
        std::vector<std::string> names;
        for (const char* name : {"Label8", "Label1", "Label2", "Edit1", "Label3", "ComboBox1", "Label4", "ComboBox2",
                                 "Label5", "CheckBox1", "Label6", "Label7", "Button1"}) {
            if (Get<QWidget>(name)->isVisibleTo(window_.get())) names.push_back(name);
        }
        return names;
    }

    testing::SheetFolder folder_;
    std::filesystem::path previous_;
    testing::ScriptedSeam seam_;
    RandomSource random_;
    AppContext context_{random_, seam_};
    std::unique_ptr<TFormTarvekEski> window_;
};

TEST_F(SideBySide, CreationShowsOnlyTheWelcomeTextAndTheMenu) {
    EXPECT_EQ(window_->windowTitle(), "www.example.org/tarvek");
    EXPECT_EQ(Visible(), std::vector<std::string>{"Label1"});
    EXPECT_EQ(Label("Label1")->text(), U(WelcomeText()));
    EXPECT_EQ(window_->KindCode(), 0);
    EXPECT_TRUE(Get<QMenuBar>("MainMenu1")->isVisibleTo(window_.get()));
    QWidget* client = window_->centralWidget();
    EXPECT_EQ(client->size(), QSize(228, 356));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_EQ(window_->height(), 356 + window_->menuBar()->sizeHint().height());
    QTimer* timer = Get<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 3000);
    EXPECT_FALSE(window_->isVisible());  // the timer runs while the window is hidden
    EXPECT_FALSE(window_->windowIcon().isNull());

    const struct {
        const char* name;
        QRect box;
    } fields[] = {{"Edit1", {8, 136, 65, 21}}, {"ComboBox1", {8, 168, 65, 21}}, {"ComboBox2", {8, 200, 65, 21}},
                  {"CheckBox1", {56, 224, 17, 33}}, {"Button1", {64, 304, 97, 25}}};
    for (const auto& f : fields) EXPECT_EQ(Get<QWidget>(f.name)->geometry(), f.box) << f.name;
    EXPECT_EQ(Get<QLineEdit>("Edit1")->maxLength(), 9);
    EXPECT_TRUE(Get<QComboBox>("ComboBox1")->isEditable());
    EXPECT_EQ(Get<QComboBox>("ComboBox2")->maxVisibleItems(), 9);
    EXPECT_EQ(Get<QPushButton>("Button1")->text(), "Ödev Hazırla >>");
    const struct {
        const char* name;
        QPoint at;
        QColor colour;
    } labels[] = {{"Label8", {8, 0}, Qt::red},      {"Label1", {8, 16}, QColor(0, 0, 128)},
                  {"Label2", {8, 104}, Qt::red},    {"Label3", {80, 136}, QColor(0, 0, 128)},
                  {"Label4", {80, 168}, QColor(0, 0, 128)}, {"Label5", {80, 200}, QColor(0, 0, 128)},
                  {"Label6", {80, 232}, QColor(0, 0, 128)}, {"Label7", {24, 256}, Qt::red}};
    for (const auto& l : labels) {
        EXPECT_EQ(Label(l.name)->pos(), l.at) << l.name;
        EXPECT_EQ(Label(l.name)->palette().color(QPalette::WindowText), l.colour) << l.name;
    }
    EXPECT_EQ(Label("Label8")->text(), "Açıklama:");
    EXPECT_TRUE(Label("Label8")->font().underline());
    EXPECT_EQ(Label("Label2")->text(), "Aşağıdaki boşlukları eksiksiz doldurunuz!");
    EXPECT_EQ(Label("Label3")->text(), "Alıştırma sayısı");
    EXPECT_EQ(Get<QPushButton>("Button1")->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_TRUE(Get<QPushButton>("Button1")->isDefault());
}

TEST_F(SideBySide, TheMenuHoldsEveryKindAndHelpEntryInOrder) {
    QMenuBar* bar = Get<QMenuBar>("MainMenu1");
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[0]->text(), "&İşlemler");
    EXPECT_EQ(bar->actions()[1]->text(), "&Sınıf");
    EXPECT_EQ(bar->actions()[2]->text(), "&Yardım");
    std::vector<std::string> entries;
    for (QAction* group : Get<QMenu>("N1")->actions()) {
        if (group->menu() == nullptr) {
            entries.push_back(group->isSeparator() ? "---" : group->text().toStdString());
            continue;
        }
        entries.push_back(group->text().toStdString() + ":");
        for (QAction* item : group->menu()->actions()) entries.push_back(item->objectName().toStdString());
    }
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "Toplama:", "Tekbasamaklsaylariletoplama1", "Eldesiztoplamailemi1",
                           "Eldelitoplamailemibasit1", "Eldelisaylarilekarktoplamailemi1", "kidenfazlasayiletoplama1",
                           "Ondalklsayiletoplama1", "Çıkarma:", "Tekbasamaklsaylarilekarma1",
                           "N20denkksaylarilekarma1", "Onlukbozmaygerektirmeyensaylarla1",
                           "Onlukbozmaygerektirensaylarile1", "Ondalksaylarilekarma1", "Çarpma:",
                           "arpmtablosukarkaltrmalar1", "Tekbasamaklsaylarilearpma1", "Eldesizarpma1",
                           "Tekbasamaklsaylarlaeldeliarpma1", "okbasamaklsaylarlaarpma1", "N101001000ilearma1",
                           "Ondalklsaylarilearpma1", "Ondalksaylar101001000ilearpma1", "Bölme:",
                           "Temelblmebalangveya23snf1", "leriblme345snf1", "Ondalksaylarileblme1",
                           "Ondalksaylar101001000ileblme1", "Ölçüler:", "Basit1", "leriseviye1", "Zaman1",
                           "Sayı Okuma:", "Doalsayokuma1", "Ondalksayokuma1", "---", "Kodla yeniden hazırla…"}));
    EXPECT_EQ(Get<QAction>("Kodlayenidenhazrla1")->text(), "Kodla yeniden hazırla…");
    EXPECT_EQ(Get<QAction>("N20denkksaylarilekarma1")->text(), "20'den küçük sayılar ile çıkarma");
    std::vector<std::string> help;
    for (QAction* item : Get<QMenu>("Hakknda1")->actions()) help.push_back(item->text().toStdString());
    EXPECT_EQ(help, (std::vector<std::string>{"Programın Kullanımı", "Program Hakkında", "Programcı Hakkında",
                                              "Sürüm Bilgileri", "Web adresleri"}));
    std::vector<std::string> klass;
    for (QAction* item : Get<QMenu>("Sinif1")->actions()) {
        klass.push_back(item->isSeparator() ? "---" : item->text().toStdString());
    }
    EXPECT_EQ(klass, (std::vector<std::string>{"Sınıf listesi…", "Sınıf listesi seçilmedi", "Sınıf listesini kaldır",
                                               "---", "Sınıf için hazırla…"}));
}

TEST_F(SideBySide, AKindEntryShowsItsFieldsEmpty) {
    Choose("kidenfazlasayiletoplama1");
    EXPECT_EQ(window_->KindCode(), 105);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"Label8", "Label1", "Label2", "Edit1", "Label3", "ComboBox1",
                                                   "Label4", "ComboBox2", "Label5", "Button1"}));
    EXPECT_EQ(Label("Label8")->text(), "Açıklama");
    EXPECT_EQ(Label("Label1")->text(), U(FindKindEntry(105)->description));
    EXPECT_EQ(Label("Label4")->text(), "Bir işlemde en fazla \nkaç sayı bulunsun?");
    EXPECT_EQ(Label("Label5")->text(), "Sayılar en fazla kaç \nbasamaklı olsun?");
    auto* combo1 = Get<QComboBox>("ComboBox1");
    auto* combo2 = Get<QComboBox>("ComboBox2");
    EXPECT_EQ(combo1->count(), 7);
    EXPECT_EQ(combo1->itemText(0), "3");
    EXPECT_EQ(combo2->itemText(7), "9");
    EXPECT_EQ(combo1->currentText(), "");
    EXPECT_EQ(combo2->currentText(), "");
    EXPECT_EQ(Get<QLineEdit>("Edit1")->text(), "");
    EXPECT_EQ(window_->focusWidget(), Get<QLineEdit>("Edit1"));

    // Another kind empties everything again and replaces both lists.
    Fill("12", "4", "3", true);
    Choose(601);
    EXPECT_EQ(window_->KindCode(), 601);
    EXPECT_EQ(Get<QLineEdit>("Edit1")->text(), "");
    EXPECT_EQ(combo1->currentText(), "");
    EXPECT_FALSE(Get<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(combo1->count(), 3);
    EXPECT_EQ(combo1->itemText(1), "Litre");
    EXPECT_EQ(combo2->itemText(0), "Doğal Sayılı");
    combo2->setCurrentIndex(1);
    emit combo2->activated(1);
    EXPECT_EQ(combo2->currentText(), "Ondalık Sayı");
    EXPECT_EQ(combo2->lineEdit()->cursorPosition(), 0);

    Choose(101);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"Label8", "Label1", "Label2", "Edit1", "Label3", "ComboBox1",
                                                   "Label4", "CheckBox1", "Label6", "Button1"}));
    EXPECT_EQ(Label("Label6")->text(), "Sayılar sıfır içersin.");
    EXPECT_EQ(combo2->count(), 0);

    // The same kind again empties the fields too and fills its list once.
    Fill("7", "5", "", true);
    Choose(101);
    EXPECT_EQ(Get<QLineEdit>("Edit1")->text(), "");
    EXPECT_EQ(combo1->currentText(), "");
    EXPECT_FALSE(Get<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(combo1->count(), 9);
    EXPECT_EQ(window_->KindCode(), 101);
}

TEST_F(SideBySide, KindsWithoutParametersShowOnlyTheCount) {
    for (int code : {103, 202, 603}) {
        Choose(code);
        EXPECT_EQ(Visible(), (std::vector<std::string>{"Label8", "Label1", "Label2", "Edit1", "Label3", "Button1"}))
            << code;
        EXPECT_EQ(Label("Label3")->text(), "Alıştırma sayısı");
        EXPECT_EQ(Label("Label2")->text(), "Aşağıdaki boşlukları eksiksiz doldurunuz!");
    }
}

TEST_F(SideBySide, AHelpEntryHidesTheFieldsAndKeepsTheKind) {
    Choose(102);
    for (const HelpEntry& help : HelpEntries()) {
        Choose(help.name);
        EXPECT_EQ(Visible(), (std::vector<std::string>{"Label8", "Label1"})) << help.caption;
        EXPECT_EQ(Label("Label8")->text(), U(help.caption));
        EXPECT_EQ(Label("Label1")->text(), U(help.text));
        EXPECT_EQ(window_->KindCode(), 102);
    }
    EXPECT_EQ(Label("Label8")->text(), "Web adresleri");
}

// A preparation shows its note, which says where the sheet is, and the
// sheet's pages with their key in a preview of their own; nothing else
// opens until the teacher asks.
TEST_F(SideBySide, PreparingWritesTheSheetAndShowsTheNoteAndItsPages) {
    Choose(101);
    Fill("5", "3", "", true);
    Prepare();
    EXPECT_TRUE(seam_.errors.empty()) << seam_.errors.front();
    ASSERT_EQ(testing::SplitLines(folder_.Bytes()).size(), 5u);
    EXPECT_TRUE(Shown("Label7"));
    EXPECT_EQ(Label("Label7")->text().toStdString(), Note());
    EXPECT_EQ(Label("Label7")->toolTip().toStdString(), folder_.Sheet().parent_path().string());
    EXPECT_TRUE(Shown("ButtonBak") && Shown("ButtonAc"));
    EXPECT_EQ(Get<QPushButton>("ButtonBak")->text(), "Bak");
    EXPECT_EQ(Get<QPushButton>("ButtonAc")->text(), "Dosyayı Aç");
    EXPECT_TRUE(seam_.opened.empty());
    EXPECT_TRUE(seam_.started.empty());
    std::vector<PagePreviewWindow*> previews = Previews();
    ASSERT_EQ(previews.size(), 1u);
    PagePreviewWindow* preview = previews.front();
    EXPECT_EQ(preview->windowModality(), Qt::NonModal);
    EXPECT_EQ(preview->findChild<QLabel*>("PageText")->text(), "1/1");
    EXPECT_TRUE(preview->findChild<QAction*>("ActionAnswerKey")->isVisible());
    for (const char* action : {"ActionPrint", "ActionSavePdf"}) {
        EXPECT_TRUE(preview->findChild<QAction*>(action)->isVisible()) << action;
    }
    // "Bak" brings the open preview forward rather than a second one.
    QTest::mouseClick(Get<QPushButton>("ButtonBak"), Qt::LeftButton);
    EXPECT_EQ(Previews().size(), 1u);
    preview->close();
    QTest::mouseClick(Get<QPushButton>("ButtonBak"), Qt::LeftButton);
    EXPECT_EQ(Previews().size(), 1u);

    // The fields keep their texts; choosing a kind hides the note and its
    // buttons.
    EXPECT_EQ(Get<QLineEdit>("Edit1")->text(), "5");
    Choose(101);
    for (const char* name : {"Label7", "ButtonBak", "ButtonAc"}) EXPECT_FALSE(Shown(name)) << name;

    // Enter presses the button too; the next sheet's pages take the place of
    // the last one's.
    Fill("30", "3", "", false);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Get<QLineEdit>("Edit1")->setFocus();
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(testing::SplitLines(folder_.Bytes()).size(), 30u);
    EXPECT_TRUE(seam_.errors.empty());
    EXPECT_TRUE(Shown("Label7"));
    previews = Previews();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_NE(previews.front(), preview);

    // A failed preparation after a good one takes the note and the pages
    // away: the file they were of has been emptied.
    Fill("x", "3", "", false);
    Prepare();
    EXPECT_EQ(seam_.errors,
              std::vector<std::string>{"\"Alıştırma sayısı\" için yazılan 'x' geçerli bir tam sayı değil."});
    EXPECT_EQ(folder_.Bytes(), "");
    for (const char* name : {"Label7", "ButtonBak", "ButtonAc"}) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(Previews().empty());
    EXPECT_TRUE(seam_.opened.empty());
}

// The note names the folder the sheet is in, cut short in its middle when
// it is too long for the window; its tool tip names it whole.
TEST_F(SideBySide, TheNoteNamesTheSheetsFolderWithinTheWindow) {
    const std::filesystem::path deep = folder_.Sheet().parent_path() / "Öğretmen Belgeleri" /
                                       "2026-2027 Eğitim Öğretim Yılı" / "Matematik Ödevleri";
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    window_->show();
    Choose(103);
    Fill("3", "", "", false);
    Prepare();
    const QString note = Label("Label7")->text();
    EXPECT_TRUE(note.startsWith(" <<İşlem tamam. ödev hazırlandı.>>\n /tmp/")) << note.toStdString();
    EXPECT_TRUE(note.contains(QChar(0x2026)));
    EXPECT_TRUE(note.contains("Ödevleri klasöründe \n  Tarvek.txt dosyasına bakınız.\n")) << note.toStdString();
    EXPECT_EQ(Label("Label7")->toolTip().toStdString(), deep.string());
    EXPECT_LT(Label("Label7")->geometry().right(), 228);
    EXPECT_LE(Label("Label7")->geometry().bottom(), 304);
}

// A million lines are shown on their pages as a short sheet is: the
// preview pages through all of them and their key.
TEST_F(SideBySide, AMillionLinesOpenTheirPreview) {
    Choose(101);
    Fill("1000000", "9", "", false);
    seam_.yesNoAnswers = {true};
    Prepare();
    EXPECT_TRUE(seam_.errors.empty()) << seam_.errors.front();
    ASSERT_EQ(seam_.askedYesNo.size(), 1u);
    EXPECT_TRUE(seam_.askedYesNo[0].prompt.starts_with("Bu ödev yaklaşık ")) << seam_.askedYesNo[0].prompt;
    const std::vector<PagePreviewWindow*> previews = Previews();
    ASSERT_EQ(previews.size(), 1u);
    PagePreviewWindow* preview = previews.front();
    const QString pages = preview->findChild<QLabel*>("PageText")->text();
    ASSERT_TRUE(pages.startsWith("1/")) << pages.toStdString();
    EXPECT_GT(QLocale(QLocale::Turkish).toInt(pages.mid(2)), 5000) << pages.toStdString();
    preview->findChild<QAction*>("ActionAnswerKey")->trigger();
    EXPECT_TRUE(preview->ShowsKey());
    EXPECT_EQ(preview->findChild<QLabel*>("PageText")->text(), pages);
}

// "Dosyayı Aç" hands the sheet to LibreOffice Writer, told its code page.
TEST_F(SideBySide, DosyayiAcOpensTheSheetInWriterWithItsCodePage) {
    seam_.programs = {{"lowriter", "/usr/bin/lowriter"}, {"soffice", "/usr/bin/soffice"}};
    Choose(402);
    Fill("10", "4", "2", false);
    Prepare();
    EXPECT_TRUE(seam_.started.empty());
    QTest::mouseClick(Get<QPushButton>("ButtonAc"), Qt::LeftButton);
    EXPECT_TRUE(seam_.errors.empty()) << seam_.errors.front();
    // A copy of the sheet with a name of its own, in the program's cache.
    const std::filesystem::path copies = OpenedCopiesFolder();
    ASSERT_EQ(seam_.started.size(), 1u);
    ASSERT_EQ(seam_.started[0].arguments.size(), 2u);
    EXPECT_EQ(seam_.started[0].program, "/usr/bin/soffice");
    EXPECT_EQ(seam_.started[0].arguments[0], "--infilter=Text (encoded):MS_1254,CRLF,,");
    const std::filesystem::path copy = std::filesystem::directory_iterator(copies)->path();
    EXPECT_EQ(seam_.started[0].arguments[1], FileAddress(copy));
    EXPECT_TRUE(copy.filename().string().starts_with("Tarvek ")) << copy;
    std::ifstream copied(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), folder_.Bytes());
    EXPECT_TRUE(seam_.opened.empty());
    EXPECT_TRUE(seam_.informations.empty());

    // Without Writer the desktop opens it, after the teacher is told its
    // code page.
    seam_.programs.clear();
    seam_.openSucceeds = true;
    QTest::mouseClick(Get<QPushButton>("ButtonAc"), Qt::LeftButton);
    ASSERT_EQ(seam_.opened.size(), 1u);
    EXPECT_TRUE(seam_.opened[0].starts_with((copies / "Tarvek ").string())) << seam_.opened[0];
    EXPECT_EQ(seam_.informations,
              std::vector<std::string>{"\"Tarvek.txt\" dosyası Windows-1254 (Türkçe) kodlamasındadır. Açılan programda "
                                       "Türkçe harfler bozuk görünürse dosyayı o programda bu kodlamayı seçerek açınız."});
    EXPECT_TRUE(seam_.errors.empty());
}

TEST_F(SideBySide, EveryPreparationWritesItsAnswersBeside) {
    Choose(401);
    Fill("6", "9", "9", true);
    const std::uint64_t start = random_.State();
    Prepare();
    const std::vector<std::string> sheet = testing::SplitLines(folder_.Bytes());
    const std::vector<std::string> answers = testing::SplitLines(Answers());
    ASSERT_EQ(sheet.size(), 6u);
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(DecodeSheetCode(Code()), (SheetRecipe{SheetWindow::SideBySide, 401, start, {6, 9, 9, 1}}));
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        EXPECT_TRUE(answers[i + 1].starts_with(sheet[i])) << answers[i + 1];
        EXPECT_GT(answers[i + 1].size(), sheet[i].size());
    }
    EXPECT_EQ(Label("Label7")->text().toStdString(), Note());

    // A field that is no number empties the sheet; its answers are the code
    // of that empty sheet, with the values read before the count.
    Fill("x", "9", "9", true);
    const std::uint64_t emptied = random_.State();
    Prepare();
    EXPECT_EQ(folder_.Bytes(), "");
    EXPECT_EQ(testing::SplitLines(Answers()).size(), 1u);
    EXPECT_EQ(DecodeSheetCode(Code()), (SheetRecipe{SheetWindow::SideBySide, 401, emptied, {0, 9, 9, 1}}));
}

// A code makes its sheet again, as its kind's menu entry and fields would,
// drawn on a copy of the random source: the sheets made afterwards are the
// ones they would have been without it.
TEST_F(SideBySide, ACodeMakesItsSheetAgain) {
    Choose(601);
    Fill("12", "Litre", "Ondalık Sayı", false);
    Prepare();
    const std::string sheet = folder_.Bytes();
    const std::string answers = Answers();
    const std::string code = Code();

    Choose(104);
    Fill("5", "3", "2", false);
    Prepare();
    const std::uint64_t before = random_.State();
    seam_.opened.clear();
    // Typed as a teacher might: small letters, without the dashes.
    std::string typed;
    for (const char c : code) {
        if (c != '-') typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EnterCode(typed);
    EXPECT_TRUE(seam_.errors.empty()) << seam_.errors.front();
    ASSERT_FALSE(seam_.askedTexts.empty());
    EXPECT_EQ(seam_.askedTexts.back().caption, "Tarvek");
    EXPECT_EQ(seam_.askedTexts.back().prompt,
              "Yeniden hazırlanacak ödevin sayfa kodunu yazınız.\nKod, Tarvek Cevap.txt dosyasının ilk satırındadır.");
    EXPECT_EQ(seam_.askedTexts.back().defaultText, "");
    EXPECT_EQ(folder_.Bytes(), sheet);
    EXPECT_EQ(Answers(), answers);
    EXPECT_EQ(window_->KindCode(), 601);
    EXPECT_EQ(Label("Label1")->text(), U(FindKindEntry(601)->description));
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"12", "Litre", "Ondalık Sayı", "not ticked"}));
    EXPECT_EQ(Get<QComboBox>("ComboBox1")->count(), 3);
    EXPECT_EQ(Label("Label7")->text().toStdString(), Note());
    EXPECT_TRUE(Label("Label7")->isVisibleTo(window_.get()));
    EXPECT_EQ(Previews().size(), 1u);
    EXPECT_TRUE(seam_.opened.empty());
    EXPECT_EQ(random_.State(), before);

    // The next sheet from the fields is the one the source would have given.
    Prepare();
    testing::SheetFolder expected;
    RandomSource model;
    model.SetState(before);
    WriteTextSheet(*FindTextGenerator(601), {"12", "Litre", "Ondalık Sayı", false}, model, expected.Sheet());
    EXPECT_EQ(folder_.Bytes(), expected.Bytes());
    EXPECT_NE(folder_.Bytes(), sheet);
}

TEST_F(SideBySide, AWrongCodeChangesNothing) {
    Choose(101);
    Fill("5", "3", "", true);
    Prepare();
    const std::string sheet = folder_.Bytes();
    const std::string answers = Answers();
    std::string damaged = Code();
    damaged[2] = damaged[2] == '7' ? '8' : '7';
    Fill("7", "4", "", false);
    const std::uint64_t state = random_.State();
    const auto refusal = [](const std::string& code) {
        try {
            TextSheetFields(DecodeSheetCode(code));
        } catch (const TarvekError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    const std::string codes[] = {
        "bu bir kod değil",
        damaged,
        EncodeSheetCode({SheetWindow::Fraction, 3, 5, {1, 2}}),
        EncodeSheetCode({SheetWindow::SideBySide, 107, 5, {1, 2, 3, 0}}),
    };
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const std::string message = refusal(code);
        ASSERT_NE(message, "accepted");
        seam_.errors.clear();
        seam_.opened.clear();
        EnterCode(code);
        EXPECT_EQ(seam_.errors, std::vector<std::string>{message});
        EXPECT_EQ(folder_.Bytes(), sheet);
        EXPECT_EQ(Answers(), answers);
        EXPECT_EQ(window_->KindCode(), 101);
        EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"7", "4", "", "not ticked"}));
        EXPECT_TRUE(Label("Label7")->isVisibleTo(window_.get()));
        EXPECT_TRUE(seam_.opened.empty());
        EXPECT_EQ(random_.State(), state);
    }
    EXPECT_EQ(refusal(codes[2]), "Bu kod, \"Kesirler\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca "
                                 "\"Yan Yana!\" sayfalarının kodları kullanılabilir.");

    // Cancelled, or nothing typed: nothing happens and nothing is said.
    seam_.errors.clear();
    for (const std::optional<std::string>& none : {std::optional<std::string>{}, std::optional<std::string>{"  "}}) {
        EnterCode(none);
        EXPECT_TRUE(seam_.errors.empty());
        EXPECT_EQ(folder_.Bytes(), sheet);
        EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"7", "4", "", "not ticked"}));
    }
}

// An empty sheet has its note and can be opened, but has no page to show.
TEST_F(SideBySide, ACountOfZeroOrLessEmptiesTheFileAndStillShowsTheNote) {
    Choose(104);
    for (const char* count : {"0", "-4"}) {
        SCOPED_TRACE(count);
        folder_.Fill("eski ödev\r\n");
        Fill(count, "3", "2", false);
        Prepare();
        EXPECT_TRUE(seam_.errors.empty());
        EXPECT_TRUE(std::filesystem::exists(folder_.Sheet()));
        EXPECT_EQ(folder_.Bytes(), "");
        EXPECT_TRUE(Shown("Label7"));
        EXPECT_TRUE(Shown("ButtonAc"));
        EXPECT_FALSE(Shown("ButtonBak"));
        EXPECT_TRUE(Previews().empty());
        EXPECT_TRUE(seam_.opened.empty());
    }
}

TEST_F(SideBySide, ErrorsShowNoNoteAndOpenNothing) {
    std::filesystem::create_directory(folder_.Sheet().parent_path() / "sub");
    const char* const previous = "eski ödev\r\n";
    const struct {
        int code;
        const char* count;
        const char* a;
        bool option;
        const char* error;
        const char* left;  // the file afterwards
    } cases[] = {
        {101, "", "3", false, "\"Alıştırma sayısı\" boş bırakılamaz.", ""},
        {101, "5", "on", false, "\"Sayıların en büyük değeri\" için yazılan 'on' geçerli bir tam sayı değil.", ""},
        {201, "5", "2", false,
         "Sayılarda sıfır bulunmayacaksa \"En büyük sayı kaç olsun?\" 2 olamaz; en az 3 olmalıdır.", ""},
        // The captions "Sayılar en fazla kaç \nbasamaklı olsun?" and
        // " Sayılar en fazla\n kaç basamaklı olsun?", each on one line.
        {203, "5", "1", false,
         "\"Sayılar en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 10 arasında bir sayı olmalıdır.", ""},
        {501, "5", "dört", false,
         "\"Sayılar en fazla kaç basamaklı olsun?\" için yazılan 'dört' geçerli bir tam sayı değil.", ""},
        // Refused before the file is touched.
        {101, "5", "0", false, "Sayılarda sıfır olmayacaksa \"Sayıların en büyük değeri\" en az 1 olmalıdır.",
         previous},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        seam_.errors.clear();
        folder_.Fill(previous);
        Choose(c.code);
        Fill(c.count, c.a, "", c.option);
        Prepare();
        EXPECT_EQ(seam_.errors, std::vector<std::string>{c.error});
        EXPECT_TRUE(std::filesystem::exists(folder_.Sheet()));
        EXPECT_EQ(folder_.Bytes(), c.left);
        EXPECT_FALSE(Label("Label7")->isVisibleTo(window_.get()));
        EXPECT_TRUE(seam_.opened.empty());
    }

    // A folder where the file cannot be made.
    std::filesystem::remove(folder_.Sheet());
    std::filesystem::create_directory(folder_.Sheet());
    seam_.errors.clear();
    Fill("5", "3", "", false);
    Prepare();
    EXPECT_EQ(seam_.errors, std::vector<std::string>{InFolder(std::filesystem::current_path(),
                                                              "Bu adda sıradan bir dosya değil, bir klasör var; "
                                                              "ona dokunulmadı.")});
    EXPECT_FALSE(Label("Label7")->isVisibleTo(window_.get()));
    EXPECT_TRUE(seam_.opened.empty());
}

TEST_F(SideBySide, AFolderThatCannotBeWrittenShowsTheReasonAndNoNote) {
    Choose(101);
    Fill("5", "3", "", false);
    std::filesystem::path unwritablePath;
    {
        testing::UnwritableFolder unwritable;
        unwritablePath = unwritable.path();
        std::filesystem::current_path(unwritable.path());
        Prepare();
    }
    // Back as the process's own user: the folder of the test is its alone.
    std::filesystem::current_path(folder_.Sheet().parent_path());
    EXPECT_EQ(seam_.errors, std::vector<std::string>{InFolder(unwritablePath, "Erişim izni yok.")});
    EXPECT_FALSE(Label("Label7")->isVisibleTo(window_.get()));
    EXPECT_TRUE(seam_.opened.empty());
}

TEST_F(SideBySide, ALinkNamedLikeTheSheetIsLeftAloneAndReported) {
    // A teacher's document linked as Tarvek.txt.
    const auto folder = std::filesystem::current_path();
    std::ofstream(folder / "belge.txt", std::ios::binary) << "öğretmenin belgesi";
    std::filesystem::create_symlink("belge.txt", folder_.Sheet());
    Choose(101);
    Fill("5", "3", "", false);
    Prepare();
    EXPECT_EQ(seam_.errors, std::vector<std::string>{InFolder(folder,
                                                              "Bu adda sıradan bir dosya değil, bir sembolik "
                                                              "bağlantı var; ona dokunulmadı.")});
    EXPECT_FALSE(Label("Label7")->isVisibleTo(window_.get()));
    EXPECT_TRUE(seam_.opened.empty());
    EXPECT_EQ(std::filesystem::read_symlink(folder_.Sheet()), "belge.txt");
    EXPECT_EQ(folder_.Bytes(), "öğretmenin belgesi");
}

TEST_F(SideBySide, AWriteFailureShowsTheReasonKeepsThePreviousSheetAndShowsNoNote) {
    // A short sheet fails as it is closed, at a limit of 0 bytes, and the
    // sheet is the first to meet it; a long one fails while it is written,
    // at a limit of 1000 bytes, which its answers, longer than its lines,
    // reach first.
    Choose(101);
    const struct {
        const char* count;
        int limit;
        const char* file;
    } cases[] = {{"5", 0, "Tarvek.txt"}, {"100000", 1000, "Tarvek Cevap.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        seam_.errors.clear();
        folder_.Fill("eski\r\n");
        Fill(c.count, "3", "", false);
        {
            const testing::FileSizeLimit limit(c.limit);
            Prepare();
        }
        EXPECT_EQ(seam_.errors, std::vector<std::string>{InFolder(std::filesystem::current_path(),
                                                                  "Dosya izin verilen boyutu aştı.", c.file)});
        EXPECT_FALSE(Label("Label7")->isVisibleTo(window_.get()));
        EXPECT_TRUE(seam_.opened.empty());
        EXPECT_EQ(folder_.Bytes(), "eski\r\n");
    }
}

TEST_F(SideBySide, AWorkingFolderThatIsGoneIsReported) {
    const auto gone = folder_.Sheet().parent_path() / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    Choose(103);
    Fill("5", "", "", false);
    Prepare();
    EXPECT_EQ(seam_.errors,
              std::vector<std::string>{"Çalışma klasörü bulunamadı; program başka bir klasörden başlatılmalı."});
    EXPECT_FALSE(Label("Label7")->isVisibleTo(window_.get()));
    EXPECT_TRUE(seam_.opened.empty());
}

TEST_F(SideBySide, TheTimerRotatesTheCaptionWithSixDraws) {
    // RandomBelow(3) from seed 7 gives 2, 0, 0, 0, 1, 1.
    const char* const captions[] = {"www.example.org/tarvek", "Tarvek 2.02", "Tarvek 2.02",
                                    "Tarvek 2.02",            "Tarvek",      "Tarvek"};
    for (const char* caption : captions) {
        const std::uint64_t before = random_.State();
        window_->Timer1Timer();
        EXPECT_EQ(window_->windowTitle(), caption);
        RandomSource six;
        six.SetState(before);
        for (int i = 0; i < 6; ++i) six.Rand15();
        EXPECT_EQ(random_.State(), six.State());
    }
}

// Closing the window while a long sheet is prepared leaves the window and
// its progress where they are; "İptal" stops the preparation, and the note
// says how many lines the sheet holds.
TEST_F(SideBySide, ALongPreparationCanBeCancelled) {
    Choose(202);
    Fill("999999999", "", "", false);
    // Made although it is large; its unfinished files kept.
    seam_.yesNoAnswers = {true, false};
    window_->show();
    window_->setWindowTitle("before");
    QString cancelText;
    QString captionDuring;
    bool ticked = false;
    bool closed = false;
    bool shownAfterClose = false;
    int pollsBeforeTheDialog = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = window_->findChild<QProgressDialog*>("ProgressDialog");
        if (dialog == nullptr || !dialog->isVisible()) {
            ++pollsBeforeTheDialog;
            return;
        }
        if (!ticked) {
            // A caption tick during the preparation draws nothing.
            ticked = true;
            window_->Timer1Timer();
            captionDuring = window_->windowTitle();
            return;
        }
        if (!closed) {
            closed = true;
            window_->close();
            return;
        }
        shownAfterClose = window_->isVisible() && dialog->isVisible();
        const auto buttons = dialog->findChildren<QPushButton*>();
        if (!buttons.isEmpty()) cancelText = buttons.front()->text();
        dialog->cancel();
    });
    poll.start();
    Prepare();
    poll.stop();
    // The program kept handling its timers (and painting) before the dialog
    // showed, too.
    EXPECT_GT(pollsBeforeTheDialog, 0);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(captionDuring, "before");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(shownAfterClose);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(cancelText, "İptal");
    EXPECT_TRUE(seam_.errors.empty());
    EXPECT_TRUE(seam_.opened.empty());
    EXPECT_TRUE(Previews().empty());
    // Stopped at a progress step, after whole lines.
    const std::string bytes = folder_.Bytes();
    EXPECT_GE(bytes.size(), kProgressStepBytes);
    const auto lines = testing::SplitLines(bytes);
    EXPECT_GT(lines.size(), 0u);
    // The answers stop with the sheet.
    EXPECT_EQ(testing::SplitLines(Answers()).size(), lines.size() + 1);
    EXPECT_EQ(window_->findChild<QProgressDialog*>("ProgressDialog"), nullptr);
    EXPECT_TRUE(Shown("Label7"));
    EXPECT_FALSE(Shown("ButtonBak") || Shown("ButtonAc"));
    const std::string count = QLocale(QLocale::Turkish).toString(static_cast<qlonglong>(lines.size())).toStdString();
    EXPECT_EQ(Label("Label7")->text().toStdString(),
              " <<Ödev hazırlama durduruldu.>>\n Tarvek.txt dosyasında\n  " + count + " satır var.");
    EXPECT_NE(count.find('.'), std::string::npos) << "grouped as in Turkish";
    ASSERT_EQ(seam_.askedYesNo.size(), 2u);
    EXPECT_TRUE(seam_.askedYesNo[1].prompt.starts_with("Ödev hazırlama durduruldu. Yarım kalan \"Tarvek.txt\" ve "
                                                       "\"Tarvek Cevap.txt\" dosyaları "))
        << seam_.askedYesNo[1].prompt;

    // Closing the window once it is done hides it.
    window_->close();
    EXPECT_FALSE(window_->isVisible());
}

// A count that would give a runaway sheet is asked about first, with the
// lines and the size of both files; "Hayır" leaves the previous files as
// they were and draws nothing.
TEST_F(SideBySide, ARunawaySheetIsMadeOnlyWhenTheTeacherSaysSo) {
    folder_.Fill("eski\r\n");
    Choose(202);
    Fill("999999999", "", "", false);
    const std::uint64_t state = random_.State();
    Prepare();
    ASSERT_EQ(seam_.askedYesNo.size(), 1u);
    const std::string& question = seam_.askedYesNo[0].prompt;
    // About 7 bytes a line in the sheet and 9 or 10 in its answers.
    EXPECT_TRUE(question.starts_with("Bu ödev yaklaşık 16 GB yer tutacak: 999.999.999 satır; \"Tarvek.txt\" "
                                     "yaklaşık 7,"))
        << question;
    EXPECT_TRUE(question.ends_with(" Yine de hazırlansın mı?")) << question;
    EXPECT_EQ(folder_.Bytes(), "eski\r\n");
    EXPECT_FALSE(std::filesystem::exists(AnswerFile()));
    EXPECT_EQ(random_.State(), state);
    EXPECT_FALSE(Shown("Label7"));
    EXPECT_TRUE(seam_.errors.empty());

    // Up to the limit nothing is asked.
    Fill("100000", "", "", false);
    Prepare();
    EXPECT_EQ(seam_.askedYesNo.size(), 1u);
    EXPECT_EQ(testing::SplitLines(folder_.Bytes()).size(), 100000u);
}

// After "İptal" the unfinished files can be removed at once.
TEST_F(SideBySide, TheUnfinishedFilesOfAStoppedSheetCanBeRemoved) {
    Choose(202);
    Fill("999999999", "", "", false);
    seam_.yesNoAnswers = {true, true};
    QTimer stop;
    stop.setInterval(20);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        auto* dialog = window_->findChild<QProgressDialog*>("ProgressDialog");
        if (dialog != nullptr && dialog->isVisible()) dialog->cancel();
    });
    stop.start();
    Prepare();
    stop.stop();
    ASSERT_EQ(seam_.askedYesNo.size(), 2u);
    EXPECT_TRUE(seam_.errors.empty());
    EXPECT_EQ(testing::DescribeFolder(folder_.Sheet().parent_path()), std::vector<std::string>{});
    EXPECT_EQ(Label("Label7")->text().toStdString(),
              " <<Ödev hazırlama durduruldu.>>\n Yarım kalan dosyalar silindi.");
    EXPECT_FALSE(Shown("ButtonBak") || Shown("ButtonAc"));
}

// The class menu: a list chosen and shown, and a sheet with its answers
// for every pupil in the folder the teacher picks, named after the pupil.
class ClassSetMenu : public SideBySide {
protected:
    void ChooseList(const std::vector<std::string>& names) {
        const std::filesystem::path list = lists_.path() / "4-B.txt";
        std::ofstream file(list, std::ios::binary);
        for (const std::string& name : names) file << name << "\r\n";
        file.close();
        seam_.openPaths = {list.string()};
        seam_.textAnswers = {std::string("4-B")};
        Choose("Siniflistesi1");
    }
    std::string ClassLine() { return Get<QAction>("Sinifbilgisi1")->text().toStdString(); }
    std::set<std::string> Written() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(out_.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // The note after a set in the folder.
    std::string Done(int sheets) {
        return " <<İşlem tamam. " + std::to_string(sheets) + " ödev hazırlandı.>>\n " + out_.path().string() +
               " klasöründe \n  her öğrencinin ödevi ve cevapları\n  kendi adıyla yazıldı.";
    }

    testing::TemporaryFolder lists_;
    testing::TemporaryFolder out_;
};

TEST_F(ClassSetMenu, AListIsChosenShownAndRemoved) {
    EXPECT_EQ(ClassLine(), "Sınıf listesi seçilmedi");
    EXPECT_FALSE(Get<QAction>("Siniflistesinikaldir1")->isEnabled());
    ChooseList({"Ayşe Yılmaz", "Ali Kaya", "Zeynep Çelik"});
    EXPECT_EQ(ClassLine(), "4-B: 3 öğrenci");
    EXPECT_TRUE(Get<QAction>("Siniflistesinikaldir1")->isEnabled());
    EXPECT_FALSE(Get<QAction>("Sinifbilgisi1")->isEnabled()) << "the line only tells";
    Choose("Siniflistesinikaldir1");
    EXPECT_EQ(ClassLine(), "Sınıf listesi seçilmedi");
    EXPECT_FALSE(Get<QAction>("Siniflistesinikaldir1")->isEnabled());
    // A list chosen in another window shows when the menu opens, as that
    // window read it: the menu does not read the file.
    seam_.settings = {{"classList/path", (lists_.path() / "yok.txt").string()},
                      {"classList/name", "4-B"},
                      {"classList/pupils", "3"}};
    emit Get<QMenu>("Sinif1")->aboutToShow();
    EXPECT_EQ(ClassLine(), "4-B: 3 öğrenci");
}

TEST_F(ClassSetMenu, EveryPupilGetsASheetAndItsAnswersInTheFolderPicked) {
    ChooseList({"Ayşe Yılmaz", "Ali Kaya", "Ayşe Yılmaz"});
    Choose(402);
    Fill("12", "5", "2", true);
    seam_.folders = {out_.path().string()};
    const std::uint64_t state = random_.State();
    Choose("Sinificinhazirla1");
    ASSERT_TRUE(seam_.errors.empty()) << seam_.errors[0];
    EXPECT_EQ(seam_.askedFolders, std::vector<std::string>{std::filesystem::current_path().string()});
    EXPECT_EQ(Written(), (std::set<std::string>{"Tarvek - Ali Kaya Cevap.txt", "Tarvek - Ali Kaya.txt",
                                                "Tarvek - Ayşe Yılmaz (2) Cevap.txt", "Tarvek - Ayşe Yılmaz (2).txt",
                                                "Tarvek - Ayşe Yılmaz Cevap.txt", "Tarvek - Ayşe Yılmaz.txt"}));
    EXPECT_EQ(Label("Label7")->text().toStdString(), Done(3));
    EXPECT_FALSE(std::filesystem::exists(folder_.Sheet())) << "Tarvek.txt is not touched";
    EXPECT_NE(random_.State(), state);

    // Again into the same folder: asked before the files are replaced, and
    // the folder is offered first.
    std::ofstream(out_.path() / "Tarvek - Ali Kaya.txt", std::ios::binary) << "eski";
    seam_.folders = {out_.path().string()};
    seam_.yesNoAnswers = {false};
    Choose("Sinificinhazirla1");
    EXPECT_EQ(seam_.askedFolders.back(), out_.path().string());
    ASSERT_EQ(seam_.askedYesNo.size(), 1u);
    EXPECT_EQ(seam_.askedYesNo[0].prompt, "Seçilen klasörde bu adlarla 6 dosya zaten var (\"Tarvek - Ayşe "
                                          "Yılmaz.txt\" gibi). Yeni ödevler onların yerine yazılsın mı?");
    std::ifstream kept(out_.path() / "Tarvek - Ali Kaya.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "eski");
    seam_.folders = {out_.path().string()};
    seam_.yesNoAnswers = {true};
    Choose("Sinificinhazirla1");
    std::ifstream replaced(out_.path() / "Tarvek - Ali Kaya.txt");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(replaced), {}), "eski");
    EXPECT_EQ(Written().size(), 6u);
}

// A set goes to paper as the page windows' sets do: every pupil's sheet on
// its pages with the name on the pupil line, the keys headed by the names,
// in the list's order; Bak shows them again.
TEST_F(ClassSetMenu, TheSetIsShownOnItsPagesWithThePupilsNames) {
    ChooseList({"Ayşe Yılmaz", "Ali Kaya"});
    Choose(402);
    Fill("30", "5", "2", true);
    seam_.folders = {out_.path().string()};
    Choose("Sinificinhazirla1");
    ASSERT_TRUE(seam_.errors.empty()) << seam_.errors[0];
    ASSERT_EQ(Previews().size(), 1u);
    EXPECT_FALSE(Previews().front()->ShowsKey());

    // Each pupil's sheet from the pupil's own files: 30 lines of 402 take
    // one page each.
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string name = k == 0 ? "Ayşe Yılmaz" : "Ali Kaya";
        const std::filesystem::path sheet = out_.path() / ("Tarvek - " + name + ".txt");
        ASSERT_TRUE(std::filesystem::exists(sheet)) << name;
    }
    const PreviewDocuments& documents = window_->Documents();
    ASSERT_NE(documents.sheet, nullptr);
    ASSERT_NE(documents.key, nullptr);
    ASSERT_EQ(documents.sheet->PageCount(), 2);
    EXPECT_EQ(documents.sheet->Title(), "Tarvek - Bölme (Yan Yana!) - 4-B");
    EXPECT_EQ(documents.key->Title(), "Tarvek - Bölme (Yan Yana!) - 4-B - Cevap anahtarı");
    for (int page = 0; page < 2; ++page) {
        const std::string name = page == 0 ? "Ayşe Yılmaz" : "Ali Kaya";
        EXPECT_EQ(documents.sheet->PageCaption(page), name);
        EXPECT_EQ(documents.sheet->Page(page).Label("QRLabel55").caption, "Adı Soyadı: " + name);
        EXPECT_EQ(documents.sheet->Page(page).Label("QRLabel56").caption, "Sınıfı: 4-B");
        EXPECT_EQ(documents.key->Page(page).Label("QRLabel55").caption, "Cevap anahtarı — " + name);
    }
    Previews().front()->close();
    QTest::mouseClick(Get<QPushButton>("ButtonBak"), Qt::LeftButton);
    EXPECT_EQ(Previews().size(), 1u);
}

TEST_F(ClassSetMenu, WithoutAListTheCountIsAskedAndTheSheetsAreNumbered) {
    Choose(402);
    Fill("5", "5", "2", false);
    seam_.textAnswers = {std::string("3")};
    seam_.folders = {out_.path().string()};
    Choose("Sinificinhazirla1");
    ASSERT_TRUE(seam_.errors.empty()) << seam_.errors[0];
    EXPECT_EQ(Written(), (std::set<std::string>{"Tarvek - Öğrenci (1) Cevap.txt", "Tarvek - Öğrenci (1).txt",
                                                "Tarvek - Öğrenci (2) Cevap.txt", "Tarvek - Öğrenci (2).txt",
                                                "Tarvek - Öğrenci (3) Cevap.txt", "Tarvek - Öğrenci (3).txt"}));
    EXPECT_EQ(Label("Label7")->text().toStdString(), Done(3));
}

TEST_F(ClassSetMenu, ASetNeedsAKindAndAFolder) {
    ChooseList({"Ayşe Yılmaz"});
    Choose("Sinificinhazirla1");
    EXPECT_EQ(seam_.errors,
              std::vector<std::string>{"Önce \"İşlemler\" menüsünden bir alıştırma seçip alanlarını doldurunuz."});
    EXPECT_TRUE(seam_.askedFolders.empty());
    Choose(101);
    Fill("5", "", "", false);
    const std::uint64_t state = random_.State();
    Choose("Sinificinhazirla1");  // the folder dialog cancelled
    EXPECT_EQ(seam_.askedFolders.size(), 1u);
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(random_.State(), state);
    EXPECT_FALSE(Label("Label7")->isVisibleTo(window_.get()));
}

// Every text the window shows fits its client area without running into
// the controls below it.
TEST_F(SideBySide, TextsFitTheWindow) {
    window_->show();
    const auto right = [](QLabel* l) { return l->geometry().right(); };
    for (const KindEntry& kind : KindEntries()) {
        Choose(kind.code);
        EXPECT_LT(right(Label("Label1")), 228) << kind.code;
        EXPECT_LE(Label("Label1")->geometry().bottom(), 104) << kind.code;
        for (const char* name : {"Label4", "Label5", "Label6"}) {
            if (Label(name)->isVisible()) {
                EXPECT_LT(right(Label(name)), 228) << kind.code << " " << name;
            }
        }
        EXPECT_LE(Label("Label4")->geometry().bottom(), 200) << kind.code;
        EXPECT_LE(Label("Label5")->geometry().bottom(), 232) << kind.code;
    }
    for (const HelpEntry& help : HelpEntries()) {
        Choose(help.name);
        EXPECT_LT(right(Label("Label1")), 228) << help.caption;
        EXPECT_LE(Label("Label1")->geometry().bottom(), 356) << help.caption;
    }
    // An open list shows its items whole.
    Choose(601);
    for (const char* name : {"ComboBox1", "ComboBox2"}) {
        auto* combo = Get<QComboBox>(name);
        for (int i = 0; i < combo->count(); ++i) {
            EXPECT_GT(combo->view()->minimumWidth(), combo->fontMetrics().horizontalAdvance(combo->itemText(i)))
                << name << " " << combo->itemText(i).toStdString();
        }
    }
    Choose(101);
    Fill("1", "3", "", true);
    Prepare();
    EXPECT_LT(right(Label("Label7")), 228);
    EXPECT_LE(Label("Label7")->geometry().bottom(), 304);
}

}  // namespace
}  // namespace tarvek
