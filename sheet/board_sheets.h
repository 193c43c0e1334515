// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets the board and practice show: the sheet a window made, or every
// sheet of a class set, each with the pupil it is for. A sheet of a set is
// made again from its recipe when it is asked for, as its pages are; nothing
// is drawn from the program's random source.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "sheet/class_set.h"
#include "sheet/sheet_documents.h"
#include "sheet/subject.h"

namespace tarvek {

// A sheet as the board shows it.
struct BoardSheet {
    std::string title;  // "Tarvek - Toplama (Tam Sayfa)"
    std::string code;
    SheetWindow subject;
    std::optional<SheetPupil> pupil;  // for a sheet of a class set with names
    std::shared_ptr<const ProblemList> problems;
};

class BoardSheets {
public:
    virtual ~BoardSheets() = default;
    virtual std::size_t Count() const = 0;
    // What the window lists sheet k by: the pupil's name, "3. sayfa" in a
    // set without names; empty for a sheet alone.
    virtual std::string Name(std::size_t k) const = 0;
    virtual BoardSheet Sheet(std::size_t k) const = 0;
};

using SharedBoardSheets = std::shared_ptr<const BoardSheets>;

// The sheet alone.
SharedBoardSheets OneBoardSheet(SharedSheet sheet);
// Every sheet of the set, in its order; `first` is one of them made, for
// the title they share.
SharedBoardSheets ClassSetBoardSheets(const Subject& subject, const MadeSheet& first,
                                      std::shared_ptr<const ClassSet> set, DialogSeam& dialogs);

// Which sheet of a class set's documents the page belongs to (0 for the
// documents of a sheet alone): the page `index` of the sheets' document,
// or of the keys' when `key`.
std::size_t SheetOfPage(const PreviewDocuments& documents, int index, bool key);

}  // namespace tarvek
