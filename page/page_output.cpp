// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_output.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/error.h"
#include "app/qt_text.h"
#include "page/page_preview.h"
#include "page/page_renderer.h"

namespace tarvek {

namespace {

// PDF files are drawn at this resolution; it only sets the grid that
// positions snap to.
constexpr int kPdfDotsPerInch = 1200;
constexpr int kMostImageDotsPerInch = 1200;

QPageSize PaperOf(const WorksheetPage& page) {
    return QPageSize(page.PaperKind() == Paper::A4 ? QPageSize::A4 : QPageSize::A5);
}

// The page's paper, portrait, without margins: the painter's origin is the
// paper's corner and the page places its content area itself.
QPageLayout SheetLayout(const WorksheetPage& page) {
    return QPageLayout(PaperOf(page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QString DocumentName(const WorksheetPage& page) { return Q("Tarvek " + page.Name()); }

}  // namespace

void PrintPage(const WorksheetPage& page) {
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull()) {
        throw TarvekError(QPrinterInfo::availablePrinters().isEmpty()
                              ? "Yazdırılamadı: bu bilgisayarda kurulu bir yazıcı bulunamadı."
                              : "Yazdırılamadı: varsayılan yazıcı seçilmemiş. Lütfen bir yazıcıyı "
                                "varsayılan yazıcı olarak ayarlayınız.");
    }
    QPrinter printer(destination, QPrinter::HighResolution);
    // Whole-page mode: the origin is the paper's corner and nothing is clipped
    // to the printable area, whatever margins the printer needs.
    printer.setFullPage(true);
    printer.setPageSize(PaperOf(page));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(1);
    printer.setDocName(DocumentName(page));
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw TarvekError("Yazdırılamadı: \"" + destination.printerName().toStdString() +
                          "\" yazıcısına ulaşılamadı.");
    }
    DrawPage(painter, page);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        throw TarvekError("Yazdırılamadı: yazdırma işi \"" + destination.printerName().toStdString() +
                          "\" yazıcısına gönderilemedi.");
    }
}

void WritePagePdf(const WorksheetPage& page, const std::string& path) {
    const std::string failure = "PDF dosyası yazılamadı: " + path;
    // The writer does not look at the outcome of its writes; a full disk
    // shows only in the state of the file it writes to.
    QFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw TarvekError(failure);
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDotsPerInch);
        writer.setPageLayout(SheetLayout(page));
        writer.setTitle(DocumentName(page));
        writer.setCreator(QStringLiteral("Tarvek"));
        QPainter painter;
        if (!painter.begin(&writer)) throw TarvekError(failure);
        DrawPage(painter, page);
        if (!painter.end()) throw TarvekError(failure);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) throw TarvekError(failure);
    file.close();
}

QImage RenderPageImage(const WorksheetPage& page, int dotsPerInch) {
    if (dotsPerInch < 1 || dotsPerInch > kMostImageDotsPerInch) {
        throw TarvekError("Sayfa resmi için çözünürlük 1 ile 1200 dpi arasında olmalıdır.");
    }
    const PaperSize paper = SizeOf(page.PaperKind());
    const auto pixels = [dotsPerInch](double tenths) { return qRound(tenths * dotsPerInch / 254.0); };
    QImage image(pixels(paper.width), pixels(paper.height), QImage::Format_RGB32);
    if (image.isNull()) throw TarvekError("Sayfa resmi için yeterli bellek yok.");
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPage(painter, page);
    return image;
}

void PreviewPage(const WorksheetPage& page, UserSeam& seam, QWidget* owner) {
    auto* preview = new PagePreviewWindow(page, seam, owner);
    preview->show();
    preview->raise();
    preview->activateWindow();
}

}  // namespace tarvek
