// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fraction window: sheets of 26 fraction problems on the A4 fraction page.
// Its creation step seeds the program's random source, once per run.

#include <QWidget>
#include <optional>
#include <string>

#include "fraction/fraction_store.h"
#include "ground/app_context.h"
#include "page/page_document.h"
#include "page/worksheet_page.h"
#include "sheet/sheet_code.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

class ClassRow;

class TFormTarvekKesir : public QWidget {
    Q_OBJECT
public:
    explicit TFormTarvekKesir(AppContext& context);

    // The page as the last "Yeni Hazırla" left it, and the sheet behind it.
    const WorksheetPage& QuickRep1() const { return quickRep1_; }
    const FractionProblemStore& Problems() const { return problems_; }
    // The recipe of the sheet the page shows; none before the first sheet.
    const std::optional<SheetRecipe>& Recipe() const { return recipe_; }
    // The sheet and its answer key as they are now: copies, named after the
    // sheet.
    SharedDocument SheetDocument() const;
    SharedDocument KeyDocument() const;
    // The sheets and keys of the class set made last; empty when a sheet
    // was made since. While there is one, Bak, Yazdır and Cevap Yazdır show
    // and print the set.
    const PreviewDocuments& SetDocuments() const { return set_; }

private:
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ButtonKesirHazirlaClick();
    void ButtonKesirBakClick();
    void ButtonKesirYazdirClick();
    void ButtonKesirCevapYazdirClick();
    void ButtonKesirKodlaHazirlaClick();
    void ButtonSinifIcinHazirlaClick();
    // What Bak shows: the class set, or the sheet and its key.
    PreviewDocuments Shown() const;
    std::string Title() const;
    // Takes the sheet drawn into the store onto the page, with its recipe,
    // the teacher and date line and the code, and enables the buttons.
    void Prepared(std::optional<SheetRecipe> recipe);
    void SetBakAndYazdir(bool enabled);

    AppContext& context_;
    FractionProblemStore problems_;
    WorksheetPage quickRep1_;
    std::optional<SheetRecipe> recipe_;
    PreviewDocuments set_;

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
    QPushButton* ButtonKesirCevapYazdir;
    QPushButton* ButtonKesirKodlaHazirla;
    ClassRow* classRow_;
    QLabel* Panel2;
};

}  // namespace tarvek
