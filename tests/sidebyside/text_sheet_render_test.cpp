// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Text sheets of kinds with short and long lines, and their keys, drawn as
// the program draws them and read back from the PDF: every exercise and
// answer whole on its own line inside its cell and inside the page, the
// pupil line, A4, the pages and their numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "page/page_output.h"
#include "page/page_text_measure.h"
#include "sheet/sheet_documents.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_sheet_pages.h"
#include "sidebyside/text_subject.h"
#include "tests/page/pdf_tools.h"
#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::PdfWord;

// The box of an element on the paper, in PDF points.
struct PointBox {
    double left, top, right, bottom;
};
PointBox OnPaper(const WorksheetPage& page, const Box& box) {
    const Margins& m = page.PageMargins();
    return {testing::TenthsToPoints(m.left + box.left), testing::TenthsToPoints(m.top + box.top),
            testing::TenthsToPoints(m.left + box.left + box.width),
            testing::TenthsToPoints(m.top + box.top + box.height)};
}

bool HasWord(const std::vector<PdfWord>& words, const std::string& text) {
    return std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
}

// The page drawn alone and read back.
std::vector<PdfWord> WordsOf(const WorksheetPage& page, const std::filesystem::path& pdf) {
    WritePagePdf(page, pdf.string());
    return testing::PdfWords(pdf);
}

// Every cell of the exercises holds its text on one line, within the cell;
// every word between the header and the footer lies in one of the cells.
void ExpectEveryExerciseWhole(const WorksheetPage& page, const std::vector<PdfWord>& words) {
    const PointBox header = OnPaper(page, page.Element("QRImage1").box);
    const PointBox pageNumber = OnPaper(page, page.Element("PageNumber").box);
    std::vector<bool> placed(words.size(), false);
    int cells = 0;
    for (const PageElement& element : page.Elements()) {
        const auto* cell = std::get_if<PageTextCell>(&element.body);
        if (cell == nullptr || cell->text.empty()) continue;
        ++cells;
        const PointBox box = OnPaper(page, element.box);
        std::vector<const PdfWord*> inside;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PdfWord& w = words[i];
            const double x = (w.xMin + w.xMax) / 2;
            const double y = (w.yMin + w.yMax) / 2;
            if (x < box.left || x > box.right || y < box.top || y > box.bottom) continue;
            inside.push_back(&w);
            placed[i] = true;
        }
        std::sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
        std::string read;
        for (const PdfWord* w : inside) {
            read += (read.empty() ? "" : " ") + w->text;
            // Not cut, not run over into the next cell, not wrapped.
            EXPECT_GE(w->xMin, box.left - 0.5) << element.name << " " << w->text;
            EXPECT_LE(w->xMax, box.right + 0.5) << element.name << " " << w->text;
            EXPECT_NEAR(w->yMin, inside.front()->yMin, 0.5) << element.name << " " << w->text;
            EXPECT_GE(w->yMin, header.bottom) << element.name;
            EXPECT_LE(w->yMax, pageNumber.top) << element.name;
        }
        EXPECT_EQ(read, cell->text) << element.name;
    }
    EXPECT_GT(cells, 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PdfWord& w = words[i];
        if (w.yMin > header.bottom && w.yMax < pageNumber.top) {
            EXPECT_TRUE(placed[i]) << "stray word " << w.text;
        }
    }
}

struct KindCase {
    const char* name;
    int code;
    SheetFields fields;
    int leastPages;
};
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class TextSheetRender : public ::testing::TestWithParam<KindCase> {};

// The sheet's pages and its key's, from the files a preparation writes.
TEST_P(TextSheetRender, EveryExerciseAndAnswerIsWholeOnItsLineInsideThePage) {
    const KindCase& c = GetParam();
    testing::SheetFolder folder;
    const std::filesystem::path where = folder.Sheet().parent_path();
    RandomSource random;
    random.SeedRand(11);
    SheetFields fields = c.fields;
    fields.names = FieldNamesOf(*FindKindEntry(c.code));
    const SheetRecipe recipe = PrepareTextSheet(c.code, fields, random, where);
    const std::vector<std::string> lines = testing::SplitLines(folder.Bytes());
    const PageTextMeasure measure;
    const TextSheetDocuments documents = OpenTextSheetDocuments(folder.Sheet(), where / kAnswerSheetName, measure);
    ASSERT_NE(documents.key, nullptr);
    // The pages as the window shows them, with their furniture.
    const ByteAdvances advances = MeasureBytes(measure);
    const PreviewDocuments shown =
        SheetDocuments(std::make_shared<const TextMadeSheet>(
                           recipe, SheetFiles{folder.Sheet(), where / kAnswerSheetName}, measure, advances),
                       {"Ayşe Öğretmen", "22/12/2026"});
    EXPECT_EQ(documents.sheet->LineCount(), static_cast<std::int64_t>(lines.size()));
    EXPECT_EQ(documents.key->LineCount(), documents.sheet->LineCount());
    const std::filesystem::path out = testing::FreshFolder(std::string("text-render-") + c.name);

    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "sheet");
        const TextSheetDocument& document = key ? *documents.key : *documents.sheet;
        const PageDocument& stamped = key ? *shown.key : *shown.sheet;
        const int pages = document.PageCount();
        ASSERT_GE(pages, c.leastPages);
        ASSERT_EQ(stamped.PageCount(), pages);
        WriteDocumentPdf(stamped, (out / "all.pdf").string());
        const testing::PdfPages info = testing::PdfPageInfo(out / "all.pdf");
        EXPECT_EQ(info.count, pages);
        EXPECT_NEAR(info.width, 595.3, 0.5);
        EXPECT_NEAR(info.height, 841.9, 0.5);

        std::int64_t numbered = 0;
        for (int p = 0; p < pages; ++p) {
            SCOPED_TRACE(p);
            const WorksheetPage page = stamped.Page(p);
            const std::vector<PdfWord> words = WordsOf(page, out / ("page" + std::to_string(p) + ".pdf"));
            const std::vector<const char*> furniture =
                key ? std::vector<const char*>{"Cevap", "anahtarı", "Hazırlayan:", "22/12/2026"}
                    : std::vector<const char*>{"Adı", "Soyadı:", "Sınıfı:", "Nu.:", "Hazırlayan:", "22/12/2026"};
            for (const char* word : furniture) EXPECT_TRUE(HasWord(words, word)) << word;
            EXPECT_TRUE(HasWord(words, std::to_string(p + 1) + "/" + std::to_string(pages)));
            ExpectEveryExerciseWhole(page, words);
            // A wrapped line has its number on its first row only.
            for (int slot = 1; page.Has("Line" + std::to_string(slot)); ++slot) {
                if (page.Has("Number" + std::to_string(slot))) ++numbered;
            }
        }
        EXPECT_EQ(numbered, document.LineCount());
    }
    std::filesystem::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextSheetRender,
    ::testing::Values(KindCase{"SingleDigitAdditions", 101, {"150", "9", "", true}, 2},
                      KindCase{"ManyTerms", 105, {"60", "9", "9", false}, 3},
                      KindCase{"ManyTermsTyped", 105, {"30", "40", "9", false}, 2},
                      KindCase{"LongDivisions", 402, {"100", "9", "5", true}, 3},
                      KindCase{"TimeUnits", 603, {"100", "", "", false}, 3},
                      KindCase{"LongNumbersToRead", 501, {"60", "15", "", false}, 2}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvek
