// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Class sets in the four page windows: the class list chosen, shown,
// remembered, cleared and refused; a set of a different sheet for every
// pupil, each the sheet its code makes, with its key; what Bak, the preview
// and the random source make of it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "column/column_window.h"
#include "fraction/fraction_window.h"
#include "numbers/number_window.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "sheet/class_set.h"
#include "sheet/sheet_code.h"
#include "tests/support/case_names.h"
#include "tests/support/page_description.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

// One of the page windows, with a sheet of it as the teacher chooses it.
struct PageWindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(AppContext&)> make;
    // The lists, in the order the teacher chooses them, and the item of each.
    std::vector<std::pair<const char*, const char*>> choices;
    // What the sheet's dialogs are answered, when it asks any.
    std::vector<std::optional<std::string>> answers;
    std::vector<bool> yesNo;
    // The buttons: Yeni Hazırla, Bak, Yazdır, Cevap Yazdır, Kodla Hazırla….
    const char* hazirla;
    const char* bak;
    const char* yazdir;
    const char* cevapYazdir;
    const char* kodlaHazirla;
    // The page the sheets are on.
    PageKind kind;
    std::function<PreviewDocuments(QWidget&)> set;
    std::function<PreviewDocuments(QWidget&)> sheet;
    std::function<std::optional<SheetRecipe>(QWidget&)> recipe;
};

// The buttons of the windows but the fraction window's.
constexpr const char* kButtons[] = {"ButtonHazirla", "ButtonBak", "ButtonYazdir", "ButtonCevapYazdir",
                                    "ButtonKodlaHazirla"};
constexpr const char* kFractionButtons[] = {"ButtonKesirHazirla", "ButtonKesirBak", "ButtonKesirYazdir",
                                            "ButtonKesirCevapYazdir", "ButtonKesirKodlaHazirla"};

void PrintTo(const PageWindowCase& window, std::ostream* out) { *out << window.name; }

template <typename Window>
PageWindowCase Case(const char* name, std::vector<std::pair<const char*, const char*>> choices,
                    std::vector<std::optional<std::string>> answers, std::vector<bool> yesNo,
                    const char* const (&buttons)[5], PageKind kind) {
    return {name,
            [](AppContext& context) { return std::make_unique<Window>(context); },
            std::move(choices),
            std::move(answers),
            std::move(yesNo),
            buttons[0],
            buttons[1],
            buttons[2],
            buttons[3],
            buttons[4],
            kind,
            [](QWidget& w) { return static_cast<Window&>(w).SetDocuments(); },
            [](QWidget& w) {
                Window& window = static_cast<Window&>(w);
                return PreviewDocuments{window.SheetDocument(), window.KeyDocument()};
            },
            [](QWidget& w) { return static_cast<Window&>(w).Recipe(); }};
}

const PageWindowCase kWindows[] = {
    Case<TFormTarvekAltAltaTamSayfa>("TamSayfa", {{"ComboBox1", "Çıkarma"}, {"ComboBox2", "Onluk bozarak çıkarma"}},
                                     {"3"}, {}, kButtons, PageKind::FullColumn),
    Case<TFormTarvekAltAlta>("YarimSayfaBolme",
                             {{"ComboBox1", "Bölme"}, {"ComboBox2", "İleri seviye bölme (3-4-5. sınıf)"}},
                             {"99", "$3"}, {false}, kButtons, PageKind::HalfDivision),
    Case<TFormTarvekKesir>("Kesirler",
                           {{"ComboBox1", "Toplama"}, {"ComboBox2", "Basit Kesir"}, {"ComboBox3", "Paydaları Farklı"}},
                           {}, {}, kFractionButtons, PageKind::Fraction),
    Case<TFormTarvekSayilar>("Sayilar",
                             {{"ComboBox1", "Sayı Okuma"}, {"ComboBox3", "4"}, {"ComboBox2", "Tek Sütun"}}, {}, {},
                             kButtons, PageKind::Number),
};

// The window of a case with a scripted seam and a seeded random source.
class ClassSetWindow : public ::testing::TestWithParam<PageWindowCase> {
protected:
    ClassSetWindow() {
        random.SeedRand(4242);
        window = Open();
    }
    ~ClassSetWindow() override {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<PagePreviewWindow*>(top) != nullptr) top->close();
        }
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> Open() {
        std::unique_ptr<QWidget> opened = GetParam().make(context);
        opened->findChild<QLineEdit*>("Edit1")->setText("Ayşe Öğretmen");
        return opened;
    }
    template <typename Control>
    Control* Find(QWidget& in, const char* name) {
        auto* control = in.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(QWidget& in, const char* button) { QTest::mouseClick(Find<QPushButton>(in, button), Qt::LeftButton); }
    void ChooseSheet(QWidget& in) {
        for (const auto& [list, item] : GetParam().choices) {
            auto* combo = Find<QComboBox>(in, list);
            const int index = combo->findText(QString::fromUtf8(item));
            ASSERT_GE(index, 0) << item;
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
    }
    // The sheet's dialogs answered as the case says, `times` times over.
    void Answer(int times = 1) {
        seam.textAnswers.clear();
        seam.yesNoAnswers.clear();
        for (int t = 0; t < times; ++t) {
            seam.textAnswers.insert(seam.textAnswers.end(), GetParam().answers.begin(), GetParam().answers.end());
            seam.yesNoAnswers.insert(seam.yesNoAnswers.end(), GetParam().yesNo.begin(), GetParam().yesNo.end());
        }
    }
    // A list file of the pupils, chosen with "Sınıf Listesi…" and named.
    void ChooseList(QWidget& in, const std::vector<Pupil>& pupils, const std::string& className) {
        const std::filesystem::path path = folder.path() / "4-B.txt";
        std::ofstream file(path, std::ios::binary);
        for (const Pupil& pupil : pupils) file << pupil.number << "\t" << pupil.name << "\n";
        file.close();
        seam.openPaths = {path.string()};
        seam.textAnswers = {className};
        Click(in, "ButtonSinifListesi");
    }
    // "Sınıf İçin Hazırla" with the sheet's dialogs answered.
    void MakeSet(QWidget& in, std::vector<std::optional<std::string>> before = {}) {
        Answer();
        seam.textAnswers.insert(seam.textAnswers.begin(), before.begin(), before.end());
        Click(in, "ButtonSinifIcinHazirla");
    }
    std::string Line(QWidget& in) { return Find<QLabel>(in, "LabelSinifListesi")->text().toStdString(); }
    const ClassSet& SetOf(QWidget& in) {
        return dynamic_cast<const ClassSetDocument&>(*GetParam().set(in).sheet).Set();
    }

    testing::TemporaryFolder folder;
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    std::unique_ptr<QWidget> window;
};

std::vector<Pupil> Pupils(int count) {
    const char* names[] = {"Ayşe Yılmaz", "Mehmet Öztürk", "Zeynep Çelik", "İbrahim Şahin", "Gülşen Doğan"};
    std::vector<Pupil> pupils;
    for (int k = 1; k <= count; ++k) {
        pupils.push_back({std::to_string(100 + k), std::string(names[k % 5]) + " " + std::to_string(k)});
    }
    return pupils;
}

// The page without what tells its pupil, to compare the sheets' problems.
std::vector<std::string> ProblemsOf(WorksheetPage page, PageKind kind) {
    SetPupilLine(page, kind, "", "", "");
    SetSheetCode(page, kind, "");
    return testing::DescribePage(page);
}

// The list: chosen, shown with the class's name and the count, kept for
// the next run, cleared; a list refused changes nothing.
TEST_P(ClassSetWindow, TheClassListIsChosenShownRememberedAndCleared) {
    QWidget& w = *window;
    EXPECT_EQ(Line(w), "Sınıf listesi seçilmedi");
    EXPECT_FALSE(Find<QPushButton>(w, "ButtonSinifListesiKaldir")->isVisibleTo(&w));

    ChooseList(w, Pupils(28), "4-B");
    EXPECT_TRUE(seam.errors.empty());
    EXPECT_EQ(Line(w), "4-B: 28 öğrenci");
    EXPECT_TRUE(Find<QPushButton>(w, "ButtonSinifListesiKaldir")->isVisibleTo(&w));
    EXPECT_EQ(seam.settings.at(kClassNameSetting), "4-B");

    // The next run shows it as it starts.
    const std::unique_ptr<QWidget> next = Open();
    EXPECT_EQ(Line(*next), "4-B: 28 öğrenci");

    // An empty file is refused with its message; the list stays.
    const std::filesystem::path empty = folder.path() / "bos.txt";
    std::ofstream(empty).close();
    seam.openPaths = {empty.string()};
    Click(w, "ButtonSinifListesi");
    ASSERT_EQ(seam.errors.size(), 1u);
    EXPECT_NE(seam.errors[0].find("\"bos.txt\" dosyasında hiç öğrenci adı yok."), std::string::npos) << seam.errors[0];
    EXPECT_EQ(Line(w), "4-B: 28 öğrenci");

    Click(w, "ButtonSinifListesiKaldir");
    EXPECT_EQ(Line(w), "Sınıf listesi seçilmedi");
    EXPECT_FALSE(Find<QPushButton>(w, "ButtonSinifListesiKaldir")->isVisibleTo(&w));
    EXPECT_TRUE(seam.settings.empty());
    // Another window takes the change up when it is activated.
    EXPECT_EQ(Line(*next), "4-B: 28 öğrenci");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(next.get(), &activate);
    EXPECT_EQ(Line(*next), "Sınıf listesi seçilmedi");
}

// "Sınıf İçin Hazırla" can be pressed when "Yeni Hazırla" can.
TEST_P(ClassSetWindow, TheSetCanBeMadeWhenASheetCan) {
    QWidget& w = *window;
    QPushButton* set = Find<QPushButton>(w, "ButtonSinifIcinHazirla");
    EXPECT_FALSE(set->isEnabled());
    ChooseSheet(w);
    EXPECT_TRUE(Find<QPushButton>(w, GetParam().hazirla)->isEnabled());
    EXPECT_TRUE(set->isEnabled());
}

// A set of 30: a different sheet for every pupil, in the list's order, each
// with the pupil's name, class and number on its pupil line and identical to
// the sheet its code makes; each key is its sheet's key, with its code and
// headed by its pupil's name. A column sheet's dialogs are asked once.
TEST_P(ClassSetWindow, ASetOfThirtyHasEveryPupilsOwnSheetAsItsCodeMakesIt) {
    QWidget& w = *window;
    const std::vector<Pupil> pupils = Pupils(30);
    ChooseList(w, pupils, "4-B");
    ChooseSheet(w);
    seam.askedTexts.clear();
    seam.askedYesNo.clear();
    MakeSet(w);
    ASSERT_TRUE(seam.errors.empty()) << seam.errors[0];
    EXPECT_EQ(seam.askedTexts.size(), GetParam().answers.size());
    EXPECT_EQ(seam.askedYesNo.size(), GetParam().yesNo.size());

    const PreviewDocuments set = GetParam().set(w);
    ASSERT_NE(set.sheet, nullptr);
    ASSERT_EQ(set.sheet->PageCount(), 30);
    ASSERT_EQ(set.key->PageCount(), 30);
    const PageKind kind = GetParam().kind;
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(kind);
    std::set<std::vector<std::string>> different;
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        const Pupil& pupil = pupils[static_cast<std::size_t>(k)];
        const WorksheetPage sheet = set.sheet->Page(k);
        const WorksheetPage key = set.key->Page(k);
        EXPECT_EQ(set.sheet->PageCaption(k), pupil.name);
        EXPECT_EQ(sheet.Label(labels.teacher).caption, "Hazırlayan: Ayşe Öğretmen");
        different.insert(ProblemsOf(sheet, kind));

        const std::string code = sheet.Label(kSheetCodeLabel).caption.substr(std::string("Sayfa kodu: ").size());
        EXPECT_EQ(key.Label(kSheetCodeLabel).caption, sheet.Label(kSheetCodeLabel).caption);
        EXPECT_EQ(DecodeSheetCode(code), SetOf(w).sheets[static_cast<std::size_t>(k)].recipe);

        // The sheet of the code, made in a window of the next run.
        const std::unique_ptr<QWidget> other = Open();
        seam.textAnswers = {code};
        Click(*other, GetParam().kodlaHazirla);
        ASSERT_TRUE(seam.errors.empty()) << seam.errors[0];
        const PreviewDocuments made = GetParam().sheet(*other);
        WorksheetPage expected = made.sheet->Page(0);
        SetPupilLine(expected, kind, pupil.name, "4-B", pupil.number);
        EXPECT_EQ(testing::DescribePage(sheet), testing::DescribePage(expected));
        WorksheetPage expectedKey = made.key->Page(0);
        SetAnswerKeyHeading(expectedKey, kind, pupil.name);
        EXPECT_EQ(testing::DescribePage(key), testing::DescribePage(expectedKey));
    }
    EXPECT_EQ(different.size(), 30u) << "two pupils have the same sheet";

    // The pupil line, as it reads.
    const WorksheetPage third = set.sheet->Page(2);
    const std::vector<std::string> line = testing::DescribePage(third);
    const auto shows = [&line](const std::string& text) {
        return std::any_of(line.begin(), line.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    };
    EXPECT_TRUE(shows("Adı Soyadı: " + pupils[2].name));
    EXPECT_TRUE(shows("Sınıfı: 4-B"));
    EXPECT_TRUE(shows("Nu.: 103"));
}

// Without a list: as many sheets as the teacher asks for, each the sheet
// "Yeni Hazırla" would have made in its turn, with no name on them.
TEST_P(ClassSetWindow, ASetIsTheSheetsYeniHazirlaWouldMakeInTurn) {
    QWidget& w = *window;
    ChooseSheet(w);
    MakeSet(w, {"5"});
    ASSERT_TRUE(seam.errors.empty()) << seam.errors[0];
    const ClassSet& set = SetOf(w);
    ASSERT_EQ(set.sheets.size(), 5u);
    EXPECT_EQ(set.className, "");

    testing::ScriptedSeam otherSeam;
    RandomSource otherRandom;
    otherRandom.SeedRand(4242);
    AppContext otherContext{otherRandom, otherSeam};
    const std::unique_ptr<QWidget> other = GetParam().make(otherContext);
    ChooseSheet(*other);
    for (int k = 0; k < 5; ++k) {
        otherSeam.textAnswers.assign(GetParam().answers.begin(), GetParam().answers.end());
        otherSeam.yesNoAnswers.assign(GetParam().yesNo.begin(), GetParam().yesNo.end());
        Click(*other, GetParam().hazirla);
        EXPECT_EQ(GetParam().recipe(*other), set.sheets[static_cast<std::size_t>(k)].recipe) << k;
    }
    EXPECT_EQ(random.State(), otherRandom.State());

    // The pupil line is left to the pupil, the key's says only what it is.
    const PreviewDocuments documents = GetParam().set(w);
    const PageKind kind = GetParam().kind;
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(documents.sheet->PageCaption(k), "");
        const WorksheetPage sheet = documents.sheet->Page(k);
        WorksheetPage blank = sheet;
        SetPupilLine(blank, kind, "", "", "");
        EXPECT_EQ(testing::DescribePage(sheet), testing::DescribePage(blank));
        const WorksheetPage key = documents.key->Page(k);
        WorksheetPage heading = key;
        SetAnswerKeyHeading(heading, kind, "");
        EXPECT_EQ(testing::DescribePage(key), testing::DescribePage(heading));
    }
}

// The set is shown at once, paged by its pupils; Bak, Yazdır and Cevap
// Yazdır take it until a sheet is made again. Showing and saving it draws
// nothing from the random source.
TEST_P(ClassSetWindow, TheSetIsPreviewedAndKeptUntilASheetIsMade) {
    QWidget& w = *window;
    w.show();
    const std::vector<Pupil> pupils = Pupils(4);
    ChooseList(w, pupils, "4-B");
    ChooseSheet(w);
    MakeSet(w);
    ASSERT_TRUE(seam.errors.empty()) << seam.errors[0];
    const std::uint64_t state = random.State();

    PagePreviewWindow* preview = w.findChild<PagePreviewWindow*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    const auto pageText = [&] { return preview->findChild<QLabel*>("PageText")->text().toStdString(); };
    EXPECT_EQ(pageText(), "1/4 — " + pupils[0].name);
    preview->findChild<QAction*>("ActionNextPage")->trigger();
    preview->findChild<QAction*>("ActionNextPage")->trigger();
    EXPECT_EQ(pageText(), "3/4 — " + pupils[2].name);
    preview->findChild<QAction*>("ActionAnswerKey")->trigger();
    EXPECT_TRUE(preview->ShowsKey());
    EXPECT_EQ(pageText(), "3/4 — " + pupils[2].name);
    preview->close();

    // The whole set in one PDF, its keys in another, as the preview saves
    // them.
    const PreviewDocuments set = GetParam().set(w);
    const std::filesystem::path pdf = folder.path() / "set.pdf";
    ASSERT_TRUE(WriteDocumentPdf(*set.sheet, pdf.string()));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    EXPECT_EQ(random.State(), state);

    for (const char* button : {GetParam().bak, GetParam().yazdir, GetParam().cevapYazdir}) {
        EXPECT_TRUE(Find<QPushButton>(w, button)->isEnabled()) << button;
    }
    Click(w, GetParam().bak);
    preview = nullptr;
    for (PagePreviewWindow* open : w.findChildren<PagePreviewWindow*>()) {
        if (open->isVisible()) preview = open;
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->findChild<QLabel*>("PageText")->text().toStdString(), "1/4 — " + pupils[0].name);
    preview->close();
    EXPECT_EQ(random.State(), state);

    Answer();
    Click(w, GetParam().hazirla);
    EXPECT_EQ(GetParam().set(w).sheet, nullptr);
}

// A count left empty makes nothing; nor does a sheet whose dialog is
// answered with what is no number, which says so.
TEST_P(ClassSetWindow, ASetThatIsCancelledOrRefusedMakesNothing) {
    QWidget& w = *window;
    ChooseSheet(w);
    const std::uint64_t state = random.State();
    MakeSet(w, {std::nullopt});
    EXPECT_EQ(GetParam().set(w).sheet, nullptr);
    EXPECT_EQ(random.State(), state);
    EXPECT_TRUE(seam.errors.empty());

    MakeSet(w, {"201"});
    ASSERT_EQ(seam.errors.size(), 1u);
    EXPECT_EQ(seam.errors[0], "\"Sayfa sayısı\" 201 olamaz; 1 ile 200 arasında bir sayı olmalıdır.");
    EXPECT_EQ(GetParam().set(w).sheet, nullptr);

    if (GetParam().answers.empty()) return;
    seam.textAnswers = {"3", "üç"};
    Click(w, "ButtonSinifIcinHazirla");
    ASSERT_EQ(seam.errors.size(), 2u);
    EXPECT_NE(seam.errors[1].find("'üç' geçerli bir tam sayı değil."), std::string::npos) << seam.errors[1];
    EXPECT_EQ(GetParam().set(w).sheet, nullptr);
}

INSTANTIATE_TEST_SUITE_P(PageWindows, ClassSetWindow, ::testing::ValuesIn(kWindows), testing::NamedCase());

TEST(ClassSetNumbers, ASetNeedsAKindOfExercise) {
    testing::ScriptedSeam seam;
    RandomSource random;
    AppContext context{random, seam};
    TFormTarvekSayilar window(context);
    auto* columns = window.findChild<QComboBox*>("ComboBox2");
    emit columns->activated(0);
    QTest::mouseClick(window.findChild<QPushButton*>("ButtonSinifIcinHazirla"), Qt::LeftButton);
    EXPECT_EQ(seam.errors, std::vector<std::string>{"Önce \"İşlem :\" listesinden bir alıştırma seçiniz."});
    EXPECT_TRUE(seam.askedTexts.empty());
    EXPECT_EQ(window.SetDocuments().sheet, nullptr);
}

}  // namespace
}  // namespace tarvek
