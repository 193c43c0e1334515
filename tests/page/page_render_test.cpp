// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing pages: fonts, the geometry read back from PDF files, and the
// frame, line, picture and clipping rules checked on rendered images.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ground/error.h"
#include "page/page_output.h"
#include "page/page_renderer.h"
#include "page/page_skeletons.h"
#include "tests/page/page_kind_name.h"
#include "tests/page/pdf_tools.h"
#include "tests/support/case_names.h"

namespace tarvek {
namespace {

using testing::FreshFolder;
using testing::PdfPageInfo;
using testing::PdfWord;
using testing::PdfWords;
using testing::TenthsToPoints;

// Builds small worksheet pages and checks them in two ways: exported to a PDF whose words and
// positions are read back in points, or rendered to an image whose pixels are sampled. Elements
// are placed in tenths of a millimetre from the corner of the margins. PDF checks therefore add
// the margins by hand, while RenderedPage adds them inside its pixel lookup. Tests that write a
// PDF do so in a folder of their own and remove it at the end. PDF positions mostly get the
// tolerance defined here, about 1.42 points, to allow for rounding and glyph bearings.
constexpr double kHalfMillimetreInPoints = 72.0 / 25.4 / 2;

TEST(PageFonts, WindowsNamesResolveToTheirFreeTwins) {
    EXPECT_EQ(QFontInfo(ToQFont(PageFont{"Arial", 10})).family(), "Liberation Sans");
    // The rounded font is drawn in a face with every Turkish letter.
    EXPECT_EQ(QFontInfo(ToQFont(PageFont{"Comic Sans MS", 10, true})).family(), "Quicksand");
}

// Lays the letters out as real text and inspects the resulting glyph runs, because a font that
// lacks a letter is silently replaced by another one during layout and the QFont itself would not
// show it.
TEST(PageFonts, TurkishLettersAndTheDivisionSignComeFromThePageFont) {
    const std::string letters = "çğıİöşüÇĞÖŞÜ÷";
    const PageFont pageFonts[] = {{"Arial", 10},         {"Comic Sans MS", 10, true}, {"Comic Sans MS", 12},
                                  {"Arial", 16},         {"Arial", 12},               {"Arial", 14, false, true}};
    for (const PageFont& pageFont : pageFonts) {
        SCOPED_TRACE(pageFont.family + " " + std::to_string(pageFont.points));
        const QFont font = ToQFont(pageFont);
        const QString family = QFontInfo(font).family();
        QTextLayout layout(TextForFont(letters, font), font);
        // glyphRuns() has nothing to return until a line has been created between beginLayout()
        // and endLayout().
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyphs from a fallback font arrive in a run of their own, so comparing the family of
            // each run catches a single substituted letter. Both names are lowered so that only
            // the spelling counts.
            EXPECT_EQ(run.rawFont().familyName().toLower().toStdString(), family.toLower().toStdString());
            // Glyph index 0 is the font's "not defined" box.
            for (const quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << "a missing glyph";
            glyphs += static_cast<int>(run.glyphIndexes().size());
        }
        // There are thirteen characters in the string. The count keeps the test from passing on an
        // empty list of runs, for which the loop above would check nothing; more glyphs are
        // allowed because a font may compose a letter from parts.
        EXPECT_GE(glyphs, 13);
    }
}

// The pupil, class and teacher lines of a PDF read back as they were
// written, every Turkish letter whole: copying or searching them finds the
// names.
TEST(PageFonts, TheFurnitureOfAPdfReadsAsWritten) {
    WorksheetPage page = MakePageSkeleton(PageKind::Number);
    SetPupilLine(page, PageKind::Number, "İlknur Ağaoğlu", "4-Ğ", "Ü12");
    const TeacherAndDateLabels line = TeacherAndDateLabelsOf(PageKind::Number);
    WriteTeacherAndDate(page, line.teacher, line.date, "Gülşen İğdeli Çömez", "22/12/2026");
    const std::filesystem::path pdf = FreshFolder("furniture-text") / "page.pdf";
    WritePagePdf(page, pdf.string());
    std::vector<std::string> words;
    for (const PdfWord& word : PdfWords(pdf)) words.push_back(word.text);
    for (const char* word : {"Adı", "Soyadı:", "İlknur", "Ağaoğlu", "Sınıfı:", "4-Ğ", "Nu.:", "Ü12", "Hazırlayan:",
                             "Gülşen", "İğdeli", "Çömez"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    }
    std::filesystem::remove_all(pdf.parent_path());
}

// The lefts of the pupil line, teacher, date and publisher labels, and the
// top of the teacher and date line, as the page tables give them.
struct FurnitureCase {
    PageKind kind;
    // In tenths of a millimetre from the paper's left edge; the label lefts below are measured
    // from this margin and lineTop from the top margin.
    double marginLeft;
    double adiSoyadi, sinifi, nu, teacher, date, publisher, lineTop;
    double paperWidth, paperHeight;  // points
};

// googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// FurnitureCase. Without it a case would be printed as raw bytes.
void PrintTo(const FurnitureCase& c, std::ostream* os) { *os << PageKindName(c.kind); }

class FurnitureGeometryTest : public ::testing::TestWithParam<FurnitureCase> {};

// Returns the first word whose whole text matches, or null. A label of several words has to be
// looked up by one of them. The pointer goes into the given vector, which must outlive it
// unchanged.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text) {
    const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    return found == words.end() ? nullptr : &*found;
}

// Takes left and top in tenths of a millimetre from the paper's edge, margins included, and
// compares them with the word's top left corner in points.
void ExpectWordAt(const std::vector<PdfWord>& words, const std::string& text, double left, double top) {
    const PdfWord* word = FindWord(words, text);
    // A fatal failure leaves only this helper, before the null pointer is used; the calling test
    // goes on and still checks its other labels.
    ASSERT_NE(word, nullptr) << text;
    EXPECT_NEAR(word->xMin, TenthsToPoints(left), kHalfMillimetreInPoints) << text;
    EXPECT_NEAR(word->yMin, TenthsToPoints(top), kHalfMillimetreInPoints) << text;
}

// Follows one page kind from its skeleton through the filled-in teacher and date to the PDF, then
// compares paper size and label positions with the table. For the full column page the teacher
// line is expected at 50 + 2815.2 = 2865.2 tenths, which is 812.2 points on paper 842 points high.
TEST_P(FurnitureGeometryTest, LabelsLandWhereTheTableSays) {
    const FurnitureCase& c = GetParam();
    WorksheetPage page = MakePageSkeleton(c.kind);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(c.kind);
    WriteTeacherAndDate(page, labels.teacher, labels.date, "Öğretmen", "22/12/2026");
    const std::filesystem::path pdf = FreshFolder("furniture") / "page.pdf";
    WritePagePdf(page, pdf.string());

    const testing::PdfPages info = PdfPageInfo(pdf);
    EXPECT_EQ(info.count, 1);
    // The table holds whole points, while A4 is really 595.28 by 841.89, hence the tolerance of
    // one point.
    EXPECT_NEAR(info.width, c.paperWidth, 1);
    EXPECT_NEAR(info.height, c.paperHeight, 1);
    const std::vector<PdfWord> words = PdfWords(pdf);
    // The top margin, the same for all the kinds in the table. The pupil line sits directly at it,
    // so only the lower line needs an offset.
    const double top = 50;
    ExpectWordAt(words, "Adı", c.marginLeft + c.adiSoyadi, top);
    ExpectWordAt(words, "Sınıfı:", c.marginLeft + c.sinifi, top);
    ExpectWordAt(words, "Nu.:", c.marginLeft + c.nu, top);
    ExpectWordAt(words, "Hazırlayan:", c.marginLeft + c.teacher, top + c.lineTop);
    // The date is expected exactly at the label's left, so the date label must carry no word in
    // front of it, unlike the teacher label.
    ExpectWordAt(words, "22/12/2026", c.marginLeft + c.date, top + c.lineTop);
    ExpectWordAt(words, "Tarvek", c.marginLeft + c.publisher, top + c.lineTop);
    std::filesystem::remove_all(pdf.parent_path());
}

// The rows are positional and must follow the field order of FurnitureCase. The fraction page is
// the one with a left margin of 20: its teacher label is expected at 20 + 211.7 = 231.7 tenths
// from the paper's edge. The two half pages differ only in the top of their lower line.
INSTANTIATE_TEST_SUITE_P(
    SixPages, FurnitureGeometryTest,
    ::testing::Values(
        FurnitureCase{PageKind::FullColumn, 100, 105.8, 1121.8, 1502.8, 148.2, 1079.5, 1566.3, 2815.2, 595, 842},
        FurnitureCase{PageKind::FullDivision, 100, 105.8, 1121.8, 1502.8, 148.2, 1079.5, 1566.3, 2815.2, 595, 842},
        FurnitureCase{PageKind::HalfColumn, 100, 63.5, 762.0, 1058.3, 42.3, 656.2, 910.2, 1971.1, 420, 595},
        FurnitureCase{PageKind::HalfDivision, 100, 63.5, 762.0, 1058.3, 42.3, 656.2, 910.2, 1907.6, 420, 595},
        FurnitureCase{PageKind::Fraction, 20, 132.3, 1148.3, 1529.3, 211.7, 1143.0, 1629.8, 2815.2, 595, 842},
        FurnitureCase{PageKind::Number, 100, 105.8, 1121.8, 1502.8, 148.2, 1079.5, 1566.3, 2815.2, 595, 842}),
    testing::PrintedCase());

// An empty A4 page with the standard margins, for single elements.
WorksheetPage TestPage() {
    // The tests below rely on a top margin of 50 and a left margin of 100: an element at (100,
    // 300) is expected at (200, 350) on the paper.
    return WorksheetPage("Deneme", Paper::A4, Margins{50, 50, 100, 100}, "DetailBand1", 1899.7, 2894.5);
}

// Makes a cell with no frame lines and a 16 point font unless told otherwise. It does not touch
// the stretch setting; a test that needs it sets it on the result.
PageTextCell Cell(std::string text, Align align, FrameLines frame = {}, PageFont font = {"Arial", 16}) {
    PageTextCell cell;
    cell.text = std::move(text);
    cell.font = std::move(font);
    cell.align = align;
    cell.frame = frame;
    return cell;
}

TEST(CellGeometry, AlignmentWrappingAndMarginsInThePdf) {
    WorksheetPage page = TestPage();
    page.AddCell("Left", Box{100, 300, 500, 60}, Cell("Sol", Align::Left));
    page.AddCell("Centre", Box{100, 400, 500, 60}, Cell("Orta", Align::Center));
    page.AddCell("Right", Box{100, 500, 500, 60}, Cell("Sağ", Align::Right));
    // 250 tenths are about 71 points, too narrow for two of these words side by side at 16 points,
    // so the text has to break at each space.
    page.AddCell("Wrapped", Box{800, 300, 250, 400}, Cell("birinci ikinci üçüncü", Align::Left));
    // A negative left reaches into the margin: 100 - 50 puts the label 50 tenths from the paper's
    // edge.
    page.AddLabel("InTheMargin", -50, 900, 52.9, "Kenarda", FurnitureFont());
    // Below the bottom margin (287 mm from the top one), still on the band.
    page.AddLabel("BelowTheMargin", 300, 2880, 52.9, "Altta", FurnitureFont());
    const std::filesystem::path pdf = FreshFolder("cells") / "cells.pdf";
    WritePagePdf(page, pdf.string());
    const std::vector<PdfWord> words = PdfWords(pdf);
    const double tolerance = kHalfMillimetreInPoints;

    const PdfWord* left = FindWord(words, "Sol");
    ASSERT_NE(left, nullptr);
    EXPECT_NEAR(left->xMin, TenthsToPoints(200), tolerance);
    EXPECT_NEAR(left->yMin, TenthsToPoints(350), tolerance);
    const PdfWord* centre = FindWord(words, "Orta");
    ASSERT_NE(centre, nullptr);
    // The middle of the word is compared, so the check does not depend on how wide the font draws
    // it: 100 + 100 + 500 / 2 = 450.
    EXPECT_NEAR((centre->xMin + centre->xMax) / 2, TenthsToPoints(450), tolerance);
    const PdfWord* right = FindWord(words, "Sağ");
    ASSERT_NE(right, nullptr);
    EXPECT_NEAR(right->xMax, TenthsToPoints(700), tolerance);

    // Each word on a line of its own, whole, inside the cell's width.
    double lastTop = 0;
    for (const char* text : {"birinci", "ikinci", "üçüncü"}) {
        const PdfWord* word = FindWord(words, text);
        ASSERT_NE(word, nullptr) << text;
        EXPECT_NEAR(word->xMin, TenthsToPoints(900), tolerance) << text;
        EXPECT_LE(word->xMax, TenthsToPoints(1150)) << text;
        // A 16 point line is about 18 points high, so a step of more than 10 points means a new
        // line and not a small shift within the same one.
        EXPECT_GT(word->yMin, lastTop + 10) << text;
        lastTop = word->yMin;
    }

    const PdfWord* margin = FindWord(words, "Kenarda");
    ASSERT_NE(margin, nullptr);
    EXPECT_NEAR(margin->xMin, TenthsToPoints(50), tolerance);
    const PdfWord* below = FindWord(words, "Altta");
    ASSERT_NE(below, nullptr);
    EXPECT_NEAR(below->yMin, TenthsToPoints(2930), tolerance);
    // The label below the bottom margin must not push the content onto a second page.
    EXPECT_EQ(testing::PdfPageInfo(pdf).count, 1);
    std::filesystem::remove_all(pdf.parent_path());
}

// At 254 dots per inch one pixel is a tenth of a millimetre: page position
// (left, top) of the test page is pixel (100 + left, 50 + top).
constexpr int kTenthDpi = 254;

// Renders the page once and answers questions about its pixels. Callers use the same coordinates
// as for placing elements; points outside the paper must not be asked for.
class RenderedPage {
public:
    explicit RenderedPage(const WorksheetPage& page) : image_(RenderPageImage(page, kTenthDpi)) {}
    // The three tests are not complements. A grey of 200 is neither Dark nor White, and one of 247
    // is both White and Inked: White tolerates faint smoothing, while Inked reports it.
    bool Dark(double left, double top) const { return qGray(Pixel(left, top)) < 128; }
    bool White(double left, double top) const { return qGray(Pixel(left, top)) > 245; }
    bool Inked(double left, double top) const { return qGray(Pixel(left, top)) < 250; }
    // Whether any pixel of the rows [top, bottom) between left and right is inked.
    bool InkIn(double left, double right, double top, double bottom) const {
        // The right column is excluded like the bottom row, so adjoining boxes can be searched
        // without sharing pixels. An empty range holds no ink.
        for (double y = top; y < bottom; ++y)
            for (double x = left; x < right; ++x)
                if (Inked(x, y)) return true;
        return false;
    }
    // The first and last inked column of a row, in page tenths.
    std::optional<std::pair<int, int>> InkSpan(double top) const {
        std::optional<std::pair<int, int>> span;
        // Starts at -100 because Pixel adds the left margin back; the loop thus visits each column
        // of the image, margins included.
        for (int x = -100; x < image_.width() - 100; ++x) {
            if (!Inked(x, top)) continue;
            if (!span) span = std::pair{x, x};
            span->second = x;
        }
        return span;
    }
    // The run of dark rows through a column, starting the search at top.
    int DarkRows(double left, double from, double to) const {
        // Counts the dark rows in [from, to) without asking that they touch, so the range should
        // hold one line and no text.
        int rows = 0;
        for (double y = from; y < to; ++y) rows += Dark(left, y) ? 1 : 0;
        return rows;
    }
    const QImage& Image() const { return image_; }

private:
    // Fractions are cut off before the margins are added, so 252.9 reads the row of 252.
    QRgb Pixel(double left, double top) const { return image_.pixel(100 + int(left), 50 + int(top)); }
    QImage image_;
};

// A text that fits its cell on paper stays on one line at every resolution,
// also where the device draws the font a few per cent wider (a whole number
// of its pixels: 6.5 points at 72 dpi are 7 pixels), and ends at the cell's
// right edge.
TEST(CellRendering, ATextThatFitsOnPaperIsNeverWrappedOnACoarseDevice) {
    // Nothing is painted on this image. Its 47244 dots per metre, 1200 dpi, make it a fine device
    // against which the font's width on paper can be measured.
    QImage paper(1, 1, QImage::Format_RGB32);
    paper.setDotsPerMeterX(47244);
    paper.setDotsPerMeterY(47244);
    const struct {
        double points;
        int dpi;
    } cases[] = {{6.5, 72}, {7.5, 72}, {6.5, 96}, {8, 96}, {6, 150}, {7, 150}, {7, 100}, {16, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << " pt at " << c.dpi << " dpi");
        const PageFont font{"Arial", c.points};
        const QString text = QStringLiteral("183712684");
        // Converts the advance from 1200 dpi pixels to tenths of a millimetre and adds half a
        // tenth, so the text only just fits. Any widening on a coarse device would force a wrap if
        // the layout used the device's own metrics.
        const double width = QFontMetricsF(ToQFont(font), &paper).horizontalAdvance(text) * 254.0 / 1200 + 0.5;
        // Three font sizes high, so that a wrongly wrapped second line would have room to show and
        // be caught instead of being cut off.
        const Box box{400, 400, width, 3 * c.points * 254.0 / 72};
        WorksheetPage page = TestPage();
        page.AddCell("Dividend", box, Cell(text.toStdString(), Align::Right, {}, font));
        const QImage image = RenderPageImage(page, c.dpi);
        const auto pixel = [&](double left, double top) {
            // Adds the margins and scales to the device: at 72 dpi a left of 400 becomes 500 * 72
            // / 254 = 141.7, pixel 142.
            return qGray(image.pixel(qRound((100 + left) * c.dpi / 254.0), qRound((50 + top) * c.dpi / 254.0)));
        };
        const auto inked = [&](double left, double right, double top, double bottom) {
            // Steps by one device pixel, so no row or column is jumped over at any of the
            // resolutions.
            for (double y = top; y < bottom; y += 254.0 / c.dpi)
                for (double x = left; x < right; x += 254.0 / c.dpi)
                    if (pixel(x, y) < 200) return true;
            return false;
        };
        // The height of one line. At 6.5 points it is 26.4 tenths in a box of 68.8, so a second
        // line would fall into the range searched below.
        const double line = c.points * 1.15 * 254.0 / 72;
        EXPECT_TRUE(inked(box.left, box.left + box.width, box.top, box.top + line)) << "the text shows";
        EXPECT_FALSE(inked(box.left - 100, box.left + box.width + 100, box.top + line, box.top + box.height))
            << "no second line";
        // Starts one device pixel beyond the edge, 3.5 tenths at 72 dpi, because the last glyph
        // may be rounded into the pixel on the edge.
        EXPECT_FALSE(inked(box.left + box.width + 254.0 / c.dpi, box.left + box.width + 100, box.top, box.top + line))
            << "nothing past the right edge";
    }
}

TEST(CellRendering, FrameLinesLieInsideTheBoxAndShowWithoutText) {
    WorksheetPage page = TestPage();
    page.AddCell("All", Box{200, 200, 400, 300}, Cell("", Align::Left, {true, true, true, true}));
    // The checks below show the flag order in use: the second flag draws the bottom line and the
    // fourth the right one.
    page.AddCell("Bottom", Box{800, 200, 400, 300}, Cell("12", Align::Right, {false, true, false, false}));
    page.AddCell("Right", Box{1300, 200, 400, 300}, Cell("", Align::Right, {false, false, false, true}));
    const RenderedPage r(page);
    // One point is 3.5 tenths of a millimetre.
    EXPECT_GE(r.DarkRows(400, 190, 210), 3);
    EXPECT_LE(r.DarkRows(400, 190, 210), 4);
    EXPECT_TRUE(r.Dark(400, 200) && r.Dark(400, 202));
    EXPECT_TRUE(r.White(400, 199) && r.White(400, 204));
    // The box ends at 200 + 300 = 500, which is the first row outside it; the line takes the last
    // three or four rows before that.
    EXPECT_TRUE(r.Dark(400, 499) && r.Dark(400, 497) && r.White(400, 500) && r.White(400, 495));
    EXPECT_TRUE(r.Dark(200, 350) && r.Dark(202, 350) && r.White(199, 350) && r.White(204, 350));
    EXPECT_TRUE(r.Dark(599, 350) && r.Dark(597, 350) && r.White(600, 350) && r.White(595, 350));
    EXPECT_FALSE(r.InkIn(210, 590, 210, 490)) << "the inside of an empty cell stays blank";

    // The sides without a flag stay blank. The points avoid the right-aligned text, which sits at
    // the upper right.
    EXPECT_TRUE(r.White(1000, 200) && r.White(801, 350) && r.White(1199, 350));
    EXPECT_TRUE(r.Dark(1000, 498));
    EXPECT_TRUE(r.InkIn(800, 1200, 200, 260)) << "the text";

    EXPECT_TRUE(r.Dark(1698, 201) && r.Dark(1698, 498) && r.White(1500, 201) && r.White(1500, 498));
}

TEST(CellRendering, OnlyLinesWhoseBaselineFitsAreShownUnlessTheCellStretches) {
    // Arial 16 pt: a line is 6.3 mm high, its baseline 5.1 mm below its top.
    WorksheetPage page = TestPage();
    page.AddCell("Cut", Box{100, 200, 300, 120}, Cell("1\n2\n3", Align::Left, {false, true, false, false}));
    // The same text and box height as the cut cell, so any difference in the result comes from
    // stretching alone.
    PageTextCell stretching = Cell("1\n2\n3", Align::Left, {false, true, false, false});
    stretching.stretch = true;
    page.AddCell("Grows", Box{600, 200, 300, 120}, stretching);
    // The baseline lies about 51 tenths down: a height of 52.92 still holds it, the 40 of the next
    // cell does not.
    page.AddCell("OneLow", Box{1100, 200, 300, 52.92}, Cell("6754", Align::Left));
    page.AddCell("TooLow", Box{1500, 200, 300, 40}, Cell("6754", Align::Left));
    const RenderedPage r(page);

    EXPECT_TRUE(r.InkIn(100, 400, 200, 263));
    // The second line starts at 263 and has its baseline near 314, above the cell's bottom at 320,
    // so it is shown although its full height would end at 326. The search stops at 316 to leave
    // out the frame line.
    EXPECT_TRUE(r.InkIn(100, 400, 263, 316));
    // The third baseline would be near 377, far below the cell. The search starts at 323, past the
    // frame line.
    EXPECT_FALSE(r.InkIn(100, 400, 323, 500)) << "the third line does not fit";

    EXPECT_TRUE(r.InkIn(600, 900, 326, 389)) << "the third line of the stretching cell";
    // Three lines of 63 tenths end near 389, so the bottom line has to appear there and no longer
    // at 320, which the next check confirms.
    EXPECT_TRUE(r.Dark(750, 387)) << "its bottom line moves down with it";
    EXPECT_FALSE(r.Dark(750, 318));

    EXPECT_TRUE(r.InkIn(1100, 1400, 200, 253)) << "a cell a little lower than its font still shows its line";
    EXPECT_FALSE(r.InkIn(1500, 1800, 150, 400)) << "a cell lower than the baseline shows nothing";
}

// A cell's white ground covers whatever was drawn under it before, also
// the descenders of a line that reaches into it from the cell above, and the
// underline of a label; what lies beside it stays.
TEST(CellRendering, TheWhiteGroundCoversWhatReachesIntoTheCell) {
    WorksheetPage page = TestPage();
    // Arial 16 pt: the baseline 5.1 mm below the top, descenders 1.2 mm below it.
    page.AddCell("Upper", Box{100, 200, 400, 52.9}, Cell("gjpyq", Align::Left));
    // Must be added after the upper cell: a ground covers only what was drawn before it.
    page.AddCell("Lower", Box{100, 252.9, 400, 52.9}, Cell("", Align::Left));
    // The same text with nothing below it. It proves that the descenders do reach past the box,
    // without which the check for covered ink would mean nothing.
    page.AddCell("Alone", Box{700, 200, 400, 52.9}, Cell("gjpyq", Align::Left));
    PageFont underlined = FurnitureFont();
    underlined.underline = true;
    page.AddLabel("Underlined", 1300, 200, 30, "Alt çizgi", underlined);
    page.AddCell("OverUnderline", Box{1300, 230, 500, 60}, Cell("", Align::Left));
    // Serves the same purpose for the underline: no cell follows it, so its ink must remain.
    page.AddLabel("Beside", 1300, 400, 30, "Alt çizgi", underlined);
    const RenderedPage r(page);
    EXPECT_TRUE(r.InkIn(700, 1100, 254, 263)) << "the descenders reach below the cell";
    EXPECT_TRUE(r.InkIn(100, 500, 200, 252)) << "the upper line";
    EXPECT_FALSE(r.InkIn(100, 500, 254, 300)) << "covered by the lower cell's ground";
    EXPECT_TRUE(r.InkIn(1300, 1800, 425, 440)) << "a label's underline below its box";
    EXPECT_FALSE(r.InkIn(1300, 1800, 231, 290)) << "covered by the cell's ground";
}

TEST(LineRendering, ThinAndThickLinesRunThroughTheMiddle) {
    WorksheetPage page = TestPage();
    // The last argument is the thickness in points: 1 gives about 3.5 rows and 2 about 7. Half of
    // it lies on each side of the box's middle, so the thin line covers rows 218 to 221 around
    // 220.
    page.AddLine("Thin", Box{100, 200, 500, 40}, 1);
    page.AddLine("Thick", Box{100, 300, 500, 40}, 2);
    const RenderedPage r(page);
    EXPECT_GE(r.DarkRows(300, 200, 240), 3);
    EXPECT_LE(r.DarkRows(300, 200, 240), 4);
    EXPECT_TRUE(r.Dark(300, 219) && r.Dark(300, 220));
    EXPECT_GE(r.DarkRows(300, 300, 340), 6);
    EXPECT_LE(r.DarkRows(300, 300, 340), 8);
    EXPECT_TRUE(r.Dark(300, 317) && r.Dark(300, 322));
    const auto span = r.InkSpan(220);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->first, 100);
    EXPECT_EQ(span->second, 599);
}

TEST(LabelRendering, TheWhiteGroundFollowsTheCaptionAndCoversWhatLiesBelow) {
    WorksheetPage page = TestPage();
    page.AddLine("Under", Box{0, 240, 1800, 20}, 2);
    // Spans rows 200 to 252.9 and so crosses the line's middle at 250. It is added after the line,
    // because its ground can only hide what is already there.
    page.AddLabel("Label", 100, 200, 52.9, "MMMM", FurnitureFont());
    const RenderedPage r(page);
    EXPECT_TRUE(r.Dark(50, 250));
    EXPECT_TRUE(r.White(102, 250)) << "covered by the label's ground";
    EXPECT_TRUE(r.White(150, 250));
    // Together with the dark point at 50, this shows that the line is hidden under the caption
    // only and continues on both sides.
    EXPECT_TRUE(r.Dark(600, 250)) << "the label is only as wide as its caption";
    EXPECT_TRUE(r.InkIn(100, 400, 200, 240)) << "the caption";
}

// A label has no width of its own: a long caption stays on one line and runs
// to the right from the label's left edge, its ground with it (as far as its
// room lets it: page_labels_test).
TEST(LabelRendering, ALongCaptionStaysOnOneLineAndWidensTheLabel) {
    WorksheetPage page = TestPage();
    page.AddLine("Under", Box{0, 1020, 1800, 20}, 2);
    page.AddLabel("QRLabel53", 148.2, 1000, 52.9, "...............", FurnitureFont());
    page.AddLabel("QRLabel54", 1079.5, 2815.2, 52.9, "...............", FurnitureFont());
    WriteTeacherAndDate(page, "QRLabel53", "QRLabel54", "Ayşe Gülşen Öztürk, Atatürk Ortaokulu 3-B sınıfı öğretmeni",
                        "");
    const std::filesystem::path pdf = FreshFolder("long-caption") / "page.pdf";
    WritePagePdf(page, pdf.string());
    const std::vector<PdfWord> words = PdfWords(pdf);
    ASSERT_EQ(words.size(), 9u);
    EXPECT_NEAR(words.front().xMin, TenthsToPoints(100 + 148.2), kHalfMillimetreInPoints);
    for (std::size_t i = 1; i < words.size(); ++i) {
        EXPECT_NEAR(words[i].yMin, words.front().yMin, 0.5) << words[i].text;
        EXPECT_GT(words[i].xMin, words[i - 1].xMax) << words[i].text;
    }
    EXPECT_GT(words.back().xMax, TenthsToPoints(100 + 1079.5)) << "past where the date label begins";
    std::filesystem::remove_all(pdf.parent_path());

    // The line shows left of the caption; under the whole caption only the
    // strokes of its letters are dark, never a stretch of the line.
    const RenderedPage r(page);
    EXPECT_TRUE(r.Dark(100, 1030));
    int run = 0;
    int longest = 0;
    for (int x = 250; x < 1250; ++x) {
        run = r.Dark(x, 1030) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LT(longest, 30) << "the ground follows the whole caption";
}

TEST(PictureRendering, NaturalSizeCentredAndClippedToTheBox) {
    WorksheetPage page = TestPage();
    // 704 x 30 pixels is 1862.7 x 79.4; the box is lower, so the strip loses
    // its top and bottom rows, and wider, so it sits in the middle.
    page.AddPicture("Header", Box{0, 300, 1886.5, 66.1}, PictureId::A4Header);
    page.AddPicture("Narrow", Box{0, 600, 1500, 150}, PictureId::A5Header);
    const RenderedPage r(page);

    // The box covers rows 300 to 366.1; the narrow bands on either side of it would show a strip
    // that was not clipped.
    EXPECT_FALSE(r.InkIn(0, 1886, 296, 300)) << "nothing above the box";
    EXPECT_FALSE(r.InkIn(0, 1886, 367, 371)) << "nothing below the box";
    EXPECT_TRUE(r.InkIn(0, 1886, 300, 303)) << "the strip reaches the box's top";
    EXPECT_TRUE(r.InkIn(0, 1886, 363, 366)) << "and its bottom";
    const auto header = r.InkSpan(333);
    ASSERT_TRUE(header);
    // Half of the spare width, 11.9 tenths, lies on each side of the centred strip.
    const double headerLeft = (1886.5 - 1862.67) / 2;
    EXPECT_NEAR(header->first, headerLeft, 12);
    EXPECT_NEAR(header->second, headerLeft + 1862.67, 12);

    // 408 x 30 pixels: 1079.5 wide, centred in 1500, and at full height.
    const auto narrow = r.InkSpan(675);
    ASSERT_TRUE(narrow);
    // In a centred picture the left and right gaps are equal, so the first and last columns add up
    // to the box width: about 210 + 1290 = 1500.
    EXPECT_NEAR(narrow->first + narrow->second, 1500, 4) << "centred";
    EXPECT_NEAR(narrow->second - narrow->first, 1079.5, 16) << "not stretched";
    // At 79.4 high in a box of 150 the picture begins about 35 below the top, so the first 35 rows
    // stay blank.
    EXPECT_FALSE(r.InkIn(0, 1500, 600, 635)) << "not stretched downward";
}

// Compares the PDF with images of the same page in points, so that a layout depending on the
// resolution would show up as a shifted number.
TEST(PageRendering, ImagesAndPdfsAgreeWhateverTheResolution) {
    WorksheetPage page = TestPage();
    page.AddCell("Number", Box{300, 300, 500, 60}, Cell("6754", Align::Right));
    page.AddLabel("Caption", 1000, 300, 52.9, "Öğretmen", FurnitureFont());
    const std::filesystem::path pdf = FreshFolder("agree") / "agree.pdf";
    WritePagePdf(page, pdf.string());
    const std::vector<PdfWord> words = PdfWords(pdf);
    const PdfWord* number = FindWord(words, "6754");
    ASSERT_NE(number, nullptr);

    for (const int dpi : {150, 300, 600}) {
        SCOPED_TRACE(dpi);
        const QImage image = RenderPageImage(page, dpi);
        // The ink of the number, in points; the side bearings of the
        // glyphs keep it a little inside the advance pdftotext reports.
        int first = image.width(), last = -1;
        // Rows 350 to 410 are the cell with the top margin added. Only the left half of the image
        // is searched, since the number ends at 900 tenths and the caption starts at 1100.
        for (int y = qRound(350 * dpi / 254.0); y < qRound(410 * dpi / 254.0); ++y) {
            for (int x = 0; x < image.width() / 2; ++x) {
                if (qGray(image.pixel(x, y)) >= 128) continue;
                first = std::min(first, x);
                // One past the dark pixel, so last marks the ink's right edge and can be compared
                // with xMax.
                last = std::max(last, x + 1);
            }
        }
        // Still -1 when no dark pixel was found, in which case the positions below would be
        // meaningless.
        ASSERT_GE(last, 0);
        EXPECT_NEAR(first * 72.0 / dpi, number->xMin + 0.5, 1.0);
        EXPECT_NEAR(last * 72.0 / dpi, number->xMax - 0.5, 1.0);
    }
    std::filesystem::remove_all(pdf.parent_path());
}

TEST(PageOutput, ImageSizesFollowThePaper) {
    // A4 is 210 by 297 mm: 210 / 25.4 * 100 = 826.8, rounded to 827 pixels.
    EXPECT_EQ(RenderPageImage(MakePageSkeleton(PageKind::Number), 100).size(), QSize(827, 1169));
    EXPECT_EQ(RenderPageImage(MakePageSkeleton(PageKind::HalfColumn), 300).size(), QSize(1748, 2480));
    // A resolution has to be above zero and within an upper bound; at 100000 dpi an A4 page would
    // be more than 800000 pixels wide.
    EXPECT_THROW(RenderPageImage(TestPage(), 0), TarvekError);
    EXPECT_THROW(RenderPageImage(TestPage(), 100000), TarvekError);
}

TEST(PageOutput, AnUnwritablePdfPathIsAnError) {
    try {
        WritePagePdf(TestPage(), "/klasor-yok/sayfa.pdf");
        // Without this the test would pass when no exception is thrown at all.
        FAIL() << "no error";
    } catch (const TarvekError& error) {
        // The whole message is compared: it has to name the folder and the file separately and
        // give the reason, so any change of wording must be made here too.
        EXPECT_STREQ(error.what(),
                     "\"/klasor-yok\" klasöründeki \"sayfa.pdf\" dosyası yazılamadı: Klasör bulunamadı.");
    }
}

}  // namespace
}  // namespace tarvek
