// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher, the program's main window: its buttons open the five
// worksheet windows and show two notices.

#include <QWidget>

#include "app/app_context.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tarvek {

class TFormTarvekAna : public QWidget {
    Q_OBJECT
public:
    explicit TFormTarvekAna(AppContext& context);

    // The windows the buttons show; set once all six windows exist.
    struct Targets {
        QWidget* eski = nullptr;
        QWidget* sayilar = nullptr;
        QWidget* tamSayfa = nullptr;
        QWidget* kesir = nullptr;
        QWidget* yarimSayfa = nullptr;
    };
    void SetTargets(const Targets& targets) { targets_ = targets; }

    // Makes a window visible and brings it to the front, without modality.
    static void ShowWindow(QWidget* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void ButtonHakkindaClick();
    void TiklaClick();

    AppContext& context_;
    Targets targets_;
    QLabel* Panel1;
    QPushButton* ButtonEski;
    QPushButton* ButtonSayilar;
    QPushButton* Button1Sinif;
    QFrame* Bevel1;
    QPushButton* ButtonKesir;
    QPushButton* ButtonYeni;
    QPushButton* ButtonHakkinda;
    QPushButton* Tikla;
    QLabel* Panel2;
};

}  // namespace tarvek
