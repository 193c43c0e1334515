// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every page window is besides its own lists and fields: "Yeni
// Hazırla", "Bak" and "Yazdır" under them, the key row ("Cevap Yazdır",
// "Kodla Hazırla…"), the class row ("Sınıf Listesi…", "Sınıf İçin
// Hazırla"), the screen row ("Tahtada Göster", "Ekranda Çöz"), the bottom
// panel, the sheet made last with its teacher and
// date line and its code, and the class set made last. A subject's window
// places its own controls and says what they choose; everything the
// buttons do is done here, once for every subject.

#include <QWidget>
#include <initializer_list>
#include <optional>
#include <string>

#include "ground/app_context.h"
#include "page/page_document.h"
#include "sheet/board_window.h"
#include "sheet/sheet_documents.h"
#include "sheet/subject.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

class ClassRow;

// The key row is this many pixels tall: the window's client area grows by
// that much, and its bottom panel moves down by as much.
inline constexpr int kKeyRowHeight = 32;
// The screen row under the class row ("Tahtada Göster", "Ekranda Çöz"),
// likewise; the frame grows the window by it when it adds its rows.
inline constexpr int kScreenRowHeight = 32;

class PageSheetWindow : public QWidget {
    Q_OBJECT
public:
    // The recipe of the sheet the window shows; none before the first sheet
    // and after a preparation that failed.
    const std::optional<SheetRecipe>& Recipe() const { return recipe_; }
    // The sheet as Bak shows it and its answer key: documents taken now,
    // named after the sheet; nullptr without a sheet.
    SharedDocument SheetDocument() const;
    SharedDocument KeyDocument() const;
    // The sheets and keys of the class set made last; empty when a sheet
    // was made since. While there is one, Bak, Yazdır and Cevap Yazdır show
    // and print the set.
    const PreviewDocuments& SetDocuments() const { return set_; }

protected:
    PageSheetWindow(AppContext& context, const Subject& subject);

    // The controls of the window that the buttons read, and where the rows
    // under them go: the key row's top; the class row, the screen row and
    // the bottom panel follow it.
    struct Controls {
        QPushButton* hazirla;
        QPushButton* bak;
        QPushButton* yazdir;
        QLineEdit* teacher;
        QLineEdit* date;
        // The object names of the key row's buttons.
        const char* printKeyName;
        const char* fromCodeName;
        int keyRowTop;
        // The bottom panel's width and text.
        int panelWidth;
        std::string panelText;
    };
    // Makes the rows and the bottom panel and connects the buttons: once,
    // after the window's own controls are made.
    void AddRows(const Controls& controls);

    // The order Tab moves in: the window's own controls before the buttons,
    // the buttons of the window and its rows, then the window's controls
    // after them.
    void SetFocusOrder(std::initializer_list<QWidget*> before, std::initializer_list<QWidget*> after);

    // What the window's controls choose now.
    virtual SheetChoice Choice() const = 0;
    // Sets the window's controls as the teacher would have chosen them for
    // the recipe's sheet (after its code was typed).
    virtual void ShowChoice(const SheetRecipe& recipe) = 0;
    // How many copies "Yazdır" prints of a sheet; read again before each.
    virtual int Copies() const { return 1; }

    // Enables or disables Bak, Yazdır and Cevap Yazdır; a set made before
    // is forgotten, as it is of the lists as they were.
    void SetBakAndYazdir(bool enabled);
    // The sheet made last; nullptr before the first and after a failed one.
    const SharedSheet& Sheet() const { return sheet_; }
    // Writes the last sheet's teacher and date line and code on a page of
    // the kind, as its documents carry them.
    void Stamp(WorksheetPage& page, PageKind kind) const;
    QPushButton* CevapYazdir() const { return cevapYazdir_; }
    QPushButton* KodlaHazirla() const { return kodlaHazirla_; }
    ClassRow& Row() const { return *classRow_; }
    QLabel* BottomPanel() const { return panel2_; }

    AppContext& context_;

private:
    void ButtonHazirlaClick();
    void ButtonBakClick();
    void ButtonYazdirClick();
    void ButtonCevapYazdirClick();
    void ButtonKodlaHazirlaClick();
    void ButtonSinifIcinHazirlaClick();
    // The sheet shown, or the class set, on the whole screen.
    void OpenOnScreen(BoardMode mode);
    // Takes the sheet made, with the teacher and date line the fields hold
    // now, and enables the buttons.
    void Prepared(SharedSheet sheet);
    void TellNotes(const MadeSheet& sheet);
    // What Bak shows: the class set, or the sheet and its key.
    PreviewDocuments Shown() const;
    // The sheets of what Bak shows, for the board and practice.
    SharedBoardSheets ShownOnScreen() const;
    SheetFurniture Furniture() const;

    const Subject& subject_;
    SharedSheet sheet_;
    SheetFurniture furniture_;
    std::optional<SheetRecipe> recipe_;
    PreviewDocuments set_;
    SharedBoardSheets setOnScreen_;

    QPushButton* hazirla_ = nullptr;
    QPushButton* bak_ = nullptr;
    QPushButton* yazdir_ = nullptr;
    QLineEdit* teacher_ = nullptr;
    QLineEdit* date_ = nullptr;
    QPushButton* cevapYazdir_ = nullptr;
    QPushButton* kodlaHazirla_ = nullptr;
    QPushButton* tahtadaGoster_ = nullptr;
    QPushButton* ekrandaCoz_ = nullptr;
    ClassRow* classRow_ = nullptr;
    QLabel* panel2_ = nullptr;
};

}  // namespace tarvek
