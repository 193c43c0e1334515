// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side-by-side window: 28 kinds of exercise written as text lines into
// "Tarvek.txt", shown on their pages with their answer key, and opened in
// another program when the teacher asks.

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <string>

#include "ground/app_context.h"
#include "page/page_document.h"
#include "page/page_text_measure.h"
#include "sheet/board_sheets.h"
#include "sheet/class_choice.h"
#include "sheet/subject.h"
#include "sidebyside/text_subject.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTimer;

namespace tarvek {

struct HelpEntry;
struct KindEntry;

class TFormTarvekEski : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormTarvekEski(AppContext& context);

    int KindCode() const { return kindCode_; }
    // What Bak shows: the last sheet and its key, or the last class set's
    // sheets and keys; empty before either and while one is made.
    const PreviewDocuments& Documents() const { return sheet_; }
    // The caption rotation, run by Timer1 every 3000 ms.
    void Timer1Timer();

protected:
    // Closing hides the window, but not while a sheet is being prepared.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    // Every kind entry of the menu, with its row of the catalogue.
    void KindEntryClick(const KindEntry& kind);
    // Every help entry of the menu.
    void HelpEntryClick(const HelpEntry& help);
    void Button1Click();
    // "Kodla yeniden hazırla…": the sheet of a code, made again.
    void RemakeFromCodeClick();
    // The class menu: the class list chosen and forgotten, and a sheet of
    // the chosen kind for every pupil, each in a file of its own in a
    // folder the teacher picks.
    void BuildClassMenu();
    void ShowClassMenu();
    void ChooseClassListClick();
    void RemoveClassListClick();
    void PrepareForClassClick();
    // Writes the sheet `make` makes into the working folder with its
    // answers, shows the note and the sheet's pages.
    void Prepare(const std::function<SharedSheet(Making&)>& make);
    // What the fields and the check box choose now.
    SheetChoice Choice() const;
    // The pages of the last sheet and its key again.
    void ButtonBakClick();
    // The last sheet's file in another program.
    void ButtonAcClick();
    QWidget* OpenPreview() const;
    void ClosePreview();
    void ShowNote(const std::string& text);
    // Hides the note and the buttons that go with it.
    void HideNote();
    std::string FolderLine(const std::filesystem::path& folder) const;
    // A line of the note cut short with "…" to fit the window.
    std::string NoteLine(const std::string& line) const;
    void SetLabel(QLabel* label, const std::string& text);

    AppContext& context_;
    int kindCode_ = 0;
    bool preparing_ = false;
    // While it lives, the window is preparing a sheet or a set.
    struct Preparing {
        bool& flag;
        ~Preparing() { flag = false; }
    };
    [[nodiscard]] Preparing BeginPreparing();
    PageTextMeasure measure_;
    TextSubject subject_;
    // The last sheet prepared, or class set: its file and its pages.
    std::filesystem::path sheetFile_;
    PreviewDocuments sheet_;
    // The same for the board and practice.
    SharedBoardSheets onScreen_;
    ClassChoice classChoice_;

    QWidget* client_;
    QLabel* Label8;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QLabel* Label4;
    QComboBox* ComboBox2;
    QLabel* Label5;
    QCheckBox* CheckBox1;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* Button1;
    QPushButton* ButtonBak;
    QPushButton* ButtonAc;
    QMenuBar* MainMenu1;
    QAction* classLine_;
    QAction* removeClassList_;
    QTimer* Timer1;
};

}  // namespace tarvek
