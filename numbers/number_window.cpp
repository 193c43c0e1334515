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
#include <string>

#include "ground/integer_text.h"
#include "ground/qt_text.h"
#include "ground/release_date.h"
#include "ground/window_frame.h"
#include "numbers/number_generators.h"
#include "numbers/number_page.h"
#include "sheet/class_row.h"

namespace tarvek {

namespace {

constexpr const char* kCaption = "Sayı Alıştırmaları";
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

// The subject is a member, made before the window's controls; the frame
// keeps a reference to it and uses it only when a button is pressed.
TFormTarvekSayilar::TFormTarvekSayilar(AppContext& context)
    : PageSheetWindow(context, subject_), subject_(measure_) {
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
    AddRows({ButtonHazirla, ButtonBak, ButtonYazdir, Edit1, Edit2, "ButtonCevapYazdir", "ButtonKodlaHazirla", 224,
             190, ReleaseDateText()});

    SetFocusOrder({ComboBox1, ComboBox2}, {Edit1, Edit2, ComboBox3, ComboBox4});

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(seam, ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });

    FormCreate();
}

void TFormTarvekSayilar::FormCreate() {
    SetBakAndYazdir(false);
    ButtonHazirla->setEnabled(false);
    Edit2->setText(Q(DateFieldText(context_.seam.Today())));
}

void TFormTarvekSayilar::ComboBox1Change() {
    SetBakAndYazdir(false);
    ButtonHazirla->setEnabled(true);
}

void TFormTarvekSayilar::ComboBox2Change() { ButtonHazirla->setEnabled(true); }

SheetChoice TFormTarvekSayilar::Choice() const {
    return {NumberKindIndex(TextOf(ComboBox1)).value_or(-1), {TextOf(ComboBox3), TextOf(ComboBox2)}, false};
}

// The lists as the teacher would have chosen them.
void TFormTarvekSayilar::ShowChoice(const SheetRecipe& recipe) {
    ComboBox1->setCurrentIndex(recipe.kind);
    ComboBox3->setCurrentIndex(recipe.values[0] - 1);
    ComboBox2->setCurrentIndex(recipe.values[1]);
    ButtonHazirla->setEnabled(true);
}

int TFormTarvekSayilar::Copies() const { return StrToInt(TextOf(ComboBox4)); }

WorksheetPage TFormTarvekSayilar::QuickRepSayilar() const {
    const SharedDocument sheet = SheetDocument();
    return sheet ? sheet->Page(0) : MakeNumberPage();
}

const NumberItems& TFormTarvekSayilar::Items() const {
    static const NumberItems kNone;
    const auto* sheet = dynamic_cast<const NumberMadeSheet*>(Sheet().get());
    return sheet != nullptr ? sheet->Items() : kNone;
}

}  // namespace tarvek
