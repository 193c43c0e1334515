// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side-by-side window: 28 kinds of exercise written as text lines into
// "Tarvek.txt", which the desktop then opens.

#include <QMainWindow>
#include <filesystem>
#include <string>

#include "app/app_context.h"

class QCheckBox;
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
    // The caption rotation, run by Timer1 every 3000 ms.
    void Timer1Timer();

private:
    void FormCreate();
    void BuildMenu();
    // Every kind entry of the menu, with its row of the catalogue.
    void KindEntryClick(const KindEntry& kind);
    // Every help entry of the menu.
    void HelpEntryClick(const HelpEntry& help);
    void Button1Click();
    // "Kodla yeniden hazırla…": the sheet of a code, made again.
    void Kodlayenidenhazrla1Click();
    // Writes the sheet of the chosen kind from the fields with its answers,
    // drawn from `random`, shows the note and opens the sheet.
    void Prepare(RandomSource& random);
    // Writes the sheet and its answers; false when the person cancelled.
    bool PrepareSheet(const std::filesystem::path& folder, RandomSource& random);
    void SetLabel(QLabel* label, const std::string& text);

    AppContext& context_;
    int kindCode_ = 0;
    bool preparing_ = false;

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
    QMenuBar* MainMenu1;
    QTimer* Timer1;
};

}  // namespace tarvek
