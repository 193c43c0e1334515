// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of the mixed sheet's window: a new section (the window and
// kind, the kind's own lists, the number of problems), the ready-made
// sheets (a grade and its topics) and the templates (open or delete one).
// Each stays open over the window until its work is done or it is closed;
// the window does the work its buttons ask for.

#include <QDialog>
#include <string>
#include <vector>

#include "mixed/mixed_subject.h"
#include "mixed/presets.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvek {

class SectionDialog final : public QDialog {
    Q_OBJECT
public:
    SectionDialog(QWidget* parent, const MixedSubject& subject);

    // "Ekle": the window adds the section and closes the dialog.
    QPushButton* Add() const { return add_; }

    // What the dialog has chosen: the kind's window and the kind (none: -1),
    // the texts of the kind's lists in their order, the check box and the
    // count as typed.
    SheetWindow Window() const;
    int Kind() const;
    std::vector<std::string> Texts() const;
    bool Option() const;
    std::string CountText() const;

private:
    void SubjectChange();
    void KindChange();

    const MixedSubject& subject_;
    QComboBox* subjects_;
    QComboBox* kinds_;
    QLabel* captions_[2];
    QComboBox* lists_[2];
    QCheckBox* option_;
    QLineEdit* count_;
    QPushButton* add_;
};

class PresetsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PresetsDialog(QWidget* parent);

    // "Bölümlere Yerleştir": the window fills its sections and closes the
    // dialog.
    QPushButton* Fill() const { return fill_; }
    int Grade() const;
    // The topics ticked, in the list's order.
    std::vector<PresetTopic> Chosen() const;

private:
    void GradeChange();

    QComboBox* grades_;
    QListWidget* topics_;
    QPushButton* fill_;
};

class TemplatesDialog final : public QDialog {
    Q_OBJECT
public:
    TemplatesDialog(QWidget* parent, const std::vector<std::string>& names);

    QPushButton* Open() const { return open_; }
    QPushButton* Delete() const { return delete_; }
    // The template chosen; empty for none.
    std::string Chosen() const;
    void SetNames(const std::vector<std::string>& names);

private:
    QListWidget* names_;
    QLabel* none_;
    QPushButton* open_;
    QPushButton* delete_;
};

}  // namespace tarvek
