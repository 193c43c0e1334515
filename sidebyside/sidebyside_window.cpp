#include "sidebyside/sidebyside_window.h"

#include "app/config.h"
#include "app/window_frame.h"

namespace tarvek {

TFormTarvekEski::TFormTarvekEski(AppContext& context) : context_(context) {
    setObjectName("FormTarvekEski");
    SetUpFixedWindow(*this, config::kAuthorCaption, 228, 356);
    FormCreate();
}

void TFormTarvekEski::FormCreate() {}

}  // namespace tarvek
