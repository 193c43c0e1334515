// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launcher_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/launcher_texts.h"
#include "app/tarvek_application.h"
#include "ground/qt_text.h"
#include "ground/window_frame.h"
#include "sheet/sheet_names.h"

namespace tarvek {

namespace {

// Every button of the launcher has the one size.
constexpr int kButtonWidth = 97;
constexpr int kButtonHeight = 25;

}  // namespace

TFormTarvekAna::TFormTarvekAna(AppContext& context) : context_(context) {
    setObjectName("FormTarvekAna");
    SetUpFixedWindow(*this, launcher_texts::kCaption, 217, 257);

    Panel1 = MakePublisherPanel(this, 201, PublisherFontSize::Pixels16);

    ButtonEski = MakeButton(this, "ButtonEski", WindowName(SheetWindow::SideBySide), 8, 40, kButtonWidth, kButtonHeight);
    ButtonSayilar = MakeButton(this, "ButtonSayilar", WindowName(SheetWindow::Number), 112, 40, kButtonWidth, kButtonHeight);
    Button1Sinif = MakeButton(this, "Button1Sinif", WindowName(SheetWindow::FullColumn), 8, 72, kButtonWidth, kButtonHeight);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Place(*Bevel1, 112, 72, 97, 89);
    ButtonKesir = MakeButton(this, "ButtonKesir", WindowName(SheetWindow::Fraction), 8, 104, kButtonWidth, kButtonHeight);
    ButtonYeni = MakeButton(this, "ButtonYeni", WindowName(SheetWindow::HalfColumn), 8, 136, kButtonWidth, kButtonHeight);
    ButtonHakkinda = MakeButton(this, "ButtonHakkinda", launcher_texts::kHakkinda, 8, 168, kButtonWidth, kButtonHeight);
    Tikla = MakeButton(this, "Tikla", launcher_texts::kTikla, 112, 168, kButtonWidth, kButtonHeight);
    // The sheet of every window's kinds spans the row under them.
    ButtonKarma = MakeButton(this, "ButtonKarma", WindowName(SheetWindow::Mixed), 8, 200, 201, kButtonHeight);

    Panel2 = MakePanel(this, "Panel2", "Son yayın tarihi: 10/05/2008", 8, 232, 201, 17);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, ButtonEski, &QPushButton::clicked, this, [this] { ShowWindow(targets_().eski); });
    ConnectGuarded(seam, ButtonSayilar, &QPushButton::clicked, this, [this] { ShowWindow(targets_().sayilar); });
    ConnectGuarded(seam, Button1Sinif, &QPushButton::clicked, this, [this] { ShowWindow(targets_().tamSayfa); });
    ConnectGuarded(seam, ButtonKesir, &QPushButton::clicked, this, [this] { ShowWindow(targets_().kesir); });
    ConnectGuarded(seam, ButtonYeni, &QPushButton::clicked, this, [this] { ShowWindow(targets_().yarimSayfa); });
    ConnectGuarded(seam, ButtonKarma, &QPushButton::clicked, this, [this] { ShowWindow(targets_().karma); });
    ConnectGuarded(seam, ButtonHakkinda, &QPushButton::clicked, this, [this] { ButtonHakkindaClick(); });
    ConnectGuarded(seam, Tikla, &QPushButton::clicked, this, [this] { TiklaClick(); });

    FormCreate();
}

void TFormTarvekAna::FormCreate() {
    Panel2->setText(Q(ReleaseDateText()));
    if (UpdateReminderDue(context_.seam.Today())) {
        // The reminder is the program's first window: it shows with the
        // program's icon, as the launcher does.
        InstallProgramIcon();
        context_.seam.ShowInformation(launcher_texts::UpdateReminder());
    }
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
