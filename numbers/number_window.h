#pragma once
// The number exercise window: reading, writing, comparing, ordering, odd and
// even, and rounding sheets on the A4 number page.

#include <QWidget>

#include "app/app_context.h"

namespace tarvek {

class TFormTarvekSayilar : public QWidget {
    Q_OBJECT
public:
    explicit TFormTarvekSayilar(AppContext& context);

private:
    void FormCreate();

    AppContext& context_;
};

}  // namespace tarvek
