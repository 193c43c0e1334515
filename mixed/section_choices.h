// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a kind's own window has the teacher choose besides the kind, for the
// dialog of a new section: the number window's digit count, the
// side-by-side window's two lists and its check box, as those windows show
// them; the column and fraction windows ask their questions while the
// sheet is made, through the dialogs. And the choice a window's controls
// give, which the kind's subject makes the section's first sheet of. One
// row a window.

#include <string>
#include <vector>

#include "sheet/subject.h"

namespace tarvek {

// A list of the kind's window, with its caption on one line. An editable
// list takes any text typed, as its window's does.
struct ChoiceControl {
    std::string caption;
    std::vector<std::string> items;
    // The text it starts with.
    std::string start;
    bool editable = false;
};

struct KindControls {
    std::vector<ChoiceControl> lists;
    // The check box's caption; empty when the kind has none.
    std::string option;
};

KindControls ControlsOf(SheetWindow window, int kind);

// The choice of the kind with the lists' texts (in the order ControlsOf
// gives them), the check box and the section's number of problems, as the
// kind's window gives it to its subject.
SheetChoice ChoiceOf(SheetWindow window, int kind, const std::vector<std::string>& texts, bool option, int count);

// The kind as the dialog lists it: its title, with what it asks before it
// where the title alone does not say it ("Ölçüler — Basit").
std::string KindCaption(SheetWindow window, const SubjectKind& kind);

}  // namespace tarvek
