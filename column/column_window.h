#pragma once
// The two column arithmetic windows: one shape, two sets of constants. The
// full page prints on A4, the half page on A5.

#include <QWidget>

#include "app/app_context.h"

namespace tarvek {

struct ColumnWindowShape {
    const char* objectName;
    const char* caption;
    int clientWidth;
    int clientHeight;
};

class ColumnWindow : public QWidget {
    Q_OBJECT
public:
    ColumnWindow(AppContext& context, const ColumnWindowShape& shape);

protected:
    AppContext& context_;
};

class TFormTarvekAltAlta : public ColumnWindow {
    Q_OBJECT
public:
    explicit TFormTarvekAltAlta(AppContext& context);
};

class TFormTarvekAltAltaTamSayfa : public ColumnWindow {
    Q_OBJECT
public:
    explicit TFormTarvekAltAltaTamSayfa(AppContext& context);
};

}  // namespace tarvek
