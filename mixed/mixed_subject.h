// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mixed sheet as a subject: one sheet of sections, each of a kind of
// another window, under a heading the teacher types. A section's problems
// are the first of the sheets its kind's subject makes from the random
// source as it stands, with the section's choices and its dialogs answered
// as the section was made: the same draws, the same rules. A ready-made
// section keeps its limit besides: a problem that breaks it is left out and
// the next one taken, from a further sheet of the kind when one is used
// up. The sections are drawn in their order, one after the other, from a
// state the sheet begins with (see Draw); the recipe keeps that state and
// the sections.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "column/column_subject.h"
#include "fraction/fraction_subject.h"
#include "mixed/composition.h"
#include "mixed/mixed_pages.h"
#include "numbers/number_subject.h"
#include "page/text_measure.h"
#include "sheet/subject.h"
#include "sidebyside/text_subject.h"

namespace tarvek {

class MixedSubject final : public Subject {
public:
    // The subjects whose kinds the sections are of, one for each window;
    // they and the measure outlive the subject.
    MixedSubject(std::vector<const Subject*> subjects, const TextMeasure& measure);
    // Removes the folder the sections written to files were drawn in.
    ~MixedSubject() override;
    MixedSubject(const MixedSubject&) = delete;
    MixedSubject& operator=(const MixedSubject&) = delete;

    SheetWindow Window() const override { return SheetWindow::Mixed; }
    std::vector<SubjectKind> Kinds() const override;
    // The choice's texts are the values of the sheet's recipe, as
    // ChoiceOf gives them.
    SharedSheet Make(const SheetChoice& choice, Making& making) const override;
    void CheckChoice(const SheetChoice& choice) const override;
    bool OnePageSheets() const override { return false; }

    // The heading of the sheets made from now on; the window's field.
    void SetHeading(std::string heading) { heading_ = std::move(heading); }
    const std::string& Heading() const { return heading_; }

    // The subject of a window's kinds; nullptr for none.
    const Subject* SubjectOf(SheetWindow window) const;
    const std::vector<const Subject*>& Subjects() const { return subjects_; }

    // A section of the teacher's own, of `count` problems of the choice:
    // the choice's sheet is made as its window makes it, asking its dialogs,
    // on a copy of the random source, and the section keeps its recipe's
    // values. Raises the error the sheet raises; gives the notes it has of
    // answers it did not take as given.
    struct NewSection {
        Section section;
        std::vector<std::string> notes;
    };
    NewSection MakeSection(SheetWindow window, const SheetChoice& choice, int count, DialogSeam& dialogs,
                           const RandomSource& random) const;
    // Raises an error with a Turkish message naming the section when this
    // version has no sheet of its kind and values, or no such ready-made
    // section.
    void CheckSection(const Section& section) const;

    // What a section is called on its page, and the line the window's list
    // shows for it.
    std::string CaptionOf(const Section& section) const;
    std::string LineOf(const Section& section) const;

    // The choice that makes a sheet of the sections.
    static SheetChoice ChoiceOf(const std::vector<Section>& sections);

protected:
    SharedSheet RemakeKind(const SheetRecipe& like, Making& making) const override;

private:
    SharedSheet Draw(const std::vector<Section>& sections, Making& making) const;
    // The files a section's sheet may be written to, in a folder of the
    // subject's own.
    SheetFiles ScratchFiles() const;

    std::vector<const Subject*> subjects_;
    const TextMeasure& measure_;
    std::string heading_;
    mutable std::optional<std::filesystem::path> scratch_;
};

// A section as drawn: what its page calls it and asks, and its problems.
struct DrawnSection {
    Section section;
    std::string caption;
    std::string instruction;
    std::vector<Problem> problems;
};

class MixedMadeSheet final : public MadeSheet {
public:
    MixedMadeSheet(SheetRecipe recipe, std::string heading, std::vector<DrawnSection> sections,
                   const TextMeasure& measure);

    const SheetRecipe& Recipe() const override { return recipe_; }
    // The heading: "Tarvek - 3-A Haftalık Tekrar (Karma Ödev)".
    std::string Asked() const override { return heading_; }
    bool HasProblems() const override;
    SheetPages Pages(SheetSide side) const override;
    std::shared_ptr<const ProblemList> Problems() const override;

    const std::vector<DrawnSection>& Sections() const { return sections_; }
    // Where every caption and problem stands on the pages.
    const std::vector<MixedPagePlan>& Plans() const { return pages_->pages; }

private:
    SheetRecipe recipe_;
    std::string heading_;
    std::vector<DrawnSection> sections_;
    const TextMeasure& measure_;
    std::shared_ptr<const MixedPagesDocument::Sheet> pages_;
};

// The subjects of every window, their texts measured by one measure, and
// the mixed sheet's over them: what the mixed sheet's window has.
struct EverySubject {
    // The measure outlives them.
    explicit EverySubject(const TextMeasure& measure);
    EverySubject(const EverySubject&) = delete;
    EverySubject& operator=(const EverySubject&) = delete;

    ColumnSubject fullColumn;
    ColumnSubject halfColumn;
    FractionSubject fraction;
    NumberSubject number;
    TextSubject text;
    MixedSubject mixed;
};

}  // namespace tarvek
