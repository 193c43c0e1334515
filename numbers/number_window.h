// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number exercise window: reading, writing, comparing, ordering, odd and
// even, and rounding sheets on the A4 number page, printed in as many copies
// as the teacher asks for.

#include <QWidget>
#include <optional>
#include <string>

#include "ground/app_context.h"
#include "numbers/number_items.h"
#include "page/page_document.h"
#include "page/worksheet_page.h"
#include "sheet/sheet_code.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

class ClassRow;

class TFormTarvekSayilar : public QWidget {
    Q_OBJECT
public:
    explicit TFormTarvekSayilar(AppContext& context);

    // The page as the last "Yeni Hazırla" left it, and the items behind it.
    const WorksheetPage& QuickRepSayilar() const { return quickRepSayilar_; }
    const NumberItems& Items() const { return items_; }
    // The recipe of the sheet the page shows; none before the first sheet
    // and for a sheet of no kind.
    const std::optional<SheetRecipe>& Recipe() const { return recipe_; }
    // The sheet and its answer key as they are now: copies, named after the
    // sheet.
    SharedDocument SheetDocument() const;
    SharedDocument KeyDocument() const;
    // The sheets and keys of the class set made last; empty when a sheet
    // was made since. While there is one, Bak, Yazdır and Cevap Yazdır show
    // and print the set, Yazdır once whatever the copy count.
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
    // What Bak shows: the class set, or the sheet and its key.
    PreviewDocuments Shown() const;
    std::string Title() const;
    // Takes the sheet made: its items, its page and its recipe; enables the
    // buttons and writes the teacher and date line and the code.
    void Prepared(NumberItems items, WorksheetPage page, std::optional<SheetRecipe> recipe);
    void SetBakAndYazdir(bool enabled);

    AppContext& context_;
    NumberItems items_;
    WorksheetPage quickRepSayilar_;
    std::optional<SheetRecipe> recipe_;
    PreviewDocuments set_;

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
    QPushButton* ButtonCevapYazdir;
    QPushButton* ButtonKodlaHazirla;
    ClassRow* classRow_;
    QLabel* Panel2;
};

}  // namespace tarvek
