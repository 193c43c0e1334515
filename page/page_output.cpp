#include "page/page_output.h"

#include "app/error.h"

namespace tarvek {

void PreviewPage(const WorksheetPage&, UserSeam&, QWidget*) {
    throw TarvekError("Önizleme henüz hazır değil.");
}

void PrintPage(const WorksheetPage&) { throw TarvekError("Yazdırma henüz hazır değil."); }

}  // namespace tarvek
