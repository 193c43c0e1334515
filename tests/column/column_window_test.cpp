// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "column/column_keys.h"
#include "ground/error.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_code.h"
#include "tests/column/column_test_support.h"
#include "tests/support/page_description.h"

namespace tarvek {
namespace {

// A column window with a scripted seam and a seeded random source.
template <typename Window>
struct Opened {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    std::unique_ptr<Window> window;

    explicit Opened(CalendarDate today = {2008, 3, 15}) {
        seam.today = today;
        random.SeedRand(4242);
        window = std::make_unique<Window>(context);
    }
    template <typename Control>
    Control* Find(const char* name) {
        auto* control = window->template findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    // Chooses an item as the teacher does, which raises the list's change event.
    void Choose(const char* list, const std::string& text) {
        QComboBox* combo = Find<QComboBox>(list);
        const int index = combo->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Yeni Hazırla, Bak, Yazdır, Cevap Yazdır.
    std::vector<bool> Buttons() {
        return {Button("ButtonHazirla")->isEnabled(), Button("ButtonBak")->isEnabled(),
                Button("ButtonYazdir")->isEnabled(), Button("ButtonCevapYazdir")->isEnabled()};
    }
    void Prepare(const std::string& operation, const std::string& feature,
                 std::vector<std::optional<std::string>> texts = {}, std::vector<bool> yesNo = {}) {
        Choose("ComboBox1", operation);
        Choose("ComboBox2", feature);
        seam.textAnswers.assign(texts.begin(), texts.end());
        seam.yesNoAnswers.assign(yesNo.begin(), yesNo.end());
        QTest::mouseClick(Button("ButtonHazirla"), Qt::LeftButton);
    }
    // Types a code into "Kodla Hazırla…"; nullopt cancels.
    void EnterCode(const std::optional<std::string>& code) {
        seam.textAnswers = {code};
        seam.yesNoAnswers.clear();
        QTest::mouseClick(Button("ButtonKodlaHazirla"), Qt::LeftButton);
    }
    std::string Code() const { return EncodeSheetCode(window->Recipe().value()); }
    std::vector<std::string> Lists() {
        return {Find<QComboBox>("ComboBox1")->currentText().toStdString(),
                Find<QComboBox>("ComboBox2")->currentText().toStdString(),
                std::to_string(Find<QComboBox>("ComboBox2")->count())};
    }
};

// What a column window shows of its sheet: the store, the sheet as Bak
// shows it and its key.
struct Shown {
    ColumnProblemStore store;
    std::vector<std::string> sheet;
    std::vector<std::string> key;

    template <typename W>
    explicit Shown(W& w)
        : store(w.window->Problems()),
          sheet(testing::DescribePage(w.window->SheetDocument()->Page(0))),
          key(testing::DescribePage(w.window->KeyDocument()->Page(0))) {}
};

void ExpectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.store.Upper, b.store.Upper);
    EXPECT_EQ(a.store.Lower, b.store.Lower);
    EXPECT_EQ(a.sheet, b.sheet);
    EXPECT_EQ(a.key, b.key);
}

using FullWindow = Opened<TFormTarvekAltAltaTamSayfa>;
using HalfWindow = Opened<TFormTarvekAltAlta>;

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

template <typename W>
void ExpectControls(W& w, const char* caption, QSize size, const char* release) {
    EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(caption));
    EXPECT_EQ(w.window->size(), size);
    EXPECT_EQ(w.window->minimumSize(), w.window->maximumSize());
    EXPECT_FALSE(w.window->windowFlags() & Qt::WindowMaximizeButtonHint);

    const struct {
        const char* name;
        QRect box;
        const char* text;
    } widgets[] = {
        {"Panel1", {8, 8, 185, 25}, "Tarvek"},
        {"ComboBox1", {48, 48, 145, 21}, ""},
        {"ComboBox2", {48, 72, 145, 21}, ""},
        {"Edit1", {48, 96, 145, 21}, ""},
        {"Edit2", {48, 120, 145, 21}, "15/03/2008"},
        {"ButtonHazirla", {8, 152, 70, 25}, "Yeni Hazırla"},
        {"ButtonBak", {85, 152, 50, 25}, "Bak"},
        {"ButtonYazdir", {144, 152, 50, 25}, "Yazdır"},
        // The row of the key and the code, under the designed buttons.
        {"ButtonCevapYazdir", {8, 184, 89, 25}, "Cevap Yazdır"},
        {"ButtonKodlaHazirla", {105, 184, 89, 25}, "Kodla Hazırla…"},
        // The class row, under the key row.
        {"ButtonSinifListesi", {8, 216, 89, 25}, "Sınıf Listesi…"},
        {"ButtonSinifIcinHazirla", {105, 216, 89, 25}, "Sınıf İçin Hazırla"},
        {"LabelSinifListesi", {8, 245, 138, 17}, "Sınıf listesi seçilmedi"},
        {"Panel2", {8, 268, 185, 17}, release},
    };
    for (const auto& expected : widgets) {
        QWidget* widget = w.window->template findChild<QWidget*>(expected.name);
        ASSERT_NE(widget, nullptr) << expected.name;
        EXPECT_EQ(widget->geometry(), expected.box) << expected.name;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) text = combo->currentText();
        EXPECT_EQ(text, QString::fromUtf8(expected.text)) << expected.name;
    }
    const struct {
        const char* name;
        QPoint at;
        const char* text;
    } labels[] = {{"Label1", {8, 56}, "İşlem :"}, {"Label2", {8, 80}, "Özellik :"},
                  {"Label3", {8, 104}, "Öğrtm."}, {"Label4", {8, 128}, "Tarih"}};
    for (const auto& expected : labels) {
        QLabel* label = w.template Find<QLabel>(expected.name);
        EXPECT_EQ(label->pos(), expected.at);
        EXPECT_EQ(label->text(), QString::fromUtf8(expected.text));
    }
    // The publisher panel: blue "Comic Sans MS" 12 pt.
    QLabel* panel = w.template Find<QLabel>("Panel1");
    EXPECT_EQ(panel->font().family(), "Comic Sans MS");
    EXPECT_EQ(panel->font().pointSize(), 12);
    panel->ensurePolished();
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::blue));

    QComboBox* operations = w.template Find<QComboBox>("ComboBox1");
    EXPECT_EQ(Items(operations), (QStringList{"Toplama", "Çıkarma", "Çarpma", "Bölme"}));
    EXPECT_EQ(operations->currentIndex(), -1);
    EXPECT_FALSE(operations->isEditable());
    EXPECT_EQ(w.template Find<QComboBox>("ComboBox2")->count(), 0);
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(w.Button("ButtonKodlaHazirla")->isEnabled());

    // Focus order: the named controls met along the window's focus chain.
    const QStringList order{"ComboBox1",
                            "ComboBox2",
                            "ButtonHazirla",
                            "ButtonBak",
                            "ButtonYazdir",
                            "ButtonCevapYazdir",
                            "ButtonKodlaHazirla",
                            "ButtonSinifListesi",
                            "ButtonSinifIcinHazirla",
                            "ButtonSinifListesiKaldir",
                            "Edit1",
                            "Edit2"};
    QStringList met;
    QWidget* start = w.template Find<QWidget>("ComboBox1");
    QWidget* at = start;
    do {
        if (order.contains(at->objectName()) && !met.contains(at->objectName())) met << at->objectName();
        at = at->nextInFocusChain();
    } while (at != start && met.size() < order.size());
    EXPECT_EQ(met, order);
}

TEST(ColumnWindow, FullPageControlsAndTexts) {
    FullWindow w;
    EXPECT_EQ(w.window->objectName(), "FormTarvekAltAltaTamSayfa");
    ExpectControls(w, "Tam Sayfa", {207, 213 + 32 + 52}, "Yayın tarihi: 15/03/2008");
}

TEST(ColumnWindow, HalfPageControlsAndTexts) {
    HalfWindow w;
    EXPECT_EQ(w.window->objectName(), "FormTarvekAltAlta");
    ExpectControls(w, "Yarım Sayfa", {202, 210 + 32 + 52}, "Yayın tarihi: 16/03/2008");
}

TEST(ColumnWindow, DateFieldIsTakenAtCreation) {
    HalfWindow w({2008, 10, 1});
    EXPECT_EQ(w.Find<QLineEdit>("Edit2")->text(), "01/10/2008");
    w.seam.today = {2009, 1, 2};
    w.window->hide();
    w.window->show();
    EXPECT_EQ(w.Find<QLineEdit>("Edit2")->text(), "01/10/2008");
}

TEST(ColumnWindow, FeaturesOfEachOperation) {
    FullWindow w;
    const std::pair<const char*, QStringList> cases[] = {
        {"Toplama", {"Tek Basamaklı Sayılarla", "Eldesiz Toplama", "Eldeli Toplama (Basit)", "Eldeli sayılarla karışık"}},
        {"Çıkarma", {"Tek Basamaklı Sayılarla", "20'den küçük sayılar ile", "Onluk bozmadan çıkarma",
                     "Onluk bozarak çıkarma"}},
        {"Çarpma", {"Tek Basamaklı Sayılarla", "Çarpım tablosu", "Eldesiz çarpma", "Tek basamaklı sayı ile eldeli",
                    "Çok basamaklı sayılarla basit", "Çok basamaklı sayılarla eldeli"}},
        {"Bölme", {"Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)"}},
    };
    for (const auto& [operation, features] : cases) {
        w.Choose("ComboBox1", operation);
        EXPECT_EQ(Items(w.Find<QComboBox>("ComboBox2")), features) << operation;
        EXPECT_EQ(w.Find<QComboBox>("ComboBox2")->currentIndex(), -1);
    }
}

TEST(ColumnWindow, ThreeButtonStates) {
    FullWindow w;
    w.Choose("ComboBox1", "Bölme");
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{false, false, false, false}));
    w.Choose("ComboBox2", "Temel bölme (2-3. sınıf)");
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, false, false, false}));

    w.Prepare("Toplama", "Eldeli Toplama (Basit)");
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true, true}));
    w.Choose("ComboBox2", "Eldesiz Toplama");  // another feature keeps Bak and Yazdır
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true, true}));
    w.Choose("ComboBox1", "Çarpma");  // another operation forgets the preparation
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(w.seam.errors.empty());
}

// One preparation of each operation with scripted answers draws exactly
// what the generator draws from the same random state.
TEST(ColumnWindow, PreparationOfEachOperation) {
    struct Case {
        const char* operation;
        const char* feature;
        void (*generate)(ColumnRun&);
        std::vector<std::optional<std::string>> texts;
        std::vector<bool> yesNo;
        int count;
    };
    const Case cases[] = {
        {"Toplama", "Eldeli sayılarla karışık", GenerateAddMixedCarry, {"5"}, {}, 50},
        {"Çıkarma", "Tek Basamaklı Sayılarla", GenerateSubOneDigit, {"7"}, {false}, 50},
        {"Çarpma", "Çok basamaklı sayılarla basit", GenerateMulManyDigitsSimple, {"4", "3", std::nullopt}, {}, 50},
        {"Bölme", "Temel bölme (2-3. sınıf)", GenerateDivBasic, {"8", "6"}, {true}, 35},
    };
    for (const Case& c : cases) {
        HalfWindow w;
        testing::GeneratorBench expected(ColumnSheet::Half);
        expected.random.SetState(w.random.State());
        expected.Run(c.generate, c.texts, c.yesNo);

        w.template Find<QLineEdit>("Edit1")->setText("Ayşe Öğretmen");
        w.Prepare(c.operation, c.feature, c.texts, c.yesNo);
        EXPECT_TRUE(w.seam.errors.empty()) << c.operation;
        for (int k = 1; k <= 50; ++k) {
            EXPECT_EQ(w.window->Problems().Upper[k], expected.store.Upper[k]) << c.operation << " " << k;
            EXPECT_EQ(w.window->Problems().Lower[k], expected.store.Lower[k]) << c.operation << " " << k;
        }
        EXPECT_FALSE(w.window->Problems().Upper[c.count].empty());
        EXPECT_EQ(w.window->QuickRep1().lineWidth, expected.columnPage.lineWidth);
        EXPECT_EQ(w.window->QuickRep1().sign, expected.columnPage.sign);
        EXPECT_EQ(w.seam.askedTexts.size(), c.texts.size());
        // Both pages get the teacher and date line, whatever was prepared.
        EXPECT_EQ(w.window->QuickRep1().page.Label("QRLabel53").caption, "Hazırlayan: Ayşe Öğretmen");
        EXPECT_EQ(w.window->QuickRep1().page.Label("QRLabel54").caption, "15/03/2008");
        EXPECT_EQ(w.window->QuickRep2().page.Label("QRLabel61").caption, "Hazırlayan: Ayşe Öğretmen");
        EXPECT_EQ(w.window->QuickRep2().page.Label("QRLabel62").caption, "15/03/2008");
        EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true, true}));
    }
}

TEST(ColumnWindow, TeacherAndDateAsTyped) {
    FullWindow w;
    w.Find<QLineEdit>("Edit2")->setText("");
    w.Prepare("Çarpma", "Çarpım tablosu");
    EXPECT_EQ(w.window->QuickRep1().page.Label("QRLabel53").caption, "");
    EXPECT_EQ(w.window->QuickRep2().page.Label("QRLabel51").caption, "");
    EXPECT_EQ(w.window->QuickRep2().page.Label("QRLabel61").caption, "");

    w.Find<QLineEdit>("Edit1")->setText("  ");
    w.Find<QLineEdit>("Edit2")->setText("bugün");
    QTest::mouseClick(w.Button("ButtonHazirla"), Qt::LeftButton);
    EXPECT_EQ(w.window->QuickRep1().page.Label("QRLabel53").caption, "Hazırlayan:   ");
    EXPECT_EQ(w.window->QuickRep2().page.Label("QRLabel61").caption, "bugün");
}

TEST(ColumnWindow, CancellingEveryDialogUsesTheDefaults) {
    FullWindow w;
    w.Prepare("Bölme", "İleri seviye bölme (3-4-5. sınıf)", {std::nullopt, std::nullopt});
    EXPECT_TRUE(w.seam.errors.empty());
    for (int k = 1; k <= 30; ++k) {
        const int divisor = std::stoi(w.window->Problems().Lower[k]);
        EXPECT_TRUE(divisor >= 2 && divisor <= 9);
        EXPECT_LT(std::stoi(w.window->Problems().Upper[k]), 100);
    }
    EXPECT_TRUE(w.window->Problems().Upper[31].empty());
}

// A preparation that fails leaves no sheet: the one before is of other
// lists, and a page without problems goes to no paper. Bak, Yazdır and
// Cevap Yazdır wait for the next sheet.
TEST(ColumnWindow, AFailedPreparationLeavesNothingToShowOrPrint) {
    FullWindow w;
    w.Find<QLineEdit>("Edit1")->setText("Ali");
    w.Prepare("Çıkarma", "Onluk bozarak çıkarma", {"3"});
    ASSERT_EQ(w.Buttons(), (std::vector<bool>{true, true, true, true}));

    w.Find<QLineEdit>("Edit1")->setText("Veli");
    w.Choose("ComboBox2", "Onluk bozmadan çıkarma");
    w.seam.textAnswers = {std::string("üç")};
    QTest::mouseClick(w.Button("ButtonHazirla"), Qt::LeftButton);
    EXPECT_EQ(w.seam.errors, std::vector<std::string>{
                                 "\"En fazla kaç basamaklı olsun?\" için yazılan 'üç' geçerli bir tam sayı değil."});
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, false, false, false}));
    for (int k = 1; k <= 50; ++k) EXPECT_TRUE(w.window->Problems().Upper[k].empty());
    EXPECT_EQ(w.window->SheetDocument(), nullptr);
    EXPECT_EQ(w.window->KeyDocument(), nullptr);

    // The next sheet brings the buttons back, with the teacher's line as the
    // field reads now.
    w.seam.textAnswers = {std::string("3")};
    QTest::mouseClick(w.Button("ButtonHazirla"), Qt::LeftButton);
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.window->QuickRep1().page.Label("QRLabel53").caption, "Hazırlayan: Veli");
}

TEST(ColumnWindow, AZeroBoundBeforeAnyPreparationLeavesBakDisabled) {
    HalfWindow w;
    w.Prepare("Çıkarma", "Tek Basamaklı Sayılarla", {"2"}, {false});
    EXPECT_EQ(w.seam.errors, std::vector<std::string>{"İşlemlerde sıfır istenmiyorsa \"En büyük sayı kaç olsun?\" "
                                                      "2 olamaz; en az 3 olmalıdır."});
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(w.window->QuickRep1().page.Label("QRLabel53").caption, "...............");
}

// Bak fills the page of the prepared operation from the store and draws
// nothing new, however often it is pressed.
TEST(ColumnWindow, BakFillsThePageOfTheOperationFromTheStore) {
    FullWindow w;
    w.window->show();
    const auto closePreviews = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !qobject_cast<ColumnWindow*>(top)) top->close();
        }
    };
    w.Prepare("Bölme", "Temel bölme (2-3. sınıf)", {}, {true});
    const ColumnProblemStore prepared = w.window->Problems();
    const std::uint64_t state = w.random.State();
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(w.Button("ButtonBak"), Qt::LeftButton);
        int shown = 0;
        for (const PagePreviewWindow* preview : w.window->findChildren<PagePreviewWindow*>()) {
            shown += preview->isVisible() ? 1 : 0;
            EXPECT_FALSE(preview->isModal());
        }
        EXPECT_EQ(shown, 1);
        closePreviews();
        EXPECT_EQ(w.random.State(), state);
        for (int k = 1; k <= 30; ++k) {
            EXPECT_EQ(w.window->QuickRep2().page.Cell(DividendCellName(k)).text, prepared.Upper[k]);
            EXPECT_EQ(w.window->QuickRep2().page.Cell(DivisorCellName(k)).text, prepared.Lower[k]);
        }
    }
    EXPECT_EQ(w.window->QuickRep1().page.Cell(UpperCellName(1)).text, "6754");  // column page untouched

    w.Prepare("Çarpma", "Çarpım tablosu");
    QTest::mouseClick(w.Button("ButtonBak"), Qt::LeftButton);
    closePreviews();
    for (int k = 1; k <= 50; ++k) {
        EXPECT_EQ(w.window->QuickRep1().page.Cell(UpperCellName(k)).text, w.window->Problems().Upper[k]);
        EXPECT_EQ(w.window->QuickRep1().page.Cell(LowerCellName(k)).text, w.window->Problems().Lower[k]);
    }
    // The division page shows nothing of a multiplication sheet.
    EXPECT_EQ(w.window->QuickRep2().page.Cell(DividendCellName(1)).text,
              MakeDivisionPage(ColumnSheet::Full).page.Cell(DividendCellName(1)).text);
    EXPECT_TRUE(w.seam.errors.empty());
}

// Every sheet carries the code of its recipe, on the page Bak shows and on
// its key: the feature, the dialog answers in their order (a number as the
// number it converts to, even one outside its range, a yes as 1, a no as
// 0) and the state of the random source at its first draw.
TEST(ColumnWindow, EverySheetCarriesTheCodeOfItsRecipe) {
    FullWindow w;
    EXPECT_FALSE(w.window->Recipe().has_value());
    const std::uint64_t start = w.random.State();
    w.Prepare("Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"99", "$3"}, {false});
    ASSERT_TRUE(w.seam.errors.empty()) << w.seam.errors.front();
    const SheetRecipe recipe = w.window->Recipe().value();
    EXPECT_EQ(recipe, (SheetRecipe{SheetWindow::FullColumn, 15, start, {99, 3, 0}}));
    const std::string line = "Sayfa kodu: " + EncodeSheetCode(recipe);
    EXPECT_EQ(w.window->SheetDocument()->Page(0).Label(kSheetCodeLabel).caption, line);
    EXPECT_EQ(w.window->KeyDocument()->Page(0).Label(kSheetCodeLabel).caption, line);

    HalfWindow half;
    half.Prepare("Toplama", "Eldeli Toplama (Basit)");
    EXPECT_EQ(half.window->Recipe(), (SheetRecipe{SheetWindow::HalfColumn, 2, half.window->Recipe()->state, {}}));
    EXPECT_EQ(half.window->SheetDocument()->Page(0).Label(kSheetCodeLabel).caption, "Sayfa kodu: " + half.Code());
}

// The code of a sheet makes it again, in both windows and for every
// feature: the same store, the same page, the same key, the lists as the
// teacher chose them, and no dialog asked. The sheets made afterwards are
// the ones the random source would have given without the code.
template <typename W>
void ExpectEveryFeatureComesBackFromItsCode(ColumnSheet sheet) {
    const std::vector<std::optional<std::string>> texts{"3", "2", "4"};
    for (const ColumnFeature& feature : ColumnFeatures()) {
        SCOPED_TRACE(std::string(feature.operation) + " / " + feature.feature);
        W w;
        w.template Find<QLineEdit>("Edit1")->setText("Ayşe Öğretmen");
        w.Prepare(feature.operation, feature.feature, texts, {true});
        ASSERT_TRUE(w.seam.errors.empty()) << w.seam.errors.front();
        const Shown first(w);
        const std::string code = w.Code();
        const SheetRecipe recipe = *w.window->Recipe();

        w.Prepare("Çarpma", "Çarpım tablosu", {"9"});
        const std::uint64_t before = w.random.State();
        w.seam.askedTexts.clear();
        w.seam.askedYesNo.clear();
        w.EnterCode(code);
        ASSERT_TRUE(w.seam.errors.empty()) << w.seam.errors.front();
        EXPECT_EQ(w.seam.askedTexts.size(), 1u) << "only the code is asked";
        EXPECT_TRUE(w.seam.askedYesNo.empty());
        ExpectSame(Shown(w), first);
        EXPECT_EQ(w.window->Recipe(), recipe);
        EXPECT_EQ(w.template Find<QComboBox>("ComboBox1")->currentText().toStdString(), feature.operation);
        EXPECT_EQ(w.template Find<QComboBox>("ComboBox2")->currentText().toStdString(), feature.feature);
        EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(w.random.State(), before);

        w.seam.textAnswers.assign(texts.begin(), texts.end());
        w.seam.yesNoAnswers = {true};
        QTest::mouseClick(w.Button("ButtonHazirla"), Qt::LeftButton);
        testing::GeneratorBench model(sheet);
        model.random.SetState(before);
        model.Run(feature.generate, texts, {true});
        EXPECT_EQ(w.window->Problems().Upper, model.store.Upper);
        EXPECT_EQ(w.window->Problems().Lower, model.store.Lower);
    }
}

TEST(ColumnWindow, EveryFeatureOfTheFullPageComesBackFromItsCode) {
    ExpectEveryFeatureComesBackFromItsCode<FullWindow>(ColumnSheet::Full);
}

TEST(ColumnWindow, EveryFeatureOfTheHalfPageComesBackFromItsCode) {
    ExpectEveryFeatureComesBackFromItsCode<HalfWindow>(ColumnSheet::Half);
}

// The side-by-side window's caption draws from the random source every
// three seconds, also while a dialog of a column sheet is open: the code
// keeps the state the sheet's draws start from.
TEST(ColumnWindow, ACodeKeepsTheStartOfTheDrawsWhateverDrawsDuringTheDialogs) {
    struct Busy final : testing::ScriptedSeam {
        RandomSource* random = nullptr;
        std::string AskText(const std::string& caption, const std::string& prompt,
                            const std::string& defaultText) override {
            random->RandomBelow(3);
            return ScriptedSeam::AskText(caption, prompt, defaultText);
        }
        bool AskYesNo(const std::string& caption, const std::string& question) override {
            random->RandomBelow(3);
            return ScriptedSeam::AskYesNo(caption, question);
        }
    } seam;
    RandomSource random;
    random.SeedRand(77);
    seam.random = &random;
    AppContext context{random, seam};
    TFormTarvekAltAlta window(context);
    const auto choose = [&](const char* list, const char* text) {
        auto* combo = window.findChild<QComboBox*>(list);
        const int index = combo->findText(QString::fromUtf8(text));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    choose("ComboBox1", "Toplama");
    choose("ComboBox2", "Tek Basamaklı Sayılarla");
    seam.textAnswers = {std::string("7")};
    seam.yesNoAnswers = {true};
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonHazirla"), Qt::LeftButton);
    const ColumnProblemStore first = window.Problems();
    const std::string code = EncodeSheetCode(window.Recipe().value());

    seam.textAnswers = {std::string("7")};
    seam.yesNoAnswers = {true};
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonHazirla"), Qt::LeftButton);
    ASSERT_NE(window.Problems().Upper, first.Upper);
    seam.textAnswers = {code};
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonKodlaHazirla"), Qt::LeftButton);
    ASSERT_TRUE(seam.errors.empty()) << seam.errors.front();
    EXPECT_EQ(window.Problems().Upper, first.Upper);
    EXPECT_EQ(window.Problems().Lower, first.Lower);
}

// A code that is no code, is damaged, belongs to another window or names
// no sheet of this one is refused with a Turkish message, and nothing
// changes: not the sheet, its page, its key, the lists, the buttons or the
// random source.
TEST(ColumnWindow, AWrongCodeChangesNothing) {
    FullWindow w;
    w.Prepare("Çıkarma", "Onluk bozarak çıkarma", {"3"});
    const Shown prepared(w);
    const std::string code = w.Code();
    w.Choose("ComboBox2", "Onluk bozmadan çıkarma");
    const std::vector<std::string> lists = w.Lists();
    const std::uint64_t state = w.random.State();
    std::string damaged = code;
    damaged[3] = damaged[3] == 'A' ? 'B' : 'A';

    const std::string unknown = "Bu sayfa kodundaki ödev bu sürümde hazırlanamıyor.";
    const struct {
        std::string code;
        std::string message;
    } cases[] = {
        {"kod", "Bu bir sayfa kodu değil. Sayfa kodu, sayfanın altında yazan harf ve rakamlardan oluşur (örneğin "
                "7KQ2-M0XD-…)."},
        {damaged, "Sayfa kodu hatalı: bir harfi ya da rakamı yanlış yazılmış olabilir. Lütfen kodu sayfadaki gibi "
                  "yeniden yazınız."},
        {EncodeSheetCode({SheetWindow::HalfColumn, 7, 5, {3}}),
         "Bu kod, \"Yarım Sayfa\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Tam Sayfa\" "
         "sayfalarının kodları kullanılabilir."},
        {EncodeSheetCode({SheetWindow::Fraction, 0, 5, {}}),
         "Bu kod, \"Kesirler\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Tam Sayfa\" "
         "sayfalarının kodları kullanılabilir."},
        {EncodeSheetCode({SheetWindow::FullColumn, 16, 5, {}}), unknown},      // no such feature
        {EncodeSheetCode({SheetWindow::FullColumn, -1, 5, {}}), unknown},
        {EncodeSheetCode({SheetWindow::FullColumn, 7, 5, {}}), unknown},       // an answer missing
        {EncodeSheetCode({SheetWindow::FullColumn, 7, 5, {3, 3}}), unknown},   // one too many
        {EncodeSheetCode({SheetWindow::FullColumn, 0, 5, {9, 2}}), unknown},   // a yes or no of 2
        {EncodeSheetCode({SheetWindow::FullColumn, 4, 5, {2, 0}}), unknown},   // what the sheet refuses
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        w.seam.errors.clear();
        w.EnterCode(c.code);
        EXPECT_EQ(w.seam.errors, std::vector<std::string>{c.message});
        ExpectSame(Shown(w), prepared);
        EXPECT_EQ(w.Code(), code);
        EXPECT_EQ(w.Lists(), lists);
        EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(w.random.State(), state);
    }

    // Cancelled, or only blanks: nothing happens and nothing is said.
    w.seam.errors.clear();
    for (const std::optional<std::string>& none : {std::optional<std::string>{}, std::optional<std::string>{"  "}}) {
        w.EnterCode(none);
        EXPECT_TRUE(w.seam.errors.empty());
        EXPECT_EQ(w.Lists(), lists);
        ExpectSame(Shown(w), prepared);
    }
}

// A preparation that fails empties the operand cells: the code of the
// sheet before would bring back problems the page no longer shows.
TEST(ColumnWindow, AFailedPreparationLeavesNoCode) {
    HalfWindow w;
    w.Prepare("Toplama", "Eldesiz Toplama", {"3"});
    ASSERT_TRUE(w.window->Recipe().has_value());
    w.seam.textAnswers = {std::string("üç")};
    QTest::mouseClick(w.Button("ButtonHazirla"), Qt::LeftButton);
    ASSERT_EQ(w.seam.errors.size(), 1u);
    EXPECT_FALSE(w.window->Recipe().has_value());
    EXPECT_EQ(w.window->QuickRep1().page.Label(kSheetCodeLabel).caption, "");
    EXPECT_EQ(w.window->QuickRep2().page.Label(kSheetCodeLabel).caption, "");
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, false, false, false}));
}

// Bak shows the sheet and offers its key; both are named after the sheet
// and are copies taken when Bak is pressed.
TEST(ColumnWindow, BakShowsCopiesOfTheSheetAndItsKey) {
    HalfWindow w;
    w.window->show();
    w.Prepare("Toplama", "Eldeli sayılarla karışık", {"4"});
    EXPECT_EQ(w.window->SheetDocument()->Title(), "Tarvek - Toplama (Yarım Sayfa)");
    EXPECT_EQ(w.window->KeyDocument()->Title(), "Tarvek - Toplama (Yarım Sayfa) - Cevap anahtarı");
    QTest::mouseClick(w.Button("ButtonBak"), Qt::LeftButton);
    const QList<PagePreviewWindow*> previews = w.window->findChildren<PagePreviewWindow*>();
    ASSERT_EQ(previews.size(), 1);
    PagePreviewWindow* preview = previews.front();
    auto* keyAction = preview->findChild<QAction*>("ActionAnswerKey");
    ASSERT_NE(keyAction, nullptr);
    EXPECT_TRUE(keyAction->isVisible());
    const auto shown = [preview] { return preview->findChild<QLabel*>("PreviewSheet")->pixmap().toImage(); };
    const QImage sheet = shown();
    keyAction->trigger();
    ASSERT_TRUE(preview->ShowsKey());
    const QImage key = shown();
    EXPECT_NE(key, sheet);

    // A new sheet changes nothing in the preview that is open.
    w.Prepare("Çarpma", "Çarpım tablosu", {"9"});
    keyAction->trigger();
    EXPECT_EQ(shown(), sheet);
    keyAction->trigger();
    EXPECT_EQ(shown(), key);
    preview->close();
    EXPECT_TRUE(w.seam.errors.empty());
}

// The key has every answer under its problem: the sums of the column page,
// the quotients of the division page.
TEST(ColumnWindow, TheKeyGivesTheAnswersOfTheSheet) {
    FullWindow w;
    w.Prepare("Toplama", "Eldeli sayılarla karışık", {"6"});
    const WorksheetPage sums = w.window->KeyDocument()->Page(0);
    for (int k = 1; k <= 50; ++k) {
        const long long sum = std::stoll(w.window->Problems().Upper[k]) + std::stoll(w.window->Problems().Lower[k]);
        EXPECT_EQ(sums.Cell(ColumnAnswerCellName(k)).text, std::to_string(sum)) << k;
    }
    w.Prepare("Bölme", "Temel bölme (2-3. sınıf)", {"9", "9"}, {false});
    EXPECT_EQ(w.window->KeyDocument()->Title(), "Tarvek - Bölme (Tam Sayfa) - Cevap anahtarı");
    const WorksheetPage quotients = w.window->KeyDocument()->Page(0);
    for (int k = 1; k <= 30; ++k) {
        const long long q = std::stoll(w.window->Problems().Upper[k]) / std::stoll(w.window->Problems().Lower[k]);
        EXPECT_EQ(quotients.Cell(QuotientCellName(k)).text, std::to_string(q)) << k;
    }
    EXPECT_EQ(quotients.Label("QRLabel58").caption, "Cevap anahtarı");
}

// An answer outside its dialog's range is replaced as ever; once the sheet
// is made the teacher is told which, why and what was used instead. A sheet
// made again from its code, whose answers nobody typed, says nothing.
TEST(ColumnWindow, AReplacedAnswerIsToldOnceTheSheetIsMade) {
    FullWindow w;
    w.Prepare("Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"7", "0"}, {true});
    ASSERT_TRUE(w.seam.errors.empty()) << w.seam.errors[0];
    EXPECT_EQ(w.seam.informations,
              std::vector<std::string>{"Bölünen en çok 6 basamaklı olabilir; 7 yerine 2 kullanıldı.\n"
                                       "Bölen en az 1 basamaklı olmalıdır; 0 yerine 2 kullanıldı."});
    EXPECT_EQ(w.window->Problems().Upper[1].size(), 2u) << "two digits, as ever";
    const std::string code = w.Code();
    w.seam.informations.clear();
    w.EnterCode(code);
    EXPECT_TRUE(w.seam.informations.empty());
    EXPECT_EQ(w.Code(), code);
}

}  // namespace
}  // namespace tarvek
