// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher, the program's main window: its buttons open the six
// worksheet windows and show two notices.

#include <QWidget>
#include <functional>
#include <utility>

#include "ground/app_context.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tarvek {

class TFormTarvekAna : public QWidget {
    Q_OBJECT
public:
    explicit TFormTarvekAna(AppContext& context);

    // The windows the buttons show, asked for at every press: they may be
    // made only then.
    struct Targets {
        QWidget* eski = nullptr;
        QWidget* sayilar = nullptr;
        QWidget* tamSayfa = nullptr;
        QWidget* kesir = nullptr;
        QWidget* yarimSayfa = nullptr;
        QWidget* karma = nullptr;
    };
    void SetTargets(std::function<Targets()> targets) { targets_ = std::move(targets); }

    // Makes a window visible and brings it to the front, without modality.
    static void ShowWindow(QWidget* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void ButtonHakkindaClick();
    void TiklaClick();

    AppContext& context_;
    std::function<Targets()> targets_ = [] { return Targets{}; };
    QLabel* Panel1;
    QPushButton* ButtonEski;
    QPushButton* ButtonSayilar;
    QPushButton* Button1Sinif;
    QFrame* Bevel1;
    QPushButton* ButtonKesir;
    QPushButton* ButtonYeni;
    QPushButton* ButtonHakkinda;
    QPushButton* Tikla;
    QPushButton* ButtonKarma;
    QLabel* Panel2;
};

}  // namespace tarvek
