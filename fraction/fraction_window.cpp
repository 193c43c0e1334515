// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <cstdint>

#include "fraction/fraction_kinds.h"
#include "fraction/fraction_page.h"
#include "ground/qt_text.h"
#include "ground/release_date.h"
#include "ground/window_frame.h"
#include "page/page_skeletons.h"
#include "sheet/class_row.h"
#include "sheet/sheet_documents.h"

namespace tarvek {

namespace {

constexpr const char* kCaption = "Tarvek Kesir";
constexpr const char* kIslem = "İşlem :";
constexpr const char* kTamBasit = "Tam/Basit";
constexpr const char* kPayda = "Payda :";
constexpr const char* kOgretmen = "Öğrtm.";
constexpr const char* kTarih = "Tarih";
constexpr const char* kYeniHazirla = "Yeni Hazırla";
constexpr const char* kBak = "Bak";
constexpr const char* kYazdir = "Yazdır";
constexpr const char* kYazdirHint = "Yazdırırken yarım kağıt kullanınız.";
constexpr const char* kYapimTarihi = "Yapım tarihi: 08/04/2008";

template <std::size_t N>
void FillList(QComboBox& list, const char* const (&items)[N]) {
    for (const char* item : items) list.addItem(Q(item));
    list.setCurrentIndex(-1);
}

}  // namespace

// The subject is a member, made before the window's controls; the frame
// keeps a reference to it and uses it only when a button is pressed.
TFormTarvekKesir::TFormTarvekKesir(AppContext& context) : PageSheetWindow(context, subject_) {
    setObjectName("FormTarvekKesir");
    SetUpFixedWindow(*this, kCaption, 204, 231 + kKeyRowHeight + kClassRowHeight);

    Panel1 = MakePublisherPanel(this, 185, PublisherFontSize::Points12);

    Label1 = MakeFittedLabel(this, "Label1", kIslem, 8, 56);
    ComboBox1 = MakeList(this, "ComboBox1", 64, 48, 120, 21);
    FillList(*ComboBox1, fraction_kinds::kOperations);
    Label2 = MakeFittedLabel(this, "Label2", kTamBasit, 8, 80);
    ComboBox2 = MakeList(this, "ComboBox2", 64, 72, 120, 21);
    Label3 = MakeFittedLabel(this, "Label3", kPayda, 8, 104);
    ComboBox3 = MakeList(this, "ComboBox3", 64, 96, 121, 21);
    Label4 = MakeFittedLabel(this, "Label4", kOgretmen, 8, 128);
    Edit1 = MakeEdit(this, "Edit1", 64, 120, 121, 21);
    Label5 = MakeFittedLabel(this, "Label5", kTarih, 8, 152);
    Edit2 = MakeEdit(this, "Edit2", 64, 144, 121, 21);
    ButtonKesirHazirla = MakeButton(this, "ButtonKesirHazirla", kYeniHazirla, 8, 176, 70, 25);
    ButtonKesirBak = MakeButton(this, "ButtonKesirBak", kBak, 85, 176, 50, 25);
    ButtonKesirYazdir = MakeButton(this, "ButtonKesirYazdir", kYazdir, 144, 176, 50, 25);
    ButtonKesirYazdir->setToolTip(Q(kYazdirHint));
    AddRows({ButtonKesirHazirla, ButtonKesirBak, ButtonKesirYazdir, Edit1, Edit2, "ButtonKesirCevapYazdir",
             "ButtonKesirKodlaHazirla", 208, 185, kYapimTarihi});
    // The key and the sheets of a set are printed on the sheet's paper.
    CevapYazdir()->setToolTip(Q(kYazdirHint));
    Row().Prepare()->setToolTip(Row().Prepare()->toolTip() + "\n" + Q(kYazdirHint));

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(seam, ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    ConnectGuarded(seam, ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });

    FormCreate();
}

void TFormTarvekKesir::FormCreate() {
    context_.random.SeedRand(static_cast<std::uint32_t>(context_.seam.CalendarSeconds() + 1));
    SetBakAndYazdir(false);
    ButtonKesirHazirla->setEnabled(false);
    ComboBox2->setEnabled(false);
    ComboBox3->setEnabled(false);
    Edit2->setText(Q(DateFieldText(context_.seam.Today())));
}

void TFormTarvekKesir::ComboBox1Change() {
    ComboBox2->clear();
    ComboBox3->clear();
    FillList(*ComboBox2, fraction_kinds::kKinds);
    SetBakAndYazdir(false);
    ButtonKesirHazirla->setEnabled(false);
    ComboBox2->setEnabled(true);
    ComboBox3->setEnabled(false);
}

void TFormTarvekKesir::ComboBox2Change() {
    ComboBox3->clear();
    SetBakAndYazdir(false);
    if (fraction_kinds::NeedsRelation(TextOf(ComboBox1))) {
        FillList(*ComboBox3, fraction_kinds::kRelations);
        ButtonKesirHazirla->setEnabled(false);
        ComboBox3->setEnabled(true);
    } else {
        ButtonKesirHazirla->setEnabled(true);
        ComboBox3->setEnabled(false);
    }
}

void TFormTarvekKesir::ComboBox3Change() { ButtonKesirHazirla->setEnabled(true); }

SheetChoice TFormTarvekKesir::Choice() const {
    const auto kinds = fraction_kinds::FractionKinds();
    const fraction_kinds::FractionKind* kind =
        fraction_kinds::FindFractionKind(TextOf(ComboBox1), TextOf(ComboBox2), TextOf(ComboBox3));
    return {kind != nullptr ? static_cast<int>(kind - kinds.data()) : -1, {}, false};
}

// The lists as the teacher would have chosen them.
void TFormTarvekKesir::ShowChoice(const SheetRecipe& recipe) {
    const fraction_kinds::FractionKind& kind = fraction_kinds::FractionKinds()[static_cast<std::size_t>(recipe.kind)];
    const auto choose = [](QComboBox* list, const char* item) { list->setCurrentIndex(list->findText(Q(item))); };
    choose(ComboBox1, kind.operation);
    ComboBox1Change();
    choose(ComboBox2, kind.kind);
    ComboBox2Change();
    if (kind.relation != nullptr) {
        choose(ComboBox3, kind.relation);
        ComboBox3Change();
    }
}

WorksheetPage TFormTarvekKesir::QuickRep1() const {
    const SharedDocument sheet = SheetDocument();
    return sheet ? sheet->Page(0) : MakeFractionPage();
}

const FractionProblemStore& TFormTarvekKesir::Problems() const {
    static const FractionProblemStore kNone;
    const auto* sheet = dynamic_cast<const FractionSheet*>(Sheet().get());
    return sheet != nullptr ? sheet->Store() : kNone;
}

}  // namespace tarvek
