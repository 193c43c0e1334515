// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "numbers/number_generators.h"
#include "numbers/number_key_page.h"
#include "numbers/number_page.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "page/page_text_measure.h"
#include "sheet/sheet_code.h"
#include "tests/support/page_description.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

QStringList Counting(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i) items << QString::number(i);
    return items;
}

QStringList ItemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

struct NumberWindowTest : ::testing::Test {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    std::unique_ptr<TFormTarvekSayilar> window;

    NumberWindowTest() {
        random.SeedRand(2008);
        window = std::make_unique<TFormTarvekSayilar>(context);
    }
    ~NumberWindowTest() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<PagePreviewWindow*>(w) != nullptr) w->close();
        }
        QApplication::processEvents();
    }

    template <typename T>
    T* Find(const char* name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox* List(const char* name) { return Find<QComboBox>(name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }

    // The teacher picks an item of a list.
    void Pick(const char* list, const QString& text) {
        QComboBox* combo = List(list);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void Click(const char* button) {
        QPushButton* b = Button(button);
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Yeni Hazırla, Bak, Yazdır; Cevap Yazdır goes with Yazdır, and a code
    // can always be entered.
    std::vector<bool> ButtonStates() {
        EXPECT_EQ(Button("ButtonCevapYazdir")->isEnabled(), Button("ButtonYazdir")->isEnabled());
        EXPECT_TRUE(Button("ButtonKodlaHazirla")->isEnabled());
        return {Button("ButtonHazirla")->isEnabled(), Button("ButtonBak")->isEnabled(),
                Button("ButtonYazdir")->isEnabled()};
    }
    // Types a code into "Kodla Hazırla…"; nullopt cancels.
    void EnterCode(const std::optional<std::string>& code) {
        seam.textAnswers = {code};
        Click("ButtonKodlaHazirla");
    }
    void Prepare(const char* kind, const char* digits, const char* columns) {
        Pick("ComboBox1", QString::fromUtf8(kind));
        Pick("ComboBox3", digits);
        Pick("ComboBox2", QString::fromUtf8(columns));
        Click("ButtonHazirla");
    }
    std::vector<std::string> Lists() {
        return {List("ComboBox1")->currentText().toStdString(), List("ComboBox3")->currentText().toStdString(),
                List("ComboBox2")->currentText().toStdString()};
    }
    // The sheet as Bak shows it, its key and its items.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown = testing::DescribePage(window->SheetDocument()->Page(0));
        for (const std::string& line : testing::DescribePage(window->KeyDocument()->Page(0))) shown.push_back(line);
        for (int k = 1; k <= NumberItems::kCount; ++k) shown.push_back(window->Items().Item(k));
        return shown;
    }
    WorksheetPage Page() { return window->QuickRepSayilar(); }
    std::string CellText(int item) { return Page().Cell(ItemCellName(item)).text; }
    double LeftWidth() { return Page().Element(ItemCellName(1)).box.width; }
};

TEST_F(NumberWindowTest, ControlsTextsAndDefaults) {
    EXPECT_EQ(window->windowTitle(), "Sayı Alıştırmaları");
    EXPECT_EQ(window->objectName(), "FormTarvekSayilar");
    EXPECT_EQ(window->size(), QSize(207, 250 + 32 + 52));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    const struct {
        const char* name;
        const char* text;
        QPoint at;
        int controlLeft;  // of the control beside it
    } labels[] = {
        {"Label1", "İşlem :", {8, 52}, 56},   {"Label5", "Basamak :", {8, 76}, 56},
        {"Label2", "Sütun", {8, 100}, 56},    {"Label3", "Öğretmen", {8, 124}, 56},
        {"Label4", "Tarih", {8, 148}, 56},    {"Label6", "Yazdırma sayısı (Kopya) :", {8, 172}, 128},
    };
    for (const auto& l : labels) {
        QLabel* label = Find<QLabel>(l.name);
        EXPECT_EQ(label->text().toStdString(), l.text) << l.name;
        EXPECT_EQ(label->pos(), l.at) << l.name;
        EXPECT_LT(QFontMetricsF(label->font()).horizontalAdvance(label->text()), l.controlLeft - l.at.x())
            << l.name << " runs under its control";
        EXPECT_EQ(label->font(), Find<QLabel>("Label1")->font()) << l.name;
    }
    QLabel* panel1 = Find<QLabel>("Panel1");
    EXPECT_EQ(panel1->text(), "Tarvek");
    EXPECT_EQ(panel1->geometry(), QRect(8, 8, 190, 25));
    EXPECT_TRUE(panel1->styleSheet().contains("blue"));
    EXPECT_EQ(panel1->font().family(), "Comic Sans MS");
    EXPECT_EQ(panel1->font().pixelSize(), 16) << "12 pt at 96 dots per inch";
    EXPECT_EQ(Find<QLabel>("Panel2")->text(), "Yayın tarihi: 10/05/2008");
    EXPECT_EQ(Find<QLabel>("Panel2")->geometry(), QRect(8, 308, 190, 17));

    const struct {
        const char* name;
        QStringList items;
        QString chosen;
        QRect box;
    } lists[] = {
        {"ComboBox1",
         {"Sayı Okuma", "Sayı Yazma", "Karşılaştırma", "Sıralama", "Tek ve Çift Sayılar", "Sayı Yuvarlama"},
         "",
         {56, 48, 140, 21}},
        {"ComboBox3", Counting(9), "3", {56, 72, 140, 21}},
        {"ComboBox2", {"Tek Sütun", "İki Sütun"}, "İki Sütun", {56, 96, 140, 21}},
        {"ComboBox4", Counting(20), "1", {128, 168, 68, 21}},
    };
    for (const auto& l : lists) {
        QComboBox* list = List(l.name);
        EXPECT_EQ(ItemsOf(list), l.items) << l.name;
        EXPECT_EQ(list->currentText(), l.chosen) << l.name;
        EXPECT_FALSE(list->isEditable()) << l.name;
        EXPECT_EQ(list->geometry(), l.box) << l.name;
    }
    EXPECT_EQ(List("ComboBox1")->currentIndex(), -1);

    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "");
    EXPECT_EQ(Find<QLineEdit>("Edit1")->geometry(), QRect(56, 120, 140, 21));
    EXPECT_EQ(Find<QLineEdit>("Edit2")->geometry(), QRect(56, 144, 140, 21));
    const struct {
        const char* name;
        const char* text;
        QRect box;
    } buttons[] = {
        {"ButtonHazirla", "Yeni Hazırla", {8, 192, 70, 25}},
        {"ButtonBak", "Bak", {85, 192, 50, 25}},
        {"ButtonYazdir", "Yazdır", {144, 192, 50, 25}},
        // The row of the key and the code, under the designed buttons.
        {"ButtonCevapYazdir", "Cevap Yazdır", {8, 224, 89, 25}},
        {"ButtonKodlaHazirla", "Kodla Hazırla…", {105, 224, 89, 25}},
        // The class row, under the key row.
        {"ButtonSinifListesi", "Sınıf Listesi…", {8, 256, 89, 25}},
        {"ButtonSinifIcinHazirla", "Sınıf İçin Hazırla", {105, 256, 89, 25}},
        {"ButtonSinifListesiKaldir", "Kaldır", {150, 285, 44, 17}},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(Button(b.name)->text().toStdString(), b.text) << b.name;
        EXPECT_EQ(Button(b.name)->geometry(), b.box) << b.name;
    }
}

TEST_F(NumberWindowTest, FocusMovesInTheWindowsOrder) {
    const char* order[] = {"ComboBox1",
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
                           "Edit2",
                           "ComboBox3",
                           "ComboBox4",
                           "ComboBox1"};
    QWidget* current = List("ComboBox1");
    for (std::size_t i = 1; i < std::size(order); ++i) {
        do {
            current = current->nextInFocusChain();
        } while (current->focusPolicy() == Qt::NoFocus || current == window.get());
        EXPECT_EQ(current->objectName().toStdString(), order[i]) << "after " << order[i - 1];
    }
}

TEST_F(NumberWindowTest, DateFieldShowsTheDayOfCreation) {
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "22/12/2026");
    const struct {
        CalendarDate today;
        const char* text;
    } cases[] = {{{2008, 3, 5}, "05/03/2008"}, {{2008, 12, 25}, "25/12/2008"}};
    for (const auto& c : cases) {
        seam.today = c.today;
        TFormTarvekSayilar other(context);
        EXPECT_EQ(other.findChild<QLineEdit*>("Edit2")->text(), c.text);
    }
}

TEST_F(NumberWindowTest, ButtonStatesFollowTheTeachersChoices) {
    using States = std::vector<bool>;
    EXPECT_EQ(ButtonStates(), (States{false, false, false}));
    Pick("ComboBox1", "Karşılaştırma");
    EXPECT_EQ(ButtonStates(), (States{true, false, false}));
    Click("ButtonHazirla");
    EXPECT_EQ(ButtonStates(), (States{true, true, true}));
    Pick("ComboBox2", "Tek Sütun");
    EXPECT_EQ(ButtonStates(), (States{true, true, true}));
    Pick("ComboBox1", "Sıralama");
    EXPECT_EQ(ButtonStates(), (States{true, false, false}));
    Pick("ComboBox2", "İki Sütun");
    EXPECT_EQ(ButtonStates(), (States{true, false, false}));
    EXPECT_TRUE(seam.errors.empty());
}

// A sheet of no kind would be numbers without problems: "Yeni Hazırla"
// says to choose a kind first, draws nothing, and nothing can be printed.
TEST_F(NumberWindowTest, AColumnChoiceBeforeAnyKindAsksForAKind) {
    Pick("ComboBox2", "Tek Sütun");
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, false, false}));
    Click("ButtonHazirla");
    EXPECT_EQ(seam.errors, std::vector<std::string>{"Önce \"İşlem :\" listesinden bir alıştırma seçiniz."});
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(window->Recipe().has_value());
    EXPECT_EQ(window->SheetDocument(), nullptr);
    EXPECT_EQ(random.State(), [] {
        RandomSource untouched;
        untouched.SeedRand(2008);
        return untouched.State();
    }());
}

TEST_F(NumberWindowTest, EveryKindDrawsItsSheetWithTheChosenDigits) {
    for (const NumberKind& kind : kNumberKinds) {
        Pick("ComboBox1", kind.name);
        Pick("ComboBox3", "4");
        RandomSource expected;
        expected.SetState(random.State());
        testing::ScriptedSeam quiet;
        AppContext expectedContext{expected, quiet};
        NumberItems items;
        const NumberSheet sheet = kind.make(4, items, expectedContext);

        Click("ButtonHazirla");
        EXPECT_EQ(Page().Cell(kInstructionCell).text, sheet.instruction) << kind.name;
        for (int k = 1; k <= 48; ++k) {
            EXPECT_EQ(window->Items().Item(k), items.Item(k)) << kind.name << " " << k;
        }
        EXPECT_EQ(CellText(1), "  1-) " + items.Item(1)) << kind.name;
        EXPECT_EQ(CellText(48), "48-) " + items.Item(48)) << kind.name;
        EXPECT_EQ(random.State(), expected.State()) << kind.name;
    }
    EXPECT_TRUE(seam.errors.empty());
    EXPECT_TRUE(seam.informations.empty());
}

TEST_F(NumberWindowTest, RoundingWithFewDigitsGivesASheet) {
    Pick("ComboBox1", "Sayı Yuvarlama");
    for (const char* digits : {"1", "2"}) {
        Pick("ComboBox3", digits);
        Click("ButtonHazirla");
        EXPECT_TRUE(seam.errors.empty()) << digits;
        EXPECT_EQ(Page().Cell(kInstructionCell).text, "Aşağıdaki sayıları yuvarlayınız.");
        EXPECT_NE(CellText(48).find("(onlar)"), std::string::npos) << CellText(48);
    }
}

TEST_F(NumberWindowTest, WideWritingSheetAndTheWayBack) {
    Pick("ComboBox1", "Sayı Yazma");
    Pick("ComboBox3", "7");
    Pick("ComboBox2", "Tek Sütun");
    Click("ButtonHazirla");
    EXPECT_NEAR(LeftWidth(), 2645.833, 1e-3);
    EXPECT_NE(CellText(1).find(" milyon "), std::string::npos) << CellText(1);
    EXPECT_EQ(CellText(25), "");

    Pick("ComboBox1", "Karşılaştırma");  // before anything is drawn
    EXPECT_NEAR(LeftWidth(), 2645.833, 1e-3);
    EXPECT_NE(CellText(1).find(" milyon "), std::string::npos);  // the sheet waits for "Yeni Hazırla"
    Click("ButtonHazirla");
    EXPECT_NEAR(LeftWidth(), 873.125, 1e-3);

    Pick("ComboBox1", "Sayı Yazma");
    Pick("ComboBox2", "İki Sütun");
    Click("ButtonHazirla");
    EXPECT_NEAR(LeftWidth(), 873.125, 1e-3);  // beside the right column
    EXPECT_NE(CellText(25).find(" milyon "), std::string::npos) << CellText(25);
}

TEST_F(NumberWindowTest, LaterChangesWaitForTheNextPreparation) {
    Pick("ComboBox1", "Sayı Okuma");
    Click("ButtonHazirla");
    const std::string first = CellText(1);
    Pick("ComboBox3", "9");
    Find<QLineEdit>("Edit1")->setText("Ayşe");
    EXPECT_EQ(CellText(1), first);
    EXPECT_EQ(Page().Label("QRLabel53").caption, "");
    Click("ButtonHazirla");
    EXPECT_NE(CellText(1), first);
    EXPECT_EQ(CellText(1).rfind("  1-) ", 0), 0u);
    EXPECT_EQ(CellText(1).find("-) ", 6), std::string::npos);  // numbered once
    EXPECT_EQ(Page().Label("QRLabel53").caption, "Hazırlayan: Ayşe");
}

TEST_F(NumberWindowTest, EachPreparationIsAFreshSheet) {
    Pick("ComboBox1", "Sayı Yazma");
    Click("ButtonHazirla");
    const std::vector<std::string> first(window->Items().LeftItems.begin(), window->Items().LeftItems.end());
    Click("ButtonHazirla");
    const std::vector<std::string> second(window->Items().LeftItems.begin(), window->Items().LeftItems.end());
    EXPECT_NE(first, second);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(CellText(k), (k < 10 ? "  " : "") + std::to_string(k) + "-) " + second[k - 1]);
}

TEST_F(NumberWindowTest, TeacherAndDateLine) {
    const struct {
        const char* teacher;
        const char* date;
        const char* teacherLabel;
    } cases[] = {{"", "22/12/2026", ""}, {"Ayşe", "", "Hazırlayan: Ayşe"}, {"  ", "1 Mayıs", "Hazırlayan:   "}};
    Pick("ComboBox1", "Sıralama");
    for (const auto& c : cases) {
        Find<QLineEdit>("Edit1")->setText(c.teacher);
        Find<QLineEdit>("Edit2")->setText(c.date);
        Click("ButtonHazirla");
        EXPECT_EQ(Page().Label("QRLabel53").caption, c.teacherLabel);
        EXPECT_EQ(Page().Label("QRLabel54").caption, c.date);
    }
}

TEST_F(NumberWindowTest, BakOpensAPreviewBesideTheWindow) {
    Pick("ComboBox1", "Tek ve Çift Sayılar");
    Click("ButtonHazirla");
    Click("ButtonBak");
    PagePreviewWindow* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<PagePreviewWindow*>(w); p && p->isVisible()) preview = p;
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->isModal());
    EXPECT_TRUE(seam.errors.empty());
    Click("ButtonHazirla");  // the window stays usable
    EXPECT_TRUE(seam.errors.empty());
}

// This test sees a machine without a print server: the first copy fails,
// and the failure is shown once instead of once a copy, with how many
// copies were printed.
TEST_F(NumberWindowTest, WithoutAPrintServerYazdirSaysSoOnce) {
    Pick("ComboBox1", "Sayı Okuma");
    Click("ButtonHazirla");
    Pick("ComboBox4", "5");
    Click("ButtonYazdir");
    EXPECT_EQ(seam.errors, std::vector<std::string>{"Yazdırılamadı: yazdırma hizmetine (CUPS) bağlanılamadı; "
                                                    "hizmet çalışmıyor olabilir.\n\n"
                                                    "İstenen 5 kopyadan hiçbiri yazıcıya gönderilmedi."});
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, true, true}));
}

// Every sheet carries the code of its kind, digit count and columns and of
// the random state at its start; the code makes it again with the lists as
// the teacher chose them, however the page was left by the sheet before
// (a wide writing sheet on one column), and the sheets made afterwards are
// the ones the random source would have given without it.
TEST_F(NumberWindowTest, EveryKindComesBackFromItsCode) {
    const struct {
        const char* kind;
        const char* digits;
        const char* columns;
    } cases[] = {
        {"Sayı Okuma", "9", "İki Sütun"},    {"Sayı Yazma", "7", "Tek Sütun"},
        {"Karşılaştırma", "3", "İki Sütun"}, {"Sıralama", "5", "Tek Sütun"},
        {"Tek ve Çift Sayılar", "2", "İki Sütun"}, {"Sayı Yuvarlama", "1", "Tek Sütun"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.kind);
        Find<QLineEdit>("Edit1")->setText("Ayşe");
        const std::uint64_t start = random.State();
        Prepare(c.kind, c.digits, c.columns);
        const int columns = std::string(c.columns) == "Tek Sütun" ? 0 : 1;
        ASSERT_EQ(window->Recipe(),
                  (SheetRecipe{SheetWindow::Number, static_cast<int>(i), start, {std::stoi(c.digits), columns}}));
        const std::string code = EncodeSheetCode(*window->Recipe());
        EXPECT_EQ(Page().Label(kSheetCodeLabel).caption, "Sayfa kodu: " + code);
        EXPECT_EQ(window->KeyDocument()->Page(0).Label(kSheetCodeLabel).caption, "Sayfa kodu: " + code);
        const std::vector<std::string> first = Shown();
        const std::vector<std::string> lists = Lists();

        Prepare("Sayı Yazma", "8", "Tek Sütun");
        const std::uint64_t before = random.State();
        EnterCode(code);
        ASSERT_TRUE(seam.errors.empty()) << seam.errors.front();
        EXPECT_EQ(Shown(), first);
        EXPECT_EQ(Lists(), lists);
        EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, true, true}));
        EXPECT_EQ(random.State(), before);

        Click("ButtonHazirla");
        RandomSource model;
        model.SetState(before);
        testing::ScriptedSeam quiet;
        AppContext modelContext{model, quiet};
        NumberItems items;
        kNumberKinds[i].make(std::stoi(c.digits), items, modelContext);
        EXPECT_EQ(window->Items().LeftItems, items.LeftItems);
        EXPECT_EQ(window->Items().RightItems, items.RightItems);
    }
}

TEST_F(NumberWindowTest, AWrongCodeChangesNothing) {
    Prepare("Sıralama", "4", "Tek Sütun");
    const std::vector<std::string> prepared = Shown();
    Pick("ComboBox3", "6");
    const std::vector<std::string> lists = Lists();
    const std::uint64_t state = random.State();
    std::string damaged = EncodeSheetCode(*window->Recipe());
    damaged[0] = damaged[0] == '2' ? '3' : '2';
    const std::string unknown = "Bu sayfa kodundaki ödev bu sürümde hazırlanamıyor.";
    const struct {
        std::string code;
        std::string message;
    } cases[] = {
        {damaged, "Sayfa kodu hatalı: bir harfi ya da rakamı yanlış yazılmış olabilir. Lütfen kodu sayfadaki gibi "
                  "yeniden yazınız."},
        {EncodeSheetCode({SheetWindow::FullColumn, 0, 5, {9, 1}}),
         "Bu kod, \"Tam Sayfa\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca \"Sayı "
         "Alıştırmaları\" sayfalarının kodları kullanılabilir."},
        {EncodeSheetCode({SheetWindow::Number, 6, 5, {3, 1}}), unknown},   // no such kind
        {EncodeSheetCode({SheetWindow::Number, 0, 5, {0, 1}}), unknown},   // no such digit count
        {EncodeSheetCode({SheetWindow::Number, 0, 5, {10, 1}}), unknown},
        {EncodeSheetCode({SheetWindow::Number, 0, 5, {3, 2}}), unknown},   // no such columns
        {EncodeSheetCode({SheetWindow::Number, 0, 5, {3}}), unknown},
        {EncodeSheetCode({SheetWindow::Number, 0, 5, {3, 1, 1}}), unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        seam.errors.clear();
        EnterCode(c.code);
        EXPECT_EQ(seam.errors, std::vector<std::string>{c.message});
        EXPECT_EQ(Shown(), prepared);
        EXPECT_EQ(Lists(), lists);
        EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, true, true}));
        EXPECT_EQ(random.State(), state);
    }
}

// Bak shows the sheet and offers its key, copies named after the sheet;
// the key is the one the sheet's items give.
TEST_F(NumberWindowTest, BakShowsCopiesOfTheSheetAndItsKey) {
    window->show();
    Prepare("Karşılaştırma", "5", "İki Sütun");
    EXPECT_EQ(window->SheetDocument()->Title(), "Tarvek - Karşılaştırma (Sayı Alıştırmaları)");
    EXPECT_EQ(window->KeyDocument()->Title(), "Tarvek - Karşılaştırma (Sayı Alıştırmaları) - Cevap anahtarı");
    const WorksheetPage key = window->KeyDocument()->Page(0);
    EXPECT_EQ(testing::DescribePage(key), testing::DescribePage(MakeNumberKeyPage(Page(), window->Items(), "",
                                                                                  PageTextMeasure())));
    EXPECT_EQ(key.Label("QRLabel55").caption, "Cevap anahtarı");
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        const std::string& text = key.Cell(ItemCellName(k)).text;
        EXPECT_TRUE(text.find("  <  ") != std::string::npos || text.find("  >  ") != std::string::npos ||
                    text.find("  =  ") != std::string::npos)
            << text;
    }

    Click("ButtonBak");
    PagePreviewWindow* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<PagePreviewWindow*>(w); p && p->isVisible()) preview = p;
    }
    ASSERT_NE(preview, nullptr);
    auto* keyAction = preview->findChild<QAction*>("ActionAnswerKey");
    ASSERT_TRUE(keyAction != nullptr && keyAction->isVisible());
    const auto shown = [preview] { return preview->findChild<QLabel*>("PreviewSheet")->pixmap().toImage(); };
    const QImage sheet = shown();
    keyAction->trigger();
    const QImage keyImage = shown();
    EXPECT_NE(keyImage, sheet);
    Click("ButtonHazirla");  // a new sheet leaves the open preview as it was
    keyAction->trigger();
    EXPECT_EQ(shown(), sheet);
    keyAction->trigger();
    EXPECT_EQ(shown(), keyImage);
    EXPECT_TRUE(seam.errors.empty());
}

// The key is printed once, whatever the copy count says: without a print
// server the teacher is told so, with nothing about copies.
TEST_F(NumberWindowTest, WithoutAPrintServerCevapYazdirSaysSoForOneCopy) {
    Prepare("Sayı Okuma", "3", "İki Sütun");
    Pick("ComboBox4", "5");
    Click("ButtonCevapYazdir");
    EXPECT_EQ(seam.errors, std::vector<std::string>{"Yazdırılamadı: yazdırma hizmetine (CUPS) bağlanılamadı; "
                                                    "hizmet çalışmıyor olabilir."});
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace tarvek
