// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number exercise window: reading, writing, comparing, ordering, odd and
// even, and rounding sheets on the A4 number page, printed in as many copies
// as the teacher asks for.

#include "numbers/number_items.h"
#include "numbers/number_subject.h"
#include "page/page_text_measure.h"
#include "page/worksheet_page.h"
#include "sheet/page_sheet_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

class TFormTarvekSayilar : public PageSheetWindow {
    Q_OBJECT
public:
    explicit TFormTarvekSayilar(AppContext& context);

    // The page of the last sheet made with its teacher and date line and its
    // code, and the items behind it; a blank page and no items before the
    // first sheet.
    WorksheetPage QuickRepSayilar() const;
    const NumberItems& Items() const;

private:
    SheetChoice Choice() const override;
    void ShowChoice(const SheetRecipe& recipe) override;
    // The count of "Yazdırma sayısı (Kopya) :".
    int Copies() const override;
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();

    PageTextMeasure measure_;
    NumberSubject subject_;

    QLabel* Panel1;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label5;
    QComboBox* ComboBox3;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel* Label4;
    QLineEdit* Edit2;
    QLabel* Label6;
    QComboBox* ComboBox4;
    QPushButton* ButtonHazirla;
    QPushButton* ButtonBak;
    QPushButton* ButtonYazdir;
};

}  // namespace tarvek
