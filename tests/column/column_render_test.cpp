// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The four column pages drawn for real: positions read back from the PDF.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <optional>

#include "column/column_generators.h"
#include "column/column_keys.h"
#include "page/page_output.h"
#include "page/page_renderer.h"
#include "tests/column/column_page_measure.h"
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
            FillDivisionPage(division, bench.store, testing::PageMeasure());
            page = &division.page;
        } else {
            FillColumnPage(bench.columnPage, bench.store, testing::PageMeasure());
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


// ---------------------------------------------------------------------------
// Answer keys, drawn for real.

// The size a word was written in: pdftotext's box is the font's ascent and
// descent.
double PointsOf(const PdfWord& word) { return (word.yMax - word.yMin) / (2288.0 / 2048.0); }

bool Overlap(const PdfWord& a, const PdfWord& b) {
    return a.xMin < b.xMax - 0.05 && b.xMin < a.xMax - 0.05 && a.yMin < b.yMax - 0.05 && b.yMin < a.yMax - 0.05;
}

// A box of the page in PDF points.
PdfWord Points(const Box& b, const std::string& name = "") {
    return {name, XPoints(b.left / kPx), YPoints(b.top / kPx), XPoints((b.left + b.width) / kPx),
            YPoints((b.top + b.height) / kPx)};
}
PdfWord BoxPoints(const WorksheetPage& page, const std::string& name) { return Points(page.Element(name).box, name); }

// A text's width as the PDF sets it, in points: at the PDF writer's
// resolution, which rounds nothing.
double PdfTextWidth(const std::string& text, double points) {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    return QFontMetricsF(ToQFont(ColumnFont(points)), &device).horizontalAdvance(QString::fromStdString(text)) *
           72.0 / 1200;
}

// The words a text cell printed, each where the cell puts it: the text of
// a right-aligned cell ends at its box's right edge (less its padding), a
// left-aligned cell's text begins at its padding, its words one after the
// other on its first line. pdftotext joins figures that stand close (a
// minus sign and its product, a dividend and its divisor), so a word may
// carry more than the cell's text: the text must open or close it, at its
// place. Empty when the text is not there whole.
std::vector<PdfWord> CellWords(const Rendered& r, const WorksheetPage& page, const std::string& name) {
    const PageTextCell& cell = page.Cell(name);
    const PdfWord box = BoxPoints(page, name);
    const double padding = testing::TenthsToPoints(cell.padding);
    const auto width = [&](const std::string& text) { return PdfTextWidth(text, cell.font.points); };
    std::vector<std::string> parts;
    for (std::size_t from = 0; from <= cell.text.size();) {
        const std::size_t space = std::min(cell.text.find(' ', from), cell.text.size());
        parts.push_back(cell.text.substr(from, space - from));
        from = space + 1;
    }
    double left = cell.align == Align::Right ? box.xMax - padding - width(cell.text) : box.xMin + padding;
    std::vector<PdfWord> found;
    for (const std::string& part : parts) {
        const double right = left + width(part);
        const PdfWord* hit = nullptr;
        for (const PdfWord& w : r.words) {
            if (std::abs(w.yMin - box.yMin) > 0.5) continue;
            if ((w.text.ends_with(part) && std::abs(w.xMax - right) < 0.3) ||
                (w.text.starts_with(part) && std::abs(w.xMin - left) < 0.3)) {
                hit = &w;
            }
        }
        if (!hit) return {};
        found.push_back({part, left, hit->yMin, right, hit->yMax});
        left = right + width(" ");
    }
    return found;
}

// No two figures of the grid touch: every pair of inked boxes apart.
void ExpectApart(const std::vector<PdfWord>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            EXPECT_FALSE(Overlap(Inked(words[i]), Inked(words[j]))) << words[i].text << " and " << words[j].text;
        }
    }
}

// The widest sheets each window makes, and its defaults.
const SheetCase kWidestColumnSheets[] = {
    {"full, six-digit addition", ColumnSheet::Full, GenerateAddMixedCarry, {"6"}},
    {"full, five by four digits", ColumnSheet::Full, GenerateMulManyDigitsCarry, {"5", "4"}},
    {"full, four digits times nine", ColumnSheet::Full, GenerateMulByOneDigit, {"4", "9"}},
    {"full, subtraction", ColumnSheet::Full, GenerateSubBorrow, {"4"}},
    {"half, nine-digit addition", ColumnSheet::Half, GenerateAddMixedCarry, {"9"}},
    {"half, nine by nine digits", ColumnSheet::Half, GenerateMulManyDigitsCarry, {"9", "9"}},
    {"half, nine digits times nine", ColumnSheet::Half, GenerateMulByOneDigit, {"9", "9"}},
    {"half, nine-digit subtraction", ColumnSheet::Half, GenerateSubBorrow, {"9"}},
    {"half, one-digit addition", ColumnSheet::Half, GenerateAddOneDigit, {}},
};

// Every answer of the column keys prints whole, right-aligned with its
// operands, under its answer line and above the next row (or the footer
// strip), clear of the problem to its left and inside the content area, and
// legible.
TEST(ColumnKeyRendering, EveryAnswerPrintsWholeUnderItsProblem) {
    for (const SheetCase& c : kWidestColumnSheets) {
        SCOPED_TRACE(c.name);
        Sheet sheet(c);
        const WorksheetPage key = MakeColumnKeyPage(sheet.bench.columnPage, sheet.bench.store, testing::PageMeasure());
        Rendered r;
        r.Render(key, "column-key");
        std::vector<PdfWord> grid;
        for (int k = 1; k <= kColumnSlots; ++k) {
            for (const std::string& cell : {UpperCellName(k), LowerCellName(k)}) {
                const auto words = CellWords(r, key, cell);
                ASSERT_EQ(words.size(), 1u) << cell;
                grid.push_back(words.front());
            }
        }
        for (int k = 1; k <= kColumnSlots; ++k) {
            SCOPED_TRACE(k);
            const auto words = CellWords(r, key, ColumnAnswerCellName(k));
            ASSERT_EQ(words.size(), 1u) << key.Cell(ColumnAnswerCellName(k)).text << " does not print whole";
            const PdfWord ink = Inked(words.front());
            EXPECT_GE(PointsOf(words.front()), kSmallestPoints - 0.05);
            const Box& line = key.Element(AnswerLineName(k)).box;
            EXPECT_GT(ink.yMin, YPoints((line.top + line.height / 2) / kPx) + 1.5) << "on the answer line";
            const double below =
                k + 5 <= kColumnSlots ? Inked(grid[2 * (k + 5) - 2]).yMin : BoxPoints(key, "QRImage2").yMin;
            EXPECT_LT(ink.yMax, below) << "on the next row or the footer strip";
            const double left = k % 5 == 1 ? XPoints(0) : XPoints(OperandRightEdge(c.sheet, k - 1));
            EXPECT_GT(ink.xMin, left) << "beside the problem to the left";
            grid.push_back(words.front());
        }
        for (int k = 1; k <= kColumnSlots; ++k) {
            const PageLabel& sign = key.Label(SignLabelName(k));
            const PdfWord* found = r.Near(sign.caption, XPoints(Left(key, SignLabelName(k))), false,
                                          YPoints(Top(key, SignLabelName(k))));
            ASSERT_NE(found, nullptr);
            grid.push_back(*found);
        }
        ExpectApart(grid);
    }
}

struct DivisionKeyCase {
    SheetCase sheet;
    int workingsAtLeast;  // problems that show their working
    int workingsAtMost;
};

const DivisionKeyCase kDivisionKeySheets[] = {
    {{"full, defaults", ColumnSheet::Full, GenerateDivAdvanced, {}}, 30, 30},
    {{"full, three digits by one", ColumnSheet::Full, GenerateDivAdvanced, {"3", "1"}}, 20, 30},
    {{"full, six digits by one", ColumnSheet::Full, GenerateDivAdvanced, {"6", "1"}}, 0, 30},
    {{"full, six digits by four", ColumnSheet::Full, GenerateDivAdvanced, {"6", "4"}}, 1, 30},
    {{"full, basic", ColumnSheet::Full, GenerateDivBasic, {"9", "9"}}, 30, 30},
    {{"half, defaults", ColumnSheet::Half, GenerateDivAdvanced, {}}, 1, 34},
    {{"half, three digits by one", ColumnSheet::Half, GenerateDivAdvanced, {"3", "1"}}, 1, 34},
    {{"half, seven digits by three", ColumnSheet::Half, GenerateDivAdvanced, {"7", "3"}}, 0, 35},
    {{"half, nine digits by one", ColumnSheet::Half, GenerateDivAdvanced, {"9", "1"}}, 0, 35},
    {{"half, nine digits by eight", ColumnSheet::Half, GenerateDivAdvanced, {"9", "8"}}, 0, 35},
    {{"half, basic", ColumnSheet::Half, GenerateDivBasic, {"9", "9"}}, 28, 35},
};

// Every figure of a division key prints whole where the key puts it,
// legible, inside its problem's room (between the bars of the problems
// beside it, from its row's top down to the next row or the footer strip),
// what the key adds inside the content area, no two figures touch, and no
// line or bar crosses a figure.
TEST(DivisionKeyRendering, EveryFigurePrintsWholeInItsProblemsRoom) {
    for (const DivisionKeyCase& c : kDivisionKeySheets) {
        SCOPED_TRACE(c.sheet.name);
        Sheet sheet(c.sheet);
        const WorksheetPage key = MakeDivisionKeyPage(sheet.division, sheet.bench.store, testing::PageMeasure());
        Rendered r;
        r.Render(key, "division-key");
        const int count = sheet.Count();
        const double paperRight = testing::TenthsToPoints(SizeOf(key.PaperKind()).width);
        const auto bar = [&](int k) { return BoxPoints(key, DividendCellName(k)).xMax; };
        std::vector<PdfWord> grid;
        std::vector<PdfWord> strokes;  // the bars and lines, one point wide
        const double stroke = 1.0;
        int workings = 0;
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE(k);
            std::vector<std::string> cells = {DividendCellName(k), DivisorCellName(k), QuotientCellName(k)};
            for (const std::string& name : {RemainderCellName(k), RemainderValueCellName(k)}) {
                if (key.Has(name)) cells.push_back(name);
            }
            workings += key.Has(StepProductName(k, 1)) ? 1 : 0;
            for (int j = 1; key.Has(StepProductName(k, j)); ++j) {
                for (const std::string& name : {StepMinusName(k, j), StepProductName(k, j), StepRestName(k, j)}) {
                    cells.push_back(name);
                }
                const PdfWord line = BoxPoints(key, StepLineName(k, j));
                const double middle = (line.yMin + line.yMax) / 2;
                strokes.push_back({StepLineName(k, j), line.xMin, middle - stroke / 2, line.xMax, middle + stroke / 2});
            }
            const PdfWord dividend = BoxPoints(key, DividendCellName(k));
            const PdfWord divisor = BoxPoints(key, DivisorCellName(k));
            strokes.push_back({"bar", dividend.xMax - stroke, dividend.yMin, dividend.xMax, dividend.yMax});
            const double divisorBarEnd = key.Has(DivisorBarName(k)) ? BoxPoints(key, DivisorBarName(k)).xMax : divisor.xMax;
            strokes.push_back({"divisor bar", divisor.xMin, divisor.yMax - stroke, divisorBarEnd, divisor.yMax});

            const PdfWord room{"room", k % 5 == 1 ? testing::TenthsToPoints(50) : bar(k - 1), dividend.yMin,
                               k % 5 == 0 ? paperRight - testing::TenthsToPoints(50) : bar(k + 1),
                               k + 5 <= count ? BoxPoints(key, DividendCellName(k + 5)).yMin
                                              : BoxPoints(key, "QRImage4").yMin};
            for (const std::string& name : cells) {
                const auto words = CellWords(r, key, name);
                ASSERT_FALSE(words.empty()) << name << " '" << key.Cell(name).text << "' does not print whole";
                for (const PdfWord& w : words) {
                    const PdfWord ink = Inked(w);
                    EXPECT_GE(PointsOf(w), kSmallestPoints - 0.05) << w.text;
                    EXPECT_TRUE(ink.xMin > room.xMin && ink.xMax < room.xMax && ink.yMin > room.yMin &&
                                ink.yMax < room.yMax)
                        << w.text << " outside its problem's room";
                    if (name != DividendCellName(k) && name != DivisorCellName(k)) {
                        // A box may end at the edge, as far as the sums of its sides round.
                        EXPECT_TRUE(ink.xMin >= XPoints(0) - 1e-9 && ink.xMax <= XPoints(key.BandWidth() / kPx) + 1e-9)
                            << w.text << " outside the content area";
                    }
                    grid.push_back(w);
                }
            }
        }
        EXPECT_GE(workings, c.workingsAtLeast);
        EXPECT_LE(workings, c.workingsAtMost);
        ExpectApart(grid);
        for (const PdfWord& s : strokes) {
            for (const PdfWord& w : grid) EXPECT_FALSE(Overlap(s, Inked(w))) << s.text << " crosses " << w.text;
        }
    }
}

}  // namespace
}  // namespace tarvek
