#include "fraction/fraction_window.h"

#include <cstdint>

#include "app/window_frame.h"

namespace tarvek {

TFormTarvekKesir::TFormTarvekKesir(AppContext& context) : context_(context) {
    setObjectName("FormTarvekKesir");
    SetUpFixedWindow(*this, "Tarvek Kesir", 204, 231);
    FormCreate();
}

void TFormTarvekKesir::FormCreate() {
    context_.random.SeedRand(static_cast<std::uint32_t>(context_.seam.CalendarSeconds() + 1));
}

}  // namespace tarvek
