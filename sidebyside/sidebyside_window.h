#pragma once
// The side-by-side window: 28 kinds of exercise written as text lines into
// "Tarvek.txt", which the desktop then opens.

#include <QWidget>

#include "app/app_context.h"

namespace tarvek {

class TFormTarvekEski : public QWidget {
    Q_OBJECT
public:
    explicit TFormTarvekEski(AppContext& context);

private:
    void FormCreate();

    AppContext& context_;
};

}  // namespace tarvek
