// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/mixed_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/integer_text.h"
#include "ground/qt_text.h"
#include "ground/release_date.h"
#include "ground/window_frame.h"
#include "mixed/mixed_texts.h"
#include "mixed/section_choices.h"
#include "page/print_notes.h"
#include "sheet/class_row.h"

namespace tarvek {

namespace {

// Lets the teacher put together a mixed sheet from sections, ready-made topics or a kept template.
// The sections live in composition_, and the list only shows them: a handler changes composition_
// and then calls SectionsChanged, which refills the list and sets the summary and buttons. Adding
// a section, filling in topics and opening a template first build and check the new sections
// apart, so an error leaves the old ones in place. The heading is held by its field, which passes
// each change on to the subject.
constexpr int kClientWidth = 520;
constexpr int kFieldLeft = 72;
constexpr int kFieldHeight = 21;
constexpr int kSideButtonsLeft = 416;
constexpr int kSideButtonWidth = 96;
// Where the window's own controls end and the rows of every page window
// begin.
constexpr int kRowsTop = 380;

// The dialog stays over its window, which stays as it is, until it is done
// or closed; then it goes.
void OpenOver(QDialog& dialog) {
    // The dialogs are made with new and kept by no member; Qt deletes them once they close. As
    // open() returns at once, their outcome comes through the buttons connected before, not
    // through a result here.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.open();
}

}  // namespace

// The subjects are members, made before the window's controls; the frame
// keeps a reference to the mixed one and uses it only when a button is
// pressed.
TFormTarvekKarma::TFormTarvekKarma(AppContext& context)
    : PageSheetWindow(context, subjects_.mixed), templates_(context.seam, subject_) {
    namespace texts = mixed_texts;
    setObjectName("FormTarvekKarma");
    // The height follows from kRowsTop, so the shared rows and the window's lower edge move
    // together when it is changed.
    SetUpFixedWindow(*this, texts::kCaption, kClientWidth, kRowsTop + kKeyRowHeight + kClassRowHeight + 25);

    Panel1 = MakePublisherPanel(this, kClientWidth - 16, PublisherFontSize::Points12);

    LabelBaslik = MakeFittedLabel(this, "LabelBaslik", texts::kHeading, 8, 44);
    EditBaslik = MakeEdit(this, "EditBaslik", kFieldLeft, 40, kClientWidth - kFieldLeft - 8, kFieldHeight);
    EditBaslik->setToolTip(Q(texts::kHeadingHint));
    LabelBolumler = MakeFittedLabel(this, "LabelBolumler", texts::kSections, 8, 68);
    ListBolumler = new QListWidget(this);
    ListBolumler->setObjectName("ListBolumler");
    // The list is 416 - 16 = 400 wide from 8, so it ends at 408, 8 short of the side buttons; its
    // lower edge, 86 + 154 = 240, stays above the summary at 244.
    Place(*ListBolumler, 8, 86, kSideButtonsLeft - 16, 154);
    // A long line goes on below, rather than out of sight.
    ListBolumler->setWordWrap(true);
    ListBolumler->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LabelOzet = MakeFittedLabel(this, "LabelOzet", texts::SummaryLine(0, 0), 8, 244);
    ButtonBolumEkle =
        MakeButton(this, "ButtonBolumEkle", texts::kAddSection, kSideButtonsLeft, 86, kSideButtonWidth, 25);
    ButtonKaldir = MakeButton(this, "ButtonKaldir", texts::kRemoveSection, kSideButtonsLeft, 118, kSideButtonWidth, 25);
    ButtonYukari = MakeButton(this, "ButtonYukari", texts::kMoveUp, kSideButtonsLeft, 150, kSideButtonWidth, 25);
    ButtonAsagi = MakeButton(this, "ButtonAsagi", texts::kMoveDown, kSideButtonsLeft, 182, kSideButtonWidth, 25);
    ButtonHazirOdevler = MakeButton(this, "ButtonHazirOdevler", texts::kPresets, 8, 266, 160, 25);
    ButtonSablonKaydet = MakeButton(this, "ButtonSablonKaydet", texts::kSaveTemplate, 176, 266, 180, 25);
    ButtonSablonAc = MakeButton(this, "ButtonSablonAc", texts::kOpenTemplate, 364, 266, 148, 25);
    Label3 = MakeFittedLabel(this, "Label3", texts::kTeacher, 8, 304);
    Edit1 = MakeEdit(this, "Edit1", kFieldLeft, 300, kClientWidth - kFieldLeft - 8, kFieldHeight);
    Label4 = MakeFittedLabel(this, "Label4", texts::kDate, 8, 328);
    Edit2 = MakeEdit(this, "Edit2", kFieldLeft, 324, kClientWidth - kFieldLeft - 8, kFieldHeight);
    ButtonHazirla = MakeButton(this, "ButtonHazirla", texts::kPrepare, 8, 350, 90, 25);
    ButtonBak = MakeButton(this, "ButtonBak", texts::kLook, 104, 350, 60, 25);
    ButtonYazdir = MakeButton(this, "ButtonYazdir", texts::kPrint, 170, 350, 60, 25);
    // The buttons and fields are handed over by pointer, so they have to be made before this call.
    AddRows({ButtonHazirla, ButtonBak, ButtonYazdir, Edit1, Edit2, "ButtonCevapYazdir", "ButtonKodlaHazirla", kRowsTop,
             kClientWidth - 16, ReleaseDateText()});

    SetFocusOrder({EditBaslik, ListBolumler, ButtonBolumEkle, ButtonKaldir, ButtonYukari, ButtonAsagi,
                   ButtonHazirOdevler, ButtonSablonKaydet, ButtonSablonAc, Edit1, Edit2},
                  {});

    UserSeam& seam = context_.seam;
    // textChanged comes for setText too, so filling in topics or opening a template needs only to
    // set the field for the subject to get the heading.
    connect(EditBaslik, &QLineEdit::textChanged, this,
            [this](const QString& heading) { subject_.SetHeading(heading.toStdString()); });
    connect(ListBolumler, &QListWidget::currentRowChanged, this, [this] { SelectionChanged(); });
    ConnectGuarded(seam, ButtonBolumEkle, &QPushButton::clicked, this, [this] { ButtonBolumEkleClick(); });
    ConnectGuarded(seam, ButtonKaldir, &QPushButton::clicked, this, [this] { ButtonKaldirClick(); });
    ConnectGuarded(seam, ButtonYukari, &QPushButton::clicked, this, [this] { Move(-1); });
    ConnectGuarded(seam, ButtonAsagi, &QPushButton::clicked, this, [this] { Move(1); });
    ConnectGuarded(seam, ButtonHazirOdevler, &QPushButton::clicked, this, [this] { ButtonHazirOdevlerClick(); });
    ConnectGuarded(seam, ButtonSablonKaydet, &QPushButton::clicked, this, [this] { ButtonSablonKaydetClick(); });
    ConnectGuarded(seam, ButtonSablonAc, &QPushButton::clicked, this, [this] { ButtonSablonAcClick(); });

    // Comes last because it writes to the controls made above.
    FormCreate();
}

void TFormTarvekKarma::FormCreate() {
    Edit2->setText(Q(DateFieldText(context_.seam.Today())));
    SectionsChanged(-1);
}

SheetChoice TFormTarvekKarma::Choice() const { return MixedSubject::ChoiceOf(composition_.sections); }

// The sections of the code's sheet; the heading stays as the teacher typed
// it.
void TFormTarvekKarma::ShowChoice(const SheetRecipe& recipe) {
    composition_.sections = SectionsOf(recipe.values);
    SectionsChanged(-1);
}

// To be called after every change of the sections, with the row to select, or -1 for none. The
// list's rows and the sections then have the same indices, which the handlers rely on.
void TFormTarvekKarma::SectionsChanged(int selected) {
    ListBolumler->clear();
    for (const Section& section : composition_.sections) ListBolumler->addItem(Q(subject_.LineOf(section)));
    ListBolumler->setCurrentRow(selected);
    LabelOzet->setText(
        Q(mixed_texts::SummaryLine(static_cast<int>(composition_.sections.size()), ProblemCount(composition_))));
    FitToText(*LabelOzet);
    // A sheet made before may no longer be that of the sections now listed.
    SetBakAndYazdir(false);
    // Called outright, since the list sends no signal when its row stays the same, as when an
    // empty list is filled and -1 is selected.
    SelectionChanged();
}

// With three sections, row 0 can only go down and row 2 only up; with no row selected, -1, all
// three buttons are off.
void TFormTarvekKarma::SelectionChanged() {
    const int row = ListBolumler->currentRow();
    const int last = static_cast<int>(composition_.sections.size()) - 1;
    ButtonKaldir->setEnabled(row >= 0);
    ButtonYukari->setEnabled(row > 0);
    ButtonAsagi->setEnabled(row >= 0 && row < last);
}

void TFormTarvekKarma::ButtonBolumEkleClick() {
    // Asked before the dialog opens, so that the teacher does not fill it in for a section that
    // has no room.
    if (static_cast<int>(composition_.sections.size()) >= kMostSections) {
        throw TarvekError(mixed_texts::TooManySections(kMostSections));
    }
    auto* dialog = new SectionDialog(this, subject_);
    // The dialog is also the receiver of the connection, which therefore ends with it, and the
    // captured pointer is not used after its deletion.
    ConnectGuarded(context_.seam, dialog->Add(), &QPushButton::clicked, dialog,
                   [this, dialog] { AddSection(*dialog); });
    OpenOver(*dialog);
}

// A section that cannot be made leaves the dialog open, as it was, to be
// corrected.
void TFormTarvekKarma::AddSection(SectionDialog& dialog) {
    if (dialog.Kind() < 0) throw TarvekError(mixed_texts::kChooseKind);
    const int count = StrToInt(dialog.CountText(), mixed_texts::kProblemCountField);
    // Comes before MakeSection, which may ask the teacher questions, so a count that is refused
    // asks nothing.
    CheckNewSection(composition_, count);
    const SheetChoice choice = ChoiceOf(dialog.Window(), dialog.Kind(), dialog.Texts(), dialog.Option(), count);
    const MixedSubject::NewSection made =
        subject_.MakeSection(dialog.Window(), choice, count, context_.seam, context_.random);
    // The code is checked on a copy: if it would be too long, composition_ still agrees with the
    // list.
    std::vector<Section> sections = composition_.sections;
    sections.push_back(made.section);
    CheckCodeFits(sections);
    composition_.sections = std::move(sections);
    dialog.accept();
    SectionsChanged(static_cast<int>(composition_.sections.size()) - 1);
    // The notes are told in one message, after the list already shows the new section.
    std::string told;
    for (const std::string& note : made.notes) told += (told.empty() ? "" : "\n") + note;
    if (!told.empty()) context_.seam.ShowInformation(told);
}

void TFormTarvekKarma::ButtonKaldirClick() {
    const int row = ListBolumler->currentRow();
    if (row < 0) throw TarvekError(mixed_texts::kChooseSection);
    composition_.sections.erase(composition_.sections.begin() + row);
    // The selection stays on the same row, now the next section, or goes to the new last one:
    // removing row 2 of three selects 1. Removing the only section gives min(0, -1) = -1, no row.
    SectionsChanged(std::min(row, static_cast<int>(composition_.sections.size()) - 1));
}

void TFormTarvekKarma::Move(int by) {
    const int row = ListBolumler->currentRow();
    const int to = row + by;
    // Has to come before the range check: with no row selected, moving down gives -1 + 1 = 0,
    // which is within the range, and the swap would then index with -1.
    if (row < 0) throw TarvekError(mixed_texts::kChooseSection);
    if (to < 0 || to >= static_cast<int>(composition_.sections.size())) return;
    std::swap(composition_.sections[static_cast<std::size_t>(row)],
              composition_.sections[static_cast<std::size_t>(to)]);
    // The selection goes with the section, so pressing again moves the same one on.
    SectionsChanged(to);
}

void TFormTarvekKarma::ButtonHazirOdevlerClick() {
    auto* dialog = new PresetsDialog(this);
    ConnectGuarded(context_.seam, dialog->Fill(), &QPushButton::clicked, dialog,
                   [this, dialog] { FillPresets(*dialog); });
    OpenOver(*dialog);
}

// The sections of the topics take the place of the list's, when the
// teacher agrees; a composition the sheet cannot hold changes nothing.
void TFormTarvekKarma::FillPresets(PresetsDialog& dialog) {
    const std::vector<PresetTopic> topics = dialog.Chosen();
    if (topics.empty()) throw TarvekError(mixed_texts::kChooseTopic);
    // Starts empty, because the topics replace the list; the checks count the new sections only,
    // not those now in it.
    Composition filled;
    for (const Section& section : SectionsOf(topics)) {
        CheckNewSection(filled, section.count);
        filled.sections.push_back(section);
    }
    CheckCodeFits(filled.sections);
    // Comes after the checks, so the teacher is asked only about sections the sheet can hold. An
    // empty list has nothing to lose and is replaced without asking. A refusal leaves the dialog
    // open.
    if (!composition_.sections.empty() &&
        !context_.seam.AskYesNo(config::kPublisherCaption, mixed_texts::kReplaceSections)) {
        return;
    }
    composition_.sections = std::move(filled.sections);
    // A heading already typed is kept; one of blanks only counts as none. The grade is read before
    // accept() closes the dialog.
    if (EditBaslik->text().trimmed().isEmpty()) EditBaslik->setText(Q(mixed_texts::PresetHeading(dialog.Grade())));
    dialog.accept();
    SectionsChanged(-1);
}

// An empty answer is the dialog cancelled; a name of blanks only is none.
void TFormTarvekKarma::ButtonSablonKaydetClick() {
    CheckHasSections(composition_);
    const std::string typed = context_.seam.AskText(config::kPublisherCaption, mixed_texts::kAskTemplateName, "");
    if (typed.empty()) return;
    // The trimmed name is used for the lookup and the saving alike, so " Hafta 1 " replaces "Hafta
    // 1" rather than standing beside it.
    const QString trimmed = Q(typed).trimmed();
    if (trimmed.isEmpty()) throw TarvekError(mixed_texts::kEmptyTemplateName);
    const std::string name = trimmed.toStdString();
    if (templates_.Has(name) &&
        !context_.seam.AskYesNo(config::kPublisherCaption, mixed_texts::ReplaceTemplate(name))) {
        return;
    }
    // The heading typed is in the field and not in composition_, so it is put into a copy for
    // saving.
    Composition kept = composition_;
    kept.heading = EditBaslik->text().toStdString();
    templates_.Save(name, kept);
    ShowBrieflyInPanel(*BottomPanel(), mixed_texts::TemplateSaved(name));
}

void TFormTarvekKarma::ButtonSablonAcClick() {
    // The names are read first; when the setting is unreadable this throws and no dialog opens.
    auto* dialog = new TemplatesDialog(this, templates_.Names());
    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, dialog->Open(), &QPushButton::clicked, dialog, [this, dialog] { OpenTemplate(*dialog); });
    ConnectGuarded(seam, dialog->Delete(), &QPushButton::clicked, dialog, [this, dialog] { DeleteTemplate(*dialog); });
    OpenOver(*dialog);
}

// A template that cannot be opened is said so and changes nothing.
void TFormTarvekKarma::OpenTemplate(TemplatesDialog& dialog) {
    const std::string name = dialog.Chosen();
    if (name.empty()) throw TarvekError(mixed_texts::kChooseTemplate);
    // Raises its errors before anything here is changed, so sections and heading are replaced
    // together or not at all.
    Composition opened = templates_.Open(name);
    composition_.sections = std::move(opened.sections);
    // The template's heading replaces the typed one even when it is empty, unlike that of the
    // ready-made topics.
    EditBaslik->setText(Q(opened.heading));
    dialog.accept();
    SectionsChanged(-1);
}

void TFormTarvekKarma::DeleteTemplate(TemplatesDialog& dialog) {
    const std::string name = dialog.Chosen();
    if (name.empty()) throw TarvekError(mixed_texts::kChooseTemplate);
    if (!context_.seam.AskYesNo(config::kPublisherCaption, mixed_texts::DeleteTemplate(name))) return;
    templates_.Remove(name);
    // The dialog stays open, and its list is read again from the settings, so it shows what is
    // really kept.
    dialog.SetNames(templates_.Names());
}

}  // namespace tarvek
