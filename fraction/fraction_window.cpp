// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/qt_text.h"
#include "app/window_frame.h"
#include "fraction/fraction_kinds.h"
#include "fraction/fraction_page.h"
#include "page/page_output.h"
#include "page/print_notes.h"
#include "page/page_skeletons.h"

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
    SetUpFixedWindow(*this, kCaption, 204, 231);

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
    Panel2 = MakePanel(this, "Panel2", kYapimTarihi, 8, 208, 185, 17);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(seam, ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    ConnectGuarded(seam, ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    ConnectGuarded(seam, ButtonKesirHazirla, &QPushButton::clicked, this, [this] { ButtonKesirHazirlaClick(); });
    ConnectGuarded(seam, ButtonKesirBak, &QPushButton::clicked, this, [this] { ButtonKesirBakClick(); });
    ConnectGuarded(seam, ButtonKesirYazdir, &QPushButton::clicked, this, [this] { ButtonKesirYazdirClick(); });

    FormCreate();
}

void TFormTarvekKesir::FormCreate() {
    context_.random.SeedRand(static_cast<std::uint32_t>(context_.seam.CalendarSeconds() + 1));
    ButtonKesirBak->setEnabled(false);
    ButtonKesirYazdir->setEnabled(false);
    ButtonKesirHazirla->setEnabled(false);
    ComboBox2->setEnabled(false);
    ComboBox3->setEnabled(false);
    Edit2->setText(Q(DateFieldText(context_.seam.Today())));
}

void TFormTarvekKesir::ComboBox1Change() {
    ComboBox2->clear();
    ComboBox3->clear();
    FillList(*ComboBox2, fraction_kinds::kKinds);
    ButtonKesirBak->setEnabled(false);
    ButtonKesirYazdir->setEnabled(false);
    ButtonKesirHazirla->setEnabled(false);
    ComboBox2->setEnabled(true);
    ComboBox3->setEnabled(false);
}

void TFormTarvekKesir::ComboBox2Change() {
    ComboBox3->clear();
    ButtonKesirBak->setEnabled(false);
    ButtonKesirYazdir->setEnabled(false);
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
    ClearFractionProblems(problems_);
    const FractionGenerator generator =
        fraction_kinds::FindFractionGenerator(TextOf(ComboBox1), TextOf(ComboBox2), TextOf(ComboBox3));
    if (generator != nullptr) generator(context_.random, problems_);
    FillFractionPage(quickRep1_, problems_);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Fraction);
    WriteTeacherAndDate(quickRep1_, labels.teacher, labels.date, Edit1->text().toStdString(),
                        Edit2->text().toStdString());
    ButtonKesirBak->setEnabled(true);
    ButtonKesirYazdir->setEnabled(true);
}

void TFormTarvekKesir::ButtonKesirBakClick() { PreviewPage(quickRep1_, context_.seam, this); }

void TFormTarvekKesir::ButtonKesirYazdirClick() {
    if (const std::optional<PrintedJob> printed = PrintPage(quickRep1_, this)) {
        ShowCopiesSent(*Panel2, 1, printed->printer);
    } else {
        ShowPrintCancelled(*Panel2, 0);
    }
}

}  // namespace tarvek
