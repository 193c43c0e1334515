// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview window of a document: its pages one at a time, as they were
// when the document was taken, with zoom, fit to the window, paging,
// the choice between the sheet and its answer key, printing and saving as
// PDF.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ground/user_seam.h"
#include "page/page_document.h"

class QAction;
class QLabel;
class QScrollArea;

namespace tarvek {

// A button of the preview that does something with the page it shows: its
// object name, caption and tip, and what it does, given the page's place in
// the document shown, whether that is the key, and the preview.
struct PreviewAction {
    std::string name;
    std::string caption;
    std::string tip;
    std::function<void(int index, bool key, QWidget& preview)> run;
};

class PagePreviewWindow : public QWidget {
    Q_OBJECT

public:
    // Keeps the documents; closing the window deletes it. The actions'
    // buttons follow the preview's own.
    PagePreviewWindow(PreviewDocuments documents, UserSeam& seam, QWidget* owner,
                      std::vector<PreviewAction> actions = {});

    // The zoom, 1 for the page's real size on a 96 dpi screen.
    double Zoom() const { return zoom_; }
    // The page shown, from 0, and whether it is the answer key's.
    int PageIndex() const { return index_; }
    bool ShowsKey() const { return showsKey_; }
    // How many times a page has been drawn since the window was made: once
    // when it opens, then once for every change of the zoom or the page.
    int Renderings() const { return renderings_; }

protected:
    // Keeps the page fitted while the viewport changes size; zooms on Ctrl
    // and the mouse wheel.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Draws the page the first time, at the size the window opens with.
    void showEvent(QShowEvent* event) override;

private:
    void ZoomIn();
    void ZoomOut();
    void FitPage();
    void SetZoom(double zoom);
    void PreviousPage();
    void NextPage();
    void ToggleKey();
    void GoTo(int index);
    void ShowPage();
    void Print();
    void SavePdf();
    const PageDocument& Shown() const;

    const PreviewDocuments documents_;
    UserSeam& seam_;
    double zoom_ = 1;
    bool fitting_ = true;  // follows the window's size until the person zooms
    int index_ = 0;
    bool showsKey_ = false;
    int renderings_ = 0;
    std::optional<WorksheetPage> page_;  // the page shown, made once a visit
    QScrollArea* scroll_;
    QLabel* sheet_;
    QLabel* zoomText_;
    QLabel* pageText_;
    QAction* previous_;
    QAction* next_;
    QAction* key_;
    QLabel* status_;
};

// Shows a non-modal preview of the documents; other windows stay usable.
// The preview keeps the documents, which never change.
void PreviewDocument(PreviewDocuments documents, UserSeam& seam, QWidget* owner,
                     std::vector<PreviewAction> actions = {});
// The same for one page, taken as a copy as it is now.
void PreviewPage(const WorksheetPage& page, UserSeam& seam, QWidget* owner);

}  // namespace tarvek
