// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Karma Ödev" window: a sheet of sections of every other window's
// kinds under a heading the teacher types. Sections are added one at a
// time ("Bölüm Ekle…"), from the ready-made sheets of a grade ("Hazır
// Ödevler…") or from a template kept before ("Şablon Aç…"), removed and
// moved up and down; the composition is kept as a template under a name
// ("Şablon Olarak Kaydet…"). The sheet is made, shown, printed, keyed,
// made again from its code and set for a class as in every page window.

#include <vector>

#include "mixed/composition.h"
#include "mixed/mixed_dialogs.h"
#include "mixed/mixed_subject.h"
#include "mixed/mixed_templates.h"
#include "page/page_text_measure.h"
#include "sheet/page_sheet_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvek {

class TFormTarvekKarma : public PageSheetWindow {
    Q_OBJECT
public:
    explicit TFormTarvekKarma(AppContext& context);

    const Composition& Sections() const { return composition_; }
    const MixedSubject& Mixed() const { return subject_; }

private:
    SheetChoice Choice() const override;
    void ShowChoice(const SheetRecipe& recipe) override;
    void FormCreate();

    void ButtonBolumEkleClick();
    void AddSection(SectionDialog& dialog);
    void ButtonKaldirClick();
    void Move(int by);
    void ButtonHazirOdevlerClick();
    void FillPresets(PresetsDialog& dialog);
    void ButtonSablonKaydetClick();
    void ButtonSablonAcClick();
    void OpenTemplate(TemplatesDialog& dialog);
    void DeleteTemplate(TemplatesDialog& dialog);

    // The list and its buttons as the sections are now; the sheet made
    // before is of other sections, and goes.
    void SectionsChanged(int selected);
    void SelectionChanged();

    PageTextMeasure measure_;
    EverySubject subjects_{measure_};
    MixedSubject& subject_ = subjects_.mixed;
    MixedTemplates templates_;
    Composition composition_;

    QLabel* Panel1;
    QLabel* LabelBaslik;
    QLineEdit* EditBaslik;
    QLabel* LabelBolumler;
    QListWidget* ListBolumler;
    QLabel* LabelOzet;
    QPushButton* ButtonBolumEkle;
    QPushButton* ButtonKaldir;
    QPushButton* ButtonYukari;
    QPushButton* ButtonAsagi;
    QPushButton* ButtonHazirOdevler;
    QPushButton* ButtonSablonKaydet;
    QPushButton* ButtonSablonAc;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel* Label4;
    QLineEdit* Edit2;
    QPushButton* ButtonHazirla;
    QPushButton* ButtonBak;
    QPushButton* ButtonYazdir;
};

}  // namespace tarvek
