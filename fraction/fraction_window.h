#pragma once
// The fraction window: sheets of 26 fraction problems on the A4 fraction page.
// Its creation step seeds the program's random source, once per run.

#include <QWidget>

#include "app/app_context.h"

namespace tarvek {

class TFormTarvekKesir : public QWidget {
    Q_OBJECT
public:
    explicit TFormTarvekKesir(AppContext& context);

private:
    void FormCreate();

    AppContext& context_;
};

}  // namespace tarvek
