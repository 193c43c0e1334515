// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing for real: through the test CUPS server to its PDF printer.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "page/page_output.h"
#include "page/page_skeletons.h"
#include "tests/page/page_kind_name.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/case_names.h"

namespace tarvek {
namespace {

using testing::CommandOutput;
using testing::PdfPageInfo;
using testing::PrintedSince;
using testing::ShellQuoted;

// The smallest rectangle holding every dark pixel: the texts, not the pale
// pictures, which the PDF printer encodes again.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
    return box;
}

// The printed sheet as an image at 100 dpi.
QImage PrintedImage(const std::filesystem::path& pdf) {
    const std::filesystem::path png = pdf.parent_path() / (pdf.stem().string() + "-bild");
    CommandOutput("pdftoppm -png -r 100 -singlefile " + ShellQuoted(pdf) + " " + ShellQuoted(png) + " 2>/dev/null");
    QImage image(QString::fromStdString(png.string() + ".png"));
    std::filesystem::remove(png.string() + ".png");
    return image;
}

struct PaperCase {
    PageKind kind;
    double width, height;  // points
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << PageKindName(c.kind); }

class PrintPageTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PrintPageTest, OneCallIsOneJobOfOneSheetOfThePagesPaper) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const std::set<int> before = testing::FinishedJobs();
    WorksheetPage page = MakePageSkeleton(GetParam().kind);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(GetParam().kind);
    WriteTeacherAndDate(page, labels.teacher, labels.date, "Ayşe Öğretmen", "22/12/2026");
    PrintPage(page);
    const std::vector<std::filesystem::path> printed = PrintedSince(before);
    const testing::RemovedAtEnd cleanup(printed);
    ASSERT_EQ(printed.size(), 1u);
    const testing::PdfPages info = PdfPageInfo(printed[0]);
    EXPECT_EQ(info.count, 1);
    EXPECT_NEAR(info.width, GetParam().width, 1.5);
    EXPECT_NEAR(info.height, GetParam().height, 1.5);

    // The whole sheet, from its corner, where the page puts it: the ink of
    // the printed sheet lies where the page's own drawing has it.
    const QImage sheet = PrintedImage(printed[0]);
    const QImage drawn = RenderPageImage(page, 100);
    ASSERT_LE(std::abs(sheet.width() - drawn.width()) + std::abs(sheet.height() - drawn.height()), 3);
    const QRect printedInk = InkBox(sheet), drawnInk = InkBox(drawn);
    ASSERT_FALSE(drawnInk.isEmpty());
    EXPECT_LE(std::abs(printedInk.left() - drawnInk.left()), 2);
    EXPECT_LE(std::abs(printedInk.top() - drawnInk.top()), 2);
    EXPECT_LE(std::abs(printedInk.right() - drawnInk.right()), 2);
    EXPECT_LE(std::abs(printedInk.bottom() - drawnInk.bottom()), 2);
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintPageTest,
                         ::testing::Values(PaperCase{PageKind::FullColumn, 595, 842},
                                           PaperCase{PageKind::HalfDivision, 420, 595}),
                         testing::PrintedCase());

TEST(PrintPage, ThreeCallsAreThreeJobs) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const std::set<int> before = testing::FinishedJobs();
    const WorksheetPage page = MakePageSkeleton(PageKind::Number);
    for (int copy = 0; copy < 3; ++copy) PrintPage(page);
    const std::vector<std::filesystem::path> printed = PrintedSince(before);
    const testing::RemovedAtEnd cleanup(printed);
    ASSERT_EQ(printed.size(), 3u);
    for (const std::filesystem::path& file : printed) EXPECT_EQ(PdfPageInfo(file).count, 1) << file;
}

}  // namespace
}  // namespace tarvek
