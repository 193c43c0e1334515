// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "column/column_generators.h"
#include "column/column_keys.h"
#include "column/column_recipe.h"
#include "ground/qt_text.h"
#include "ground/window_frame.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "page/page_text_measure.h"
#include "sheet/class_row.h"
#include "sheet/sheet_recipes.h"
#include "sheet/window_printing.h"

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
    const KeyRow keyRow = MakeKeyRow(this, "ButtonCevapYazdir", "ButtonKodlaHazirla", 184);
    ButtonCevapYazdir = keyRow.printKey;
    ButtonKodlaHazirla = keyRow.fromCode;
    classRow_ = new ClassRow(*this, context_.seam, *ButtonHazirla, 184 + kKeyRowHeight);
    Panel2 = MakePanel(this, "Panel2", shape.releaseText, 8, 184 + kKeyRowHeight + kClassRowHeight, 185, 17);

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
                             Edit2};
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

void ColumnWindow::SetButtons(bool hazirla, bool bakAndYazdir) {
    // The set's sheets are of the lists as they were.
    set_ = {};
    ButtonHazirla->setEnabled(hazirla);
    ButtonBak->setEnabled(bakAndYazdir);
    ButtonYazdir->setEnabled(bakAndYazdir);
    ButtonCevapYazdir->setEnabled(bakAndYazdir);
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
    // A sheet that fails leaves the operand cells empty: no code brings
    // them back.
    recipe_.reset();
    WriteCode();
    std::optional<SheetRecipe> recipe;
    if (const ColumnFeature* feature = FindColumnFeature(TextOf(ComboBox1), TextOf(ComboBox2))) {
        ColumnRun run{context_.seam, context_.random, ColumnConstantsOf(sheet_), store_, quickRep1_};
        recipe = MakeColumnSheet(static_cast<int>(feature - ColumnFeatures().data()), run);
    }
    Prepared(std::move(recipe));
}

// The sheet of the code is made on copies, so that a code refused changes
// nothing, and draws from a random source of its own, so that the sheets
// made afterwards are the ones they would have been without it.
void ColumnWindow::ButtonKodlaHazirlaClick() {
    const std::optional<SheetRecipe> recipe = AskSheetCode(context_.seam, ColumnSheetWindow(sheet_));
    if (!recipe) return;
    ColumnProblemStore store;
    ColumnPage column = quickRep1_;
    const ColumnFeature& feature = RemakeColumnSheet(*recipe, context_.seam, store, column);

    // The lists as the teacher would have chosen them.
    ComboBox1->setCurrentIndex(ComboBox1->findText(Q(feature.operation)));
    ComboBox1Change();
    ComboBox2->setCurrentIndex(ComboBox2->findText(Q(feature.feature)));
    ComboBox2Change();
    store_ = std::move(store);
    quickRep1_ = std::move(column);
    Prepared(recipe);
}

// The first sheet asks its dialogs; every further one is made with the
// same answers, drawing on from the program's random source as "Yeni
// Hazırla" pressed again would. The window's own sheet stays as it was.
void ColumnWindow::ButtonSinifIcinHazirlaClick() {
    const ColumnFeature* feature = FindColumnFeature(TextOf(ComboBox1), TextOf(ComboBox2));
    if (feature == nullptr) return;
    const int index = static_cast<int>(feature - ColumnFeatures().data());
    ColumnProblemStore store;
    ColumnPage column = MakeColumnPage(sheet_);
    ColumnRun run{context_.seam, context_.random, ColumnConstantsOf(sheet_), store, column};
    SheetRecipe first;
    const std::optional<ClassSet> set = classRow_->MakeSet([&](std::size_t k) {
        ClearColumnProblems(store);
        if (k == 0) return first = MakeColumnSheet(index, run);
        return MakeColumnSheetLike(first, run);
    });
    if (!set) return;
    const SheetFurniture furniture{Edit1->text().toStdString(), Edit2->text().toStdString()};
    UserSeam& seam = context_.seam;
    PreviewDocuments documents = ClassSetDocuments(
        Title(), std::make_shared<const ClassSet>(*set),
        [furniture, &seam](const SheetRecipe& recipe) {
            return ColumnSetSheet(recipe, furniture, seam, PageTextMeasure());
        },
        [furniture, &seam](const SheetRecipe& recipe) {
            return ColumnSetKey(recipe, furniture, seam, PageTextMeasure());
        });
    SetButtons(true, true);
    set_ = std::move(documents);
    ButtonBakClick();
}

void ColumnWindow::Prepared(std::optional<SheetRecipe> recipe) {
    recipe_ = std::move(recipe);
    SetButtons(true, true);
    const std::string teacher = Edit1->text().toStdString();
    const std::string date = Edit2->text().toStdString();
    const TeacherAndDateLabels column = TeacherAndDateLabelsOf(ColumnPageKind(sheet_));
    WriteTeacherAndDate(quickRep1_.page, column.teacher, column.date, teacher, date);
    const TeacherAndDateLabels division = TeacherAndDateLabelsOf(DivisionPageKind(sheet_));
    WriteTeacherAndDate(quickRep2_.page, division.teacher, division.date, teacher, date);
    WriteCode();
}

void ColumnWindow::WriteCode() {
    const std::string code = recipe_ ? EncodeSheetCode(*recipe_) : std::string();
    SetSheetCode(quickRep1_.page, ColumnPageKind(sheet_), code);
    SetSheetCode(quickRep2_.page, DivisionPageKind(sheet_), code);
}

bool ColumnWindow::ShowsDivisions() const { return TextOf(ComboBox1) == kDivisionOperation; }

std::string ColumnWindow::Title() const { return SheetTitle(ColumnSheetWindow(sheet_), TextOf(ComboBox1)); }

SharedDocument ColumnWindow::SheetDocument() {
    if (ShowsDivisions()) {
        FillDivisionPage(quickRep2_, store_, PageTextMeasure());
        return std::make_shared<SinglePageDocument>(Title(), quickRep2_.page);
    }
    FillColumnPage(quickRep1_, store_, PageTextMeasure());
    return std::make_shared<SinglePageDocument>(Title(), quickRep1_.page);
}

SharedDocument ColumnWindow::KeyDocument() {
    WorksheetPage key = ShowsDivisions() ? MakeDivisionKeyPage(quickRep2_, store_, PageTextMeasure())
                                         : MakeColumnKeyPage(quickRep1_, store_, PageTextMeasure());
    return std::make_shared<SinglePageDocument>(KeyTitle(Title()), std::move(key));
}

PreviewDocuments ColumnWindow::Shown() {
    return set_.sheet != nullptr ? set_ : PreviewDocuments{SheetDocument(), KeyDocument()};
}

void ColumnWindow::ButtonBakClick() { PreviewDocument(Shown(), context_.seam, this); }

void ColumnWindow::ButtonYazdirClick() { PrintOneCopy(*Shown().sheet, context_.seam, *Panel2, this); }

void ColumnWindow::ButtonCevapYazdirClick() { PrintOneCopy(*Shown().key, context_.seam, *Panel2, this); }

TFormTarvekAltAlta::TFormTarvekAltAlta(AppContext& context) : ColumnWindow(context, kHalfPage) {}

TFormTarvekAltAltaTamSayfa::TFormTarvekAltAltaTamSayfa(AppContext& context)
    : ColumnWindow(context, kFullPage) {}

}  // namespace tarvek
