// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_keys.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "column/column_generators.h"
#include "column/column_subject.h"
#include "page/page_renderer.h"
#include "sheet/sheet_code.h"
#include "tests/column/column_page_measure.h"
#include "tests/column/column_test_support.h"

namespace tarvek {
namespace {

using testing::GeneratorBench;

constexpr double kPx = 254.0 / 96.0;

double Left(const WorksheetPage& page, const std::string& name) { return page.Element(name).box.left / kPx; }
double Right(const WorksheetPage& page, const std::string& name) {
    const Box& b = page.Element(name).box;
    return (b.left + b.width) / kPx;
}
double Top(const WorksheetPage& page, const std::string& name) { return page.Element(name).box.top / kPx; }
double Bottom(const WorksheetPage& page, const std::string& name) {
    const Box& b = page.Element(name).box;
    return (b.top + b.height) / kPx;
}

bool SameFont(const PageFont& a, const PageFont& b) {
    return a.family == b.family && a.points == b.points && a.bold == b.bold && a.underline == b.underline;
}
bool SameBody(const ElementBody& a, const ElementBody& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<PageLabel>(&a)) {
        const auto& y = std::get<PageLabel>(b);
        return x->caption == y.caption && SameFont(x->font, y.font);
    }
    if (const auto* x = std::get_if<PageTextCell>(&a)) {
        const auto& y = std::get<PageTextCell>(b);
        return x->text == y.text && SameFont(x->font, y.font) && x->align == y.align && x->padding == y.padding &&
               x->frame.top == y.frame.top && x->frame.bottom == y.frame.bottom && x->frame.left == y.frame.left &&
               x->frame.right == y.frame.right;
    }
    if (const auto* x = std::get_if<PageLine>(&a)) return x->pen == std::get<PageLine>(b).pen;
    return std::get<PagePicture>(a).picture == std::get<PagePicture>(b).picture;
}
bool SameBox(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

struct KeyCase {
    const char* name;
    ColumnSheet sheet;
    void (*generate)(ColumnRun&);
    GeneratorBench::Answers texts;
    const char* pupilLabels[3];
    const char* footer;
};

// The sheet as the window fills it, and its key.
struct SheetAndKey {
    GeneratorBench bench;
    DivisionPage division;
    WorksheetPage sheet;
    WorksheetPage key;

    explicit SheetAndKey(const KeyCase& c, std::uint32_t seed = 5)
        : bench(c.sheet, seed), division(MakeDivisionPage(c.sheet)), sheet(division.page), key(division.page) {
        bench.Run(c.generate, c.texts, {true});
        const bool divides = c.generate == GenerateDivBasic || c.generate == GenerateDivAdvanced;
        WorksheetPage& page = divides ? division.page : bench.columnPage.page;
        const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(divides ? DivisionPageKind(c.sheet)
                                                                           : ColumnPageKind(c.sheet));
        WriteTeacherAndDate(page, labels.teacher, labels.date, "Ayşe Öğretmen", "22/12/2026");
        if (divides) {
            FillDivisionPage(division, bench.store, testing::PageMeasure());
            sheet = division.page;
            key = MakeDivisionKeyPage(division, bench.store, testing::PageMeasure());
        } else {
            FillColumnPage(bench.columnPage, bench.store, testing::PageMeasure());
            sheet = bench.columnPage.page;
            key = MakeColumnKeyPage(bench.columnPage, bench.store, testing::PageMeasure());
        }
    }
};

const KeyCase kKeyCases[] = {
    {"full column", ColumnSheet::Full, GenerateAddMixedCarry, {"5"}, {"QRLabel55", "QRLabel56", "QRLabel57"}, "QRImage2"},
    {"half column", ColumnSheet::Half, GenerateMulByOneDigit, {}, {"QRLabel58", "QRLabel59", "QRLabel60"}, "QRImage2"},
    {"full division", ColumnSheet::Full, GenerateDivAdvanced, {}, {"QRLabel58", "QRLabel59", "QRLabel60"}, "QRImage4"},
    {"half division", ColumnSheet::Half, GenerateDivBasic, {}, {"QRLabel55", "QRLabel56", "QRLabel57"}, "QRImage4"},
};

// A key is the sheet's own page with the answers added after it: every
// element of the sheet is there, in its order, as the sheet shows it, but
// for the pupil line, and the footer strip and the sheet code that make
// room for the last row.
TEST(ColumnKeys, StandOnTheSheetsOwnPage) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        const SheetAndKey made(c);
        const WorksheetPage& sheet = made.sheet;
        const WorksheetPage& key = made.key;
        EXPECT_EQ(key.Name(), sheet.Name());
        EXPECT_EQ(key.PaperKind(), sheet.PaperKind());
        EXPECT_EQ(key.Label(c.pupilLabels[0]).caption, "Cevap anahtarı");
        EXPECT_EQ(key.Label(c.pupilLabels[1]).caption, "");
        EXPECT_EQ(key.Label(c.pupilLabels[2]).caption, "");
        ASSERT_GT(key.Elements().size(), sheet.Elements().size());
        for (std::size_t i = 0; i < sheet.Elements().size(); ++i) {
            const PageElement& s = sheet.Elements()[i];
            const PageElement& k = key.Elements()[i];
            SCOPED_TRACE(s.name);
            ASSERT_EQ(k.name, s.name);
            const bool pupilLine = s.name == c.pupilLabels[0] || s.name == c.pupilLabels[1] || s.name == c.pupilLabels[2];
            if (!pupilLine) {
                EXPECT_TRUE(SameBody(k.body, s.body));
            }
            if (s.name != c.footer && s.name != kSheetCodeLabel) {
                EXPECT_TRUE(SameBox(k.box, s.box));
            }
        }
        const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(sheet.Name() == "QuickRep1" ? ColumnPageKind(c.sheet)
                                                                                               : DivisionPageKind(c.sheet));
        EXPECT_EQ(key.Label(labels.teacher).caption, "Hazırlayan: Ayşe Öğretmen");
        EXPECT_EQ(key.Label(labels.date).caption, "22/12/2026");
    }
}

// ---------------------------------------------------------------------------
// Column key

// A page whose sign and lines were set but which was never filled: the key
// fills its own copy from the store it is given.
ColumnPage SignedPage(ColumnSheet sheet, const char* sign) {
    ColumnPage page = MakeColumnPage(sheet);
    SetSignAndLineWidth(page, 62, sign);
    return page;
}

TEST(ColumnKey, EachAnswerEndsAtItsOperandsEdgeUnderItsLine) {
    ColumnProblemStore store;
    for (int k = 1; k <= kColumnSlots; ++k) {
        store.Upper[k] = std::to_string(1000 + 37 * k);
        store.Lower[k] = std::to_string(k);
    }
    const struct {
        const char* sign;
        int (*answer)(int k);
    } operations[] = {{"+", [](int k) { return 1000 + 38 * k; }},
                      {"-", [](int k) { return 1000 + 36 * k; }},
                      {"x", [](int k) { return (1000 + 37 * k) * k; }}};
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        for (const auto& operation : operations) {
            SCOPED_TRACE(operation.sign);
            const WorksheetPage key =
                MakeColumnKeyPage(SignedPage(sheet, operation.sign), store, testing::PageMeasure());
            for (int k = 1; k <= kColumnSlots; ++k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(key.Cell(UpperCellName(k)).text, store.Upper[k]);
                const PageTextCell& answer = key.Cell(ColumnAnswerCellName(k));
                EXPECT_EQ(answer.text, std::to_string(operation.answer(k)));
                EXPECT_EQ(answer.align, Align::Right);
                EXPECT_TRUE(SameFont(answer.font, key.Cell(UpperCellName(k)).font));
                EXPECT_NEAR(Right(key, ColumnAnswerCellName(k)), OperandRightEdge(sheet, k), 1e-9);
                const double line = Top(key, AnswerLineName(k));
                EXPECT_GT(Top(key, ColumnAnswerCellName(k)), line + 2.5);  // below the line's middle
                EXPECT_LT(Top(key, ColumnAnswerCellName(k)), line + 6);
            }
        }
    }
}

TEST(ColumnKey, AFailedPreparationLeavesNoAnswers) {
    const WorksheetPage key =
        MakeColumnKeyPage(SignedPage(ColumnSheet::Half, "-"), ColumnProblemStore{}, testing::PageMeasure());
    for (int k = 1; k <= kColumnSlots; ++k) {
        EXPECT_FALSE(key.Has(ColumnAnswerCellName(k)));
        EXPECT_EQ(key.Cell(UpperCellName(k)).text, "");
    }
    EXPECT_EQ(key.Label("QRLabel58").caption, "Cevap anahtarı");
}

// Products of two nine-digit numbers do not fit the half page's 84 pixels
// in the operands' font: every answer of the page takes the same smaller
// font, never smaller than the pages write.
TEST(ColumnKey, AnswersTooWideForTheirRoomTakeOneSmallerFont) {
    GeneratorBench wide(ColumnSheet::Half, 3);
    wide.Run(GenerateMulManyDigitsCarry, {"9", "9"});
    const WorksheetPage key = MakeColumnKeyPage(wide.columnPage, wide.store, testing::PageMeasure());
    const double points = key.Cell(ColumnAnswerCellName(1)).font.points;
    EXPECT_LT(points, key.Cell(UpperCellName(1)).font.points);
    EXPECT_GE(points, kSmallestPoints);
    for (int k = 1; k <= kColumnSlots; ++k) {
        EXPECT_EQ(key.Cell(ColumnAnswerCellName(k)).font.points, points);
        // Its box, not only its text, keeps clear of the problem to the left.
        EXPECT_GE(Left(key, ColumnAnswerCellName(k)), OperandRightEdge(ColumnSheet::Half, k) - ColumnProblemReach(ColumnSheet::Half));
        EXPECT_GT(Right(key, ColumnAnswerCellName(k)) - Left(key, ColumnAnswerCellName(k)),
                  testing::PageTextWidth(key.Cell(ColumnAnswerCellName(k)).text, points));
    }
}

// With the widest answers every dialog of every column feature allows,
// each answer's figures stand inside the content area: the first column's
// right-aligned answers take a smaller font rather than reach into the
// margin.
TEST(ColumnKey, EveryAnswerStaysInsideTheContentArea) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        for (const ColumnFeature& feature : ColumnFeatures()) {
            if (std::string(feature.operation) == kDivisionOperation) continue;
            for (const char* answer : {"9", "5"}) {
                SCOPED_TRACE(std::string(feature.operation) + "/" + feature.feature + " " + answer);
                GeneratorBench bench(sheet, 17);
                bench.Run(feature.generate, {answer, answer, answer}, {true, true});
                const WorksheetPage key = MakeColumnKeyPage(bench.columnPage, bench.store, testing::PageMeasure());
                for (int k = 1; k <= kColumnSlots; ++k) {
                    const PageTextCell& cell = key.Cell(ColumnAnswerCellName(k));
                    const double right = Right(key, ColumnAnswerCellName(k));
                    EXPECT_GE(right - testing::PageTextWidth(cell.text, cell.font.points), 0) << k << " " << cell.text;
                    EXPECT_GE(Left(key, ColumnAnswerCellName(k)), 0) << k;
                    EXPECT_LE(right, key.BandWidth() / kPx) << k;
                }
            }
        }
    }
}

// The half page's last row stands right above the footer strip: the strip
// gives up its edges, keeping its middle, and starts below the answers.
TEST(ColumnKey, TheFooterStripMakesRoomForTheLastRow) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        GeneratorBench bench(sheet, 8);
        bench.Run(GenerateSubBorrow, {});
        const WorksheetPage key = MakeColumnKeyPage(bench.columnPage, bench.store, testing::PageMeasure());
        const Box& designed = bench.columnPage.page.Element("QRImage2").box;
        const Box& footer = key.Element("QRImage2").box;
        double lowest = 0;
        for (int k = 46; k <= 50; ++k) lowest = std::max(lowest, Bottom(key, ColumnAnswerCellName(k)));
        EXPECT_LT(lowest, footer.top / kPx);
        EXPECT_NEAR(footer.top + footer.height, designed.top + designed.height, 1e-9);
        if (sheet == ColumnSheet::Full) {
            EXPECT_TRUE(SameBox(footer, designed));
        } else {
            EXPECT_GT(footer.top, designed.top);
            EXPECT_LT(footer.top - designed.top, 12 * kPx) << "the strip's pictures must keep their whole height";
        }
    }
}

// The sheet code, in the strip's white part, moves down as far as the
// answers of the last row need, and stays above the teacher's line, inside
// what is left of the strip, in its own size.
TEST(ColumnKey, TheSheetCodeStandsBelowTheLastRowAndAboveTheTeachersLine) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        GeneratorBench bench(sheet, 8);
        // The widest answers the dialogs allow: nine-digit sums on A5.
        bench.Run(GenerateAddMixedCarry, {"9"});
        SetSheetCode(bench.columnPage.page, ColumnPageKind(sheet),
                     EncodeSheetCode(SheetRecipe{ColumnSheetWindow(sheet), 3, ~std::uint64_t{0}, {9}}));
        const WorksheetPage key = MakeColumnKeyPage(bench.columnPage, bench.store, testing::PageMeasure());
        const PageElement& footer = key.Element("QRImage2");
        const Box strip = DrawnPictureBox(footer.box, std::get<PagePicture>(footer.body).picture);
        EXPECT_GE(Top(key, kSheetCodeLabel), strip.top / kPx - 1e-9);
        EXPECT_LE(Bottom(key, kSheetCodeLabel), (strip.top + strip.height) / kPx + 1e-9);
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(10000);
        device.setDotsPerMeterY(10000);
        EXPECT_GE(LayOutLabel(key, key.Element(kSheetCodeLabel), device).font.pointSizeF(), 8);
        double lowest = 0;
        for (int k = 46; k <= 50; ++k) lowest = std::max(lowest, Bottom(key, ColumnAnswerCellName(k)));
        const Box& designed = bench.columnPage.page.Element(kSheetCodeLabel).box;
        EXPECT_LT(lowest, Top(key, kSheetCodeLabel));
        EXPECT_LT(Bottom(key, kSheetCodeLabel), Top(key, TeacherAndDateLabelsOf(ColumnPageKind(sheet)).teacher));
        if (sheet == ColumnSheet::Full) {
            EXPECT_TRUE(SameBox(key.Element(kSheetCodeLabel).box, designed));
        } else {
            EXPECT_GT(Top(key, kSheetCodeLabel), designed.top / kPx);
        }
    }
}

// ---------------------------------------------------------------------------
// Division key

struct DivisionKey {
    ColumnProblemStore store;
    DivisionPage division;
    WorksheetPage key;

    DivisionKey(ColumnSheet sheet, std::initializer_list<std::pair<int, std::pair<const char*, const char*>>> problems)
        : division(MakeDivisionPage(sheet)), key(division.page) {
        for (const auto& [k, p] : problems) {
            store.Upper[k] = p.first;
            store.Lower[k] = p.second;
        }
        key = MakeDivisionKeyPage(division, store, testing::PageMeasure());
    }
    // Where a place of problem k's dividend ends.
    double PlaceRight(int k, int place) const {
        const PageTextCell& cell = key.Cell(DividendCellName(k));
        const double digitsRight = Right(key, DividendCellName(k)) - cell.padding / kPx;
        const int places = static_cast<int>(cell.text.size());
        return digitsRight - (places - 1 - place) * testing::PageTextWidth("0", cell.font.points);
    }
};

// 4020 : 4 with its working: every figure ends in the place of the digit it
// belongs to, each line below the one before, the quotient under the bar.
TEST(DivisionKey, TheWorkingStandsUnderTheDividendPlaceByPlace) {
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        const DivisionKey d(sheet, {{7, {"4020", "4"}}});
        const WorksheetPage& key = d.key;
        const double digit = testing::PageTextWidth("0", key.Cell(DividendCellName(7)).font.points);
        EXPECT_EQ(key.Cell(QuotientCellName(7)).text, "1005");
        EXPECT_EQ(key.Cell(QuotientCellName(7)).align, Align::Left);
        EXPECT_NEAR(Left(key, QuotientCellName(7)), Left(key, DivisorCellName(7)) + key.Cell(DivisorCellName(7)).padding / kPx,
                    1e-9);
        EXPECT_GE(Top(key, QuotientCellName(7)), Bottom(key, DivisorCellName(7)));
        EXPECT_FALSE(key.Has(RemainderCellName(7)));
        // The bar under the divisor runs on over the four digits of the quotient.
        EXPECT_NEAR(Left(key, DivisorBarName(7)), Right(key, DivisorCellName(7)), 1e-9);
        EXPECT_GE(Right(key, DivisorBarName(7)), Left(key, QuotientCellName(7)) + 4 * digit);
        EXPECT_NEAR(Bottom(key, DivisorBarName(7)), Bottom(key, DivisorCellName(7)), 1e-9);

        const struct {
            const char* product;
            int productPlace;
            const char* rest;
            int firstPlace;
        } steps[] = {{"4", 0, "0020", 0}, {"20", 3, "00", 2}};
        double above = Top(key, DividendCellName(7));
        for (int j = 1; j <= 2; ++j) {
            SCOPED_TRACE(j);
            const auto& s = steps[j - 1];
            EXPECT_EQ(key.Cell(StepProductName(7, j)).text, s.product);
            EXPECT_EQ(key.Cell(StepRestName(7, j)).text, s.rest);
            EXPECT_EQ(key.Cell(StepMinusName(7, j)).text, "-");
            EXPECT_NEAR(Right(key, StepProductName(7, j)), d.PlaceRight(7, s.productPlace), 1e-9);
            EXPECT_NEAR(Right(key, StepRestName(7, j)), d.PlaceRight(7, 3), 1e-9);
            EXPECT_LT(Right(key, StepMinusName(7, j)), d.PlaceRight(7, s.firstPlace) - digit);
            EXPECT_NEAR(Left(key, StepLineName(7, j)), d.PlaceRight(7, s.firstPlace) - digit, 1e-9);
            EXPECT_NEAR(Right(key, StepLineName(7, j)), d.PlaceRight(7, s.productPlace), 1e-9);
            // Product, line and difference come one under the other.
            EXPECT_GT(Top(key, StepProductName(7, j)), above);
            EXPECT_NEAR(Top(key, StepMinusName(7, j)), Top(key, StepProductName(7, j)), 1e-9);
            const double points = key.Cell(StepProductName(7, j)).font.points;
            const double baseLine = Top(key, StepProductName(7, j)) + ArialAscent(points);
            const double restDigitsTop = Top(key, StepRestName(7, j)) + ArialAscent(points) - ArialDigitHeight(points);
            EXPECT_GT(Top(key, StepLineName(7, j)), baseLine + 1);
            EXPECT_LT(Bottom(key, StepLineName(7, j)) + 1, restDigitsTop);
            above = Top(key, StepRestName(7, j));
        }
        EXPECT_FALSE(key.Has(StepProductName(7, 3)));
        // Below the next row's top, nothing.
        EXPECT_LT(Bottom(key, StepRestName(7, 2)), Top(key, DividendCellName(12)));
    }
}

// A division whose working is too tall for its row, or whose quotient is
// too wide, gets its quotient and remainder in the quotient's place.
TEST(DivisionKey, WithoutRoomForTheWorkingQuotientAndRemainder) {
    const DivisionKey d(ColumnSheet::Half, {{1, {"7472", "3"}}, {2, {"9999", "9"}}, {3, {"27", "2"}}});
    const WorksheetPage& key = d.key;
    EXPECT_FALSE(key.Has(StepProductName(1, 1)));
    const std::string one = key.Cell(QuotientCellName(1)).text;
    if (key.Has(RemainderCellName(1))) {
        EXPECT_EQ(one, "2490,");
        EXPECT_EQ(key.Cell(RemainderCellName(1)).text, "kalan 2");
        EXPECT_NEAR(Top(key, RemainderCellName(1)), Bottom(key, QuotientCellName(1)), 1e-9);
        EXPECT_NEAR(Left(key, RemainderCellName(1)), Left(key, QuotientCellName(1)), 1e-9);
    } else {
        EXPECT_EQ(one, "2490, kalan 2");
    }
    EXPECT_GE(Top(key, QuotientCellName(1)), Bottom(key, DivisorCellName(1)));
    // 9999 : 9 has inner zeros but four products: too tall for the half page.
    EXPECT_FALSE(key.Has(StepProductName(2, 1)));
    EXPECT_EQ(key.Cell(QuotientCellName(2)).text.substr(0, 5), "1111,");
    // 27 : 2 fits, two steps.
    EXPECT_TRUE(key.Has(StepProductName(3, 2)));
    EXPECT_FALSE(key.Has(StepProductName(3, 3)));
    // Problems without numbers get nothing.
    EXPECT_FALSE(key.Has(QuotientCellName(4)));
    EXPECT_FALSE(key.Has(DivisorBarName(4)));
}

// At the end of a row the quotient's place on the half page holds only a
// few figures before the content area's edge: a longer answer ends at that
// edge, below the bars, reaching left under its dividend but clear of the
// problem before it.
TEST(DivisionKey, AtTheEndOfARowALongAnswerEndsAtTheContentEdge) {
    const DivisionKey d(ColumnSheet::Half, {{4, {"468", "4"}}, {5, {"987654321", "7"}}});
    const WorksheetPage& key = d.key;
    ASSERT_FALSE(key.Has(StepProductName(5, 1)));
    const std::string answer = key.Cell(QuotientCellName(5)).text +
                               (key.Has(RemainderCellName(5)) ? key.Cell(RemainderCellName(5)).text : "");
    EXPECT_EQ(answer.substr(0, 10), "141093474,");
    for (const std::string& name : {QuotientCellName(5), RemainderCellName(5), RemainderValueCellName(5)}) {
        if (!key.Has(name)) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(key.Cell(name).align, Align::Right);
        EXPECT_NEAR(Right(key, name), key.BandWidth() / kPx, 1e-9);
        EXPECT_GE(Top(key, name), Bottom(key, DividendCellName(5)));
        EXPECT_GE(Left(key, name), Right(key, DivisorCellName(4)) + kProblemGap);
        EXPECT_GE(key.Cell(name).font.points, kSmallestPoints);
    }
    // Nor does the bar under the divisor run on over it.
    EXPECT_FALSE(key.Has(DivisorBarName(5)));
    // The problem before it keeps its own working.
    EXPECT_TRUE(key.Has(StepProductName(4, 1)));
}

// The answers of a row keep clear of each other: the problem left of a
// working keeps its answer left of the working's minus signs.
TEST(DivisionKey, AnAnswerKeepsClearOfTheWorkingToItsRight) {
    const DivisionKey d(ColumnSheet::Half, {{1, {"7472", "3"}}, {2, {"2432", "8"}}});
    const WorksheetPage& key = d.key;
    ASSERT_TRUE(key.Has(StepMinusName(2, 1)));
    for (const std::string& name : {QuotientCellName(1), RemainderCellName(1), DivisorBarName(1)}) {
        if (key.Has(name)) {
            EXPECT_LE(Right(key, name) + kProblemGap, Left(key, StepMinusName(2, 1))) << name;
        }
    }
    // The working's minus signs stay clear of the divisor to their left.
    EXPECT_GE(Left(key, StepMinusName(2, 1)), Right(key, DivisorCellName(1)) + kProblemGap);
}


// Where a text cell's figures stand: from the top of its digits to their
// base line, between the ends of its text.
Box Ink(const WorksheetPage& page, const std::string& name) {
    const PageTextCell& cell = page.Cell(name);
    const double padding = cell.padding / kPx;
    const double width = testing::PageTextWidth(cell.text, cell.font.points);
    const double left = cell.align == Align::Right ? Right(page, name) - padding - width : Left(page, name) + padding;
    const double top = Top(page, name) + ArialAscent(cell.font.points) - ArialDigitHeight(cell.font.points);
    return Box{left, top, width, ArialDigitHeight(cell.font.points)};
}
// A line's stroke, a point wide through the middle of its box.
Box Stroke(const WorksheetPage& page, const std::string& name) {
    const double middle = (Top(page, name) + Bottom(page, name)) / 2;
    return Box{Left(page, name), middle - 0.5 * 96 / 72, Right(page, name) - Left(page, name), 96.0 / 72};
}
bool Apart(const Box& a, const Box& b) {
    return a.left + a.width <= b.left + 0.01 || b.left + b.width <= a.left + 0.01 || a.top + a.height <= b.top + 0.01 ||
           b.top + b.height <= a.top + 0.01;
}
bool Inside(const Box& inner, const Box& room) {
    return inner.left >= room.left && inner.top >= room.top && inner.left + inner.width <= room.left + room.width &&
           inner.top + inner.height <= room.top + room.height;
}

// Over the whole range of the division dialogs: every figure of every key
// stands inside its problem's room (between the bars of the problems
// beside it, or 5 mm from the paper's edge; from its row's top to the next
// row or the footer strip), every figure the key adds inside the content
// area, in a size the pages write, no two figures of a row touch, and no
// line or bar crosses one.
TEST(DivisionKey, EveryAnswerKeepsToItsRoomForEveryDialogAnswer) {
    int workings = 0;
    int answers = 0;
    for (const ColumnSheet sheet : {ColumnSheet::Full, ColumnSheet::Half}) {
        const int count = DivisionProblemCount(sheet);
        for (int first = 2; first <= 9; ++first) {
            for (int second = 1; second <= 9; ++second) {
                for (std::uint32_t seed = 1; seed <= 4; ++seed) {
                    SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second) + " seed " + std::to_string(seed));
                    GeneratorBench bench(sheet, seed * 1009u + 17u * first + second);
                    void (*generate)(ColumnRun&) = seed == 4 ? GenerateDivBasic : GenerateDivAdvanced;
                    bench.Run(generate, {std::to_string(first), std::to_string(second)}, {seed % 2 == 1});
                    const WorksheetPage key =
                        MakeDivisionKeyPage(MakeDivisionPage(sheet), bench.store, testing::PageMeasure());
                    const double paperEdge = 50 / kPx;  // 5 mm from the paper's edge, past the 10 mm margin
                    const double paperRight = key.BandWidth() / kPx + paperEdge;
                    const double footer = Top(key, "QRImage4");
                    // The content area; a box may end at its edge, as far as the sums of its
                    // sides round.
                    const Box content{-1e-9, 0, key.BandWidth() / kPx + 2e-9, key.BandHeight() / kPx};
                    for (int row = 0; row * 5 < count; ++row) {
                        std::vector<Box> inks;
                        std::vector<Box> strokes;
                        for (int k = row * 5 + 1; k <= row * 5 + 5; ++k) {
                            SCOPED_TRACE(k);
                            const Box room{k % 5 == 1 ? -paperEdge : Right(key, DividendCellName(k - 1)),
                                           Top(key, DividendCellName(k)), 0, 0};
                            const double roomRight = k % 5 == 0 ? paperRight : Right(key, DividendCellName(k + 1));
                            const double roomBottom = k + 5 <= count ? Top(key, DividendCellName(k + 5)) : footer;
                            const Box roomBox{room.left, room.top, roomRight - room.left, roomBottom - room.top};
                            std::vector<std::string> cells = {DividendCellName(k), DivisorCellName(k),
                                                              QuotientCellName(k)};
                            for (const std::string& name : {RemainderCellName(k), RemainderValueCellName(k)}) {
                                if (key.Has(name)) cells.push_back(name);
                            }
                            workings += key.Has(StepProductName(k, 1)) ? 1 : 0;
                            answers += key.Has(StepProductName(k, 1)) ? 0 : 1;
                            for (int j = 1; key.Has(StepProductName(k, j)); ++j) {
                                cells.insert(cells.end(), {StepMinusName(k, j), StepProductName(k, j), StepRestName(k, j)});
                                strokes.push_back(Stroke(key, StepLineName(k, j)));
                            }
                            if (key.Has(DivisorBarName(k))) strokes.push_back(Stroke(key, DivisorBarName(k)));
                            const double bar = Right(key, DividendCellName(k));
                            strokes.push_back(Box{bar - 96.0 / 72, Top(key, DividendCellName(k)), 96.0 / 72,
                                                  Bottom(key, DividendCellName(k)) - Top(key, DividendCellName(k))});
                            for (const std::string& name : cells) {
                                ASSERT_GE(key.Cell(name).font.points, kSmallestPoints) << name;
                                const Box ink = Ink(key, name);
                                ASSERT_TRUE(Inside(ink, roomBox)) << name << " '" << key.Cell(name).text << "'";
                                if (name != DividendCellName(k) && name != DivisorCellName(k)) {
                                    ASSERT_TRUE(Inside(ink, content)) << name << " '" << key.Cell(name).text << "'";
                                }
                                // One line each: the box is as high as a line needs.
                                ASSERT_GE(Bottom(key, name) - Top(key, name), ArialAscent(key.Cell(name).font.points));
                                inks.push_back(ink);
                            }
                        }
                        for (std::size_t i = 0; i < inks.size(); ++i) {
                            for (std::size_t j = i + 1; j < inks.size(); ++j) ASSERT_TRUE(Apart(inks[i], inks[j]));
                            for (const Box& stroke : strokes) ASSERT_TRUE(Apart(inks[i], stroke));
                        }
                        // A cell paints its box white: none the key adds may
                        // cover the figures drawn before it.
                        std::vector<Box> drawn;
                        for (const PageElement& e : key.Elements()) {
                            if (!std::holds_alternative<PageTextCell>(e.body)) continue;
                            const double top = e.box.top / kPx;
                            if (top < Top(key, DividendCellName(row * 5 + 1)) ||
                                (row * 5 + 6 <= count && top >= Top(key, DividendCellName(row * 5 + 6)))) {
                                continue;
                            }
                            const bool added = e.name.rfind("QRRichText", 0) != 0;
                            if (added) {
                                const Box box{e.box.left / kPx, top, e.box.width / kPx, e.box.height / kPx};
                                for (const Box& ink : drawn) ASSERT_TRUE(Apart(box, ink)) << e.name;
                            }
                            drawn.push_back(Ink(key, e.name));
                        }
                    }
                }
            }
        }
    }
    // Both kinds of answer occur.
    EXPECT_GT(workings, 1000);
    EXPECT_GT(answers, 1000);
}

}  // namespace
}  // namespace tarvek
