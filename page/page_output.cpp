#include "page/page_output.h"

#include <QImage>

#include "app/error.h"

namespace tarvek {

void PreviewPage(const WorksheetPage&, UserSeam&, QWidget*) {
    throw TarvekError("Önizleme henüz hazır değil.");
}

void PrintPage(const WorksheetPage&) { throw TarvekError("Yazdırma henüz hazır değil."); }

}  // namespace tarvek

namespace tarvek {

void WritePagePdf(const WorksheetPage&, const std::string&) { throw TarvekError("PDF henüz hazır değil."); }

QImage RenderPageImage(const WorksheetPage&, int) { throw TarvekError("Çizim henüz hazır değil."); }

}  // namespace tarvek
