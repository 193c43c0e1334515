#include "app/launcher_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/config.h"
#include "app/launcher_texts.h"
#include "app/qt_text.h"
#include "app/window_frame.h"

namespace tarvek {

namespace {

QLabel* MakePanel(QWidget* parent, const char* name) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* button = new QPushButton(Q(text), parent);
    button->setObjectName(name);
    Place(*button, x, y, 97, 25);
    return button;
}

}  // namespace

TFormTarvekAna::TFormTarvekAna(AppContext& context) : context_(context) {
    setObjectName("FormTarvekAna");
    SetUpFixedWindow(*this, launcher_texts::kCaption, 217, 225);

    Panel1 = MakePanel(this, "Panel1");
    Panel1->setText(Q(config::kPublisherCaption));
    QFont panelFont("Comic Sans MS");
    panelFont.setPixelSize(16);
    Panel1->setFont(panelFont);
    Panel1->setStyleSheet("color: blue;");
    Place(*Panel1, 8, 8, 201, 25);

    ButtonEski = MakeButton(this, "ButtonEski", launcher_texts::kEski, 8, 40);
    ButtonSayilar = MakeButton(this, "ButtonSayilar", launcher_texts::kSayilar, 112, 40);
    Button1Sinif = MakeButton(this, "Button1Sinif", launcher_texts::kTamSayfa, 8, 72);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Place(*Bevel1, 112, 72, 97, 89);
    ButtonKesir = MakeButton(this, "ButtonKesir", launcher_texts::kKesir, 8, 104);
    ButtonYeni = MakeButton(this, "ButtonYeni", launcher_texts::kYarimSayfa, 8, 136);
    ButtonHakkinda = MakeButton(this, "ButtonHakkinda", launcher_texts::kHakkinda, 8, 168);
    Tikla = MakeButton(this, "Tikla", launcher_texts::kTikla, 112, 168);

    Panel2 = MakePanel(this, "Panel2");
    Panel2->setText(Q("Son yayın tarihi: 10/05/2008"));
    Place(*Panel2, 8, 200, 201, 17);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ButtonEski, &QPushButton::clicked, this, [this] { ShowWindow(targets_.eski); });
    ConnectGuarded(seam, ButtonSayilar, &QPushButton::clicked, this, [this] { ShowWindow(targets_.sayilar); });
    ConnectGuarded(seam, Button1Sinif, &QPushButton::clicked, this, [this] { ShowWindow(targets_.tamSayfa); });
    ConnectGuarded(seam, ButtonKesir, &QPushButton::clicked, this, [this] { ShowWindow(targets_.kesir); });
    ConnectGuarded(seam, ButtonYeni, &QPushButton::clicked, this, [this] { ShowWindow(targets_.yarimSayfa); });
    ConnectGuarded(seam, ButtonHakkinda, &QPushButton::clicked, this, [this] { ButtonHakkindaClick(); });
    ConnectGuarded(seam, Tikla, &QPushButton::clicked, this, [this] { TiklaClick(); });

    FormCreate();
}

void TFormTarvekAna::FormCreate() {
    Panel2->setText(Q(ReleaseDateText()));
    if (UpdateReminderDue(context_.seam.Today())) context_.seam.ShowInformation(launcher_texts::UpdateReminder());
}

void TFormTarvekAna::ShowWindow(QWidget* window) {
    if (window == nullptr) return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TFormTarvekAna::ButtonHakkindaClick() { context_.seam.ShowInformation(launcher_texts::AboutNotice()); }

void TFormTarvekAna::TiklaClick() { context_.seam.ShowInformation(launcher_texts::PromotionNotice()); }

void TFormTarvekAna::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

}  // namespace tarvek
