// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/mixed_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ground/qt_text.h"
#include "ground/window_frame.h"
#include "mixed/mixed_texts.h"
#include "mixed/section_choices.h"
#include "sheet/sheet_names.h"

namespace tarvek {

namespace {

// The count a new section starts with.
constexpr const char* kStartCount = "10";
// The combo boxes made by DialogList take this as their minimum width, and the topics list of the
// presets dialog is built 60 wider, 380 + 60 = 440.
constexpr int kListWidth = 380;

QPushButton* DialogButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(Q(text), parent);
    button->setObjectName(name);
    // In a QDialog a push button is auto-default unless told otherwise, and would take over Enter
    // when it gets the focus. Turned off here, Enter stays with the button its dialog marks with
    // setDefault(true).
    button->setAutoDefault(false);
    return button;
}

QComboBox* DialogList(QWidget* parent, const char* name) {
    auto* list = new ChoiceList(parent);
    list->setObjectName(name);
    list->setMinimumWidth(kListWidth);
    return list;
}

void SetUpDialog(QDialog& dialog, const char* name, const char* caption) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(Q(caption));
    // Window modality blocks the parent window while the dialog is open, but not the program's
    // other windows.
    dialog.setWindowModality(Qt::WindowModal);
}

}  // namespace

SectionDialog::SectionDialog(QWidget* parent, const MixedSubject& subject) : QDialog(parent), subject_(subject) {
    SetUpDialog(*this, "DialogBolumEkle", mixed_texts::kSectionDialogCaption);
    auto* grid = new QGridLayout(this);
    // Puts a label in column 0 of the row and returns it. Only the loop below keeps the result,
    // because KindChange() later changes those two captions; the fixed ones are left to their
    // parent.
    const auto caption = [this, grid](const char* name, const char* text, int row) {
        auto* label = new QLabel(Q(text), this);
        label->setObjectName(name);
        grid->addWidget(label, row, 0);
        return label;
    };
    caption("LabelPencere", mixed_texts::kSubject, 0);
    subjects_ = DialogList(this, "ComboPencere");
    grid->addWidget(subjects_, 0, 1);
    caption("LabelAlistirma", mixed_texts::kKind, 1);
    kinds_ = DialogList(this, "ComboAlistirma");
    grid->addWidget(kinds_, 1, 1);
    // The two choice rows are built once and reused for every kind: k = 0 gives "LabelSecim1" and
    // "ComboSecim1" in grid row 2, k = 1 gives the pair ending in 2 in row 3. KindChange() fills,
    // shows or hides them.
    for (int k = 0; k < 2; ++k) {
        const std::string number = std::to_string(k + 1);
        captions_[k] = caption(("LabelSecim" + number).c_str(), "", 2 + k);
        lists_[k] = new QComboBox(this);
        lists_[k]->setObjectName(Q("ComboSecim" + number));
        // KindChange() may make the list editable. With NoInsert, a text typed and confirmed with
        // Enter does not become a further item; Texts() reads it from the edit field.
        lists_[k]->setInsertPolicy(QComboBox::NoInsert);
        grid->addWidget(lists_[k], 2 + k, 1);
    }
    option_ = new QCheckBox(this);
    option_->setObjectName("CheckSecenek");
    grid->addWidget(option_, 4, 1);
    caption("LabelIslemSayisi", mixed_texts::kProblemCount, 5);
    count_ = new QLineEdit(Q(kStartCount), this);
    count_->setObjectName("EditIslemSayisi");
    grid->addWidget(count_, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    add_ = DialogButton(this, "ButtonEkle", mixed_texts::kAdd);
    add_->setDefault(true);
    QPushButton* cancel = DialogButton(this, "ButtonIptal", "İptal");
    buttons->addWidget(add_);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);

    for (const Subject* s : subject_.Subjects()) {
        // The window's number travels as the item's data, so Window() can read it back without
        // relying on the order of the list.
        subjects_->addItem(Q(WindowName(s->Window())), static_cast<int>(s->Window()));
    }
    // A combo box selects its first item as soon as it gets one. Setting -1 makes the user choose,
    // and Kind() gives -1 until then.
    subjects_->setCurrentIndex(-1);
    // activated is emitted for a choice of the user and not for setCurrentIndex(). Code that
    // changes an index itself therefore has to call the change method afterwards, as the
    // constructor and SubjectChange() do.
    connect(subjects_, &QComboBox::activated, this, [this] { SubjectChange(); });
    connect(kinds_, &QComboBox::activated, this, [this] { KindChange(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Brings the dialog into its state for no kind: choice rows and check box hidden, the add
    // button disabled. It must come after all of these widgets are made, since KindChange() uses
    // them.
    KindChange();
}

// With nothing selected, currentData() is an invalid QVariant and toInt() gives 0, which is no
// sign of a missing choice. Ask Kind() first: the result is a choice of the user when that is not
// -1.
SheetWindow SectionDialog::Window() const { return static_cast<SheetWindow>(subjects_->currentData().toInt()); }

int SectionDialog::Kind() const {
    // Both lists must have a selection. The kind numbers come from the item data SubjectChange()
    // stored, so they need not match the rows of the list.
    return subjects_->currentIndex() >= 0 && kinds_->currentIndex() >= 0 ? kinds_->currentData().toInt() : -1;
}

std::vector<std::string> SectionDialog::Texts() const {
    std::vector<std::string> texts;
    for (const QComboBox* list : lists_) {
        // isHidden() tells whether the list itself was hidden by KindChange(). isVisible() would
        // also be false while the dialog is not on the screen, and the texts would then be lost.
        if (!list->isHidden()) texts.push_back(list->currentText().toStdString());
    }
    return texts;
}

bool SectionDialog::Option() const { return !option_->isHidden() && option_->isChecked(); }

std::string SectionDialog::CountText() const { return count_->text().toStdString(); }

void SectionDialog::SubjectChange() {
    kinds_->clear();
    if (const Subject* subject = subject_.SubjectOf(Window())) {
        for (const SubjectKind& kind : subject->Kinds()) kinds_->addItem(Q(KindCaption(Window(), kind)), kind.kind);
    }
    WidenOpenList(*kinds_);
    // Refilling the list selected its first kind, so the selection is taken away again. This emits
    // no activated, hence the direct call of KindChange(), which also clears what the former
    // subject's kind had shown.
    kinds_->setCurrentIndex(-1);
    KindChange();
}

// The kind's own lists and check box, as its window shows them.
void SectionDialog::KindChange() {
    // Without a kind an empty set of controls stands in, so the one path below both sets up a kind
    // and hides everything.
    const KindControls controls = Kind() >= 0 ? ControlsOf(Window(), Kind()) : KindControls{};
    for (std::size_t k = 0; k < 2; ++k) {
        const bool shown = k < controls.lists.size();
        captions_[k]->setVisible(shown);
        lists_[k]->setVisible(shown);
        // Cleared before the check for shown, so a hidden list keeps no items of the former kind.
        lists_[k]->clear();
        if (!shown) continue;
        const ChoiceControl& control = controls.lists[k];
        captions_[k]->setText(Q(control.caption));
        lists_[k]->setEditable(control.editable);
        for (const std::string& item : control.items) lists_[k]->addItem(Q(item));
        // findText() gives -1 when the start text is not among the items, and the list then has no
        // selection.
        lists_[k]->setCurrentIndex(lists_[k]->findText(Q(control.start)));
        // An editable list can start with a text that is not one of its items. This must follow
        // setCurrentIndex(), which overwrites the edit field with the item's text, or empties it
        // for -1.
        if (control.editable) lists_[k]->setEditText(Q(control.start));
    }
    option_->setVisible(!controls.option.empty());
    option_->setText(Q(controls.option));
    // A tick does not carry over from one kind to the next, where the box may mean something else.
    option_->setChecked(false);
    add_->setEnabled(Kind() >= 0);
}

PresetsDialog::PresetsDialog(QWidget* parent) : QDialog(parent) {
    SetUpDialog(*this, "DialogHazirOdevler", mixed_texts::kPresetsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* grade = new QLabel(Q(mixed_texts::kGrade), this);
    row->addWidget(grade);
    grades_ = DialogList(this, "ComboSinif");
    // The grade is kept as item data, because row 0 holds kFirstGrade and a row is therefore not a
    // grade.
    for (int g = kFirstGrade; g <= kLastGrade; ++g) grades_->addItem(Q(mixed_texts::GradeName(g)), g);
    row->addWidget(grades_, 1);
    layout->addLayout(row);
    auto* topics = new QLabel(Q(mixed_texts::kTopics), this);
    topics->setToolTip(Q(mixed_texts::kTopicsHint));
    layout->addWidget(topics);
    topics_ = new QListWidget(this);
    topics_->setObjectName("ListKonular");
    topics_->setMinimumSize(kListWidth + 60, 200);
    layout->addWidget(topics_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    fill_ = DialogButton(this, "ButtonYerlestir", mixed_texts::kFill);
    fill_->setDefault(true);
    QPushButton* close = DialogButton(this, "ButtonKapat", mixed_texts::kClose);
    buttons->addWidget(fill_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(grades_, &QComboBox::activated, this, [this] { GradeChange(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Setting the index in code emits no activated, so GradeChange() is called by hand to fill the
    // topics of the first grade.
    grades_->setCurrentIndex(0);
    GradeChange();
}

int PresetsDialog::Grade() const { return grades_->currentData().toInt(); }

void PresetsDialog::GradeChange() {
    topics_->clear();
    for (const PresetTopic& topic : PresetTopics(Grade())) {
        // An item constructed with a list as its parent is appended to that list and owned by it;
        // clear() deletes it.
        auto* item = new QListWidgetItem(Q(topic.topic), topics_);
        // Without ItemIsSelectable a row can be ticked but not highlighted, so the tick is the one
        // mark of a choice.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

std::vector<PresetTopic> PresetsDialog::Chosen() const {
    // The same call with the same grade filled the list in GradeChange(), so row n belongs to
    // topics[n]: ticks in rows 0 and 2 give topics[0] and topics[2]. The loop stops at the shorter
    // of the two, so neither is read past its end.
    const std::vector<PresetTopic> topics = PresetTopics(Grade());
    std::vector<PresetTopic> chosen;
    for (int row = 0; row < topics_->count() && row < static_cast<int>(topics.size()); ++row) {
        if (topics_->item(row)->checkState() == Qt::Checked) chosen.push_back(topics[static_cast<std::size_t>(row)]);
    }
    return chosen;
}

TemplatesDialog::TemplatesDialog(QWidget* parent, const std::vector<std::string>& names) : QDialog(parent) {
    SetUpDialog(*this, "DialogSablonlar", mixed_texts::kTemplatesCaption);
    auto* layout = new QVBoxLayout(this);
    names_ = new QListWidget(this);
    names_->setObjectName("ListSablonlar");
    names_->setMinimumSize(320, 180);
    layout->addWidget(names_);
    none_ = new QLabel(Q(mixed_texts::kNoTemplates), this);
    none_->setObjectName("LabelSablonYok");
    layout->addWidget(none_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    open_ = DialogButton(this, "ButtonAc", mixed_texts::kOpen);
    open_->setDefault(true);
    delete_ = DialogButton(this, "ButtonSil", mixed_texts::kDelete);
    QPushButton* close = DialogButton(this, "ButtonKapat", mixed_texts::kClose);
    for (QPushButton* button : {open_, delete_, close}) buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A double click goes through the open button's click(), so it takes the same path as pressing
    // it and does nothing while the button is disabled.
    connect(names_, &QListWidget::itemDoubleClicked, open_, &QPushButton::click);
    // Comes last, because SetNames() also sets the label and the two buttons made above.
    SetNames(names);
}

std::string TemplatesDialog::Chosen() const {
    // The current item can be unselected, for example after a Ctrl-click on it, so being current
    // is not enough to count as chosen.
    const QListWidgetItem* item = names_->currentItem();
    return item != nullptr && item->isSelected() ? item->text().toStdString() : std::string();
}

void TemplatesDialog::SetNames(const std::vector<std::string>& names) {
    names_->clear();
    for (const std::string& name : names) names_->addItem(Q(name));
    // Makes the first name current and selected, so Chosen() has an answer as soon as there are
    // names. With no names the label is shown instead, and opening and deleting are disabled.
    if (!names.empty()) names_->setCurrentRow(0);
    none_->setVisible(names.empty());
    open_->setEnabled(!names.empty());
    delete_->setEnabled(!names.empty());
}

}  // namespace tarvek
