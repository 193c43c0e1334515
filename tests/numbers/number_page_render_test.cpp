// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The number page and its answer key drawn for real: with the longest items
// that any sheet can hold, and their longest answers, every word of every
// item and answer shows, on its own line, inside the room of its column, in
// one and in two columns.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ground/number_words.h"
#include "numbers/number_generators.h"
#include "numbers/number_key_page.h"
#include "numbers/number_page.h"
#include "page/page_output.h"
#include "page/page_text_measure.h"
#include "tests/page/pdf_tools.h"
#include "tests/support/case_names.h"

namespace tarvek {
namespace {

using testing::PdfWord;
using testing::TenthsToPoints;

constexpr double kLeftMargin = 100, kTopMargin = 50;  // 0.1 mm
constexpr double kTolerance = 0.5;                   // points
constexpr int kImageDpi = 150;

// Whether some ink shows inside a word's box on the drawn sheet, that is,
// whether no later element covers it.
bool InkInside(const QImage& image, const PdfWord& word) {
    const double scale = kImageDpi / 72.0;
    for (int y = static_cast<int>(word.yMin * scale); y <= static_cast<int>(word.yMax * scale); ++y) {
        for (int x = static_cast<int>(word.xMin * scale); x <= static_cast<int>(word.xMax * scale); ++x) {
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 100) return true;
        }
    }
    return false;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The digit whose word is widest in the item font.
template <std::size_t N>
int WidestDigit(const std::array<const char*, N>& words) {
    const PageTextMeasure measure;
    int widest = 1;
    for (int digit = 2; digit <= 9; ++digit) {
        if (measure.WidthOf(words[digit], PageFont{"Arial", 14}) > measure.WidthOf(words[widest], PageFont{"Arial", 14})) {
            widest = digit;
        }
    }
    return widest;
}

std::string WidestWrittenNumber(int d) {
    const GroupDigits widest{WidestDigit(OnesWords), WidestDigit(TensWords), WidestDigit(HundredsWords)};
    const std::vector<GroupDigits> groups(static_cast<std::size_t>(GroupCount(d)), widest);
    return NumberWordsText(d, false, groups);
}

// The number of d digits whose reading is widest.
std::string WidestReadNumber(int d) {
    const int widest[3] = {WidestDigit(OnesWords), WidestDigit(TensWords), WidestDigit(HundredsWords)};
    std::string digits;
    for (int place = d - 1; place >= 0; --place) digits += static_cast<char>('0' + widest[place % 3]);
    return digits;
}

std::string Repeated(const std::string& part, const char* separator, int times) {
    std::string text = part;
    for (int i = 1; i < times; ++i) text.append(separator).append(part);
    return text;
}

// The longest text each kind can give with d digits (digits are all equally
// wide, and numbers reach 10^d).
std::string LongestItem(const std::string& kind, int d) {
    const std::string top = "1" + std::string(static_cast<std::size_t>(d), '0');
    if (kind == "Sayı Okuma") return WidestReadNumber(d);  // digits are all equally wide
    if (kind == "Sayı Yazma") return WidestWrittenNumber(d);
    if (kind == "Karşılaştırma") return Repeated(top, " ..... ", 2);
    if (kind == "Sayı Yuvarlama") return std::string(static_cast<std::size_t>(d), '8') + "   (yüzbinler)";
    return Repeated(top, ", ", 5);
}

struct Sheet {
    const char* kind;
    int d;
    const char* columns;
};

void PrintTo(const Sheet& s, std::ostream* os) { *os << s.kind << ", " << s.d << " digits, " << s.columns; }

class LongestItemsTest : public ::testing::TestWithParam<Sheet> {};

TEST_P(LongestItemsTest, EveryWordShowsInsideItsColumn) {
    const Sheet& sheet = GetParam();
    const bool twoColumns = std::string(sheet.columns) == kTwoColumns;
    WorksheetPage page = MakeNumberPage();
    NumberItems items;
    for (int k = 1; k <= 48; ++k) items.Item(k) = LongestItem(sheet.kind, sheet.d);
    if (std::string(sheet.kind) == "Sayı Yazma" && sheet.d >= 7) SetLeftCellWidth(page, kWideLeftCells);
    FillNumberPage(page, items, sheet.columns);
    FitItemFonts(page, PageTextMeasure());

    const std::filesystem::path pdf = testing::FreshFolder("number-render") / "page.pdf";
    WritePagePdf(page, pdf.string());
    const std::vector<PdfWord> words = testing::PdfWords(pdf);
    const QImage image = RenderPageImage(page, kImageDpi);

    const double rightColumn = TenthsToPoints(kLeftMargin + page.Element(ItemCellName(25)).box.left);
    const double contentRight = TenthsToPoints(kLeftMargin + page.BandWidth());
    for (int k = 1; k <= 48; ++k) {
        const PageElement& cell = page.Element(ItemCellName(k));
        const bool left = k <= 24;
        const double top = TenthsToPoints(kTopMargin + cell.box.top);
        const double bottom = TenthsToPoints(kTopMargin + cell.box.top + cell.box.height);
        const double limit = !left ? TenthsToPoints(kLeftMargin + cell.box.left + cell.box.width)
                             : twoColumns ? rightColumn
                                          : contentRight;
        std::vector<std::string> found;
        for (const PdfWord& w : words) {
            const double middle = (w.yMin + w.yMax) / 2;
            if (middle < top || middle > bottom) continue;
            // In one column every word belongs to the left column.
            const bool inLeftColumn = !twoColumns || w.xMin < rightColumn - kTolerance;
            if (inLeftColumn != left) continue;
            found.push_back(w.text);
            EXPECT_LE(w.xMax, limit + kTolerance) << "item " << k << " word " << w.text;
            EXPECT_GE(w.yMin, top - 2 * kTolerance) << "item " << k << " word " << w.text;
            EXPECT_TRUE(InkInside(image, w)) << "item " << k << " word " << w.text << " is covered";
        }
        EXPECT_EQ(found, Words(page.Cell(ItemCellName(k)).text)) << "item " << k;
    }
    std::filesystem::remove_all(pdf.parent_path());
}

std::vector<Sheet> Sheets() {
    std::vector<Sheet> sheets;
    for (const char* columns : {kOneColumn, kTwoColumns}) {
        for (int d = 1; d <= 9; ++d) sheets.push_back({"Sayı Yazma", d, columns});
        for (const char* kind : {"Sayı Okuma", "Karşılaştırma", "Sıralama", "Tek ve Çift Sayılar", "Sayı Yuvarlama"}) {
            sheets.push_back({kind, 9, columns});
        }
    }
    return sheets;
}

INSTANTIATE_TEST_SUITE_P(NumberPage, LongestItemsTest, ::testing::ValuesIn(Sheets()), testing::PrintedCase());

// The task, with its instruction, that asks for the longest answers of
// each kind: an even list of numbers that are all even has all five marked.
struct Asked {
    const char* instruction;
    NumberTask task;
};
Asked AskedOf(const std::string& kind) {
    if (kind == "Sayı Okuma") return {kReadingInstruction, NumberTask::Reading};
    if (kind == "Sayı Yazma") return {kWritingInstruction, NumberTask::Writing};
    if (kind == "Karşılaştırma") return {kComparisonInstruction, NumberTask::Comparison};
    if (kind == "Sıralama") return {kOrderingInstructions[0], NumberTask::LargestFirst};
    if (kind == "Tek ve Çift Sayılar") return {kOddEvenInstructions[0], NumberTask::EvenNumbers};
    return {kRoundingInstruction, NumberTask::Rounding};
}

class LongestAnswersTest : public ::testing::TestWithParam<Sheet> {};

TEST_P(LongestAnswersTest, EveryWordOfTheKeyShowsInsideItsCell) {
    const Sheet& sheet = GetParam();
    WorksheetPage page = MakeNumberPage();
    NumberItems items;
    for (int k = 1; k <= 48; ++k) items.Item(k) = LongestItem(sheet.kind, sheet.d);
    items.task = AskedOf(sheet.kind).task;
    SetInstruction(page, AskedOf(sheet.kind).instruction);
    if (std::string(sheet.kind) == "Sayı Yazma" && sheet.d >= 7) SetLeftCellWidth(page, kWideLeftCells);
    FillNumberPage(page, items, sheet.columns);
    FitItemFonts(page, PageTextMeasure());
    const WorksheetPage key = MakeNumberKeyPage(page, items, "Ali Yılmaz", PageTextMeasure());

    const std::filesystem::path pdf = testing::FreshFolder("number-key-render") / "key.pdf";
    WritePagePdf(key, pdf.string());
    const std::vector<PdfWord> words = testing::PdfWords(pdf);
    const QImage image = RenderPageImage(key, kImageDpi);

    // Every cell that holds text: its words, whose middles lie in it, are
    // its text's words, whole, inside its room and not covered.
    std::size_t placed = 0;
    int answers = 0;
    for (const PageElement& element : key.Elements()) {
        const auto* cell = std::get_if<PageTextCell>(&element.body);
        if (cell == nullptr || cell->text.empty() || element.name == kInstructionCell) continue;
        answers += element.name.starts_with("Answer");
        const double left = TenthsToPoints(kLeftMargin + element.box.left);
        const double right =
            TenthsToPoints(kLeftMargin + std::min(element.box.left + element.box.width, key.BandWidth()));
        const double top = TenthsToPoints(kTopMargin + element.box.top);
        const double bottom = TenthsToPoints(kTopMargin + element.box.top + element.box.height);
        std::vector<std::string> found;
        for (const PdfWord& w : words) {
            const double x = (w.xMin + w.xMax) / 2, y = (w.yMin + w.yMax) / 2;
            if (x < left || x > right || y < top || y > bottom) continue;
            found.push_back(w.text);
            EXPECT_GE(w.xMin, left - kTolerance) << element.name << " word " << w.text;
            EXPECT_LE(w.xMax, right + kTolerance) << element.name << " word " << w.text;
            EXPECT_GE(w.yMin, top - 2 * kTolerance) << element.name << " word " << w.text;
            EXPECT_TRUE(InkInside(image, w)) << element.name << " word " << w.text << " is covered";
        }
        EXPECT_EQ(found, Words(cell->text)) << element.name;
        placed += found.size();
    }
    const bool comparison = std::string(sheet.kind) == "Karşılaştırma";
    EXPECT_EQ(answers, comparison ? 0 : std::string(sheet.columns) == kOneColumn ? 24 : 48);
    // And no word is anywhere else but in the furniture: above the
    // instruction's lower edge or below the footer picture's upper edge.
    const Box& instruction = key.Element(kInstructionCell).box;
    const double furnitureAbove = TenthsToPoints(kTopMargin + instruction.top + instruction.height);
    const double furnitureBelow = TenthsToPoints(kTopMargin + key.Element("QRImage2").box.top);
    std::size_t furniture = 0;
    for (const PdfWord& w : words) {
        const double y = (w.yMin + w.yMax) / 2;
        furniture += y < furnitureAbove || y > furnitureBelow;
    }
    EXPECT_EQ(placed + furniture, words.size());
    std::filesystem::remove_all(pdf.parent_path());
}

INSTANTIATE_TEST_SUITE_P(NumberKey, LongestAnswersTest, ::testing::ValuesIn(Sheets()), testing::PrintedCase());

}  // namespace
}  // namespace tarvek
