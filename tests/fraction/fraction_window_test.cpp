// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/launcher_window.h"
#include "app/tarvek_program.h"
#include "fraction/fraction_generators.h"
#include "fraction/fraction_key_page.h"
#include "fraction/fraction_kinds.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_code.h"
#include "tests/support/page_description.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

struct Kesir {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    std::unique_ptr<TFormTarvekKesir> window;

    explicit Kesir(std::int64_t seconds = 1766400000, CalendarDate today = {2026, 12, 22}) {
        seam.seconds = seconds;
        seam.today = today;
        window = std::make_unique<TFormTarvekKesir>(context);
    }
    template <typename T>
    T* Find(const char* name) {
        T* control = window->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QComboBox* List(int n) { return Find<QComboBox>(("ComboBox" + std::to_string(n)).c_str()); }
    QPushButton* Hazirla() { return Find<QPushButton>("ButtonKesirHazirla"); }
    QPushButton* Bak() { return Find<QPushButton>("ButtonKesirBak"); }
    QPushButton* Yazdir() { return Find<QPushButton>("ButtonKesirYazdir"); }
    QPushButton* CevapYazdir() { return Find<QPushButton>("ButtonKesirCevapYazdir"); }
    QPushButton* KodlaHazirla() { return Find<QPushButton>("ButtonKesirKodlaHazirla"); }

    // What the person does when choosing an item from an enabled list.
    void Pick(int list, const char* item) {
        QComboBox* combo = List(list);
        ASSERT_TRUE(combo->isEnabled()) << "ComboBox" << list;
        const int index = combo->findText(QString::fromUtf8(item), Qt::MatchExactly);
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void Prepare(const char* operation, const char* kind, const char* relation = nullptr) {
        Pick(1, operation);
        Pick(2, kind);
        if (relation != nullptr) Pick(3, relation);
        QTest::mouseClick(Hazirla(), Qt::LeftButton);
    }
    void Prepare(const fraction_kinds::FractionKind& kind) { Prepare(kind.operation, kind.kind, kind.relation); }
    // Types a code into "Kodla Hazırla…"; nullopt cancels.
    void EnterCode(const std::optional<std::string>& code) {
        seam.textAnswers = {code};
        QTest::mouseClick(KodlaHazirla(), Qt::LeftButton);
    }
    std::vector<std::string> Lists() {
        return {List(1)->currentText().toStdString(), List(2)->currentText().toStdString(),
                List(3)->currentText().toStdString()};
    }
    std::string CellText(int number) { return window->QuickRep1().Cell("QRRichText" + std::to_string(number)).text; }
    std::string Caption(const char* label) { return window->QuickRep1().Label(label).caption; }

    // ComboBox2, ComboBox3, Yeni Hazırla, Bak, Yazdır enabled; items in lists
    // 2 and 3. Cevap Yazdır goes with Yazdır, and a code can always be
    // entered.
    struct State {
        bool list2, list3, hazirla, bak, yazdir;
        int items2, items3;
        bool operator==(const State&) const = default;
    };
    State Now() {
        EXPECT_EQ(CevapYazdir()->isEnabled(), Yazdir()->isEnabled());
        EXPECT_TRUE(KodlaHazirla()->isEnabled());
        return {List(2)->isEnabled(), List(3)->isEnabled(), Hazirla()->isEnabled(), Bak()->isEnabled(),
                Yazdir()->isEnabled(), List(2)->count(), List(3)->count()};
    }
};

void PrintTo(const Kesir::State& s, std::ostream* os) {
    *os << "{list2 " << s.list2 << ", list3 " << s.list3 << ", hazirla " << s.hazirla << ", bak " << s.bak
        << ", yazdir " << s.yazdir << ", items " << s.items2 << "/" << s.items3 << "}";
}

// What the window shows of its sheet: the sheet as Bak shows it and its key.
struct Shown {
    std::vector<std::string> sheet;
    std::vector<std::string> key;

    explicit Shown(const TFormTarvekKesir& window)
        : sheet(testing::DescribePage(window.SheetDocument()->Page(0))),
          key(testing::DescribePage(window.KeyDocument()->Page(0))) {}
    bool operator==(const Shown&) const = default;
};

std::vector<std::string> Items(QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
    return items;
}

TEST(FractionWindow, ControlsCaptionsAndPlaces) {
    Kesir k;
    TFormTarvekKesir& w = *k.window;
    EXPECT_EQ(w.objectName(), "FormTarvekKesir");
    EXPECT_EQ(w.windowTitle(), "Tarvek Kesir");
    EXPECT_EQ(w.size(), QSize(204, 231 + 32 + 52 + 32));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());

    const struct {
        const char* name;
        const char* text;
        QRect box;
    } texts[] = {
        {"Panel1", "Tarvek", {8, 8, 185, 25}},
        {"ButtonKesirHazirla", "Yeni Hazırla", {8, 176, 70, 25}},
        {"ButtonKesirBak", "Bak", {85, 176, 50, 25}},
        {"ButtonKesirYazdir", "Yazdır", {144, 176, 50, 25}},
        // The row of the key and the code, under the designed buttons.
        {"ButtonKesirCevapYazdir", "Cevap Yazdır", {8, 208, 89, 25}},
        {"ButtonKesirKodlaHazirla", "Kodla Hazırla…", {105, 208, 89, 25}},
        // The class row, under the key row.
        {"ButtonSinifListesi", "Sınıf Listesi…", {8, 240, 89, 25}},
        {"ButtonSinifIcinHazirla", "Sınıf İçin Hazırla", {105, 240, 89, 25}},
        {"LabelSinifListesi", "Sınıf listesi seçilmedi", {8, 269, 138, 17}},
        // The screen row, under the class row.
        {"ButtonTahtadaGoster", "Tahtada Göster", {8, 292, 89, 25}},
        {"ButtonEkrandaCoz", "Ekranda Çöz", {105, 292, 89, 25}},
        {"Panel2", "Yapım tarihi: 08/04/2008", {8, 324, 185, 17}},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        QWidget* control = k.Find<QWidget>(t.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), t.box);
        const QString text = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                            : qobject_cast<QPushButton*>(control)->text();
        EXPECT_EQ(text.toStdString(), t.text);
    }
    EXPECT_EQ(k.Yazdir()->toolTip().toStdString(), "Yazdırırken yarım kağıt kullanınız.");
    EXPECT_EQ(k.CevapYazdir()->toolTip().toStdString(), "Yazdırırken yarım kağıt kullanınız.");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The publisher panel: blue "Comic Sans MS" 12 pt.
    QLabel* panel = k.Find<QLabel>("Panel1");
    EXPECT_EQ(panel->font().family(), "Comic Sans MS");
    EXPECT_EQ(panel->font().pointSize(), 12);
    panel->ensurePolished();
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::blue));

    const struct {
        const char* name;
        const char* text;
        QPoint at;
    } labels[] = {
        {"Label1", "İşlem :", {8, 56}}, {"Label2", "Tam/Basit", {8, 80}}, {"Label3", "Payda :", {8, 104}},
        {"Label4", "Öğrtm.", {8, 128}}, {"Label5", "Tarih", {8, 152}},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        QLabel* label = k.Find<QLabel>(l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), l.text);
        EXPECT_EQ(label->pos(), l.at);
    }

    const struct {
        const char* name;
        QRect box;
    } fields[] = {
        {"ComboBox1", {64, 48, 120, 21}}, {"ComboBox2", {64, 72, 120, 21}}, {"ComboBox3", {64, 96, 121, 21}},
        {"Edit1", {64, 120, 121, 21}},    {"Edit2", {64, 144, 121, 21}},
    };
    for (const auto& f : fields) EXPECT_EQ(k.Find<QWidget>(f.name)->geometry(), f.box) << f.name;

    EXPECT_EQ(Items(k.List(1)), (std::vector<std::string>{"Toplama", "Çıkarma", "Çarpma", "Bölme"}));
    EXPECT_EQ(k.List(1)->currentIndex(), -1);
    for (int n : {1, 2, 3}) EXPECT_FALSE(k.List(n)->isEditable());
    EXPECT_EQ(k.Find<QLineEdit>("Edit1")->text(), "");
}

TEST(FractionWindow, DateFieldShowsTodayWithTwoDigitDayAndMonth) {
    const struct {
        CalendarDate today;
        const char* text;
    } cases[] = {{{2024, 4, 8}, "08/04/2024"}, {{2024, 11, 21}, "21/11/2024"}, {{2025, 10, 1}, "01/10/2025"}};
    for (const auto& c : cases) {
        Kesir k(1766400000, c.today);
        EXPECT_EQ(k.Find<QLineEdit>("Edit2")->text().toStdString(), c.text);
    }
}

TEST(FractionWindow, CreationSeedsTheRandomSourceWithTheClockPlusOne) {
    Kesir k(123456);
    RandomSource expected;
    expected.SeedRand(123457);
    EXPECT_EQ(k.random.State(), expected.State());
}

TEST(FractionWindow, EnablingFollowsTheChoices) {
    using S = Kesir::State;
    Kesir k;
    const S nothing{false, false, false, false, false, 0, 0};
    const S operation{true, false, false, false, false, 2, 0};
    const S relationNeeded{true, true, false, false, false, 2, 3};
    const S ready{true, true, true, false, false, 2, 3};
    const S prepared{true, true, true, true, true, 2, 3};
    EXPECT_EQ(k.Now(), nothing);

    k.Pick(1, "Toplama");
    EXPECT_EQ(k.Now(), operation);
    EXPECT_EQ(Items(k.List(2)), (std::vector<std::string>{"Basit Kesir", "Tam Sayılı Kesir"}));
    EXPECT_EQ(k.List(2)->currentIndex(), -1);
    k.Pick(2, "Basit Kesir");
    EXPECT_EQ(k.Now(), relationNeeded);
    EXPECT_EQ(Items(k.List(3)),
              (std::vector<std::string>{"Paydaları Eşit", "Paydaları Farklı", "Paydaları Birbirinin Katı"}));
    EXPECT_EQ(k.List(3)->currentIndex(), -1);
    k.Pick(3, "Paydaları Eşit");
    EXPECT_EQ(k.Now(), ready);
    QTest::mouseClick(k.Hazirla(), Qt::LeftButton);
    EXPECT_EQ(k.Now(), prepared);

    // A new relation keeps the prepared page printable.
    k.Pick(3, "Paydaları Farklı");
    EXPECT_EQ(k.Now(), prepared);
    // A new kind asks for the relation again.
    k.Pick(2, "Tam Sayılı Kesir");
    EXPECT_EQ(k.Now(), relationNeeded);
    QTest::mouseClick(k.Hazirla(), Qt::LeftButton);
    EXPECT_EQ(k.Now(), relationNeeded);  // a disabled button does nothing

    // Multiplication needs no relation: ready as soon as the kind is chosen.
    k.Pick(1, "Çarpma");
    EXPECT_EQ(k.Now(), operation);
    k.Pick(2, "Basit Kesir");
    EXPECT_EQ(k.Now(), (S{true, false, true, false, false, 2, 0}));
    QTest::mouseClick(k.Hazirla(), Qt::LeftButton);
    EXPECT_EQ(k.Now(), (S{true, false, true, true, true, 2, 0}));
    k.Pick(1, "Bölme");
    EXPECT_EQ(k.Now(), operation);
    EXPECT_TRUE(k.seam.errors.empty());
}

TEST(FractionWindow, ADisabledListCannotBeChosenFrom) {
    Kesir k;
    k.List(2)->addItem("x");  // even with an item in it
    k.List(2)->setCurrentIndex(-1);
    QTest::keyClick(k.List(2), Qt::Key_Down);
    EXPECT_EQ(k.List(2)->currentIndex(), -1);
    QTest::keyClick(k.List(1), Qt::Key_Down);  // the operation list is open from the start
    EXPECT_EQ(k.List(1)->currentText().toStdString(), "Toplama");
    EXPECT_TRUE(k.List(2)->isEnabled());
    EXPECT_EQ(k.List(2)->count(), 2);
}

// Seeded at creation with 2007 + 1: the sheet worked out by hand for seed 2008.
TEST(FractionWindow, PreparingFillsThePageFromTheSeededSource) {
    Kesir k(2007);
    k.Prepare("Çıkarma", "Tam Sayılı Kesir", "Paydaları Farklı");
    const struct {
        int problem;
        const char* n1;
        const char* d1;
        const char* w1;
        const char* op;
        const char* n2;
        const char* d2;
    } cases[] = {
        {1, "2", "3", "2", "- 1", "4", "4"},
        {2, "3", "4", "4", "- 1", "4", "16"},
        {3, "3", "4", "1", "-", "1", "5"},
        {14, "3", "5", "", "-", "1", "2"},
        {26, "6", "9", "3", "-", "2", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const int first = 7 * c.problem - 6;
        EXPECT_EQ(k.CellText(first), c.n1);
        EXPECT_EQ(k.CellText(first + 1), c.d1);
        EXPECT_EQ(k.CellText(first + 2), c.w1);
        EXPECT_EQ(k.CellText(first + 3), c.op);
        EXPECT_EQ(k.CellText(first + 4), c.n2);
        EXPECT_EQ(k.CellText(first + 5), c.d2);
        EXPECT_EQ(k.CellText(first + 6), "=");
    }
}

TEST(FractionWindow, PreparingAgainDrawsAFreshSheetAndASimpleKindClearsTheWholeParts) {
    Kesir k;
    k.Prepare("Toplama", "Tam Sayılı Kesir", "Paydaları Eşit");
    const FractionProblemStore first = k.window->Problems();
    int wholes = 0;
    for (int p = 1; p <= 26; ++p) wholes += k.CellText(7 * p - 4).empty() ? 0 : 1;
    EXPECT_GT(wholes, 0);

    QTest::mouseClick(k.Hazirla(), Qt::LeftButton);
    EXPECT_NE(k.window->Problems().Numerator1, first.Numerator1);

    k.Pick(2, "Basit Kesir");
    k.Pick(3, "Paydaları Eşit");
    QTest::mouseClick(k.Hazirla(), Qt::LeftButton);
    for (int p = 1; p <= 26; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(k.CellText(7 * p - 4), "");
        EXPECT_EQ(k.CellText(7 * p - 3), "+");
        EXPECT_FALSE(k.CellText(7 * p - 6).empty());
        EXPECT_EQ(k.CellText(7 * p - 6), k.window->Problems().Numerator1[p]);
    }
}

TEST(FractionWindow, TeacherAndDateLineTakesTheFieldsAsTyped) {
    const struct {
        const char* teacher;
        const char* date;
        const char* teacherLabel;
    } cases[] = {
        {"", "22/12/2026", ""},
        {"Ayşe Öğretmen", "", "Hazırlayan: Ayşe Öğretmen"},
        {"  ", "yarın", "Hazırlayan:   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teacher);
        Kesir k;
        EXPECT_EQ(k.Caption("QRLabel53"), "...............");
        k.Find<QLineEdit>("Edit1")->setText(QString::fromUtf8(c.teacher));
        k.Find<QLineEdit>("Edit2")->setText(QString::fromUtf8(c.date));
        k.Prepare("Bölme", "Basit Kesir");
        EXPECT_EQ(k.Caption("QRLabel53"), c.teacherLabel);
        EXPECT_EQ(k.Caption("QRLabel54"), c.date);
        EXPECT_EQ(k.CellText(4), "÷");
    }
}

// The teacher reaches the window from the launcher's "Kesirler"; closing it
// only hides it, and it comes back as it was left.
TEST(FractionWindow, OpensFromTheLauncherAndKeepsItsStateWhenClosed) {
    testing::ScriptedSeam seam;
    seam.today = {2008, 6, 1};
    RandomSource random;
    AppContext context{random, seam};
    TarvekProgram program(context);
    TFormTarvekKesir& kesir = program.FormTarvekKesir();
    EXPECT_FALSE(kesir.isVisible());
    QTest::mouseClick(program.FormTarvekAna().findChild<QPushButton*>("ButtonKesir"), Qt::LeftButton);
    ASSERT_TRUE(kesir.isVisible());

    auto* operation = kesir.findChild<QComboBox*>("ComboBox1");
    operation->setCurrentIndex(2);
    emit operation->activated(2);
    EXPECT_TRUE(kesir.close());
    EXPECT_FALSE(kesir.isVisible());
    QTest::mouseClick(program.FormTarvekAna().findChild<QPushButton*>("ButtonKesir"), Qt::LeftButton);
    EXPECT_TRUE(kesir.isVisible());
    EXPECT_EQ(operation->currentText().toStdString(), "Çarpma");
    EXPECT_TRUE(kesir.findChild<QComboBox*>("ComboBox2")->isEnabled());
    kesir.hide();
}

// Every sheet carries the code of its choice and of the random state at its
// start, on the page and on its key; the code makes it again for every
// choice, with the lists as the teacher chose them, and the sheets made
// afterwards are the ones the random source would have given without it.
TEST(FractionWindow, EveryChoiceComesBackFromItsCode) {
    const auto kinds = fraction_kinds::FractionKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const fraction_kinds::FractionKind& kind = kinds[i];
        SCOPED_TRACE(std::string(kind.operation) + " / " + kind.kind + " / " + (kind.relation ? kind.relation : "-"));
        Kesir k;
        k.Find<QLineEdit>("Edit1")->setText("Ayşe Öğretmen");
        const std::uint64_t start = k.random.State();
        k.Prepare(kind);
        ASSERT_EQ(k.window->Recipe(), (SheetRecipe{SheetWindow::Fraction, static_cast<int>(i), start, {}}));
        const std::string code = EncodeSheetCode(*k.window->Recipe());
        EXPECT_EQ(k.Caption(kSheetCodeLabel), "Sayfa kodu: " + code);
        EXPECT_EQ(k.window->KeyDocument()->Page(0).Label(kSheetCodeLabel).caption, "Sayfa kodu: " + code);
        const Shown first(*k.window);
        const FractionProblemStore store = k.window->Problems();
        const std::vector<std::string> lists = k.Lists();

        k.Prepare("Bölme", "Basit Kesir");
        const std::uint64_t before = k.random.State();
        k.EnterCode(code);
        ASSERT_TRUE(k.seam.errors.empty()) << k.seam.errors.front();
        EXPECT_EQ(Shown(*k.window), first);
        EXPECT_EQ(k.window->Problems().Numerator1, store.Numerator1);
        EXPECT_EQ(k.window->Problems().OperatorText, store.OperatorText);
        EXPECT_EQ(k.Lists(), lists);
        EXPECT_EQ(k.Now(), (Kesir::State{true, kind.relation != nullptr, true, true, true, 2,
                                         kind.relation != nullptr ? 3 : 0}));
        EXPECT_EQ(k.random.State(), before);

        QTest::mouseClick(k.Hazirla(), Qt::LeftButton);
        RandomSource model;
        model.SetState(before);
        FractionProblemStore expected;
        ClearFractionProblems(expected);
        kind.generator(model, expected);
        EXPECT_EQ(k.window->Problems().Numerator1, expected.Numerator1);
        EXPECT_EQ(k.window->Problems().Denominator2, expected.Denominator2);
    }
}

TEST(FractionWindow, AWrongCodeChangesNothing) {
    Kesir k;
    k.Prepare("Çıkarma", "Basit Kesir", "Paydaları Farklı");
    const Shown prepared(*k.window);
    k.Pick(3, "Paydaları Eşit");
    const std::vector<std::string> lists = k.Lists();
    const Kesir::State state = k.Now();
    const std::uint64_t random = k.random.State();
    std::string damaged = EncodeSheetCode(*k.window->Recipe());
    damaged[6] = damaged[6] == 'X' ? 'Y' : 'X';
    const std::string unknown = "Bu sayfa kodundaki ödev bu sürümde hazırlanamıyor.";
    const struct {
        std::string code;
        std::string message;
    } cases[] = {
        {damaged, "Sayfa kodu hatalı: bir harfi ya da rakamı yanlış yazılmış olabilir. Lütfen kodu sayfadaki gibi "
                  "yeniden yazınız."},
        {EncodeSheetCode({SheetWindow::Number, 0, 5, {3, 1}}),
         "Bu kod, \"Sayı Alıştırmaları\" penceresinde hazırlanmış bir sayfanın kodu. Burada yalnızca "
         "\"Kesirler\" sayfalarının kodları kullanılabilir."},
        {EncodeSheetCode({SheetWindow::Fraction, 16, 5, {}}), unknown},
        {EncodeSheetCode({SheetWindow::Fraction, 3, 5, {1}}), unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        k.seam.errors.clear();
        k.EnterCode(c.code);
        EXPECT_EQ(k.seam.errors, std::vector<std::string>{c.message});
        EXPECT_EQ(Shown(*k.window), prepared);
        EXPECT_EQ(k.Lists(), lists);
        EXPECT_EQ(k.Now(), state);
        EXPECT_EQ(k.random.State(), random);
    }
}

// Bak shows the sheet and offers its key, copies named after the sheet;
// the key has an answer after every problem, where the key of the sheet's
// store puts it.
TEST(FractionWindow, BakShowsCopiesOfTheSheetAndItsKey) {
    Kesir k;
    k.window->show();
    k.Prepare("Toplama", "Tam Sayılı Kesir", "Paydaları Birbirinin Katı");
    EXPECT_EQ(k.window->SheetDocument()->Title(), "Tarvek - Toplama (Kesirler)");
    EXPECT_EQ(k.window->KeyDocument()->Title(), "Tarvek - Toplama (Kesirler) - Cevap anahtarı");
    const WorksheetPage key = k.window->KeyDocument()->Page(0);
    EXPECT_EQ(testing::DescribePage(key),
              testing::DescribePage(MakeFractionKeyPage(k.window->QuickRep1(), k.window->Problems(), "")));
    for (int p = 1; p <= kFractionProblemCount; ++p) EXPECT_TRUE(key.Has(FractionAnswerCellName(p, 1))) << p;
    EXPECT_EQ(key.Label("QRLabel58").caption, "Cevap anahtarı");

    QTest::mouseClick(k.Bak(), Qt::LeftButton);
    const QList<PagePreviewWindow*> previews = k.window->findChildren<PagePreviewWindow*>();
    ASSERT_EQ(previews.size(), 1);
    PagePreviewWindow* preview = previews.front();
    auto* keyAction = preview->findChild<QAction*>("ActionAnswerKey");
    ASSERT_TRUE(keyAction != nullptr && keyAction->isVisible());
    const auto shown = [preview] { return preview->findChild<QLabel*>("PreviewSheet")->pixmap().toImage(); };
    const QImage sheet = shown();
    keyAction->trigger();
    const QImage keyImage = shown();
    EXPECT_NE(keyImage, sheet);
    QTest::mouseClick(k.Hazirla(), Qt::LeftButton);  // a new sheet leaves the open preview as it was
    keyAction->trigger();
    EXPECT_EQ(shown(), sheet);
    keyAction->trigger();
    EXPECT_EQ(shown(), keyImage);
    preview->close();
    EXPECT_TRUE(k.seam.errors.empty());
}

}  // namespace
}  // namespace tarvek
