#include "column/column_window.h"

#include "app/window_frame.h"

namespace tarvek {

namespace {
constexpr ColumnWindowShape kHalfPage{"FormTarvekAltAlta", "Yarım Sayfa", 202, 210};
constexpr ColumnWindowShape kFullPage{"FormTarvekAltAltaTamSayfa", "Tam Sayfa", 207, 213};
}  // namespace

ColumnWindow::ColumnWindow(AppContext& context, const ColumnWindowShape& shape) : context_(context) {
    setObjectName(shape.objectName);
    SetUpFixedWindow(*this, shape.caption, shape.clientWidth, shape.clientHeight);
}

TFormTarvekAltAlta::TFormTarvekAltAlta(AppContext& context) : ColumnWindow(context, kHalfPage) {}

TFormTarvekAltAltaTamSayfa::TFormTarvekAltAltaTamSayfa(AppContext& context)
    : ColumnWindow(context, kFullPage) {}

}  // namespace tarvek
