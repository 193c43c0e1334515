// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "fraction/fraction_key_page.h"
#include "fraction/fraction_kinds.h"
#include "fraction/fraction_page.h"
#include "fraction/fraction_recipe.h"
#include "ground/qt_text.h"
#include "ground/window_frame.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "sheet/class_row.h"
#include "sheet/sheet_recipes.h"
#include "sheet/window_printing.h"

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

TFormTarvekKesir::TFormTarvekKesir(AppContext& context) : context_(context), quickRep1_(MakeFractionPage()) {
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
    const KeyRow keyRow = MakeKeyRow(this, "ButtonKesirCevapYazdir", "ButtonKesirKodlaHazirla", 208);
    ButtonKesirCevapYazdir = keyRow.printKey;
    ButtonKesirKodlaHazirla = keyRow.fromCode;
    // The key is printed on the sheet's paper.
    ButtonKesirCevapYazdir->setToolTip(Q(kYazdirHint));
    classRow_ = new ClassRow(*this, context_.seam, *ButtonKesirHazirla, 208 + kKeyRowHeight);
    // The sheets are printed on the page's paper.
    classRow_->Prepare()->setToolTip(classRow_->Prepare()->toolTip() + "\n" + Q(kYazdirHint));
    Panel2 = MakePanel(this, "Panel2", kYapimTarihi, 8, 208 + kKeyRowHeight + kClassRowHeight, 185, 17);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(seam, ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    ConnectGuarded(seam, ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    ConnectGuarded(seam, ButtonKesirHazirla, &QPushButton::clicked, this, [this] { ButtonKesirHazirlaClick(); });
    ConnectGuarded(seam, ButtonKesirBak, &QPushButton::clicked, this, [this] { ButtonKesirBakClick(); });
    ConnectGuarded(seam, ButtonKesirYazdir, &QPushButton::clicked, this, [this] { ButtonKesirYazdirClick(); });
    ConnectGuarded(seam, ButtonKesirCevapYazdir, &QPushButton::clicked, this,
                   [this] { ButtonKesirCevapYazdirClick(); });
    ConnectGuarded(seam, ButtonKesirKodlaHazirla, &QPushButton::clicked, this,
                   [this] { ButtonKesirKodlaHazirlaClick(); });
    ConnectGuarded(seam, classRow_->Prepare(), &QPushButton::clicked, this, [this] { ButtonSinifIcinHazirlaClick(); });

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

void TFormTarvekKesir::SetBakAndYazdir(bool enabled) {
    // The set's sheets are of the lists as they were.
    set_ = {};
    ButtonKesirBak->setEnabled(enabled);
    ButtonKesirYazdir->setEnabled(enabled);
    ButtonKesirCevapYazdir->setEnabled(enabled);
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

void TFormTarvekKesir::ButtonKesirHazirlaClick() {
    const auto kinds = fraction_kinds::FractionKinds();
    const fraction_kinds::FractionKind* kind =
        fraction_kinds::FindFractionKind(TextOf(ComboBox1), TextOf(ComboBox2), TextOf(ComboBox3));
    std::optional<SheetRecipe> recipe;
    if (kind != nullptr) {
        recipe = MakeFractionSheet(static_cast<int>(kind - kinds.data()), context_.random, problems_);
    } else {
        ClearFractionProblems(problems_);
    }
    Prepared(std::move(recipe));
}

// The sheet of the code is drawn into a store of its own, so that a code
// refused changes nothing, from a random source of its own, so that the
// sheets made afterwards are the ones they would have been without it.
void TFormTarvekKesir::ButtonKesirKodlaHazirlaClick() {
    const std::optional<SheetRecipe> recipe = AskSheetCode(context_.seam, SheetWindow::Fraction);
    if (!recipe) return;
    FractionProblemStore problems;
    const fraction_kinds::FractionKind& kind = RemakeFractionSheet(*recipe, problems);

    // The lists as the teacher would have chosen them.
    const auto choose = [](QComboBox* list, const char* item) {
        list->setCurrentIndex(list->findText(Q(item)));
    };
    choose(ComboBox1, kind.operation);
    ComboBox1Change();
    choose(ComboBox2, kind.kind);
    ComboBox2Change();
    if (kind.relation != nullptr) {
        choose(ComboBox3, kind.relation);
        ComboBox3Change();
    }
    problems_ = std::move(problems);
    Prepared(recipe);
}

// Every sheet is drawn from the program's random source in turn, as "Yeni
// Hazırla" pressed again would. The window's own sheet stays as it was.
void TFormTarvekKesir::ButtonSinifIcinHazirlaClick() {
    const auto kinds = fraction_kinds::FractionKinds();
    const fraction_kinds::FractionKind* kind =
        fraction_kinds::FindFractionKind(TextOf(ComboBox1), TextOf(ComboBox2), TextOf(ComboBox3));
    if (kind == nullptr) return;
    const int index = static_cast<int>(kind - kinds.data());
    FractionProblemStore store;
    const std::optional<ClassSet> set =
        classRow_->MakeSet([&](std::size_t) { return MakeFractionSheet(index, context_.random, store); });
    if (!set) return;
    const SheetFurniture furniture{Edit1->text().toStdString(), Edit2->text().toStdString()};
    PreviewDocuments documents = ClassSetDocuments(
        Title(), std::make_shared<const ClassSet>(*set),
        [furniture](const SheetRecipe& recipe) { return FractionSetSheet(recipe, furniture); },
        [furniture](const SheetRecipe& recipe) { return FractionSetKey(recipe, furniture); });
    SetBakAndYazdir(true);
    set_ = std::move(documents);
    ButtonKesirBakClick();
}

void TFormTarvekKesir::Prepared(std::optional<SheetRecipe> recipe) {
    recipe_ = std::move(recipe);
    FillFractionPage(quickRep1_, problems_);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Fraction);
    WriteTeacherAndDate(quickRep1_, labels.teacher, labels.date, Edit1->text().toStdString(),
                        Edit2->text().toStdString());
    SetSheetCode(quickRep1_, PageKind::Fraction, recipe_ ? EncodeSheetCode(*recipe_) : std::string());
    SetBakAndYazdir(true);
}

std::string TFormTarvekKesir::Title() const { return SheetTitle(SheetWindow::Fraction, TextOf(ComboBox1)); }

SharedDocument TFormTarvekKesir::SheetDocument() const {
    return std::make_shared<SinglePageDocument>(Title(), quickRep1_);
}

SharedDocument TFormTarvekKesir::KeyDocument() const {
    return std::make_shared<SinglePageDocument>(KeyTitle(Title()), MakeFractionKeyPage(quickRep1_, problems_, ""));
}

PreviewDocuments TFormTarvekKesir::Shown() const {
    return set_.sheet != nullptr ? set_ : PreviewDocuments{SheetDocument(), KeyDocument()};
}

void TFormTarvekKesir::ButtonKesirBakClick() { PreviewDocument(Shown(), context_.seam, this); }

void TFormTarvekKesir::ButtonKesirYazdirClick() { PrintOneCopy(*Shown().sheet, context_.seam, *Panel2, this); }

void TFormTarvekKesir::ButtonKesirCevapYazdirClick() { PrintOneCopy(*Shown().key, context_.seam, *Panel2, this); }

}  // namespace tarvek
