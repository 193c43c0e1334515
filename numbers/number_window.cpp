#include "numbers/number_window.h"

#include "app/window_frame.h"

namespace tarvek {

TFormTarvekSayilar::TFormTarvekSayilar(AppContext& context) : context_(context) {
    setObjectName("FormTarvekSayilar");
    SetUpFixedWindow(*this, "Sayı Alıştırmaları", 207, 250);
    FormCreate();
}

void TFormTarvekSayilar::FormCreate() {}

}  // namespace tarvek
