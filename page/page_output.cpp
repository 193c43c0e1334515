// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_output.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "ground/error.h"
#include "ground/file_texts.h"
#include "ground/qt_text.h"
#include "ground/safe_file.h"
#include "ground/window_progress.h"
#include "page/page_renderer.h"
#include "page/print_notes.h"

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

// What the progress of a drawing says.
constexpr const char* kDrawingToPrint = "Yazdırılacak sayfalar hazırlanıyor…";
constexpr const char* kDrawingToSave = "PDF dosyası hazırlanıyor…";
constexpr const char* kPrintCaption = "Yazdır";

// Draws the pages one after the other: the first on the sheet the device
// began with, every further one on a new sheet of its own paper.
template <typename Device>
void DrawDocument(QPainter& painter, Device& device, const PageDocument& document, Progress* progress) {
    const int count = document.PageCount();
    for (int index = 0; index < count; ++index) {
        const WorksheetPage page = document.Page(index);
        if (index > 0) {
            device.setPageSize(PaperOf(page));
            if (!device.newPage()) throw TarvekError("Sayfa başlatılamadı.");
        }
        DrawPage(painter, page);
        if (progress != nullptr && !progress->Continue(index + 1, count)) throw Cancelled{};
    }
}

std::optional<PrintedJob> PrintDrawn(const PageDocument& document, QWidget* owner) {
    if (document.PageCount() == 0) throw TarvekError("Yazdırılamadı: belgede sayfa yok.");
    // The PDF goes to a file without a name, not into memory, however many
    // pages the document has.
    const std::string folder = QFile::encodeName(QDir::tempPath()).toStdString();
    const ScratchFile pdf = ScratchFile::Create(folder);
    QFile file;
    const bool open = file.open(pdf.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    if (open) {
        // Its progress once it takes a while, centred on the window.
        WindowProgress drawing(owner, kDrawingToPrint);
        try {
            DrawDocumentPdf(document, file, &drawing);
        } catch (const Cancelled&) {
            return std::nullopt;
        }
    }
    if (!open || !file.flush() || file.error() != QFileDevice::NoError) {
        throw TarvekError("Yazdırılamadı: yazdırılacak belge geçici klasöre yazılamadı (" + folder +
                          "): " + file.errorString().toStdString());
    }
    const char* media = document.Page(0).PaperKind() == Paper::A4 ? "A4" : "A5";
    const PrintJobOutcome outcome = SendPrintJob({document.Title(), media, pdf.Descriptor()}, owner);
    switch (outcome.status) {
        case PrintJobOutcome::Status::Printed:
            return outcome.printed;
        case PrintJobOutcome::Status::Cancelled:
            return std::nullopt;
        case PrintJobOutcome::Status::Failed:
            break;
    }
    throw TarvekError(outcome.error);
}

}  // namespace

std::optional<PrintedJob> PrintDocument(const PageDocument& document, UserSeam& seam, QWidget* owner) {
    const int pages = document.PageCount();
    if (pages > kManyPrintPages && !seam.AskYesNo(kPrintCaption, ManyPagesQuestion(pages))) return std::nullopt;
    return PrintDrawn(document, owner);
}

std::optional<PrintedJob> PrintPage(const WorksheetPage& page, QWidget* owner) {
    return PrintDrawn(SinglePageDocument(kPageTitle, page), owner);
}

void DrawDocumentPdf(const PageDocument& document, QIODevice& device, Progress* progress) {
    if (document.PageCount() == 0) return;
    const std::string failure = "PDF belgesi çizilemedi.";
    QPdfWriter writer(&device);
    writer.setResolution(kPdfDotsPerInch);
    writer.setPageLayout(SheetLayout(document.Page(0)));
    writer.setTitle(Q(document.Title()));
    writer.setCreator(QStringLiteral("Tarvek"));
    QPainter painter;
    if (!painter.begin(&writer)) throw TarvekError(failure);
    DrawDocument(painter, writer, document, progress);
    if (!painter.end()) throw TarvekError(failure);
}

namespace {

// The bytes of a PDF on their way into a safe file, in pieces of 64 KiB.
// The PDF writer does not look at the outcome of its writes: the first
// failure is kept and raised once the drawing is done.
class SafeFileDevice : public QIODevice {
public:
    explicit SafeFileDevice(SafeFile& file) : file_(file) { open(QIODevice::WriteOnly); }

    // Writes what is still buffered; raises the first failure.
    void Finish() {
        Pass();
        if (failure_) std::rethrow_exception(failure_);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_) return -1;
        buffer_.append(data, static_cast<std::size_t>(size));
        if (buffer_.size() >= kPiece) Pass();
        return failure_ ? -1 : size;
    }

private:
    static constexpr std::size_t kPiece = std::size_t{1} << 16;

    void Pass() {
        if (failure_ || buffer_.empty()) return;
        try {
            file_.Write(buffer_.data(), buffer_.size());
        } catch (const TarvekError&) {
            failure_ = std::current_exception();
        }
        buffer_.clear();
    }

    SafeFile& file_;
    std::string buffer_;
    std::exception_ptr failure_;
};

// False when the progress stopped the drawing; the new file is then
// removed, and an earlier one is as it was.
bool WritePdf(const PageDocument& document, const std::string& path, Progress* progress) {
    // A saved PDF is kept: its bytes are on the disk before it takes the
    // place of an earlier file.
    SafeFile file(path, SafeFile::Sync::kBeforeRename);
    SafeFileDevice device(file);
    try {
        DrawDocumentPdf(document, device, progress);
    } catch (const Cancelled&) {
        return false;
    } catch (const TarvekError& error) {
        // A failed write is the reason the drawing stopped, when there is one.
        device.Finish();
        throw TarvekError(FileFailureText(path, error.what()));
    }
    device.Finish();
    file.Commit();
    return true;
}

}  // namespace

bool WriteDocumentPdf(const PageDocument& document, const std::string& path, QWidget* owner) {
    WindowProgress drawing(owner, kDrawingToSave);
    return WritePdf(document, path, &drawing);
}

void WritePagePdf(const WorksheetPage& page, const std::string& path) {
    WritePdf(SinglePageDocument(kPageTitle, page), path, nullptr);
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

}  // namespace tarvek
