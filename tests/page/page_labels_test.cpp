// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels in their rooms: a caption too wide for its room is drawn smaller,
// then cut short, and never over another label or off the page; the sheet
// code sits in the footer area where it covers nothing.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "column/column_layouts.h"
#include "fraction/fraction_page.h"
#include "numbers/number_page.h"
#include "page/page_output.h"
#include "page/page_renderer.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_code.h"
#include "tests/page/page_kind_name.h"
#include "tests/page/pdf_tools.h"
#include "tests/support/case_names.h"

namespace tarvek {
namespace {

using testing::FreshFolder;
using testing::PdfWord;
using testing::PdfWords;
using testing::TenthsToPoints;

// At 254 dots per inch a device pixel is a tenth of a millimetre.
QImage TenthsDevice() {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    return image;
}

// An empty A4 page with the standard margins: position (left, top) is
// device pixel (100 + left, 50 + top).
WorksheetPage TestPage() {
    return WorksheetPage("Deneme", Paper::A4, Margins{50, 50, 100, 100}, "DetailBand1", 1899.7, 2894.5);
}

DrawnLabel Drawn(const WorksheetPage& page, const std::string& name) {
    return LayOutLabel(page, page.Element(name), TenthsDevice());
}

TEST(LabelFitting, ACaptionThatFitsItsRoomKeepsItsSize) {
    WorksheetPage page = TestPage();
    page.AddLabel("Fits", 200, 300, 52.9, "Adı Soyadı:", FurnitureFont(), 400);
    const DrawnLabel drawn = Drawn(page, "Fits");
    EXPECT_EQ(drawn.font.pointSizeF(), 10);
    EXPECT_EQ(drawn.text.toStdString(), "Adı Soyadı:");
    EXPECT_NEAR(drawn.rect.left(), 300, 1e-9);
    EXPECT_NEAR(drawn.rect.top(), 350, 1e-9);
    EXPECT_NEAR(drawn.rect.height(), 52.9, 1e-9);
    EXPECT_GT(drawn.rect.width(), 100);
    EXPECT_LE(drawn.rect.width(), 400);
}

// The date of the A5 page, 37 mm at 10 points, in rooms ever narrower.
struct FitCase {
    double room;
    bool smaller;  // drawn below its 10 points
    bool cut;      // ends with "…"
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << "room " << c.room; }

class LabelFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LabelFitTest, ShrinksDownToSixPointsThenCutsShortWithinTheRoom) {
    const FitCase& c = GetParam();
    WorksheetPage page = TestPage();
    page.AddLabel("Date", 656.2, 1971.1, 52.9, "01/10/2026 Perşembe", FurnitureFont(), c.room);
    const DrawnLabel drawn = Drawn(page, "Date");
    const DrawnLabel designed = Drawn(MakePageSkeleton(PageKind::HalfColumn), "QRLabel52");
    EXPECT_LE(drawn.rect.width(), c.room);
    EXPECT_EQ(drawn.font.pointSizeF() < 10, c.smaller);
    EXPECT_GE(drawn.font.pointSizeF(), 6);
    EXPECT_EQ(drawn.text.endsWith(QChar(0x2026)), c.cut) << drawn.text.toStdString();
    if (!c.cut) {
        EXPECT_EQ(drawn.text.toStdString(), "01/10/2026 Perşembe");
    }
    if (c.smaller && !c.cut) {
        EXPECT_GT(drawn.rect.width(), 0.95 * c.room) << "no smaller than it must be";
    }
    EXPECT_NEAR(drawn.baseline, designed.baseline, 1e-9) << "on the line of its neighbours";
}

INSTANTIATE_TEST_SUITE_P(Rooms, LabelFitTest,
                         ::testing::Values(FitCase{500, false, false}, FitCase{380, false, false},
                                           FitCase{234, true, false}, FitCase{225, true, false},
                                           FitCase{150, true, true}, FitCase{30, true, true}),
                         testing::PrintedCase());

TEST(LabelFitting, ALabelWithoutARoomMayReachTheContentEdge) {
    WorksheetPage page = TestPage();
    const std::string longCaption(400, 'M');
    page.AddLabel("Free", 1500, 300, 52.9, longCaption, FurnitureFont());
    const DrawnLabel drawn = Drawn(page, "Free");
    EXPECT_LE(drawn.rect.right(), 100 + 1899.7 + 1e-6);
    EXPECT_GT(drawn.rect.right(), 100 + 1899.7 - 30);
    EXPECT_TRUE(drawn.text.endsWith(QChar(0x2026)));
}

// The pages as their windows print them, filled as full as they get: every
// text cell holds a line with ascenders and descenders, the teacher and date
// fields the longest texts they take.

WorksheetPage FilledPage(PageKind kind) {
    const auto column = [](ColumnSheet sheet) {
        ColumnPage page = MakeColumnPage(sheet);
        SetSignAndLineWidth(page, page.lineWidth, "+");
        return page.page;
    };
    WorksheetPage page = [kind, &column] {
        switch (kind) {
            case PageKind::FullColumn: return column(ColumnSheet::Full);
            case PageKind::FullDivision: return MakeDivisionPage(ColumnSheet::Full).page;
            case PageKind::HalfColumn: return column(ColumnSheet::Half);
            case PageKind::HalfDivision: return MakeDivisionPage(ColumnSheet::Half).page;
            case PageKind::Fraction: return MakeFractionPage();
            // The text sheet's exercises are cells its document adds.
            case PageKind::TextSheet: return MakePageSkeleton(PageKind::TextSheet);
            // So are the mixed sheet's problems.
            case PageKind::Mixed: return MakePageSkeleton(PageKind::Mixed);
            case PageKind::Number: break;
        }
        return MakeNumberPage();
    }();
    std::vector<std::string> cells;
    for (const PageElement& element : page.Elements()) {
        if (std::holds_alternative<PageTextCell>(element.body)) cells.push_back(element.name);
    }
    for (const std::string& cell : cells) {
        if (page.Cell(cell).text.empty()) SetCellText(page, cell, kind == PageKind::Number ? "İğ 987 yazınız: ...." : "9ğ");
    }
    return page;
}

// What the fields of the windows take: 32767 characters.
const std::string kLongTeacher = [] {
    std::string text;
    while (text.size() < 32767) text += "Ayşe Gülşen Öztürk ";
    return text.substr(0, 32767);
}();
const std::string kLongDate = "01/10/2026 Perşembe " + std::string(32767 - 21, 'W');
// A long code: the widest random state, a kind of three digits and a
// three-digit count with its lists and box.
const std::string kLongCode =
    EncodeSheetCode(SheetRecipe{SheetWindow::SideBySide, 603, ~std::uint64_t{0}, {999, 9, 9, 1}});

class PageLabelsTest : public ::testing::TestWithParam<PageKind> {};

TEST_P(PageLabelsTest, NoLabelCoversAnotherOrLeavesThePage) {
    const PageKind kind = GetParam();
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "answer key" : "sheet");
        WorksheetPage page = FilledPage(kind);
        const TeacherAndDateLabels line = TeacherAndDateLabelsOf(kind);
        WriteTeacherAndDate(page, line.teacher, line.date, kLongTeacher, kLongDate);
        if (key) SetAnswerKeyHeading(page, kind, kLongTeacher);
        SetSheetCode(page, kind, kLongCode);

        const QImage device = TenthsDevice();
        const PaperSize paper = SizeOf(page.PaperKind());
        std::vector<std::pair<std::string, QRectF>> labels;
        for (const PageElement& element : page.Elements()) {
            if (!std::holds_alternative<PageLabel>(element.body)) continue;
            const DrawnLabel drawn = LayOutLabel(page, element, device);
            if (drawn.text.isEmpty()) continue;
            EXPECT_TRUE(QRectF(0, 0, paper.width, paper.height).contains(drawn.rect)) << element.name;
            labels.emplace_back(element.name, drawn.rect);
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(labels[i].second.intersects(labels[j].second)) << labels[i].first << " " << labels[j].first;
            }
        }

        // What the PDF says of the furniture alone: every word on the paper,
        // none over another.
        WorksheetPage furniture = MakePageSkeleton(kind);
        WriteTeacherAndDate(furniture, line.teacher, line.date, kLongTeacher, kLongDate);
        if (key) SetAnswerKeyHeading(furniture, kind, kLongTeacher);
        SetSheetCode(furniture, kind, kLongCode);
        const std::filesystem::path pdf = FreshFolder("labels") / "page.pdf";
        WritePagePdf(furniture, pdf.string());
        const std::vector<PdfWord> words = PdfWords(pdf);
        const double width = TenthsToPoints(paper.width), height = TenthsToPoints(paper.height);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PdfWord& a = words[i];
            EXPECT_TRUE(a.xMin >= 0 && a.yMin >= 0 && a.xMax <= width && a.yMax <= height) << a.text;
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const PdfWord& b = words[j];
                const bool apart = a.xMax <= b.xMin + 0.1 || b.xMax <= a.xMin + 0.1 || a.yMax <= b.yMin + 0.1 ||
                                   b.yMax <= a.yMin + 0.1;
                EXPECT_TRUE(apart) << a.text << " / " << b.text;
            }
        }
        std::filesystem::remove_all(pdf.parent_path());
    }
}

// The sheet code's ground, on the page as it is printed without it, lies on
// blank paper: it covers no picture, no problem and no label.
TEST_P(PageLabelsTest, TheSheetCodeCoversNothing) {
    const PageKind kind = GetParam();
    WorksheetPage page = FilledPage(kind);
    const TeacherAndDateLabels line = TeacherAndDateLabelsOf(kind);
    WriteTeacherAndDate(page, line.teacher, line.date, kLongTeacher, kLongDate);
    EXPECT_EQ(page.Label("SheetCode").caption, "") << "empty until set";
    const QImage without = RenderPageImage(page, 254);

    SetSheetCode(page, kind, kLongCode);
    EXPECT_EQ(page.Label("SheetCode").caption, "Sayfa kodu: " + kLongCode);
    const DrawnLabel code = Drawn(page, "SheetCode");
    EXPECT_EQ(code.text.toStdString(), "Sayfa kodu: " + kLongCode) << "the whole code";
    EXPECT_GE(code.font.pointSizeF(), 8);
    const QRect ground = code.rect.toAlignedRect();
    int inked = 0;
    for (int y = ground.top(); y <= ground.bottom(); ++y) {
        for (int x = ground.left(); x <= ground.right(); ++x) inked += qGray(without.pixel(x, y)) < 250 ? 1 : 0;
    }
    EXPECT_EQ(inked, 0);

    const QImage with = RenderPageImage(page, 254);
    EXPECT_GE(kLongCode.size(), 38u);
    int drawn = 0;
    for (int y = ground.top(); y <= ground.bottom(); ++y) {
        for (int x = ground.left(); x <= ground.right(); ++x) drawn += qGray(with.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(drawn, 200) << "the code is there";
}

// The footer strip of a page as it is drawn.
Box FooterStrip(const WorksheetPage& page) {
    const PageElement* footer = nullptr;
    for (const PageElement& element : page.Elements()) {
        if (std::holds_alternative<PagePicture>(element.body) && (!footer || element.box.top > footer->box.top)) {
            footer = &element;
        }
    }
    return DrawnPictureBox(footer->box, std::get<PagePicture>(footer->body).picture);
}

// The sheet code stands inside the footer strip, between its top and its
// bottom, right of its pictures and inside the paper, on every page: a
// code of a window's sheet on one line, and the long code on one or two,
// each whole and at 8 points or more, in the face that tells its letters and
// digits apart.
TEST_P(PageLabelsTest, TheSheetCodeStandsInsideTheFooterStrip) {
    const PageKind kind = GetParam();
    const std::string windowCode =
        EncodeSheetCode(SheetRecipe{SheetWindow::HalfColumn, 13, ~std::uint64_t{0}, {9, 9, 1}});
    for (const std::string& code : {windowCode, kLongCode}) {
        SCOPED_TRACE(code);
        WorksheetPage page = FilledPage(kind);
        SetSheetCode(page, kind, code);
        const DrawnLabel drawn = Drawn(page, "SheetCode");
        EXPECT_EQ(drawn.text.toStdString(), "Sayfa kodu: " + code);
        EXPECT_GE(drawn.font.pointSizeF(), 8);
        EXPECT_EQ(QFontInfo(drawn.font).family().toStdString(), "Inconsolata");
        EXPECT_LE(drawn.lines.size(), code == windowCode ? 1u : 2u);
        // In device pixels of a tenth of a millimetre from the paper's corner.
        const Box strip = FooterStrip(page);
        const double top = page.PageMargins().top + strip.top;
        const QRectF ink = drawn.rect;
        EXPECT_GE(ink.top(), top) << "above the strip";
        EXPECT_LE(ink.bottom(), top + strip.height) << "below the strip";
        EXPECT_GE(ink.left(), page.PageMargins().left + strip.left + strip.width / 3);
        EXPECT_LE(ink.right(), SizeOf(page.PaperKind()).width - 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLabelsTest,
                         ::testing::Values(PageKind::FullColumn, PageKind::FullDivision, PageKind::HalfColumn,
                                           PageKind::HalfDivision, PageKind::Fraction, PageKind::Number,
                                           PageKind::TextSheet, PageKind::Mixed),
                         testing::PrintedCase());

// A code made of absurd typed values goes on in a second line, whole, the
// two of about even lengths; a caption longer than two lines hold is cut
// short like any other, inside its room.
TEST(PageLabels, ACodeTooLongForOneLineTakesTwoThenIsCutShort) {
    const std::string absurd = EncodeSheetCode(
        SheetRecipe{SheetWindow::SideBySide, 603, ~std::uint64_t{0}, {-999999999, -999999999, -999999999, 1}});
    WorksheetPage page = MakePageSkeleton(PageKind::HalfColumn);
    SetSheetCode(page, PageKind::HalfColumn, absurd);
    DrawnLabel drawn = Drawn(page, "SheetCode");
    EXPECT_EQ(drawn.text.toStdString(), "Sayfa kodu: " + absurd);
    ASSERT_EQ(drawn.lines.size(), 2u);
    EXPECT_TRUE(drawn.lines[0].startsWith("Sayfa kodu: "));
    EXPECT_TRUE(drawn.lines[0].endsWith('-')) << "broken between two groups";
    EXPECT_LE(std::abs(drawn.lines[0].size() - drawn.lines[1].size()), 10) << "lines of about even lengths";
    EXPECT_LE(drawn.rect.right(), 100 + 1277.9 + 50);

    SetSheetCode(page, PageKind::HalfColumn, absurd + "-" + absurd + "-" + absurd);
    drawn = Drawn(page, "SheetCode");
    EXPECT_TRUE(drawn.text.startsWith("Sayfa kodu: "));
    EXPECT_TRUE(drawn.text.endsWith(QChar(0x2026)));
    EXPECT_LE(drawn.rect.right(), 100 + 1277.9 + 50);
}

// The date of the A5 page ran under the publisher's label ("PerşTarvek").
TEST(PageLabels, TheA5DateStandsWholeBesideThePublisher) {
    WorksheetPage page = MakeColumnPage(ColumnSheet::Half).page;
    WriteTeacherAndDate(page, "QRLabel53", "QRLabel54", "Ayşe Gülşen Öztürk", "01/10/2026 Perşembe");
    const std::filesystem::path pdf = FreshFolder("a5-date") / "page.pdf";
    WritePagePdf(page, pdf.string());
    const std::vector<PdfWord> words = PdfWords(pdf);
    const auto find = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    };
    const auto date = find("Perşembe");
    const auto publisher = find("Tarvek");
    ASSERT_NE(date, words.end());
    ASSERT_NE(publisher, words.end());
    EXPECT_LT(date->xMax, publisher->xMin - 1);
    // Drawn smaller, on the publisher's line.
    EXPECT_GT(date->yMin, publisher->yMin);
    EXPECT_NEAR(date->yMax, publisher->yMax, 1.0);
    std::filesystem::remove_all(pdf.parent_path());
}

}  // namespace
}  // namespace tarvek
