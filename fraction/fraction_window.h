// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fraction window: sheets of 26 fraction problems on the A4 fraction page.
// Its creation step seeds the program's random source, once per run.

#include "fraction/fraction_store.h"
#include "fraction/fraction_subject.h"
#include "page/worksheet_page.h"
#include "sheet/page_sheet_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

class TFormTarvekKesir : public PageSheetWindow {
    Q_OBJECT
public:
    explicit TFormTarvekKesir(AppContext& context);

    // The page of the last sheet made with its teacher and date line and its
    // code, and the problems behind it; a blank page and no problems before
    // the first sheet.
    WorksheetPage QuickRep1() const;
    const FractionProblemStore& Problems() const;

private:
    SheetChoice Choice() const override;
    void ShowChoice(const SheetRecipe& recipe) override;
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();

    FractionSubject subject_;

    QLabel* Panel1;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label3;
    QComboBox* ComboBox3;
    QLabel* Label4;
    QLineEdit* Edit1;
    QLabel* Label5;
    QLineEdit* Edit2;
    QPushButton* ButtonKesirHazirla;
    QPushButton* ButtonKesirBak;
    QPushButton* ButtonKesirYazdir;
};

}  // namespace tarvek
