// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two column arithmetic windows: one shape, two sets of constants. The
// full page prints on A4, the half page on A5.

#include "column/column_layouts.h"
#include "column/column_store.h"
#include "column/column_subject.h"
#include "page/page_text_measure.h"
#include "sheet/page_sheet_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

struct ColumnWindowShape {
    const char* objectName;
    const char* caption;
    int clientWidth;
    int clientHeight;
    const char* releaseText;
    ColumnSheet sheet;
};

class ColumnWindow : public PageSheetWindow {
    Q_OBJECT
public:
    ColumnWindow(AppContext& context, const ColumnWindowShape& shape);

    // The problems of the last sheet made, and its two pages with the
    // teacher and date line and the code: the page the sheet is on (the
    // division page of a division sheet, the column page of any other)
    // filled from them, the other as the generator left it. Blank before
    // the first sheet and after a preparation that failed.
    const ColumnProblemStore& Problems() const;
    ColumnPage QuickRep1() const;
    DivisionPage QuickRep2() const;

private:
    SheetChoice Choice() const override;
    void ShowChoice(const SheetRecipe& recipe) override;
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void SetButtons(bool hazirla, bool bakAndYazdir);
    const ColumnMadeSheet* Made() const;

    ColumnSheet sheet_;
    PageTextMeasure measure_;
    ColumnSubject subject_;

    QLabel* Panel1;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel* Label4;
    QLineEdit* Edit2;
    QPushButton* ButtonHazirla;
    QPushButton* ButtonBak;
    QPushButton* ButtonYazdir;
};

class TFormTarvekAltAlta : public ColumnWindow {
    Q_OBJECT
public:
    explicit TFormTarvekAltAlta(AppContext& context);
};

class TFormTarvekAltAltaTamSayfa : public ColumnWindow {
    Q_OBJECT
public:
    explicit TFormTarvekAltAltaTamSayfa(AppContext& context);
};

}  // namespace tarvek
