// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "page/page_preview.h"
#include "tests/column/column_test_support.h"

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
    std::vector<bool> Buttons() {
        return {Button("ButtonHazirla")->isEnabled(), Button("ButtonBak")->isEnabled(),
                Button("ButtonYazdir")->isEnabled()};
    }
    void Prepare(const std::string& operation, const std::string& feature,
                 std::vector<std::optional<std::string>> texts = {}, std::vector<bool> yesNo = {}) {
        Choose("ComboBox1", operation);
        Choose("ComboBox2", feature);
        seam.textAnswers.assign(texts.begin(), texts.end());
        seam.yesNoAnswers.assign(yesNo.begin(), yesNo.end());
        QTest::mouseClick(Button("ButtonHazirla"), Qt::LeftButton);
    }
};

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
        {"Panel2", {8, 184, 185, 17}, release},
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
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{false, false, false}));

    // Focus order: the named controls met along the window's focus chain.
    const QStringList order{"ComboBox1", "ComboBox2", "ButtonHazirla", "ButtonBak", "ButtonYazdir", "Edit1", "Edit2"};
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
    ExpectControls(w, "Tam Sayfa", {207, 213}, "Yayın tarihi: 15/03/2008");
}

TEST(ColumnWindow, HalfPageControlsAndTexts) {
    HalfWindow w;
    EXPECT_EQ(w.window->objectName(), "FormTarvekAltAlta");
    ExpectControls(w, "Yarım Sayfa", {202, 210}, "Yayın tarihi: 16/03/2008");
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
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{false, false, false}));
    w.Choose("ComboBox2", "Temel bölme (2-3. sınıf)");
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, false, false}));

    w.Prepare("Toplama", "Eldeli Toplama (Basit)");
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true}));
    w.Choose("ComboBox2", "Eldesiz Toplama");  // another feature keeps Bak and Yazdır
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true}));
    w.Choose("ComboBox1", "Çarpma");  // another operation forgets the preparation
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{false, false, false}));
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

        w.Find<QLineEdit>("Edit1")->setText("Ayşe Öğretmen");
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
        EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true}));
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

TEST(ColumnWindow, FailedPreparationKeepsButtonsAndTeacherLine) {
    FullWindow w;
    w.Find<QLineEdit>("Edit1")->setText("Ali");
    w.Prepare("Çıkarma", "Onluk bozarak çıkarma", {"3"});
    ASSERT_EQ(w.Buttons(), (std::vector<bool>{true, true, true}));

    w.Find<QLineEdit>("Edit1")->setText("Veli");
    w.Choose("ComboBox2", "Onluk bozmadan çıkarma");
    w.seam.textAnswers = {std::string("üç")};
    QTest::mouseClick(w.Button("ButtonHazirla"), Qt::LeftButton);
    EXPECT_EQ(w.seam.errors, std::vector<std::string>{
                                 "\"En fazla kaç basamaklı olsun?\" için yazılan 'üç' geçerli bir tam sayı değil."});
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, true, true}));
    for (int k = 1; k <= 50; ++k) EXPECT_TRUE(w.window->Problems().Upper[k].empty());
    EXPECT_EQ(w.window->QuickRep1().page.Label("QRLabel53").caption, "Hazırlayan: Ali");
    EXPECT_EQ(w.window->QuickRep1().lineWidth, 52);  // the earlier preparation's line
}

TEST(ColumnWindow, AZeroBoundBeforeAnyPreparationLeavesBakDisabled) {
    HalfWindow w;
    w.Prepare("Çıkarma", "Tek Basamaklı Sayılarla", {"2"}, {false});
    EXPECT_EQ(w.seam.errors, std::vector<std::string>{"İşlemlerde sıfır istenmiyorsa \"En büyük sayı kaç olsun?\" "
                                                      "2 olamaz; en az 3 olmalıdır."});
    EXPECT_EQ(w.Buttons(), (std::vector<bool>{true, false, false}));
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
    EXPECT_EQ(w.window->QuickRep2().page.Cell(DividendCellName(1)).text, prepared.Upper[1]);
    EXPECT_TRUE(w.seam.errors.empty());
}

}  // namespace
}  // namespace tarvek
