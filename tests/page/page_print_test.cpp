// Printing for real: through the test CUPS server to its PDF printer.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "page/page_output.h"
#include "page/page_skeletons.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"

namespace tarvek {
namespace {

using testing::PdfPageInfo;
using testing::PrintedSince;

struct PaperCase {
    PageKind kind;
    double width, height;  // points
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << "page " << static_cast<int>(c.kind); }

class PrintPageTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PrintPageTest, OneCallIsOneJobOfOneSheetOfThePagesPaper) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const std::set<int> before = testing::FinishedJobs();
    WorksheetPage page = MakePageSkeleton(GetParam().kind);
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(GetParam().kind);
    WriteTeacherAndDate(page, labels.teacher, labels.date, "Ayşe Öğretmen", "22/12/2026");
    PrintPage(page);
    const std::vector<std::filesystem::path> printed = PrintedSince(before);
    ASSERT_EQ(printed.size(), 1u);
    const testing::PdfPages info = PdfPageInfo(printed[0]);
    EXPECT_EQ(info.count, 1);
    EXPECT_NEAR(info.width, GetParam().width, 1.5);
    EXPECT_NEAR(info.height, GetParam().height, 1.5);
    std::filesystem::remove(printed[0]);
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintPageTest,
                         ::testing::Values(PaperCase{PageKind::FullColumn, 595, 842},
                                           PaperCase{PageKind::HalfDivision, 420, 595}));

TEST(PrintPage, ThreeCallsAreThreeJobs) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const std::set<int> before = testing::FinishedJobs();
    const WorksheetPage page = MakePageSkeleton(PageKind::Number);
    for (int copy = 0; copy < 3; ++copy) PrintPage(page);
    const std::vector<std::filesystem::path> printed = PrintedSince(before);
    ASSERT_EQ(printed.size(), 3u);
    for (const std::filesystem::path& file : printed) {
        EXPECT_EQ(PdfPageInfo(file).count, 1) << file;
        std::filesystem::remove(file);
    }
}

}  // namespace
}  // namespace tarvek
