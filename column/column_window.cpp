// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/qt_text.h"
#include "app/window_frame.h"
#include "column/column_generators.h"
#include "page/page_output.h"
#include "page/print_notes.h"

namespace tarvek {

namespace {

constexpr ColumnWindowShape kHalfPage{"FormTarvekAltAlta", "Yarım Sayfa", 202, 210, "Yayın tarihi: 16/03/2008",
                                      ColumnSheet::Half};
constexpr ColumnWindowShape kFullPage{"FormTarvekAltAltaTamSayfa", "Tam Sayfa", 207, 213,
                                      "Yayın tarihi: 15/03/2008", ColumnSheet::Full};

// The lists and the fields beside the captions.
constexpr int kFieldWidth = 145;
constexpr int kFieldHeight = 21;

}  // namespace

ColumnWindow::ColumnWindow(AppContext& context, const ColumnWindowShape& shape)
    : context_(context),
      sheet_(shape.sheet),
      quickRep1_(MakeColumnPage(shape.sheet)),
      quickRep2_(MakeDivisionPage(shape.sheet)) {
    setObjectName(shape.objectName);
    SetUpFixedWindow(*this, shape.caption, shape.clientWidth, shape.clientHeight);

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
    Panel2 = MakePanel(this, "Panel2", shape.releaseText, 8, 184, 185, 17);

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, ButtonHazirla);
    setTabOrder(ButtonHazirla, ButtonBak);
    setTabOrder(ButtonBak, ButtonYazdir);
    setTabOrder(ButtonYazdir, Edit1);
    setTabOrder(Edit1, Edit2);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(seam, ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    ConnectGuarded(seam, ButtonHazirla, &QPushButton::clicked, this, [this] { ButtonHazirlaClick(); });
    ConnectGuarded(seam, ButtonBak, &QPushButton::clicked, this, [this] { ButtonBakClick(); });
    ConnectGuarded(seam, ButtonYazdir, &QPushButton::clicked, this, [this] { ButtonYazdirClick(); });

    FormCreate();
}

void ColumnWindow::SetButtons(bool hazirla, bool bakAndYazdir) {
    ButtonHazirla->setEnabled(hazirla);
    ButtonBak->setEnabled(bakAndYazdir);
    ButtonYazdir->setEnabled(bakAndYazdir);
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

void ColumnWindow::ButtonHazirlaClick() {
    ClearColumnProblems(store_);
    if (const ColumnFeature* feature = FindColumnFeature(TextOf(ComboBox1), TextOf(ComboBox2))) {
        ColumnRun run{context_.seam, context_.random, ColumnConstantsOf(sheet_), store_, quickRep1_};
        feature->generate(run);
    }
    ButtonBak->setEnabled(true);
    ButtonYazdir->setEnabled(true);
    const std::string teacher = Edit1->text().toStdString();
    const std::string date = Edit2->text().toStdString();
    const TeacherAndDateLabels column = TeacherAndDateLabelsOf(ColumnPageKind(sheet_));
    WriteTeacherAndDate(quickRep1_.page, column.teacher, column.date, teacher, date);
    const TeacherAndDateLabels division = TeacherAndDateLabelsOf(DivisionPageKind(sheet_));
    WriteTeacherAndDate(quickRep2_.page, division.teacher, division.date, teacher, date);
}

const WorksheetPage& ColumnWindow::FilledPage() {
    if (TextOf(ComboBox1) == kDivisionOperation) {
        FillDivisionPage(quickRep2_, store_);
        return quickRep2_.page;
    }
    FillColumnPage(quickRep1_, store_);
    return quickRep1_.page;
}

void ColumnWindow::ButtonBakClick() { PreviewPage(FilledPage(), context_.seam, this); }

void ColumnWindow::ButtonYazdirClick() {
    if (const std::optional<PrintedJob> printed = PrintPage(FilledPage(), this)) {
        ShowCopiesSent(*Panel2, 1, printed->printer);
    } else {
        ShowPrintCancelled(*Panel2, 0);
    }
}

TFormTarvekAltAlta::TFormTarvekAltAlta(AppContext& context) : ColumnWindow(context, kHalfPage) {}

TFormTarvekAltAltaTamSayfa::TFormTarvekAltAltaTamSayfa(AppContext& context)
    : ColumnWindow(context, kFullPage) {}

}  // namespace tarvek
