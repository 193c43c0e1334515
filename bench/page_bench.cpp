// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Pages to PDF: fifty full-page column sheets (100 operand cells, 50 answer
// lines, 50 sign labels and the furniture) and fifty fraction sheets (182
// cells, the fraction bars their frame lines), each as one document written
// as the program writes it, against a minimal QPdfWriter program that draws
// the same texts, lines and two pictures at the same places and does nothing
// else. Also one page of each rendered as a 300 dpi image, as the preview
// renders it.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include "bench/bench_report.h"
#include "column/column_layouts.h"
#include "fraction/fraction_page.h"
#include "ground/qt_text.h"
#include "page/page_document.h"
#include "page/page_output.h"
#include "page/page_renderer.h"
#include "page/page_text_measure.h"
#include "page/page_skeletons.h"

namespace tarvek {
namespace {

constexpr int kPages = 50;
constexpr int kDotsPerInch = 1200;

WorksheetPage FilledColumnPage() {
    ColumnPage column = MakeColumnPage(ColumnSheet::Full);
    ColumnProblemStore store;
    for (int k = 1; k <= kColumnSlots; ++k) {
        store.Upper[k] = std::to_string(1000 + 173 * k);
        store.Lower[k] = std::to_string(17 * k);
    }
    SetSignAndLineWidth(column, 62, "+");
    FillColumnPage(column, store, PageTextMeasure());
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::FullColumn);
    WriteTeacherAndDate(column.page, labels.teacher, labels.date, "Ayşe Öğretmen", "22/12/2026");
    return column.page;
}

WorksheetPage FilledFractionPage() {
    WorksheetPage page = MakeFractionPage();
    for (int number = 1; number <= 7 * kFractionProblemCount; ++number) {
        const std::string name = FractionCellName(number);
        if (page.Cell(name).text.empty()) SetCellText(page, name, std::to_string(number % 19 + 1));
    }
    const TeacherAndDateLabels labels = TeacherAndDateLabelsOf(PageKind::Fraction);
    WriteTeacherAndDate(page, labels.teacher, labels.date, "Ayşe Öğretmen", "22/12/2026");
    return page;
}

// The same page again and again, made afresh for every page as a document
// makes its pages.
class RepeatedPage final : public PageDocument {
public:
    explicit RepeatedPage(WorksheetPage page) : page_(std::move(page)) {}
    std::string Title() const override { return "Tarvek - Deneme"; }
    int PageCount() const override { return kPages; }
    WorksheetPage Page(int) const override { return page_; }

private:
    WorksheetPage page_;
};

// What the minimal program draws, in the order of the page's elements:
// texts at their baselines, black rectangles for the lines and frame lines,
// and pictures in their boxes, in device pixels at kDotsPerInch.
struct DrawOp {
    enum class Kind { Text, Fill, Image };
    Kind kind;
    QRectF rect;  // Fill and Image
    QPointF baseline;
    QString text;
    QFont font;
    const QImage* image = nullptr;
};

QFont PlainFont(const PageFont& font) {
    QFont result(Q(font.family));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    return result;
}

// The page's elements as draw operations, worked out before the timing.
std::vector<DrawOp> DrawOps(const WorksheetPage& page) {
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter device(&scratch);
    device.setResolution(kDotsPerInch);
    const double perTenth = kDotsPerInch / 254.0;
    const auto rect = [&](const Box& box) {
        return QRectF((page.PageMargins().left + box.left) * perTenth, (page.PageMargins().top + box.top) * perTenth,
                      box.width * perTenth, box.height * perTenth);
    };
    const double stroke = kDotsPerInch / 72.0;
    std::vector<DrawOp> ops;
    const auto text = [&](const QRectF& at, const std::string& bytes, const PageFont& pageFont) {
        if (bytes.empty()) return;
        const QFont font = PlainFont(pageFont);
        const QFontMetricsF metrics(font, &device);
        ops.push_back({DrawOp::Kind::Text, {}, at.topLeft() + QPointF(0, metrics.ascent()), Q(bytes), font});
    };
    const auto fill = [&ops](const QRectF& area) { ops.push_back({DrawOp::Kind::Fill, area, {}, {}, {}}); };
    for (const PageElement& element : page.Elements()) {
        const QRectF at = rect(element.box);
        if (const auto* label = std::get_if<PageLabel>(&element.body)) text(at, label->caption, label->font);
        if (const auto* cell = std::get_if<PageTextCell>(&element.body)) {
            text(at, cell->text, cell->font);
            if (cell->frame.top) fill(QRectF(at.left(), at.top(), at.width(), stroke));
            if (cell->frame.bottom) fill(QRectF(at.left(), at.bottom() - stroke, at.width(), stroke));
        }
        if (std::holds_alternative<PageLine>(element.body)) {
            fill(QRectF(at.left(), at.center().y() - stroke / 2, at.width(), stroke));
        }
        if (const auto* picture = std::get_if<PagePicture>(&element.body)) {
            ops.push_back({DrawOp::Kind::Image, at, {}, {}, {}, &PictureImage(picture->picture)});
        }
    }
    return ops;
}

std::filesystem::path BenchPdf(const char* role) {
    return std::filesystem::temp_directory_path() /
           ("tarvek-bench-" + std::to_string(getpid()) + "-" + role + ".pdf");
}

void WriteMinimalPdf(const std::vector<DrawOp>& ops, const std::filesystem::path& path) {
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int page = 0; page < kPages; ++page) {
        if (page > 0) writer.newPage();
        for (const DrawOp& op : ops) {
            switch (op.kind) {
                case DrawOp::Kind::Text:
                    painter.setFont(op.font);
                    painter.drawText(op.baseline, op.text);
                    break;
                case DrawOp::Kind::Fill: painter.fillRect(op.rect, Qt::black); break;
                case DrawOp::Kind::Image: painter.drawImage(op.rect, *op.image); break;
            }
        }
    }
}

WorksheetPage PageOf(const benchmark::State& state) {
    return state.range(0) == 0 ? FilledColumnPage() : FilledFractionPage();
}

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "column page" : "fraction page"); }

void BM_DocumentToPdf(benchmark::State& state) {
    Label(state);
    const RepeatedPage document(PageOf(state));
    const std::filesystem::path pdf = BenchPdf("program");
    for (auto _ : state) WriteDocumentPdf(document, pdf.string());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove(pdf);
}

void BM_MinimalPdf(benchmark::State& state) {
    Label(state);
    const std::vector<DrawOp> ops = DrawOps(PageOf(state));
    const std::filesystem::path pdf = BenchPdf("minimal");
    for (auto _ : state) WriteMinimalPdf(ops, pdf);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove(pdf);
}

BENCHMARK(BM_DocumentToPdf)->Arg(0)->Arg(1)->Apply([](auto* b) { bench::RepeatedOnce(b); });
BENCHMARK(BM_MinimalPdf)->Arg(0)->Arg(1)->Apply([](auto* b) { bench::RepeatedOnce(b); });

const bool kCompared = bench::AddComparison(
    {"Fifty pages to PDF: the program against a minimal QPdfWriter program", "BM_DocumentToPdf", "BM_MinimalPdf", "",
     static_cast<double>(kPages), "page"});

void BM_PageToImage300(benchmark::State& state) {
    Label(state);
    const WorksheetPage page = PageOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(RenderPageImage(page, 300));
}
BENCHMARK(BM_PageToImage300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvek
