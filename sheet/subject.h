// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every kind of sheet offers the rest of the program: a subject (the
// column sheets of either page size, the fraction sheets, the number sheets,
// the side-by-side text sheets) makes a sheet from what its window's
// controls say, or again from a recipe, and a sheet made gives its recipe,
// its pages and its key's pages, and its problems with their answers. Codes,
// keys, class sets, printing, saving and the preview know a sheet only
// through this; each subject's folder implements it once.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ground/progress.h"
#include "ground/random_source.h"
#include "ground/user_seam.h"
#include "page/page_document.h"
#include "page/page_skeletons.h"
#include "page/worksheet_page.h"
#include "sheet/sheet_code.h"

namespace tarvek {

// What a window's controls say of the sheet to make: the kind chosen, as
// the subject numbers its kinds (none: -1), and the texts of the window's
// other controls as the teacher left them, in the order the subject reads
// them (the number window's digit count and columns; the side-by-side
// window's count and its two lists), and its check box.
struct SheetChoice {
    int kind = -1;
    std::vector<std::string> texts;
    bool option = false;
};

// Where a sheet that is written to files goes: the side-by-side sheets are,
// with their answers beside them. Page sheets are made in memory.
struct SheetFiles {
    std::filesystem::path sheet;
    std::filesystem::path answers;
};

// What a sheet is made with.
struct Making {
    RandomSource& random;
    DialogSeam& dialogs;
    // Told while a long sheet is made; nullptr: nobody follows it.
    Progress* progress = nullptr;
    // Needed by the subjects that write their sheets to files.
    const SheetFiles* files = nullptr;
};

enum class SheetSide { Sheet, Key };

// One side of a sheet as pages: without the teacher and date line, the code
// and the pupil line, which the sheet layer writes on every page (see
// sheet/sheet_documents.h), and the kind of page they are.
struct SheetPages {
    SharedDocument document;  // nullptr: the sheet has no such side (no answers beside it)
    PageKind kind;
};

// How a problem's answer is given when it is solved on a screen.
enum class AnswerForm {
    None,      // the key has no answer for it: nothing to check
    Number,    // one number, whole or with a decimal comma
    Division,  // the quotient and the remainder
    Fraction,  // a whole part, a numerator and a denominator
    Words,     // the Turkish words of a number
    Sign,      // one of "<", ">" and "="
    Ordered,   // the problem's numbers in the order asked
    Marked,    // those of the problem's numbers that are asked for
};

// The right answer of a problem by value, in its form:
// - Number: values[0], the number as the key writes it ("12", "3,75",
//   "-4"); a quotient whose decimals go on ends in "..." ("8,111111...").
//   `unit` is what the sheet writes after the answer ("hm"), or empty.
// - Division: values[0] the quotient, values[1] the remainder ("0" when
//   the division comes out).
// - Fraction: values[0] the numerator, values[1] the denominator, in lowest
//   terms; the denominator is "1" for a whole number.
// - Words: values[0] the words as the key writes them; values[1] the number
//   they name, in digits, when they name a whole number.
// - Sign: values[0].
// - Ordered: values, the numbers in the order asked.
// - Marked: values, the numbers to mark (none: "yok"); choices, all the
//   problem's numbers, in its order.
struct RightAnswer {
    AnswerForm form = AnswerForm::None;
    std::vector<std::string> values;
    std::vector<std::string> choices;
    std::string unit;

    bool operator==(const RightAnswer&) const = default;
};

// A problem of a sheet and its answer, as the sheet and its key write them,
// and drawn as they draw it: the page's own cells, lines and labels of the
// problem, moved so that the problem's box begins at 0, 0, in the page's
// fonts. The key's cells come in the steps that reveal them one after
// another: one step for most problems; for a long division its working,
// step by step. The items of a sheet's numbering ("7-)", "7)") are the
// page's, not the problem's.
struct Problem {
    std::string text;    // "7+5=", "845 ÷ 7", "3/4 + 1/4 ="
    std::string answer;  // "12", "120, kalan 5", "1"
    // Everything the problem and its key draw lies in the box, in 0.1 mm:
    // its left and top are 0.
    Box box{0, 0, 0, 0};
    std::vector<PageElement> elements;
    std::vector<std::vector<PageElement>> keySteps;
    RightAnswer right;
};

// What to draw of a problem with its first `revealed` key steps shown (0:
// the problem alone), in drawing order: the problem's elements, then each
// step's. An element of a step that has the name of one drawn before takes
// its place: the earlier one is left out and the new one drawn in the
// step's order (a difference of a long division grows by the digits brought
// down; a comparison's dots give way to its sign).
std::vector<PageElement> ProblemElements(const Problem& problem, std::size_t revealed);

// The elements of a page that belong to a problem or its key, by their
// names, in the page's drawing order.
std::vector<PageElement> ElementsOf(const WorksheetPage& page, const std::function<bool(const std::string&)>& belongs);
std::vector<PageElement> ElementsOf(const WorksheetPage& page, std::initializer_list<std::string> names);

// Moves a problem's elements and key steps, taken where they stand on their
// page, so that together they begin at 0, 0, and sets its box around them.
void FitProblemBox(Problem& problem);

// The problems of a sheet, in the order of the sheet; read one at a time, so
// that a text sheet of a million lines is never held whole.
class ProblemList {
public:
    virtual ~ProblemList() = default;
    virtual std::int64_t Count() const = 0;
    // Problem 0 ... Count() - 1.
    virtual Problem At(std::int64_t index) const = 0;
    // What the sheet asks of every problem, as its page says it above them
    // ("Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız."); empty when
    // the page says nothing.
    virtual std::string Instruction() const { return {}; }
};

// A sheet made: its recipe and what it was drawn into. It never changes once
// made, so documents taken of it stay as they were.
class MadeSheet {
public:
    virtual ~MadeSheet() = default;

    virtual const SheetRecipe& Recipe() const = 0;
    // What it asks, as its title says it: "Toplama", "Bölme"; empty when it
    // asks nothing in particular.
    virtual std::string Asked() const = 0;
    // Whether it has any problem: a sheet of no kind, or of no line, has
    // nothing to show, print or answer.
    virtual bool HasProblems() const = 0;
    virtual SheetPages Pages(SheetSide side) const = 0;
    virtual std::shared_ptr<const ProblemList> Problems() const = 0;
    // What the making did not take as the teacher gave it, a sentence each
    // ("Bölünen en çok 6 basamaklı olabilir; 7 yerine 2 kullanıldı."), for
    // the window to tell once the sheet is made; none for a sheet made
    // again from a recipe.
    virtual std::vector<std::string> Notes() const { return {}; }
};

using SharedSheet = std::shared_ptr<const MadeSheet>;

// A kind of sheet and its title, as its window names it.
struct SubjectKind {
    int kind;
    std::string title;  // "Toplama - Eldesiz Toplama", "Ondalıklı sayı ile toplama"
};

class Subject {
public:
    virtual ~Subject() = default;

    virtual SheetWindow Window() const = 0;
    virtual std::vector<SubjectKind> Kinds() const = 0;

    // The sheet of the choice, as "Yeni Hazırla" makes it: it asks its
    // questions through the dialogs and draws from the random source. Raises
    // the sheet's error as it comes; the random source has then moved on.
    virtual SharedSheet Make(const SheetChoice& choice, Making& making) const = 0;
    // Raises the error Make raises for a choice that gives no sheet at all
    // (no kind chosen), before anything is asked or drawn.
    virtual void CheckChoice(const SheetChoice& choice) const = 0;

    // A sheet of the recipe's kind and values, drawn from the random source
    // as it stands (not from the recipe's state): the sheet of a code when
    // the source is set to the code's state, a further sheet of a class set
    // otherwise. The recipe's window, kind and values are checked here, and
    // here only: another window's recipe is refused with a message naming
    // both windows, a kind or values this version has no sheet for with
    // kUnknownSheetCode.
    SharedSheet Remake(const SheetRecipe& like, Making& making) const;

    // A sheet of a class set again, to show, print or save it: the page
    // sheets are made again from the recipe on a copy of the random source;
    // the sheets written to files are read from them.
    virtual SharedSheet Reopen(const SheetRecipe& recipe, const SheetFiles* files, DialogSeam& dialogs) const;

    // Whether every sheet is one page and its key another (true for the page
    // sheets); a text sheet takes as many pages as its lines need.
    virtual bool OnePageSheets() const { return true; }

protected:
    // Remake, with the window checked: the kind and values are this
    // subject's to check.
    virtual SharedSheet RemakeKind(const SheetRecipe& like, Making& making) const = 0;
};

// The sheet of a code: Remake on a copy of the random source set to the
// code's state, so that the sheets made afterwards are the ones they would
// have been without it. A code that only a made-up recipe could give (one
// whose dialogs' answers its sheet refuses) is refused with
// kUnknownSheetCode.
SharedSheet RemakeFromCode(const Subject& subject, const SheetRecipe& recipe, DialogSeam& dialogs,
                           const SheetFiles* files = nullptr, Progress* progress = nullptr);

}  // namespace tarvek
