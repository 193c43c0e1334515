// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/section_choices.h"

#include "mixed/mixed_texts.h"
#include "numbers/number_page.h"
#include "sidebyside/catalogue.h"

namespace tarvek {

namespace {

// The number window's "Basamak :" list: 1 to 9, 3 chosen.
constexpr int kMostDigits = 9;
constexpr const char* kStartDigits = "3";

// Titles joined by " - " read, in a list of sections, with a dash.
std::string WithDash(std::string title) {
    for (std::size_t at = title.find(" - "); at != std::string::npos; at = title.find(" - ", at)) {
        title.replace(at, 3, " — ");
    }
    return title;
}

ChoiceControl SideBySideList(const KindField& field) {
    return {OneLine(field.caption), ItemTexts(field.items), "", true};
}

}  // namespace

KindControls ControlsOf(SheetWindow window, int kind) {
    KindControls controls;
    if (window == SheetWindow::Number) {
        ChoiceControl digits{mixed_texts::kDigitCount, {}, kStartDigits, false};
        for (int d = 1; d <= kMostDigits; ++d) digits.items.push_back(std::to_string(d));
        controls.lists.push_back(std::move(digits));
    } else if (window == SheetWindow::SideBySide) {
        if (const KindEntry* entry = FindKindEntry(kind)) {
            if (entry->a.Shown()) controls.lists.push_back(SideBySideList(entry->a));
            if (entry->b.Shown()) controls.lists.push_back(SideBySideList(entry->b));
            if (entry->option != nullptr) controls.option = OneLine(entry->option);
        }
    }
    return controls;
}

// The number sheet is laid out in two columns, which give it most items; the
// side-by-side sheet has as many lines as the section has problems, and a
// list it does not show is read as empty, as its window reads it.
SheetChoice ChoiceOf(SheetWindow window, int kind, const std::vector<std::string>& texts, bool option, int count) {
    const auto text = [&texts](std::size_t k) { return k < texts.size() ? texts[k] : std::string(); };
    if (window == SheetWindow::Number) return {kind, {text(0), kTwoColumns}, false};
    if (window == SheetWindow::SideBySide) {
        const KindEntry* entry = FindKindEntry(kind);
        std::string a;
        std::string b;
        std::size_t next = 0;
        if (entry != nullptr && entry->a.Shown()) a = text(next++);
        if (entry != nullptr && entry->b.Shown()) b = text(next++);
        return {kind, {std::to_string(count), a, b}, option};
    }
    return {kind, {}, false};
}

std::string KindCaption(SheetWindow window, const SubjectKind& kind) {
    if (window == SheetWindow::SideBySide) {
        if (const KindEntry* entry = FindKindEntry(kind.kind)) {
            for (const KindGroupEntry& group : KindGroups()) {
                if (group.group == entry->group) return std::string(group.caption) + " — " + kind.title;
            }
        }
    }
    return WithDash(kind.title);
}

}  // namespace tarvek
