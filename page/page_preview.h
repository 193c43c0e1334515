// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview window of a page: the page as it was when the preview opened,
// with zoom, fit to the window, printing and saving as PDF.

#include <QWidget>

#include "app/user_seam.h"
#include "page/worksheet_page.h"

class QAction;
class QLabel;
class QScrollArea;

namespace tarvek {

class PagePreviewWindow : public QWidget {
    Q_OBJECT

public:
    // Keeps its own copy of the page; closing the window deletes it.
    PagePreviewWindow(const WorksheetPage& page, UserSeam& seam, QWidget* owner);

    // The zoom, 1 for the page's real size on a 96 dpi screen.
    double Zoom() const { return zoom_; }

protected:
    // Keeps the page fitted while the viewport changes size; zooms on Ctrl
    // and the mouse wheel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZoomIn();
    void ZoomOut();
    void FitPage();
    void SetZoom(double zoom);
    void ShowPage();
    void Print();
    void SavePdf();

    const WorksheetPage page_;
    UserSeam& seam_;
    double zoom_ = 1;
    bool fitting_ = true;  // follows the window's size until the person zooms
    QScrollArea* scroll_;
    QLabel* sheet_;
    QLabel* zoomText_;
    QLabel* status_;
};

}  // namespace tarvek
