#include "fraction/fraction_window.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <cstdint>

#include "app/config.h"
#include "app/qt_text.h"
#include "app/window_frame.h"
#include "fraction/fraction_kinds.h"
#include "fraction/fraction_page.h"
#include "page/page_output.h"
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

QLabel* MakePanel(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
    auto* panel = new QLabel(Q(text), parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    Place(*panel, x, y, w, h);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* label = new QLabel(Q(text), parent);
    label->setObjectName(name);
    label->adjustSize();
    label->move(x, y);
    return label;
}

// A list that offers only its items, with nothing chosen.
QComboBox* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    Place(*list, x, y, w, h);
    return list;
}

template <std::size_t N>
void FillList(QComboBox& list, const char* const (&items)[N]) {
    for (const char* item : items) list.addItem(Q(item));
    list.setCurrentIndex(-1);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    Place(*edit, x, y, w, h);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
    auto* button = new QPushButton(Q(text), parent);
    button->setObjectName(name);
    Place(*button, x, y, w, h);
    return button;
}

}  // namespace

TFormTarvekKesir::TFormTarvekKesir(AppContext& context) : context_(context), quickRep1_(MakeFractionPage()) {
    setObjectName("FormTarvekKesir");
    SetUpFixedWindow(*this, kCaption, 204, 231);

    Panel1 = MakePanel(this, "Panel1", config::kPublisherCaption, 8, 8, 185, 25);
    QFont panelFont("Comic Sans MS");
    panelFont.setPointSize(12);
    Panel1->setFont(panelFont);
    Panel1->setStyleSheet("color: blue;");

    Label1 = MakeLabel(this, "Label1", kIslem, 8, 56);
    ComboBox1 = MakeList(this, "ComboBox1", 64, 48, 120, 21);
    FillList(*ComboBox1, fraction_kinds::kOperations);
    Label2 = MakeLabel(this, "Label2", kTamBasit, 8, 80);
    ComboBox2 = MakeList(this, "ComboBox2", 64, 72, 120, 21);
    Label3 = MakeLabel(this, "Label3", kPayda, 8, 104);
    ComboBox3 = MakeList(this, "ComboBox3", 64, 96, 121, 21);
    Label4 = MakeLabel(this, "Label4", kOgretmen, 8, 128);
    Edit1 = MakeEdit(this, "Edit1", 64, 120, 121, 21);
    Label5 = MakeLabel(this, "Label5", kTarih, 8, 152);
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
    if (fraction_kinds::NeedsRelation(ComboBox1->currentText().toStdString())) {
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
    const FractionGenerator generator = fraction_kinds::FindFractionGenerator(
        ComboBox1->currentText().toStdString(), ComboBox2->currentText().toStdString(),
        ComboBox3->currentText().toStdString());
    if (generator != nullptr) generator(context_.random, problems_);
    FillFractionPage(quickRep1_, problems_);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Fraction);
    WriteTeacherAndDate(quickRep1_, labels.teacher, labels.date, Edit1->text().toStdString(),
                        Edit2->text().toStdString());
    ButtonKesirBak->setEnabled(true);
    ButtonKesirYazdir->setEnabled(true);
}

void TFormTarvekKesir::ButtonKesirBakClick() { PreviewPage(quickRep1_, context_.seam, this); }

void TFormTarvekKesir::ButtonKesirYazdirClick() { PrintPage(quickRep1_); }

}  // namespace tarvek
