// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing for real: through the test CUPS server to its PDF printer.

#include <gtest/gtest.h>

#include <cups/ipp.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "ground/error.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "page/print_notes.h"
#include "tests/page/page_kind_name.h"
#include "tests/page/pdf_tools.h"
#include "tests/page/test_printer.h"
#include "tests/support/case_names.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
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
    const std::optional<PrintedJob> job = PrintPage(page);
    const std::vector<std::filesystem::path> printed = PrintedSince(before);
    const testing::RemovedAtEnd cleanup(printed);
    ASSERT_EQ(printed.size(), 1u);
    // What the call returns is the job that printed.
    ASSERT_TRUE(job);
    EXPECT_EQ(job->printer, "PDF");
    EXPECT_TRUE(printed[0].filename().string().ends_with("-job_" + std::to_string(job->job) + ".pdf")) << printed[0];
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

// A document of two pages, each with its number on it.
class TwoPages : public PageDocument {
public:
    std::string Title() const override { return "Tarvek - İki Sayfa"; }
    int PageCount() const override { return 2; }
    WorksheetPage Page(int index) const override {
        WorksheetPage page = MakePageSkeleton(PageKind::Number);
        PageTextCell cell;
        cell.text = "Sayfa" + std::to_string(index + 1);
        cell.font = PageFont{"Arial", 14};
        page.AddCell("QRRichText1", Box{79.4, 217, 873.1, 52.9}, cell);
        return page;
    }
};

// Printing from the preview: one job of the document's pages, named after
// the document, and the status line names the printer.
TEST(PreviewPrinting, StatusLineNamesThePrinter) {
    TARVEK_REQUIRE_TEST_PRINTER();
    testing::ScriptedSeam seam;
    const std::set<int> before = testing::FinishedJobs();
    PreviewDocument({std::make_shared<TwoPages>(), nullptr}, seam, nullptr);
    PagePreviewWindow* preview = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<PagePreviewWindow*>(widget)) preview = found;
    }
    ASSERT_NE(preview, nullptr);
    preview->findChild<QAction*>("ActionPrint")->trigger();
    EXPECT_TRUE(seam.errors.empty()) << (seam.errors.empty() ? "" : seam.errors[0]);
    EXPECT_EQ(preview->findChild<QLabel*>("PreviewStatus")->text().toStdString(),
              "2 sayfa \"PDF\" yazıcısına gönderildi.");
    preview->close();
    const std::vector<std::filesystem::path> printed = PrintedSince(before);
    const testing::RemovedAtEnd cleanup(printed);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(PdfPageInfo(printed[0]).count, 2);
    const std::string name = printed[0].filename().string();
    const int job = std::stoi(name.substr(name.rfind("-job_") + 5));
    EXPECT_EQ(testing::JobTitle(job), "Tarvek - İki Sayfa");
}

// Every way printing can fail: what the teacher reads, that no job was
// claimed (the call raises instead of returning one), that the server holds
// no job of it, and that the answer comes without a long wait.
struct FailureCase {
    const char* name;
    void (*setUp)();
    const char* teacherReads;
    std::chrono::seconds within;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailures[] = {
    {"refusing queue", [] { testing::OnTestServer("cupsreject -r 'Toner bitti' PDF"); },
     "Yazdırılamadı: \"PDF\" yazıcısı şu anda iş kabul etmiyor.\n"
     "Yazdırma hizmetinin bildirdiği: Toner bitti",
     2s},
    // A job queued behind a stopped printer would come out whenever someone
    // starts it again: it is not sent at all.
    {"disabled queue", [] { testing::OnTestServer("cupsdisable -r 'Kağıt sıkıştı' PDF"); },
     "Yazdırılamadı: \"PDF\" yazıcısı durdurulmuş. Yazıcı yeniden çalıştırıldığında tekrar deneyiniz.\n"
     "Yazdırma hizmetinin bildirdiği: Kağıt sıkıştı",
     2s},
    {"no printer", [] { testing::OnTestServer("lpadmin -x PDF"); },
     "Yazdırılamadı: bu bilgisayarda kurulu bir yazıcı bulunamadı.", 2s},
    {"no default printer",
     [] {
         testing::OnTestServer("lpadmin -p Yedek -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd");
         testing::OnTestServer("lpadmin -x PDF");  // the default goes with it
     },
     "Yazdırılamadı: varsayılan yazıcı seçilmemiş. Lütfen bir yazıcıyı varsayılan yazıcı olarak ayarlayınız.", 2s},
    {"stopped server", testing::StopTestServer,
     "Yazdırılamadı: yazdırma hizmetine (CUPS) bağlanılamadı; hizmet çalışmıyor olabilir.", 2s},
    // The socket still takes the connection; nothing answers on it.
    {"frozen server", testing::FreezeTestServer,
     "Yazdırılamadı: yazdırma hizmeti (CUPS) 10 saniye içinde yanıt vermedi.", 13s},
};

// What the teacher reads when printing a fraction page fails; nothing (and
// a failure of the test) when it is reported as printed.
std::optional<std::string> WhyNotPrinted() {
    try {
        const std::optional<PrintedJob> printed = PrintPage(MakePageSkeleton(PageKind::Fraction));
        ADD_FAILURE() << "reported as printed: job " << (printed ? printed->job : 0);
    } catch (const TarvekError& e) {
        return e.what();
    }
    return std::nullopt;
}

class PrintFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PrintFailureTest, SaysWhyAndClaimsNoJob) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const FailureCase& c = GetParam();
    const testing::ServerRestoredAtEnd restore;
    const std::set<int> before = testing::AllJobs();
    c.setUp();
    const auto started = Clock::now();
    const std::optional<std::string> error = WhyNotPrinted();
    const auto took = Clock::now() - started;
    EXPECT_EQ(error, c.teacherReads);
    EXPECT_LT(took, c.within);
    if (c.setUp == testing::FreezeTestServer) {
        EXPECT_GE(took, kPrintServerPatience) << "gave up on a server that was only slow";
        testing::ThawTestServer();
    }
    if (c.setUp != testing::StopTestServer) {
        EXPECT_TRUE(testing::JobsSince(before).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });

// A job the server has taken whole may still end at once, before anything
// prints. The program asks what became of it: it says so, with the server's
// reason on a line of its own, claims no job, and leaves none that could
// still print (a stopped job would come out whenever someone restarts it:
// it is withdrawn).
struct EndedJobCase {
    const char* name;
    void (*setUp)();
    std::string teacherReads;  // before the server's reason
    int jobEndsAs;
};

void PrintTo(const EndedJobCase& c, std::ostream* os) { *os << c.name; }

const EndedJobCase kEndedJobs[] = {
    {"aborted", testing::UseAbortingPrinter,
     "Yazdırılamadı: \"Sinirli\" yazıcısına gönderilen iş yazdırılmadan sona erdi.", IPP_JSTATE_ABORTED},
    {"stopped", testing::UseStoppingPrinter,
     "Yazdırılamadı: \"Surucusuz\" yazıcısı durdurulmuş. Yazıcı yeniden çalıştırıldığında tekrar deneyiniz.",
     IPP_JSTATE_CANCELED},
};

class EndedJobTest : public ::testing::TestWithParam<EndedJobCase> {};

TEST_P(EndedJobTest, SaysSoAndClaimsNoJob) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const EndedJobCase& c = GetParam();
    const testing::ServerRestoredAtEnd restore;
    const std::set<int> before = testing::AllJobs();
    c.setUp();
    const std::string error = WhyNotPrinted().value_or("");
    const std::string reason = "\nYazdırma hizmetinin bildirdiği: ";
    EXPECT_TRUE(error.starts_with(c.teacherReads + reason)) << error;
    EXPECT_GT(error.size(), c.teacherReads.size() + reason.size()) << "no reason given: " << error;
    const std::set<int> jobs = testing::JobsSince(before);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(testing::JobState(*jobs.begin()), c.jobEndsAs);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndedJobTest, ::testing::ValuesIn(kEndedJobs),
                         [](const ::testing::TestParamInfo<EndedJobCase>& info) { return std::string(info.param.name); });

// A frozen server holds the print, not the program: the event loop goes on,
// the note with "İptal" shows after half a second, and "İptal" ends the
// print at once, with nothing claimed and no job left on the server.
TEST(PrintPage, AFrozenServerIsCancelledFromTheNote) {
    TARVEK_REQUIRE_TEST_PRINTER();
    const testing::ServerRestoredAtEnd restore;
    const std::set<int> before = testing::AllJobs();
    testing::FreezeTestServer();
    const testing::NoteWatch watch;
    const std::optional<PrintedJob> printed = PrintPage(MakePageSkeleton(PageKind::Number));
    const auto ended = Clock::now();

    EXPECT_FALSE(printed);
    EXPECT_FALSE(watch.noteTooEarly);
    EXPECT_EQ(watch.noteText, "Sayfa yazıcıya gönderiliyor…");
    EXPECT_EQ(watch.cancelText, "İptal");
    ASSERT_NE(watch.cancelled, Clock::time_point());
    EXPECT_LT(ended - watch.cancelled, 1s);
    // Half the turns a free loop makes: a busy machine may merge a few.
    EXPECT_GE(watch.ticks, (kPrintNoteDelayMs + 500) / 50 / 2) << "the event loop stood still";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the note is gone";
    testing::ThawTestServer();
    EXPECT_TRUE(testing::JobsSince(before).empty());
}

}  // namespace
}  // namespace tarvek
