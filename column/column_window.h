// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two column arithmetic windows: one shape, two sets of constants. The
// full page prints on A4, the half page on A5.

#include <QWidget>
#include <optional>
#include <string>

#include "column/column_layouts.h"
#include "column/column_store.h"
#include "ground/app_context.h"
#include "page/page_document.h"
#include "sheet/sheet_code.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

class ClassRow;

struct ColumnWindowShape {
    const char* objectName;
    const char* caption;
    int clientWidth;
    int clientHeight;
    const char* releaseText;
    ColumnSheet sheet;
};

class ColumnWindow : public QWidget {
    Q_OBJECT
public:
    ColumnWindow(AppContext& context, const ColumnWindowShape& shape);

    const ColumnProblemStore& Problems() const { return store_; }
    // The column page and the division page.
    const ColumnPage& QuickRep1() const { return quickRep1_; }
    const DivisionPage& QuickRep2() const { return quickRep2_; }
    // The recipe of the sheet the pages show; none before the first sheet
    // and after a preparation that failed.
    const std::optional<SheetRecipe>& Recipe() const { return recipe_; }
    // The sheet as Bak shows it and its answer key, filled from the store
    // now: copies, named after the sheet.
    SharedDocument SheetDocument();
    SharedDocument KeyDocument();
    // The sheets and keys of the class set made last; empty when a sheet
    // was made since. While there is one, Bak, Yazdır and Cevap Yazdır show
    // and print the set.
    const PreviewDocuments& SetDocuments() const { return set_; }

private:
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void ButtonHazirlaClick();
    void ButtonBakClick();
    void ButtonYazdirClick();
    void ButtonCevapYazdirClick();
    void ButtonKodlaHazirlaClick();
    void ButtonSinifIcinHazirlaClick();
    // Bak, Yazdır and Cevap Yazdır show the division page for a division
    // sheet and the column page otherwise.
    bool ShowsDivisions() const;
    std::string Title() const;
    // What follows a sheet made: the buttons, the teacher and date line and
    // the code of both pages.
    void Prepared(std::optional<SheetRecipe> recipe);
    // The code of the recipe on both pages, or none.
    void WriteCode();
    void SetButtons(bool hazirla, bool bakAndYazdir);
    // What Bak shows: the class set, or the sheet and its key.
    PreviewDocuments Shown();

    AppContext& context_;
    ColumnSheet sheet_;
    ColumnProblemStore store_;
    ColumnPage quickRep1_;
    DivisionPage quickRep2_;
    std::optional<SheetRecipe> recipe_;
    PreviewDocuments set_;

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
    QPushButton* ButtonCevapYazdir;
    QPushButton* ButtonKodlaHazirla;
    ClassRow* classRow_;
    QLabel* Panel2;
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
