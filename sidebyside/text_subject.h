// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side-by-side text sheets as a subject: the kind is the kind's code
// (101 ... 603); the window's controls give the count and the two lists'
// texts as typed, and the check box. A sheet is written to its files, the
// sheet and its answers beside it; its pages are read back from them.

#include <memory>
#include <optional>

#include "sheet/subject.h"
#include "sidebyside/text_sheet_pages.h"

namespace tarvek {

class TextSubject final : public Subject {
public:
    // The texts of the pages measured as the page is drawn; the measure
    // outlives the subject. The widths of the sheet's bytes are taken from
    // it once.
    explicit TextSubject(const TextMeasure& measure) : measure_(measure), advances_(MeasureBytes(measure)) {}

    SheetWindow Window() const override { return SheetWindow::SideBySide; }
    std::vector<SubjectKind> Kinds() const override;
    // The choice's texts are the count and the two lists' texts; its option
    // is the check box. The sheet goes to the making's files.
    SharedSheet Make(const SheetChoice& choice, Making& making) const override;
    void CheckChoice(const SheetChoice& choice) const override;
    // The sheet read from its files.
    SharedSheet Reopen(const SheetRecipe& recipe, const SheetFiles* files, DialogSeam& dialogs) const override;
    bool OnePageSheets() const override { return false; }

protected:
    SharedSheet RemakeKind(const SheetRecipe& like, Making& making) const override;

private:
    const TextMeasure& measure_;
    ByteAdvances advances_;
};

// A text sheet written: its recipe and its files.
class TextMadeSheet final : public MadeSheet {
public:
    TextMadeSheet(SheetRecipe recipe, SheetFiles files, const TextMeasure& measure, const ByteAdvances& advances);

    const SheetRecipe& Recipe() const override { return recipe_; }
    // The menu group of its kind: "Toplama", "Ölçüler".
    std::string Asked() const override;
    // A sheet of no line has nothing to show.
    bool HasProblems() const override;
    SheetPages Pages(SheetSide side) const override;
    std::shared_ptr<const ProblemList> Problems() const override;

    const SheetFiles& Files() const { return files_; }
    // Reads the files through for their pages, telling the progress; raises
    // Cancelled when it is stopped. Pages reads them without one, the first
    // time it is asked.
    void Open(Progress* progress) const;

private:
    SheetRecipe recipe_;
    SheetFiles files_;
    const TextMeasure& measure_;
    const ByteAdvances& advances_;
    mutable std::optional<TextSheetDocuments> documents_;
};

}  // namespace tarvek
