// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction page as printed: read back from PDF files and rendered images.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "fraction/fraction_generators.h"
#include "fraction/fraction_page.h"
#include "ground/random_source.h"
#include "page/page_output.h"
#include "tests/page/pdf_tools.h"

namespace tarvek {
namespace {

using testing::FreshFolder;
using testing::PdfWord;
using testing::PdfWords;
using testing::TenthsToPoints;

// The fraction page's left and top margins, 0.1 mm.
constexpr double kMarginLeft = 20, kMarginTop = 50;

WorksheetPage SheetOf(FractionGenerator generator, std::uint32_t seed) {
    RandomSource random;
    random.SeedRand(seed);
    FractionProblemStore store;
    generator(random, store);
    WorksheetPage page = MakeFractionPage();
    FillFractionPage(page, store);
    return page;
}

std::vector<PdfWord> WordsOf(const WorksheetPage& page, const std::string& name) {
    const auto pdf = FreshFolder("fraction-" + name) / "sheet.pdf";
    WritePagePdf(page, pdf.string());
    return PdfWords(pdf);
}

// The words whose centre lies in a cell's box.
std::vector<PdfWord> WordsIn(const std::vector<PdfWord>& words, const WorksheetPage& page, int cell) {
    const Box& b = page.Element(FractionCellName(cell)).box;
    const double left = TenthsToPoints(kMarginLeft + b.left), right = TenthsToPoints(kMarginLeft + b.left + b.width);
    const double top = TenthsToPoints(kMarginTop + b.top), bottom = TenthsToPoints(kMarginTop + b.top + b.height);
    std::vector<PdfWord> in;
    for (const PdfWord& w : words) {
        const double x = (w.xMin + w.xMax) / 2, y = (w.yMin + w.yMax) / 2;
        if (x >= left && x <= right && y >= top && y <= bottom) in.push_back(w);
    }
    return in;
}

double MidY(const PdfWord& w) { return (w.yMin + w.yMax) / 2; }
double MidX(const PdfWord& w) { return (w.xMin + w.xMax) / 2; }

// Seed 2008, mixed subtraction with unlike denominators: problem 1 is
// 2 2/3 - 1 4/4 and problem 11 is 2 2/5 - 3/2.
TEST(FractionSheet, ProblemsReadAsAPupilWritesThem) {
    const WorksheetPage page = SheetOf(GenerateSubMixedDifferent, 2008);
    const std::vector<PdfWord> words = WordsOf(page, "sub-mixed");
    const struct {
        int problem;
        const char* n1;
        const char* d1;
        const char* w1;
        std::vector<std::string> op;
        const char* n2;
        const char* d2;
    } cases[] = {
        {1, "2", "3", "2", {"-", "1"}, "4", "4"},
        {2, "3", "4", "4", {"-", "1"}, "4", "16"},
        {11, "2", "5", "2", {"-"}, "3", "2"},
        {26, "6", "9", "3", {"-"}, "2", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem));
        const int first = 7 * c.problem - 6;
        const auto one = [&](int cell, const char* text) {
            const std::vector<PdfWord> in = WordsIn(words, page, cell);
            EXPECT_EQ(in.size(), 1u) << FractionCellName(cell);
            if (in.empty()) return PdfWord{};
            EXPECT_EQ(in[0].text, text) << FractionCellName(cell);
            return in[0];
        };
        const PdfWord n1 = one(first, c.n1), d1 = one(first + 1, c.d1), whole = one(first + 2, c.w1);
        const PdfWord n2 = one(first + 4, c.n2), d2 = one(first + 5, c.d2), equals = one(first + 6, "=");
        std::vector<PdfWord> op = WordsIn(words, page, first + 3);
        std::sort(op.begin(), op.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        std::vector<std::string> opTexts;
        for (const PdfWord& w : op) opTexts.push_back(w.text);
        EXPECT_EQ(opTexts, c.op);

        // Numerators over the bar, denominators under it, each centred on the other.
        for (const int numerator : {first, first + 4}) {
            const Box& b = page.Element(FractionCellName(numerator)).box;
            const double bar = TenthsToPoints(kMarginTop + b.top + b.height);
            const PdfWord& above = numerator == first ? n1 : n2;
            const PdfWord& below = numerator == first ? d1 : d2;
            EXPECT_LT(MidY(above), bar);
            EXPECT_GT(MidY(below), bar);
        }
        EXPECT_NEAR(MidX(n1), MidX(d1), 1.0);
        EXPECT_NEAR(MidX(n2), MidX(d2), 1.0);
        // The whole part, the operator and "=" stand at mid height, between
        // the numerator and the denominator lines.
        for (const PdfWord& middle : {whole, equals}) {
            EXPECT_GT(MidY(middle), MidY(n1));
            EXPECT_LT(MidY(middle), MidY(d1));
        }
        for (const PdfWord& w : op) {
            EXPECT_GT(MidY(w), MidY(n1));
            EXPECT_LT(MidY(w), MidY(d1));
        }
        // Left to right: whole part, first fraction, operator, second fraction, "=".
        EXPECT_LT(whole.xMax, std::min(n1.xMin, d1.xMin));
        ASSERT_FALSE(op.empty());
        EXPECT_LT(std::max(n1.xMax, d1.xMax), op.front().xMin);
        EXPECT_LT(op.back().xMax, std::min(n2.xMin, d2.xMin));
        EXPECT_LT(std::max(n2.xMax, d2.xMax), equals.xMin);
    }
}

// Seed 2008, mixed division: the division sign, alone or with the second
// whole part on the same line ("÷ 4"), and empty whole parts print nothing.
TEST(FractionSheet, DivisionSignsAndWholePartsPrintOnOneLineInTheirCells) {
    const WorksheetPage page = SheetOf(GenerateDivMixed, 2008);
    const std::vector<PdfWord> words = WordsOf(page, "div-mixed");
    int withWhole = 0;
    for (int k = 1; k <= kFractionProblemCount; ++k) {
        SCOPED_TRACE(k);
        const std::string opText = page.Cell(FractionCellName(7 * k - 3)).text;
        std::vector<PdfWord> op = WordsIn(words, page, 7 * k - 3);
        std::sort(op.begin(), op.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        ASSERT_FALSE(op.empty());
        EXPECT_EQ(op[0].text, "÷");
        if (opText == "÷") {
            EXPECT_EQ(op.size(), 1u);
        } else {
            ++withWhole;
            ASSERT_EQ(op.size(), 2u);
            EXPECT_EQ("÷ " + op[1].text, opText);
            EXPECT_NEAR(op[1].yMax, op[0].yMax, 1.0);
        }
        const std::string whole = page.Cell(FractionCellName(7 * k - 4)).text;
        const std::vector<PdfWord> wholeWords = WordsIn(words, page, 7 * k - 4);
        EXPECT_EQ(wholeWords.size(), whole.empty() ? 0u : 1u);
        if (!whole.empty() && !wholeWords.empty()) {
            EXPECT_EQ(wholeWords[0].text, whole);
        }
    }
    EXPECT_GT(withWhole, 0);
    EXPECT_EQ(page.Cell("QRRichText11").text, "÷ 4");  // problem 2, worked out by hand
}

// The rows of dark pixels of a bar: the bottom frame line of a numerator cell.
struct BarScan {
    const QImage& image;
    double perTenth;
    bool Dark(double xTenths, double yTenths) const {
        const int x = static_cast<int>((kMarginLeft + xTenths) * perTenth);
        const int y = static_cast<int>((kMarginTop + yTenths) * perTenth);
        return qGray(image.pixel(x, y)) < 96;
    }
};

// One point, in tenths of a millimetre.
constexpr double kPointInTenths = 254.0 / 72.0;

TEST(FractionSheet, EveryNumeratorCellDrawsItsBarOverTheDenominatorBelow) {
    const int dpi = 300;
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty numerators" : "filled");
        const WorksheetPage page = empty ? MakeFractionPage() : SheetOf(GenerateAddMixedMultiple, 9);
        const QImage image = RenderPageImage(page, dpi);
        const BarScan scan{image, dpi / 254.0};
        for (int k = 1; k <= kFractionProblemCount; ++k) {
            for (const int cell : {7 * k - 6, 7 * k - 2}) {
                SCOPED_TRACE(FractionCellName(cell));
                const Box& b = page.Element(FractionCellName(cell)).box;
                const double barY = b.top + b.height - kPointInTenths / 2;
                int dark = 0, samples = 0;
                for (double x = b.left + 2; x <= b.left + b.width - 2; x += 1.0, ++samples) dark += scan.Dark(x, barY);
                EXPECT_EQ(dark, samples);
                // Exactly as wide as the cell, and only one point thick.
                EXPECT_FALSE(scan.Dark(b.left + b.width + 2.5, barY));
                EXPECT_FALSE(scan.Dark(b.left + b.width / 2, barY - kPointInTenths - 1.5));
            }
        }
    }
}

}  // namespace
}  // namespace tarvek
