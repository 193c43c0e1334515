// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The four column pages drawn for real: positions read back from the PDF.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "column/column_generators.h"
#include "page/page_output.h"
#include "tests/column/column_test_support.h"
#include "tests/page/pdf_tools.h"

namespace tarvek {
namespace {

using testing::PdfWord;

constexpr double kPx = 254.0 / 96.0;

// A page pixel of the content area in PDF points from the paper's corner.
double XPoints(double pixels) { return testing::TenthsToPoints(100 + pixels * kPx); }
double YPoints(double pixels) { return testing::TenthsToPoints(50 + pixels * kPx); }

struct Rendered {
    std::filesystem::path folder = testing::FreshFolder("column-render");
    std::vector<PdfWord> words;

    void Render(const WorksheetPage& page, const std::string& name) {
        const std::filesystem::path pdf = folder / (name + ".pdf");
        WritePagePdf(page, pdf.string());
        words = testing::PdfWords(pdf);
    }
    ~Rendered() { std::filesystem::remove_all(folder); }

    // The word with this text nearest to the given point (xMax or xMin, yMin).
    const PdfWord* Near(const std::string& text, double x, bool byRight, double y) const {
        const PdfWord* best = nullptr;
        double bestDistance = 1e9;
        for (const PdfWord& w : words) {
            if (w.text != text) continue;
            const double d = std::abs((byRight ? w.xMax : w.xMin) - x) + std::abs(w.yMin - y);
            if (d < bestDistance) {
                bestDistance = d;
                best = &w;
            }
        }
        return best;
    }
};

struct SheetCase {
    const char* name;
    ColumnSheet sheet;
    void (*generate)(ColumnRun&);
    testing::GeneratorBench::Answers texts;
};

bool IsDivision(const SheetCase& c) { return c.generate == GenerateDivBasic || c.generate == GenerateDivAdvanced; }

// A sheet drawn with the case's answers, filled onto its page.
struct Sheet {
    testing::GeneratorBench bench;
    DivisionPage division;
    const WorksheetPage* page;

    explicit Sheet(const SheetCase& c, std::uint32_t seed = 21)
        : bench(c.sheet, seed), division(MakeDivisionPage(c.sheet)) {
        bench.Run(c.generate, c.texts, {true});
        if (IsDivision(c)) {
            FillDivisionPage(division, bench.store);
            page = &division.page;
        } else {
            FillColumnPage(bench.columnPage, bench.store);
            page = &bench.columnPage.page;
        }
    }
    int Count() const { return page == &division.page ? DivisionProblemCount(bench.sheet) : 50; }
};

// A word's box cut down to the height its digits are inked in: pdftotext
// gives the font's whole ascent and descent.
PdfWord Inked(const PdfWord& word) {
    const double size = (word.yMax - word.yMin) / (2288.0 / 2048.0);
    PdfWord inked = word;
    inked.yMin = word.yMin + (1854.0 - 1466.0) / 2048.0 * size;
    inked.yMax = word.yMin + 1854.0 / 2048.0 * size;
    return inked;
}

double Left(const WorksheetPage& page, const std::string& name) { return page.Element(name).box.left / kPx; }
double Top(const WorksheetPage& page, const std::string& name) { return page.Element(name).box.top / kPx; }
double Right(const WorksheetPage& page, const std::string& name) {
    const Box& b = page.Element(name).box;
    return (b.left + b.width) / kPx;
}

// Problems k of each page where the grid puts them: operands end at the
// cells' right edge, the lower under the upper, the sign left of the
// lower operand on its line; dividends end before the bar, divisors start
// after it.
TEST(ColumnRendering, ProblemsLandWhereTheGridSays) {
    const SheetCase cases[] = {
        {"full column", ColumnSheet::Full, GenerateAddNoCarry, {"4"}},
        {"full column, six digits", ColumnSheet::Full, GenerateAddMixedCarry, {"6"}},
        {"half column", ColumnSheet::Half, GenerateSubBorrow, {}},
        {"full division", ColumnSheet::Full, GenerateDivAdvanced, {"3", "2"}},
        {"half division", ColumnSheet::Half, GenerateDivBasic, {}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet(c);
        Rendered r;
        r.Render(*sheet.page, "grid");
        const ColumnProblemStore& store = sheet.bench.store;
        for (const int k : {1, 5, 6, 23, sheet.Count()}) {
            SCOPED_TRACE(k);
            if (!IsDivision(c)) {
                const double right = XPoints(OperandRightEdge(c.sheet, k));
                const PdfWord* upper = r.Near(store.Upper[k], right, true, YPoints(Top(*sheet.page, UpperCellName(k))));
                const PdfWord* lower = r.Near(store.Lower[k], right, true, YPoints(Top(*sheet.page, LowerCellName(k))));
                ASSERT_TRUE(upper && lower);
                EXPECT_NEAR(upper->xMax, right, 0.3);
                EXPECT_NEAR(lower->xMax, right, 0.3);
                EXPECT_NEAR(upper->yMin, YPoints(Top(*sheet.page, UpperCellName(k))), 0.3);
                EXPECT_NEAR(lower->yMin, YPoints(Top(*sheet.page, LowerCellName(k))), 0.3);
                const std::string sign = c.sheet == ColumnSheet::Full ? "+" : "-";
                const PdfWord* signWord = r.Near(sign, XPoints(Left(*sheet.page, SignLabelName(k))), false, lower->yMin);
                ASSERT_NE(signWord, nullptr);
                EXPECT_NEAR(signWord->xMin, XPoints(Left(*sheet.page, AnswerLineName(k))), 0.3);
                EXPECT_NEAR(signWord->yMin, YPoints(Top(*sheet.page, SignLabelName(k))), 0.3);
                EXPECT_LT(signWord->xMax, lower->xMin);
                if (k % 5 != 1) {
                    EXPECT_GT(signWord->xMin, XPoints(OperandRightEdge(c.sheet, k - 1)));
                }
            } else {
                const double bar = XPoints(Right(*sheet.page, DividendCellName(k)));
                const double top = YPoints(Top(*sheet.page, DividendCellName(k)));
                const PdfWord* dividend = r.Near(store.Upper[k], bar, true, top);
                const PdfWord* divisor = r.Near(store.Lower[k], bar, false, top);
                ASSERT_TRUE(dividend && divisor) << store.Upper[k] << " " << store.Lower[k] << " " << [&] {
                    std::string all;
                    for (const auto& w : r.words) all += w.text + " ";
                    return all;
                }();
                EXPECT_NEAR(dividend->yMin, top, 0.3);
                EXPECT_NEAR(divisor->yMin, top, 0.3);
                // Clear of the bar on both sides, by the bar's width and a gap.
                EXPECT_NEAR(dividend->xMax, bar - (3 + 96.0 / 72) * 0.75, 0.3);
                EXPECT_NEAR(divisor->xMin, bar + 3 * 0.75, 0.3);
            }
        }
    }
}

// An answer line that starts left of the content area is drawn in the
// page's margin, and its sign with it.
TEST(ColumnRendering, WideLinesOfTheFirstColumnReachIntoTheMargin) {
    Sheet sheet({"six digits", ColumnSheet::Full, GenerateAddMixedCarry, {"6"}});
    const Box& line = sheet.page->Element(AnswerLineName(1)).box;
    ASSERT_LT(line.left, 0);
    constexpr int dpi = 300;
    const QImage image = RenderPageImage(*sheet.page, dpi);
    const double y = (50 + line.top + line.height / 2) * dpi / 254.0;
    const double x = (100 + line.left + 1) * dpi / 254.0;  // in the margin
    EXPECT_LT(qGray(image.pixel(int(x), int(y))), 128);
    Rendered r;
    r.Render(*sheet.page, "margin");
    const PdfWord* sign = r.Near("+", XPoints(line.left / kPx), false, YPoints(Top(*sheet.page, SignLabelName(1))));
    ASSERT_NE(sign, nullptr);
    EXPECT_LT(sign->xMin, XPoints(0));
}

// The widest numbers each dialog accepts: every operand prints whole, as
// one word where the page puts it, and no two words of the grid overlap.
TEST(ColumnRendering, EveryDigitPrintsWithTheWidestAnswers) {
    const SheetCase cases[] = {
        {"full, six-digit addition", ColumnSheet::Full, GenerateAddMixedCarry, {"6"}},
        {"full, five by four digits", ColumnSheet::Full, GenerateMulManyDigitsCarry, {"5", "4"}},
        {"half, nine-digit addition", ColumnSheet::Half, GenerateAddNoCarry, {"9"}},
        {"half, nine by nine digits", ColumnSheet::Half, GenerateMulManyDigitsCarry, {"9", "9"}},
        {"half, nine-digit subtraction", ColumnSheet::Half, GenerateSubBorrow, {"9"}},
        {"full, six-digit dividends", ColumnSheet::Full, GenerateDivAdvanced, {"6", "4"}},
        {"half, nine-digit dividends", ColumnSheet::Half, GenerateDivAdvanced, {"9", "8"}},
        {"half, nine digits by one", ColumnSheet::Half, GenerateDivAdvanced, {"9", "1"}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet(c);
        Rendered r;
        r.Render(*sheet.page, "widest");
        const ColumnProblemStore& store = sheet.bench.store;
        std::vector<const PdfWord*> grid;
        for (int k = 1; k <= sheet.Count(); ++k) {
            const std::string upperCell = IsDivision(c) ? DividendCellName(k) : UpperCellName(k);
            const std::string lowerCell = IsDivision(c) ? DivisorCellName(k) : LowerCellName(k);
            const double upperEdge = XPoints(Right(*sheet.page, upperCell));
            const double lowerEdge = IsDivision(c) ? XPoints(Left(*sheet.page, lowerCell)) : XPoints(Right(*sheet.page, lowerCell));
            const PdfWord* upper = r.Near(store.Upper[k], upperEdge, true, YPoints(Top(*sheet.page, upperCell)));
            const PdfWord* lower = r.Near(store.Lower[k], lowerEdge, !IsDivision(c), YPoints(Top(*sheet.page, lowerCell)));
            ASSERT_NE(upper, nullptr) << k << " " << store.Upper[k];
            ASSERT_NE(lower, nullptr) << k << " " << store.Lower[k];
            EXPECT_LT(std::abs(upper->yMin - YPoints(Top(*sheet.page, upperCell))), 0.5) << k;
            EXPECT_LT(std::abs(lower->yMin - YPoints(Top(*sheet.page, lowerCell))), 0.5) << k;
            grid.push_back(upper);
            grid.push_back(lower);
        }
        for (const PdfWord& w : r.words) {
            if (w.text == "+" || w.text == "-" || w.text == "x") grid.push_back(&w);
        }
        for (std::size_t i = 0; i < grid.size(); ++i) {
            for (std::size_t j = i + 1; j < grid.size(); ++j) {
                const PdfWord a = Inked(*grid[i]);
                const PdfWord b = Inked(*grid[j]);
                const bool overlap = a.xMin < b.xMax - 0.05 && b.xMin < a.xMax - 0.05 && a.yMin < b.yMax - 0.05 &&
                                     b.yMin < a.yMax - 0.05;
                EXPECT_FALSE(overlap) << a.text << " and " << b.text;
            }
        }
    }
}

// On the printed sheet the bracket of every division is closed: the bar
// runs down the dividend cell and the line under the divisor meets it.
TEST(ColumnRendering, DivisionBracketsAreClosed) {
    for (const ColumnSheet sheetKind : {ColumnSheet::Full, ColumnSheet::Half}) {
        Sheet sheet({"division", sheetKind, GenerateDivAdvanced, {"4", "3"}});
        constexpr int dpi = 300;
        const QImage image = RenderPageImage(*sheet.page, dpi);
        const auto device = [](double tenths, double margin) { return (margin + tenths) * dpi / 254.0; };
        const auto dark = [&](double x, double y) { return qGray(image.pixel(int(x), int(y))) < 128; };
        for (int k = 1; k <= sheet.Count(); k += 7) {
            SCOPED_TRACE(k);
            const Box& dividend = sheet.page->Element(DividendCellName(k)).box;
            const Box& divisor = sheet.page->Element(DivisorCellName(k)).box;
            const double barX = device(dividend.left + dividend.width, 100) - 1.5;
            for (double t = 0.05; t < 1; t += 0.1) {
                EXPECT_TRUE(dark(barX, device(dividend.top + t * dividend.height, 50))) << "bar open at " << t;
            }
            const double lineY = device(divisor.top + divisor.height, 50) - 1.5;
            for (double t = 0.02; t < 1; t += 0.08) {
                EXPECT_TRUE(dark(device(divisor.left + t * divisor.width, 100), lineY)) << "divisor line open at " << t;
            }
            // Between the last digit and the bar lies white paper.
            const double digitY = device(dividend.top, 50) + 0.6 * dpi * sheet.page->Cell(DividendCellName(k)).font.points / 72.0;
            EXPECT_FALSE(dark(barX - 5, digitY));
            EXPECT_FALSE(dark(barX + 5, digitY));
        }
    }
}

}  // namespace
}  // namespace tarvek
