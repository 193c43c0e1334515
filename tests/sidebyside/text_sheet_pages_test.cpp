// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A text sheet as pages, laid out with a measure of even advances: the lines
// as the file holds them, their numbers, columns, rows and pages, wrapped
// lines, the key beside the sheet, long sheets, and what is never read.

#include "sidebyside/text_sheet_pages.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "ground/error.h"
#include "ground/safe_reader.h"
#include "sheet/sheet_documents.h"
#include "sidebyside/text_subject.h"
#include "tests/sidebyside/even_widths.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;

using testing::EvenWidths;


// A folder with a sheet and, when asked, its answer file.
class Sheets {
public:
    fs::path Sheet() const { return folder_.path() / "Tarvek.txt"; }
    fs::path Answers() const { return folder_.path() / "Tarvek Cevap.txt"; }
    const fs::path& Folder() const { return folder_.path(); }

    void WriteSheet(const std::string& bytes) const { Write(Sheet(), bytes); }
    void WriteAnswers(const std::string& bytes) const { Write(Answers(), bytes); }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    TextSheetDocuments Open() const { return OpenTextSheetDocuments(Sheet(), Answers(), EvenWidths()); }

private:
    testing::TemporaryFolder folder_;
};

// The lines, each ended by CR LF.
std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// "1+1=", "2+2=" ... for lines 1 ... count.
std::vector<std::string> CountedLines(int count, const std::string& pad = "") {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i) + pad + "+" + std::to_string(i) + "=");
    return lines;
}

// An exercise as a page shows it: its number and line cells.
struct Shown {
    std::string number;  // empty on a row that goes on with a wrapped line
    std::string text;
    Box numberBox;
    Box lineBox;
};

// The exercises of a page, column by column, row by row.
std::vector<Shown> ExercisesOf(const WorksheetPage& page) {
    std::vector<Shown> shown;
    for (int slot = 1; page.Has("Line" + std::to_string(slot)); ++slot) {
        const std::string name = std::to_string(slot);
        Shown exercise;
        exercise.text = page.Cell("Line" + name).text;
        exercise.lineBox = page.Element("Line" + name).box;
        if (page.Has("Number" + name)) {
            exercise.number = page.Cell("Number" + name).text;
            exercise.numberBox = page.Element("Number" + name).box;
        }
        shown.push_back(exercise);
    }
    return shown;
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Every cell of the exercises lies below the header picture and above the
// page number, inside the content area, apart from every other cell.
void ExpectCellsInPlace(const WorksheetPage& page) {
    const Box header = page.Element("QRImage1").box;
    const Box pageNumber = page.Element("PageNumber").box;
    EXPECT_LE(pageNumber.top + pageNumber.height, page.Element("QRImage2").box.top);
    std::vector<Box> boxes;
    for (const Shown& exercise : ExercisesOf(page)) {
        boxes.push_back(exercise.lineBox);
        if (!exercise.number.empty()) boxes.push_back(exercise.numberBox);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.left + box.width, page.BandWidth() + 1e-6);
        EXPECT_GE(box.top, header.top + header.height);
        EXPECT_LE(box.top + box.height, pageNumber.top);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(box, boxes[j])) << i << " " << j;
    }
}

TEST(TextSheetBytes, Windows1254ReadsAsTheLettersIconvKnows) {
    iconv_t convert = iconv_open("UTF-8", "WINDOWS-1254");
    ASSERT_NE(convert, reinterpret_cast<iconv_t>(-1));
    int undefined = 0;
    for (int byte = 0x20; byte < 0x100; ++byte) {
        if (byte == 0x7F) continue;
        char in[1] = {static_cast<char>(byte)};
        char out[8] = {};
        char* inAt = in;
        char* outAt = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        const std::string shown = ShownText(std::string_view(in, 1));
        if (iconv(convert, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
            // A byte the code page leaves undefined.
            EXPECT_EQ(shown, "\xEF\xBF\xBD") << byte;
            ++undefined;
        } else {
            EXPECT_EQ(shown, std::string(out, outAt)) << byte;
        }
    }
    iconv_close(convert);
    EXPECT_EQ(undefined, 7);
    // Control bytes take the room of a blank.
    EXPECT_EQ(ShownText("a\tb\rc\x7F"), "a b c ");
}

TEST(TextSheetPages, ShowTheLinesAsTheFileHoldsThemWithTheirNumbers) {
    Sheets sheets;
    // CR LF, a bare LF, a tab inside a line, a last line without its end.
    sheets.WriteSheet("29\xF7" "6=\r\n7 y\xFDl=.....g\xFCn\r\n\xDE\xF0\xFE\xDD\xD0\xFC\xF6\xE7\r\n5+5=\n3\t+4=\r\n8-3=");
    const TextSheetDocuments documents = sheets.Open();
    EXPECT_EQ(documents.key, nullptr);
    ASSERT_EQ(documents.sheet->PageCount(), 1);
    EXPECT_EQ(documents.sheet->LineCount(), 6);
    const WorksheetPage page = documents.sheet->Page(0);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const Shown& exercise : ExercisesOf(page)) seen.emplace_back(exercise.number, exercise.text);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"1)", "29÷6="},
                                                                       {"2)", "7 yıl=.....gün"},
                                                                       {"3)", "ŞğşİĞüöç"},
                                                                       {"4)", "5+5="},
                                                                       {"5)", "3 +4="},
                                                                       {"6)", "8-3="}}));
    ExpectCellsInPlace(page);
    // The furniture of every sheet: the pupil line; a sheet of one page has
    // no page number. The teacher and date line and the code are the sheet
    // layer's to write.
    EXPECT_EQ(page.PaperKind(), Paper::A4);
    EXPECT_EQ(page.Label("QRLabel55").caption, "Adı Soyadı:");
    EXPECT_EQ(page.Label("QRLabel56").caption, "Sınıfı:");
    EXPECT_EQ(page.Label("QRLabel57").caption, "Nu.:");
    EXPECT_EQ(page.Label("PageNumber").caption, "");
    EXPECT_EQ(page.Label("SheetCode").caption, "");
    EXPECT_TRUE(page.Has("QRImage1") && page.Has("QRImage2"));
}

TEST(TextSheetPages, AnEmptySheetHasNoPages) {
    Sheets sheets;
    sheets.WriteSheet("");
    const TextSheetDocuments documents = sheets.Open();
    EXPECT_EQ(documents.sheet->PageCount(), 0);
    EXPECT_EQ(documents.sheet->LineCount(), 0);
}

// Lines 1 ... count across the pages, each with its number, in the order a
// pupil reads them: down a column, then the next column, then the next page.
TEST(TextSheetPages, EveryLineShowsOnceInOrderAndThePagesAreNumbered) {
    for (const int count : {1, 23, 24, 25, 145, 300, 1000}) {
        SCOPED_TRACE(count);
        Sheets sheets;
        const std::vector<std::string> lines = CountedLines(count);
        sheets.WriteSheet(Joined(lines));
        const auto sheet = sheets.Open().sheet;
        const TextPageShape& shape = sheet->Shape();
        const int perPage = TextSheetDocument::kRows * shape.columns;
        EXPECT_EQ(sheet->PageCount(), (count + perPage - 1) / perPage);
        int next = 0;
        for (int p = 0; p < sheet->PageCount(); ++p) {
            const WorksheetPage page = sheet->Page(p);
            EXPECT_EQ(page.Label("PageNumber").caption,
                      sheet->PageCount() == 1 ? "" : std::to_string(p + 1) + "/" + std::to_string(sheet->PageCount()));
            const std::vector<Shown> shown = ExercisesOf(page);
            // Every page but the last is full; the last spreads its lines
            // evenly over the columns, the first columns full.
            const int onPage = std::min(perPage, count - next);
            ASSERT_EQ(static_cast<int>(shown.size()), onPage);
            const int rows = (onPage + shape.columns - 1) / shape.columns;
            for (int i = 0; i < onPage; ++i) {
                EXPECT_EQ(shown[i].number, std::to_string(next + 1) + ")");
                EXPECT_EQ(shown[i].text, lines[static_cast<std::size_t>(next)]);
                // Down the column, then on at the top of the next.
                if (i % rows != 0) {
                    EXPECT_EQ(shown[i].lineBox.left, shown[i - 1].lineBox.left);
                    EXPECT_GT(shown[i].lineBox.top, shown[i - 1].lineBox.top);
                } else if (i > 0) {
                    EXPECT_GT(shown[i].lineBox.left, shown[i - 1].lineBox.left);
                    EXPECT_EQ(shown[i].lineBox.top, shown[0].lineBox.top);
                }
                ++next;
            }
            ExpectCellsInPlace(page);
        }
        EXPECT_EQ(next, count);
    }
}

// How many characters the widest line holds decides the columns and the
// size of a sheet of more than a page; the widest line always fits its cell
// with room for the answer.
TEST(TextSheetPages, TheWidestLineDecidesTheColumnsAndTheSize) {
    const struct {
        int characters;  // of the widest line
        int leastColumns, mostColumns;
        double leastPoints, mostPoints;
    } cases[] = {
        {4, 3, 6, 14, 14},
        {20, 2, 3, 14, 14},
        {60, 1, 1, 14, 14},
        {85, 1, 1, 8, 13.9},
        {130, 1, 1, 8, 8.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        Sheets sheets;
        std::vector<std::string> lines = CountedLines(150);
        lines[17] = std::string(static_cast<std::size_t>(c.characters - 1), '7') + "=";
        sheets.WriteSheet(Joined(lines));
        const auto sheet = sheets.Open().sheet;
        const TextPageShape& shape = sheet->Shape();
        EXPECT_FALSE(shape.wrapped);
        EXPECT_GE(shape.columns, c.leastColumns);
        EXPECT_LE(shape.columns, c.mostColumns);
        EXPECT_GE(shape.points, c.leastPoints);
        EXPECT_LE(shape.points, c.mostPoints);
        const double widest = c.characters * 20 * shape.points / 14;
        EXPECT_GE(shape.textWidth, widest + 100);
        const WorksheetPage page = sheet->Page(0);
        ExpectCellsInPlace(page);
        // Every cell of a page is set at the sheet's size.
        for (const PageElement& element : page.Elements()) {
            if (const auto* cell = std::get_if<PageTextCell>(&element.body)) {
                EXPECT_EQ(cell->font.points, shape.points) << element.name;
                EXPECT_EQ(cell->font.family, "Arial") << element.name;
            }
        }
    }
}

// A sheet of less than a page fills it for young pupils: the fewer its
// lines, the larger its type, up to 24 points, in the fewest columns that
// hold its rows at that size, the rows spread down the page; every line
// shows once, in order, inside its place, and the key keeps the sheet's
// places.
TEST(TextSheetPages, ASheetOfLessThanAPageIsSetLargerDownThePage) {
    const struct {
        int lines;
        double leastPoints, mostPoints;
        int columns;
    } cases[] = {
        {1, 24, 24, 1},
        {5, 24, 24, 1},
        {20, 24, 24, 2},
        {50, 18, 22, 3},
    };
    double larger = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Sheets sheets;
        const std::vector<std::string> lines = CountedLines(c.lines);
        std::vector<std::string> answers;
        for (const std::string& line : lines) answers.push_back(line + "12");
        sheets.WriteSheet(Joined(lines));
        sheets.WriteAnswers("Sayfa kodu: X\r\n" + Joined(answers));
        const TextSheetDocuments documents = sheets.Open();
        const TextPageShape& shape = documents.sheet->Shape();
        ASSERT_EQ(documents.sheet->PageCount(), 1);
        EXPECT_GE(shape.points, c.leastPoints);
        EXPECT_LE(shape.points, c.mostPoints);
        EXPECT_LE(shape.points, larger) << "never smaller for fewer lines";
        larger = shape.points;
        EXPECT_EQ(shape.columns, c.columns);
        EXPECT_GE(shape.rowPitch, 40 * 254.0 / 96) << "as far apart as on a full page, at least";

        const WorksheetPage page = documents.sheet->Page(0);
        ExpectCellsInPlace(page);
        const std::vector<Shown> shown = ExercisesOf(page);
        ASSERT_EQ(shown.size(), lines.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].number, std::to_string(i + 1) + ")");
            EXPECT_EQ(shown[i].text, lines[i]);
            EXPECT_EQ(page.Cell("Line" + std::to_string(i + 1)).font.points, shape.points);
            EXPECT_GE(shown[i].lineBox.height, 60 * shape.points / 14) << "as tall as its type";
        }
        // The rows reach down the page, more than half of it.
        if (c.lines > 1) {
            const Box& last = shown[static_cast<std::size_t>(shape.rows - 1)].lineBox;
            EXPECT_GT(last.top + last.height - shown[0].lineBox.top, page.BandHeight() / 2);
        }
        const WorksheetPage key = documents.key->Page(0);
        const std::vector<Shown> keyed = ExercisesOf(key);
        ASSERT_EQ(keyed.size(), shown.size());
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            EXPECT_EQ(keyed[i].lineBox.left, shown[i].lineBox.left);
            EXPECT_EQ(keyed[i].lineBox.top, shown[i].lineBox.top);
            EXPECT_EQ(keyed[i].text, answers[i]);
        }
    }
    // A full page keeps the usual size and rows.
    Sheets full;
    full.WriteSheet(Joined(CountedLines(200)));
    const auto sheet = full.Open().sheet;
    EXPECT_EQ(sheet->Shape().points, 14);
    EXPECT_EQ(sheet->Shape().rows, TextSheetDocument::kRows);
}

// A sheet's pupil line has a line to write on after each of its captions,
// within the caption's room, below its base line and above the header
// strip; the key's has none.
TEST(TextSheetPages, ThePupilLineHasLinesToWriteOn) {
    Sheets sheets;
    sheets.WriteSheet(Joined(CountedLines(3)));
    sheets.WriteAnswers("Sayfa kodu: X\r\n" + Joined(CountedLines(3)));
    const TextSheetDocuments documents = sheets.Open();
    const WorksheetPage page = documents.sheet->Page(0);
    const WorksheetPage key = documents.key->Page(0);
    const double header = page.Element("QRImage1").box.top;
    for (const char* label : {"QRLabel55", "QRLabel56", "QRLabel57"}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(page.Has(WritingLineName(label)));
        const Box& line = page.Element(WritingLineName(label)).box;
        const Box& caption = page.Element(label).box;
        const PageLabel& shown = page.Label(label);
        const double captionEnd = caption.left + EvenWidths().WidthOf(shown.caption, shown.font);
        EXPECT_GT(line.left, captionEnd);
        EXPECT_LT(line.left, captionEnd + 30);
        EXPECT_NEAR(line.left + line.width, caption.left + *shown.room, 1e-9);
        EXPECT_GT(line.top, caption.top + 30);
        EXPECT_LT(line.top + line.height, header);
        EXPECT_TRUE(std::holds_alternative<PageLine>(page.Element(WritingLineName(label)).body));
        EXPECT_FALSE(key.Has(WritingLineName(label)));
    }
}

// A line too wide for the page at the least size goes on in the rows below
// it: its rows read as the line, each fits, and they break after a sign.
TEST(TextSheetPages, ALineTooWideForThePageGoesOnInTheRowsBelow) {
    Sheets sheets;
    std::string terms;
    for (int i = 0; i < 60; ++i) terms += std::to_string(1000 + i * 37) + (i < 59 ? "+" : "=");
    const std::string digits(400, '5');
    const std::vector<std::string> lines = {"1+2=", terms, "3+4=", digits, "5+6="};
    sheets.WriteSheet(Joined(lines));
    const auto sheet = sheets.Open().sheet;
    const TextPageShape& shape = sheet->Shape();
    ASSERT_TRUE(shape.wrapped);
    EXPECT_EQ(shape.columns, 1);
    std::vector<std::string> rebuilt;
    for (int p = 0; p < sheet->PageCount(); ++p) {
        const WorksheetPage page = sheet->Page(p);
        ExpectCellsInPlace(page);
        for (const Shown& row : ExercisesOf(page)) {
            EXPECT_LE(row.text.size() * 20 * shape.points / 14, shape.rowWidth);
            if (row.number.empty()) {
                ASSERT_FALSE(rebuilt.empty());
                // A row of signs breaks after one.
                const char last = rebuilt.back().back();
                if (rebuilt.size() == 2) {
                    EXPECT_EQ(last, '+') << rebuilt.back();
                }
                rebuilt.back() += row.text;
            } else {
                EXPECT_EQ(row.number, std::to_string(rebuilt.size() + 1) + ")");
                rebuilt.push_back(row.text);
            }
        }
    }
    EXPECT_EQ(rebuilt, lines);
    EXPECT_EQ(sheet->LineCount(), 5);
}

TEST(TextSheetPages, WrappedLinesContinueOnTheNextPage) {
    Sheets sheets;
    // Every line takes three rows; 24 rows a page.
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) lines.push_back(std::string(300, static_cast<char>('0' + i % 10)));
    sheets.WriteSheet(Joined(lines));
    const auto sheet = sheets.Open().sheet;
    ASSERT_TRUE(sheet->Shape().wrapped);
    std::string all;
    int rows = 0;
    for (int p = 0; p < sheet->PageCount(); ++p) {
        const std::vector<Shown> shown = ExercisesOf(sheet->Page(p));
        if (p + 1 < sheet->PageCount()) {
            EXPECT_EQ(shown.size(), static_cast<std::size_t>(TextSheetDocument::kRows));
        }
        for (const Shown& row : shown) all += row.text;
        rows += static_cast<int>(shown.size());
    }
    std::string expected;
    for (const std::string& line : lines) expected += line;
    EXPECT_EQ(all, expected);
    EXPECT_GT(sheet->PageCount(), 2);
    EXPECT_EQ((rows + TextSheetDocument::kRows - 1) / TextSheetDocument::kRows, sheet->PageCount());
}

// The answer file: its first line is the code, then one answer line for
// every line of the sheet.
TEST(TextSheetPages, TheKeyShowsEachAnswerWhereItsExerciseStands) {
    Sheets sheets;
    const std::vector<std::string> lines = CountedLines(130);
    std::vector<std::string> answers;
    for (int i = 1; i <= 130; ++i) answers.push_back(lines[static_cast<std::size_t>(i - 1)] + std::to_string(2 * i));
    sheets.WriteSheet(Joined(lines));
    sheets.WriteAnswers("Sayfa kodu: ABCD-EFGH\r\n" + Joined(answers));
    const TextSheetDocuments documents = sheets.Open();
    ASSERT_NE(documents.key, nullptr);
    EXPECT_EQ(documents.key->LineCount(), 130);
    ASSERT_EQ(documents.key->PageCount(), documents.sheet->PageCount());
    EXPECT_GT(documents.sheet->PageCount(), 1);
    EXPECT_EQ(documents.key->Shape().points, documents.sheet->Shape().points);
    for (int p = 0; p < documents.sheet->PageCount(); ++p) {
        const WorksheetPage sheetPage = documents.sheet->Page(p);
        const WorksheetPage keyPage = documents.key->Page(p);
        const std::vector<Shown> exercises = ExercisesOf(sheetPage);
        const std::vector<Shown> keyed = ExercisesOf(keyPage);
        ASSERT_EQ(keyed.size(), exercises.size());
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            EXPECT_EQ(keyed[i].number, exercises[i].number);
            EXPECT_EQ(keyed[i].lineBox.left, exercises[i].lineBox.left);
            EXPECT_EQ(keyed[i].lineBox.top, exercises[i].lineBox.top);
            const int line = std::stoi(keyed[i].number) - 1;
            EXPECT_EQ(keyed[i].text, answers[static_cast<std::size_t>(line)]);
        }
        EXPECT_EQ(keyPage.Label("QRLabel55").caption, "Cevap anahtarı");
        EXPECT_EQ(keyPage.Label("QRLabel56").caption, "");
        EXPECT_EQ(keyPage.Label("PageNumber").caption, sheetPage.Label("PageNumber").caption);
        ExpectCellsInPlace(keyPage);
    }
}

// The sheet of more than a page leaves room for the widest answer as the
// key prints it; an answer that cannot have that room is set smaller on the
// key, in the sheet's columns, or, when even the least size would not hold
// it there, the key is laid out on its own.
TEST(TextSheetPages, TheRoomAfterTheLinesFollowsTheAnswers) {
    const auto open = [](int answerCharacters) {
        Sheets sheets;
        const std::vector<std::string> lines = CountedLines(140);
        std::vector<std::string> answers;
        for (const std::string& line : lines) {
            answers.push_back(line + std::string(static_cast<std::size_t>(answerCharacters), 'a'));
        }
        sheets.WriteSheet(Joined(lines));
        sheets.WriteAnswers("Sayfa kodu: X\r\n" + Joined(answers));
        return sheets.Open();
    };
    const TextSheetDocuments shortAnswers = open(2);
    const TextSheetDocuments wordAnswers = open(30);
    EXPECT_GT(shortAnswers.sheet->Shape().columns, wordAnswers.sheet->Shape().columns);
    EXPECT_GE(wordAnswers.sheet->Shape().textWidth, (4 + 30) * 20);
    EXPECT_EQ(wordAnswers.key->Shape().points, 14);

    // Answers longer than a line of the page: the key alone is set smaller.
    const TextSheetDocuments longAnswers = open(110);
    EXPECT_EQ(longAnswers.sheet->Shape().points, 14);
    EXPECT_EQ(longAnswers.sheet->Shape().columns, 1);
    EXPECT_LT(longAnswers.key->Shape().points, 14);
    EXPECT_EQ(longAnswers.key->Shape().textWidth, longAnswers.sheet->Shape().textWidth);
    for (const Shown& answer : ExercisesOf(longAnswers.key->Page(0))) {
        EXPECT_LE(answer.text.size() * 20 * longAnswers.key->Shape().points / 14, answer.lineBox.width);
    }

    // Still longer: the key wraps on pages of its own; each answer is whole.
    const TextSheetDocuments longerAnswers = open(400);
    EXPECT_FALSE(longerAnswers.sheet->Shape().wrapped);
    EXPECT_TRUE(longerAnswers.key->Shape().wrapped);
    EXPECT_GT(longerAnswers.key->PageCount(), longerAnswers.sheet->PageCount());
}

TEST(TextSheetPages, OnlyAnAnswerFileThatOpensWithTheCodeGivesAKey) {
    const struct {
        const char* what;
        std::string answers;  // empty: no file
        bool folder;
        bool key;
    } cases[] = {
        {"no answer file", "", false, false},
        {"a folder by the answer file's name", "", true, false},
        {"no code line", "1+1=2\r\n", false, false},
        {"the code line alone", "Sayfa kodu: X\r\n", false, true},
        {"the code and an answer", "Sayfa kodu: X\r\n1+1=2\r\n", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sheets sheets;
        sheets.WriteSheet("1+1=\r\n");
        if (!c.answers.empty()) sheets.WriteAnswers(c.answers);
        if (c.folder) fs::create_directory(sheets.Answers());
        const TextSheetDocuments documents = sheets.Open();
        EXPECT_EQ(documents.sheet->PageCount(), 1);
        EXPECT_EQ(documents.key != nullptr, c.key);
    }
}

// A million lines: the beginnings of the pages are kept only in part, and
// every page is found all the same.
TEST(TextSheetPages, EveryPageOfAMillionLinesIsFound) {
    Sheets sheets;
    {
        std::ofstream out(sheets.Sheet(), std::ios::binary);
        std::string chunk;
        for (int i = 1; i <= 1000000; ++i) {
            chunk += std::to_string(i % 97) + "+" + std::to_string(i % 89) + "=\r\n";
            if (chunk.size() > 60000) {
                out << chunk;
                chunk.clear();
            }
        }
        out << chunk;
    }
    const auto sheet = sheets.Open().sheet;
    EXPECT_EQ(sheet->LineCount(), 1000000);
    const int perPage = TextSheetDocument::kRows * sheet->Shape().columns;
    ASSERT_EQ(sheet->PageCount(), (1000000 + perPage - 1) / perPage);
    ASSERT_GT(sheet->PageCount(), 4096);
    for (const int p : {0, 1, 4095, 4096, 4097, sheet->PageCount() / 2 + 3, sheet->PageCount() - 1}) {
        SCOPED_TRACE(p);
        const std::vector<Shown> shown = ExercisesOf(sheet->Page(p));
        ASSERT_FALSE(shown.empty());
        const int first = p * perPage + 1;
        EXPECT_EQ(shown.front().number, std::to_string(first) + ")");
        EXPECT_EQ(shown.front().text, std::to_string(first % 97) + "+" + std::to_string(first % 89) + "=");
        if (p == sheet->PageCount() - 1) {
            EXPECT_EQ(shown.back().number, "1000000)");
        }
    }
}

// The two readings through of a sheet and its key are told as one rising
// share of the whole, and stop when the progress says so.
TEST(TextSheetPages, TheReadingThroughIsToldAndCanBeStopped) {
    Sheets sheets;
    const std::vector<std::string> lines = CountedLines(200000);
    sheets.WriteSheet(Joined(lines));
    std::vector<std::string> answers;
    for (const std::string& line : lines) answers.push_back(line + "2");
    sheets.WriteAnswers("Sayfa kodu: X\r\n" + Joined(answers));

    struct Told final : Progress {
        std::vector<std::pair<std::int64_t, std::int64_t>> steps;
        std::size_t stopAt = 0;  // 0: never
        bool Continue(std::int64_t bytesRead, std::int64_t bytesInAll) override {
            steps.emplace_back(bytesRead, bytesInAll);
            return steps.size() != stopAt;
        }
    };
    Told told;
    OpenTextSheetDocuments(sheets.Sheet(), sheets.Answers(), EvenWidths(), &told);
    // Each file once for its widths and once for its pages; the code line is
    // no part of the key.
    const std::string codeLine = "Sayfa kodu: X\r\n";
    const std::int64_t inAll = 2 * static_cast<std::int64_t>(fs::file_size(sheets.Sheet()) +
                                                             fs::file_size(sheets.Answers()) - codeLine.size());
    ASSERT_GT(told.steps.size(), 4u);
    for (std::size_t i = 0; i < told.steps.size(); ++i) {
        EXPECT_EQ(told.steps[i].second, inAll);
        EXPECT_LE(told.steps[i].first, inAll);
        if (i > 0) {
            EXPECT_GT(told.steps[i].first, told.steps[i - 1].first);
        }
    }
    EXPECT_GT(told.steps.back().first, inAll * 3 / 4);

    for (const std::size_t stop : {std::size_t{1}, told.steps.size()}) {
        Told stopping;
        stopping.stopAt = stop;
        EXPECT_THROW(OpenTextSheetDocuments(sheets.Sheet(), sheets.Answers(), EvenWidths(), &stopping),
                     Cancelled);
        EXPECT_EQ(stopping.steps.size(), stop);
    }
}

TEST(SafeReader, ReadsOnlyARegularFileAndNeverWaits) {
    testing::TemporaryFolder folder;
    const fs::path target = folder.path() / "Tarvek.txt";
    const std::string where = "\"" + folder.path().string() + "\" klasöründeki \"Tarvek.txt\" dosyası okunamadı: ";
    const auto errorOf = [&] {
        try {
            SafeReader reader(target);
        } catch (const TarvekError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(errorOf(), where + "Böyle bir dosya yok.");
    EXPECT_EQ(SafeReader::OpenIfPresent(target), nullptr);

    // A named pipe nobody writes to: opening it would wait without end.
    ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
    auto pipe = std::async(std::launch::async, errorOf);
    ASSERT_EQ(pipe.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(pipe.get(), where + "Bu adda sıradan bir dosya değil, bir adlandırılmış kanal var; okunmadı.");
    EXPECT_THROW(SafeReader::OpenIfPresent(target), TarvekError);
    fs::remove(target);

    Sheets::Write(folder.path() / "other.txt", "1+1=\r\n");
    fs::create_symlink(folder.path() / "other.txt", target);
    EXPECT_EQ(errorOf(), where + "Bu adda sıradan bir dosya değil, bir sembolik bağlantı var; okunmadı.");
    fs::remove(target);
    fs::create_directory(target);
    EXPECT_EQ(errorOf(), where + "Bu adda sıradan bir dosya değil, bir klasör var; okunmadı.");
}

TEST(SafeReader, KeepsReadingTheSheetItOpenedAndRefusesOneChangedInPlace) {
    Sheets sheets;
    sheets.WriteSheet(Joined(CountedLines(30)));
    const auto sheet = sheets.Open().sheet;

    // A new sheet put in its place by a rename: the pages stay those of the
    // sheet that was opened.
    Sheets::Write(sheets.Folder() / "new.txt", Joined(CountedLines(3, "0")));
    fs::rename(sheets.Folder() / "new.txt", sheets.Sheet());
    EXPECT_EQ(ExercisesOf(sheet->Page(0)).back().text, "30+30=");

    // The same file written over in place.
    const auto changed = sheets.Open().sheet;
    {
        std::fstream file(sheets.Sheet(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(0);
        file << "9";
    }
    // Told by its time, whatever the clock's grain.
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, sheets.Sheet().c_str(), times, 0), 0);
    try {
        changed->Page(0);
        ADD_FAILURE() << "a changed sheet was read";
    } catch (const TarvekError& error) {
        EXPECT_NE(std::string(error.what()).find("başka bir programca değiştirildi"), std::string::npos)
            << error.what();
    }
}

// A sheet's pages as the window shows them: every page of the sheet and of
// its key carries the teacher and date line and the sheet's code, and the
// documents are named after the sheet's group of kinds and the window.
TEST(TextSheetPages, EveryPageOfASheetAndItsKeyCarriesItsFurniture) {
    testing::TemporaryFolder folder;
    const SheetFiles files{folder.path() / "Tarvek.txt", folder.path() / "Tarvek Cevap.txt"};
    const testing::EvenWidths widths;
    const TextSubject subject(widths);
    RandomSource random;
    random.SeedRand(3);
    testing::ScriptedSeam seam;
    Making making{random, seam, nullptr, &files};
    const SharedSheet sheet = subject.Make({402, {"80", "5", "2"}, true}, making);
    const PreviewDocuments documents = SheetDocuments(sheet, {"Ayşe Öğretmen", "22/12/2026"});
    EXPECT_EQ(documents.sheet->Title(), "Tarvek - Bölme (Yan Yana!)");
    ASSERT_NE(documents.key, nullptr);
    EXPECT_EQ(documents.key->Title(), "Tarvek - Bölme (Yan Yana!) - Cevap anahtarı");
    ASSERT_GT(documents.sheet->PageCount(), 1);
    const std::string code = SheetCodeLine(EncodeSheetCode(sheet->Recipe()));
    for (const SharedDocument& document : {documents.sheet, documents.key}) {
        for (int page = 0; page < document->PageCount(); ++page) {
            const WorksheetPage shown = document->Page(page);
            EXPECT_EQ(shown.Label("QRLabel53").caption, "Hazırlayan: Ayşe Öğretmen");
            EXPECT_EQ(shown.Label("QRLabel54").caption, "22/12/2026");
            EXPECT_EQ(shown.Label("SheetCode").caption, code);
        }
    }
    EXPECT_EQ(documents.key->Page(0).Label("QRLabel55").caption, "Cevap anahtarı");
}

}  // namespace
}  // namespace tarvek
