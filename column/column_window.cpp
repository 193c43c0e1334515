// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "column/column_generators.h"
#include "ground/qt_text.h"
#include "ground/release_date.h"
#include "ground/window_frame.h"
#include "sheet/class_row.h"
#include "sheet/sheet_documents.h"

namespace tarvek {

namespace {

constexpr ColumnWindowShape kHalfPage{"FormTarvekAltAlta", "Yarım Sayfa", 202, 210, "Yayın tarihi: 16/03/2008",
                                      ColumnSheet::Half};
constexpr ColumnWindowShape kFullPage{"FormTarvekAltAltaTamSayfa", "Tam Sayfa", 207, 213,
                                      "Yayın tarihi: 15/03/2008", ColumnSheet::Full};

// The lists and the fields beside the captions.
constexpr int kFieldWidth = 145;
constexpr int kFieldHeight = 21;

// Where the window's own controls end and the rows of every page window
// begin.
constexpr int kRowsTop = 184;

}  // namespace

// The subject is a member, made before the window's controls; the frame
// keeps a reference to it and uses it only when a button is pressed.
ColumnWindow::ColumnWindow(AppContext& context, const ColumnWindowShape& shape)
    : PageSheetWindow(context, subject_), sheet_(shape.sheet), subject_(shape.sheet, measure_) {
    setObjectName(shape.objectName);
    SetUpFixedWindow(*this, shape.caption, shape.clientWidth, shape.clientHeight + kKeyRowHeight + kClassRowHeight);

    Panel1 = MakePublisherPanel(this, 185, PublisherFontSize::Points12);

    Label1 = MakeFittedLabel(this, "Label1", "İşlem :", 8, 56);
    ComboBox1 = MakeList(this, "ComboBox1", 48, 48, kFieldWidth, kFieldHeight);
    for (const char* operation : kColumnOperations) ComboBox1->addItem(Q(operation));
    ComboBox1->setCurrentIndex(-1);
    Label2 = MakeFittedLabel(this, "Label2", "Özellik :", 8, 80);
    ComboBox2 = MakeList(this, "ComboBox2", 48, 72, kFieldWidth, kFieldHeight);
    Label3 = MakeFittedLabel(this, "Label3", "Öğrtm.", 8, 104);
    Edit1 = MakeEdit(this, "Edit1", 48, 96, kFieldWidth, kFieldHeight);
    Label4 = MakeFittedLabel(this, "Label4", "Tarih", 8, 128);
    Edit2 = MakeEdit(this, "Edit2", 48, 120, kFieldWidth, kFieldHeight);
    ButtonHazirla = MakeButton(this, "ButtonHazirla", "Yeni Hazırla", 8, 152, 70, 25);
    ButtonBak = MakeButton(this, "ButtonBak", "Bak", 85, 152, 50, 25);
    ButtonYazdir = MakeButton(this, "ButtonYazdir", "Yazdır", 144, 152, 50, 25);
    AddRows({ButtonHazirla, ButtonBak, ButtonYazdir, Edit1, Edit2, "ButtonCevapYazdir", "ButtonKodlaHazirla",
             kRowsTop, 185, shape.releaseText});

    SetFocusOrder({ComboBox1, ComboBox2}, {Edit1, Edit2});

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(seam, ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });

    FormCreate();
}

void ColumnWindow::SetButtons(bool hazirla, bool bakAndYazdir) {
    ButtonHazirla->setEnabled(hazirla);
    SetBakAndYazdir(bakAndYazdir);
}

void ColumnWindow::FormCreate() {
    SetButtons(false, false);
    Edit2->setText(Q(DateFieldText(context_.seam.Today())));
}

void ColumnWindow::ComboBox1Change() {
    ComboBox2->clear();
    const std::string operation = TextOf(ComboBox1);
    for (const ColumnFeature& f : ColumnFeatures()) {
        if (operation == f.operation) ComboBox2->addItem(Q(f.feature));
    }
    ComboBox2->setCurrentIndex(-1);
    SetButtons(false, false);
}

void ColumnWindow::ComboBox2Change() { ButtonHazirla->setEnabled(true); }

SheetChoice ColumnWindow::Choice() const {
    const ColumnFeature* feature = FindColumnFeature(TextOf(ComboBox1), TextOf(ComboBox2));
    return {feature != nullptr ? static_cast<int>(feature - ColumnFeatures().data()) : -1, {}, false};
}

// The lists as the teacher would have chosen them.
void ColumnWindow::ShowChoice(const SheetRecipe& recipe) {
    const ColumnFeature& feature = ColumnFeatures()[static_cast<std::size_t>(recipe.kind)];
    ComboBox1->setCurrentIndex(ComboBox1->findText(Q(feature.operation)));
    ComboBox1Change();
    ComboBox2->setCurrentIndex(ComboBox2->findText(Q(feature.feature)));
    ComboBox2Change();
}

const ColumnMadeSheet* ColumnWindow::Made() const { return dynamic_cast<const ColumnMadeSheet*>(Sheet().get()); }

const ColumnProblemStore& ColumnWindow::Problems() const {
    static const ColumnProblemStore kNone;
    return Made() != nullptr ? Made()->Store() : kNone;
}

ColumnPage ColumnWindow::QuickRep1() const {
    if (Made() == nullptr) return MakeColumnPage(sheet_);
    ColumnPage column = Made()->Column();
    Stamp(column.page, ColumnPageKind(sheet_));
    return column;
}

DivisionPage ColumnWindow::QuickRep2() const {
    if (Made() == nullptr) return MakeDivisionPage(sheet_);
    DivisionPage division = Made()->Division();
    Stamp(division.page, DivisionPageKind(sheet_));
    return division;
}

TFormTarvekAltAlta::TFormTarvekAltAlta(AppContext& context) : ColumnWindow(context, kHalfPage) {}

TFormTarvekAltAltaTamSayfa::TFormTarvekAltAltaTamSayfa(AppContext& context)
    : ColumnWindow(context, kFullPage) {}

}  // namespace tarvek
