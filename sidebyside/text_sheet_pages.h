// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text sheet as pages: the lines of "Tarvek.txt" as they stand in the
// file, set on A4 in as many columns as fit the widest line, each numbered
// and followed by room for its answer, under the pupil line (with a line to
// write on after each of its captions), continued on further pages numbered
// "1/3", "2/3" ... in the footer. The teacher and date line and the code
// are written on them as on every sheet's pages (sheet/sheet_documents.h). A sheet that takes less than a page is set larger, up to a
// size for first graders, its rows spread down the page. The answer file
// gives the key the same way: where the answers fit the sheet's columns,
// each stands where its exercise stands on the sheet.
//
// The files are read through twice when the documents are made: once for
// the widest line, once for where the pages begin. A page's lines are read
// when the page is made. Of the pages' beginnings at most a fixed number is
// kept, evenly spread; a page between two is found by reading on from the
// one before it. So a sheet of any length takes the same memory.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ground/progress.h"
#include "page/page_document.h"
#include "page/text_measure.h"
#include "page/worksheet_page.h"

namespace tarvek {

class SafeReader;

// The font of the exercises, at its largest size on a full page; a sheet
// whose widest line would not fit the page is set smaller, one of less than
// a page larger.
PageFont TextSheetFont();

// The line to write on after a caption of a sheet's pupil line, by the
// caption's label.
std::string WritingLineName(const std::string& label);

// A line's Windows-1254 bytes as the page shows them, in UTF-8: a control
// byte (a tab, a carriage return inside a line) as the blank it takes the
// room of in a word processor, a byte the code page leaves undefined as
// U+FFFD.
std::string ShownText(std::string_view bytes);

// How wide each byte of Windows-1254 text is drawn in TextSheetFont(), in
// 0.1 mm: the pages fill it from the measure they are given, a byte shown
// as ShownText shows it.
using ByteAdvances = std::array<double, 256>;
ByteAdvances MeasureBytes(const TextMeasure& measure);

// Where a page begins: the byte its first row begins at, and the line that
// row is of (from 0); a row that goes on with a line wrapped from the page
// before has no number.
struct TextPageStart {
    std::int64_t offset = 0;
    std::int64_t line = 0;
    bool continued = false;
};

// How a sheet's lines are set on its pages.
struct TextPageShape {
    double points = 0;     // the size of the lines and their numbers
    int columns = 1;
    int rows = 24;         // of each column on a full page
    double rowPitch = 0;   // from one row's top to the next
    double cellHeight = 0;
    double columnPitch = 0;
    double numberWidth = 0;  // of the widest number, "1000)"
    double textWidth = 0;    // a line's cell: the line and the room after it
    // A line wider than a row may be is wrapped onto the rows below it, one
    // column a page, the rows breaking after a sign or a blank where they
    // can. Then `rowWidth` is the widest a row's text may be.
    bool wrapped = false;
    double rowWidth = 0;
};

class TextSheetDocument final : public PageDocument {
public:
    // The rows of each column on a full page, at the usual sizes.
    static constexpr int kRows = 24;

    TextSheetDocument(std::shared_ptr<const SafeReader> file, std::int64_t firstLine, std::int64_t lineCount,
                      TextPageShape shape, const ByteAdvances& advances, WorksheetPage frame, Progress* progress);

    // The pages are named by the documents that show them.
    std::string Title() const override { return {}; }
    int PageCount() const override { return pageCount_; }
    WorksheetPage Page(int index) const override;

    std::int64_t LineCount() const { return lineCount_; }
    const TextPageShape& Shape() const { return shape_; }

private:
    class RowReader;

    // Where page `index` begins, read on from the nearest kept beginning.
    TextPageStart StartOf(int index) const;
    std::int64_t LinesPerPage() const { return std::int64_t{shape_.rows} * shape_.columns; }

    std::shared_ptr<const SafeReader> file_;
    std::int64_t firstLine_;  // the offset of the first exercise's line
    std::int64_t lineCount_;
    TextPageShape shape_;
    ByteAdvances advances_;  // at shape_.points, as laid out
    WorksheetPage frame_;  // the furniture of every page
    int pageCount_ = 0;
    // The beginning of every `stride_`-th page.
    std::vector<TextPageStart> starts_;
    int stride_ = 1;
};

struct TextSheetDocuments {
    std::shared_ptr<const TextSheetDocument> sheet;
    std::shared_ptr<const TextSheetDocument> key;  // nullptr without an answer file
};

// The sheet of the file and, when the answer file is there and opens with
// its code line (SheetCodeLine), its key. The texts are as wide as the
// measure says. Raises an error that names the
// file when the sheet cannot be read; an answer file that cannot be read
// leaves only the key out.
TextSheetDocuments OpenTextSheetDocuments(const std::filesystem::path& sheet, const std::filesystem::path& answers,
                                          const TextMeasure& measure, Progress* progress = nullptr);

}  // namespace tarvek
