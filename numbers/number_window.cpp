// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_window.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ground/error.h"
#include "ground/integer_text.h"
#include "ground/qt_text.h"
#include "ground/release_date.h"
#include "ground/window_frame.h"
#include "numbers/number_generators.h"
#include "numbers/number_key_page.h"
#include "numbers/number_page.h"
#include "numbers/number_recipe.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "page/page_text_measure.h"
#include "page/print_notes.h"
#include "sheet/class_row.h"
#include "sheet/sheet_recipes.h"
#include "sheet/window_printing.h"

namespace tarvek {

namespace {

constexpr const char* kCaption = "Sayı Alıştırmaları";
// A class set is of one kind of exercise.
constexpr const char* kChooseKindFirst = "Önce \"İşlem :\" listesinden bir alıştırma seçiniz.";
// The lists and the fields beside the captions.
constexpr int kFieldWidth = 140;
constexpr int kFieldHeight = 21;

struct CaptionRoom {
    QLabel* label;
    int controlLeft;  // where the control beside it begins
};

// Keeps every caption clear of the control beside it: in a font wider than
// the one the window was drawn for, the captions are all set in the largest
// size at which each of them fits, so that no letter hides under a control.
void FitCaptions(std::initializer_list<CaptionRoom> captions) {
    QFont font = captions.begin()->label->font();
    const auto fits = [&font](const CaptionRoom& c) {
        return QFontMetricsF(font).horizontalAdvance(c.label->text()) <= c.controlLeft - c.label->x() - 2;
    };
    while (font.pointSizeF() > 5 && !std::all_of(captions.begin(), captions.end(), fits)) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    for (const CaptionRoom& c : captions) {
        c.label->setFont(font);
        FitToText(*c.label);
    }
}

// A list that offers only the items given, with the one at chosen shown.
QComboBox* MakeListOf(QWidget* parent, const char* name, const QStringList& items, int chosen, int x, int y, int w) {
    QComboBox* list = MakeList(parent, name, x, y, w, kFieldHeight);
    list->addItems(items);
    list->setCurrentIndex(chosen);
    return list;
}

// "1" to "last".
QStringList Counting(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i) items << QString::number(i);
    return items;
}

QStringList KindNames() {
    QStringList names;
    for (const NumberKind& kind : kNumberKinds) names << Q(kind.name);
    return names;
}

}  // namespace

TFormTarvekSayilar::TFormTarvekSayilar(AppContext& context)
    : context_(context), quickRepSayilar_(MakeNumberPage()) {
    setObjectName("FormTarvekSayilar");
    SetUpFixedWindow(*this, kCaption, 207, 250 + kKeyRowHeight + kClassRowHeight);

    Panel1 = MakePublisherPanel(this, 190, PublisherFontSize::Pixels16);

    Label1 = MakeLabel(this, "Label1", "İşlem :", 8, 52);
    ComboBox1 = MakeListOf(this, "ComboBox1", KindNames(), -1, 56, 48, kFieldWidth);
    Label5 = MakeLabel(this, "Label5", "Basamak :", 8, 76);
    ComboBox3 = MakeListOf(this, "ComboBox3", Counting(9), 2, 56, 72, kFieldWidth);
    Label2 = MakeLabel(this, "Label2", "Sütun", 8, 100);
    ComboBox2 = MakeListOf(this, "ComboBox2", {Q(kColumnChoices[0]), Q(kColumnChoices[1])}, 1, 56, 96, kFieldWidth);
    Label3 = MakeLabel(this, "Label3", "Öğretmen", 8, 124);
    Edit1 = MakeEdit(this, "Edit1", 56, 120, kFieldWidth, kFieldHeight);
    Label4 = MakeLabel(this, "Label4", "Tarih", 8, 148);
    Edit2 = MakeEdit(this, "Edit2", 56, 144, kFieldWidth, kFieldHeight);
    Label6 = MakeLabel(this, "Label6", "Yazdırma sayısı (Kopya) :", 8, 172);
    ComboBox4 = MakeListOf(this, "ComboBox4", Counting(20), 0, 128, 168, 68);
    FitCaptions({{Label1, 56}, {Label5, 56}, {Label2, 56}, {Label3, 56}, {Label4, 56}, {Label6, 128}});
    ButtonHazirla = MakeButton(this, "ButtonHazirla", "Yeni Hazırla", 8, 192, 70, 25);
    ButtonBak = MakeButton(this, "ButtonBak", "Bak", 85, 192, 50, 25);
    ButtonYazdir = MakeButton(this, "ButtonYazdir", "Yazdır", 144, 192, 50, 25);
    const KeyRow keyRow = MakeKeyRow(this, "ButtonCevapYazdir", "ButtonKodlaHazirla", 224);
    ButtonCevapYazdir = keyRow.printKey;
    ButtonKodlaHazirla = keyRow.fromCode;
    classRow_ = new ClassRow(*this, context_.seam, *ButtonHazirla, 224 + kKeyRowHeight);
    Panel2 = MakePanel(this, "Panel2", ReleaseDateText(), 8, 224 + kKeyRowHeight + kClassRowHeight, 190, 17);

    QWidget* focusOrder[] = {ComboBox1,
                             ComboBox2,
                             ButtonHazirla,
                             ButtonBak,
                             ButtonYazdir,
                             ButtonCevapYazdir,
                             ButtonKodlaHazirla,
                             findChild<QWidget*>("ButtonSinifListesi"),
                             classRow_->Prepare(),
                             findChild<QWidget*>("ButtonSinifListesiKaldir"),
                             Edit1,
                             Edit2,
                             ComboBox3,
                             ComboBox4};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i) setTabOrder(focusOrder[i - 1], focusOrder[i]);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(seam, ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    ConnectGuarded(seam, ButtonHazirla, &QPushButton::clicked, this, [this] { ButtonHazirlaClick(); });
    ConnectGuarded(seam, ButtonBak, &QPushButton::clicked, this, [this] { ButtonBakClick(); });
    ConnectGuarded(seam, ButtonYazdir, &QPushButton::clicked, this, [this] { ButtonYazdirClick(); });
    ConnectGuarded(seam, ButtonCevapYazdir, &QPushButton::clicked, this, [this] { ButtonCevapYazdirClick(); });
    ConnectGuarded(seam, ButtonKodlaHazirla, &QPushButton::clicked, this, [this] { ButtonKodlaHazirlaClick(); });
    ConnectGuarded(seam, classRow_->Prepare(), &QPushButton::clicked, this, [this] { ButtonSinifIcinHazirlaClick(); });

    FormCreate();
}

// The page lives apart from the window: it is only ever previewed or printed.
void TFormTarvekSayilar::FormCreate() {
    SetBakAndYazdir(false);
    ButtonHazirla->setEnabled(false);
    Edit2->setText(Q(DateFieldText(context_.seam.Today())));
}

void TFormTarvekSayilar::SetBakAndYazdir(bool enabled) {
    // The set's sheets are of the lists as they were.
    set_ = {};
    ButtonBak->setEnabled(enabled);
    ButtonYazdir->setEnabled(enabled);
    ButtonCevapYazdir->setEnabled(enabled);
}

void TFormTarvekSayilar::ComboBox1Change() {
    SetLeftCellWidth(quickRepSayilar_, kNarrowLeftCells);
    SetBakAndYazdir(false);
    ButtonHazirla->setEnabled(true);
}

void TFormTarvekSayilar::ComboBox2Change() { ButtonHazirla->setEnabled(true); }

// The sheet is made on copies of the items and the page: a generator that
// stops leaves the page, its items and its key as they were.
void TFormTarvekSayilar::ButtonHazirlaClick() {
    const std::optional<int> kind = NumberKindIndex(TextOf(ComboBox1));
    const int columns = TextOf(ComboBox2) == kOneColumn ? 0 : 1;
    const NumberChoices choices{kind, kind ? StrToInt(TextOf(ComboBox3)) : 0, columns};
    NumberItems items;
    WorksheetPage page = quickRepSayilar_;
    std::optional<SheetRecipe> recipe = MakeNumberSheet(choices, items, page, context_, PageTextMeasure());
    Prepared(std::move(items), std::move(page), std::move(recipe));
}

// The sheet of the code is drawn from a random source of its own, so that
// the sheets made afterwards are the ones they would have been without it.
void TFormTarvekSayilar::ButtonKodlaHazirlaClick() {
    const std::optional<SheetRecipe> recipe = AskSheetCode(context_.seam, SheetWindow::Number);
    if (!recipe) return;
    const NumberChoices choices = NumberChoicesOf(*recipe);
    RandomSource random;
    random.SetState(recipe->state);
    AppContext context{random, context_.seam};
    NumberItems items;
    WorksheetPage page = quickRepSayilar_;
    // As choosing the kind does.
    SetLeftCellWidth(page, kNarrowLeftCells);
    MakeNumberSheet(choices, items, page, context, PageTextMeasure());

    // The lists as the teacher would have chosen them.
    ComboBox1->setCurrentIndex(*choices.kind);
    ComboBox3->setCurrentIndex(choices.digits - 1);
    ComboBox2->setCurrentIndex(choices.columns);
    ButtonHazirla->setEnabled(true);
    Prepared(std::move(items), std::move(page), recipe);
}

// Every sheet is drawn from the program's random source in turn, as "Yeni
// Hazırla" pressed again would. The window's own sheet stays as it was.
void TFormTarvekSayilar::ButtonSinifIcinHazirlaClick() {
    const std::optional<int> kind = NumberKindIndex(TextOf(ComboBox1));
    if (!kind) throw TarvekError(kChooseKindFirst);
    const NumberChoices choices{kind, StrToInt(TextOf(ComboBox3)), TextOf(ComboBox2) == kOneColumn ? 0 : 1};
    const PageTextMeasure measure;
    const std::optional<ClassSet> set = classRow_->MakeSet([&](std::size_t) {
        NumberItems items;
        WorksheetPage page = MakeNumberPage();
        return MakeNumberSheet(choices, items, page, context_, measure).value();
    });
    if (!set) return;
    const SheetFurniture furniture{Edit1->text().toStdString(), Edit2->text().toStdString()};
    UserSeam& seam = context_.seam;
    PreviewDocuments documents = ClassSetDocuments(
        Title(), std::make_shared<const ClassSet>(*set),
        [furniture, &seam](const SheetRecipe& recipe) {
            return NumberSetSheet(recipe, furniture, seam, PageTextMeasure());
        },
        [furniture, &seam](const SheetRecipe& recipe) {
            return NumberSetKey(recipe, furniture, seam, PageTextMeasure());
        });
    SetBakAndYazdir(true);
    set_ = std::move(documents);
    ButtonBakClick();
}

void TFormTarvekSayilar::Prepared(NumberItems items, WorksheetPage page, std::optional<SheetRecipe> recipe) {
    items_ = std::move(items);
    quickRepSayilar_ = std::move(page);
    recipe_ = std::move(recipe);
    SetBakAndYazdir(true);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Number);
    WriteTeacherAndDate(quickRepSayilar_, labels.teacher, labels.date, Edit1->text().toStdString(),
                        Edit2->text().toStdString());
    SetSheetCode(quickRepSayilar_, PageKind::Number, recipe_ ? EncodeSheetCode(*recipe_) : std::string());
}

std::string TFormTarvekSayilar::Title() const { return SheetTitle(SheetWindow::Number, TextOf(ComboBox1)); }

SharedDocument TFormTarvekSayilar::SheetDocument() const {
    return std::make_shared<SinglePageDocument>(Title(), quickRepSayilar_);
}

SharedDocument TFormTarvekSayilar::KeyDocument() const {
    return std::make_shared<SinglePageDocument>(KeyTitle(Title()),
                                                MakeNumberKeyPage(quickRepSayilar_, items_, "", PageTextMeasure()));
}

PreviewDocuments TFormTarvekSayilar::Shown() const {
    return set_.sheet != nullptr ? set_ : PreviewDocuments{SheetDocument(), KeyDocument()};
}

void TFormTarvekSayilar::ButtonBakClick() { PreviewDocument(Shown(), context_.seam, this); }

// One job a copy; the count is read again before each. A copy that is
// refused, or cancelled, ends the copies, and the teacher is told how many
// went to the printer. A class set, a sheet for every pupil, is printed
// once.
void TFormTarvekSayilar::ButtonYazdirClick() {
    if (set_.sheet != nullptr) return PrintOneCopy(*set_.sheet, context_.seam, *Panel2, this);
    const SharedDocument sheet = SheetDocument();
    int sent = 0;
    std::string printer;
    for (int copy = 1; copy <= StrToInt(TextOf(ComboBox4)); ++copy) {
        std::optional<PrintedJob> printed;
        try {
            printed = PrintDocument(*sheet, context_.seam, this);
        } catch (const TarvekError& error) {
            const int asked = StrToInt(TextOf(ComboBox4));
            if (sent > 0) ShowCopiesSent(*Panel2, sent, printer);
            if (asked == 1) throw;
            throw TarvekError(error.what() + CopiesSentOfAsked(sent, asked));
        }
        if (!printed) {
            ShowPrintCancelled(*Panel2, sent);
            return;
        }
        ++sent;
        printer = printed->printer;
    }
    ShowCopiesSent(*Panel2, sent, printer);
}

// The key is printed once, whatever the copy count.
void TFormTarvekSayilar::ButtonCevapYazdirClick() { PrintOneCopy(*Shown().key, context_.seam, *Panel2, this); }

}  // namespace tarvek
