// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_preview.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLocale>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "ground/file_names.h"
#include "ground/qt_text.h"
#include "ground/window_frame.h"
#include "page/page_output.h"
#include "page/print_notes.h"

namespace tarvek {

namespace {

constexpr double kZoomSteps[] = {0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
// A step shows a clear change: from a fitted 74 % the next zoom is 100 %, not 75 %.
constexpr double kLeastStep = 1.1;
constexpr double kScreenDotsPerInch = 96;
constexpr int kMostPreviewDotsPerInch = 400;
// Room around the sheet inside the scroll area.
constexpr int kSheetMargin = 12;

QSizeF PaperPixels(const WorksheetPage& page) {
    const PaperSize paper = SizeOf(page.PaperKind());
    return {paper.width * kScreenDotsPerInch / 254.0, paper.height * kScreenDotsPerInch / 254.0};
}

// The texts of the preview window.
constexpr const char* kTitle = "Sayfa Önizleme";
constexpr const char* kSaved = "PDF dosyası kaydedildi: ";
constexpr const char* kNotSaved = "PDF dosyasının kaydı iptal edildi.";
constexpr const char* kSaveCaption = "PDF olarak kaydet";
constexpr const char* kPdfFilter = "PDF dosyaları (*.pdf)";
// After the file's name, in quotes.
constexpr const char* kAlreadyThere = "\" adlı bir dosya zaten var. Üzerine yazılsın mı?";
constexpr const char* kNoPages = "Gösterilecek sayfa yok.";

// The folder a PDF was last saved to, where the next save starts.
constexpr const char* kPdfFolderSetting = "preview/pdfFolder";

// The page text takes no more room than this many average characters: the
// page's number always shows whole, and a longer name is cut short with
// "…" (the text's tool tip shows it whole).
constexpr int kMostPageTextCharacters = 36;

int MostPageTextWidth(const QFontMetrics& metrics) { return metrics.averageCharWidth() * kMostPageTextCharacters; }

QString PageNumberText(int index, int count) {
    return QLocale().toString(index + 1) + QLatin1Char('/') + QLocale().toString(count);
}

// "3/30 — Ayşe Yılmaz": the page's number, the count, and what the page is
// named by, when it is.
QString PageText(const PageDocument& document, int index) {
    QString text = PageNumberText(index, document.PageCount());
    if (const std::string caption = document.PageCaption(index); !caption.empty()) text += Q(" — " + caption);
    return text;
}

// The page text as the tool bar shows it, no wider than its most.
QString ShownPageText(const QFontMetrics& metrics, const PageDocument& document, int index) {
    const QString number = PageNumberText(index, document.PageCount());
    const std::string caption = document.PageCaption(index);
    if (caption.empty()) return number;
    const QString dash = Q(" — ");
    const int room = MostPageTextWidth(metrics) - metrics.horizontalAdvance(number + dash);
    return number + dash + metrics.elidedText(Q(caption), Qt::ElideRight, std::max(room, 0));
}

// The room the widest page text of the documents takes, so that the tool
// bar keeps its place from page to page.
int WidestPageText(const QFontMetrics& metrics, const PreviewDocuments& documents) {
    int widest = 0;
    for (const PageDocument* document : {documents.sheet.get(), documents.key.get()}) {
        if (document == nullptr) continue;
        const int count = document->PageCount();
        widest = std::max(widest, metrics.horizontalAdvance(PageNumberText(count - 1, count)));
        for (int index = 0; index < count; ++index) {
            if (!document->PageCaption(index).empty()) {
                widest = std::max(widest, metrics.horizontalAdvance(ShownPageText(metrics, *document, index)));
            }
        }
    }
    return widest;
}

}  // namespace

PagePreviewWindow::PagePreviewWindow(PreviewDocuments documents, UserSeam& seam, QWidget* owner)
    : QWidget(owner, Qt::Window), documents_(std::move(documents)), seam_(seam) {
    setObjectName("PagePreview");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Q(kTitle));

    auto* tools = new QToolBar(this);
    tools->setObjectName("PreviewTools");
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto addAction = [&](const char* name, const char* text, const char* tip, QKeySequence keys,
                               auto handler) {
        QAction* action = tools->addAction(Q(text));
        action->setObjectName(name);
        action->setToolTip(Q(tip) + " (" + keys.toString(QKeySequence::NativeText) + ")");
        action->setShortcut(keys);
        ConnectGuarded(seam_, action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    addAction("ActionFit", "Sayfaya sığdır", "Sayfanın tamamını pencereye sığdırır", QKeySequence(Qt::Key_0 | Qt::CTRL),
              &PagePreviewWindow::FitPage);
    addAction("ActionZoomIn", "Yakınlaştır", "Sayfayı büyütür", QKeySequence::ZoomIn, &PagePreviewWindow::ZoomIn);
    addAction("ActionZoomOut", "Uzaklaştır", "Sayfayı küçültür", QKeySequence::ZoomOut, &PagePreviewWindow::ZoomOut);
    zoomText_ = new QLabel(this);
    zoomText_->setObjectName("ZoomText");
    zoomText_->setMinimumWidth(56);
    zoomText_->setAlignment(Qt::AlignCenter);
    tools->addWidget(zoomText_);
    tools->addSeparator();
    previous_ = addAction("ActionPreviousPage", "Önceki", "Önceki sayfayı gösterir", QKeySequence(Qt::Key_PageUp),
                          &PagePreviewWindow::PreviousPage);
    pageText_ = new QLabel(this);
    pageText_->setObjectName("PageText");
    pageText_->setAlignment(Qt::AlignCenter);
    pageText_->setContentsMargins(6, 0, 6, 0);
    pageText_->setMinimumWidth(std::max(56, WidestPageText(pageText_->fontMetrics(), documents_) + 12));
    tools->addWidget(pageText_);
    next_ = addAction("ActionNextPage", "Sonraki", "Sonraki sayfayı gösterir", QKeySequence(Qt::Key_PageDown),
                      &PagePreviewWindow::NextPage);
    const bool paged = documents_.sheet->PageCount() > 1 || (documents_.key && documents_.key->PageCount() > 1);
    for (QAction* action : {previous_, next_}) action->setVisible(paged);
    key_ = addAction("ActionAnswerKey", "Cevap anahtarı", "Sayfa ile cevap anahtarı arasında geçiş yapar",
                     QKeySequence(Qt::CTRL | Qt::Key_K), &PagePreviewWindow::ToggleKey);
    key_->setCheckable(true);
    key_->setVisible(documents_.key != nullptr);
    tools->addSeparator();
    addAction("ActionPrint", "Yazdır", "Gösterilen belgeyi varsayılan yazıcıda bir kez yazdırır", QKeySequence::Print,
              &PagePreviewWindow::Print);
    addAction("ActionSavePdf", "PDF olarak kaydet", "Gösterilen belgeyi bir PDF dosyası olarak kaydeder",
              QKeySequence::Save, &PagePreviewWindow::SavePdf);
    tools->addSeparator();
    addAction("ActionClose", "Kapat", "Önizlemeyi kapatır", QKeySequence(Qt::Key_Escape), &QWidget::close);

    sheet_ = new QLabel;
    sheet_->setObjectName("PreviewSheet");
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setWidget(sheet_);
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->installEventFilter(this);

    status_ = new QLabel(this);
    status_->setObjectName("PreviewStatus");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(scroll_, 1);
    layout->addWidget(status_);
    status_->setContentsMargins(6, 3, 6, 3);

    GoTo(0);
    // A window as tall as most of the screen, as wide as the page needs,
    // and never wider than the screen: the tool bar then shows what does
    // not fit behind its extension button.
    const QSizeF paper = page_ ? PaperPixels(*page_) : QSizeF(794, 1123);
    int height = 900;
    int most = std::numeric_limits<int>::max();
    if (const QScreen* screen = owner ? owner->screen() : QApplication::primaryScreen()) {
        height = std::min(height, screen->availableGeometry().height() * 9 / 10);
        most = screen->availableGeometry().width();
    }
    const int width = static_cast<int>(paper.width() * (height - 80) / paper.height()) + 2 * kSheetMargin + 40;
    resize(std::min(std::max(width, tools->sizeHint().width()), most), height);
    FitPage();
}

bool PagePreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport()) {
        if (event->type() == QEvent::Resize && fitting_) FitPage();
        // Ctrl and the mouse wheel zoom, as in most viewers.
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if ((wheel->modifiers() & Qt::ControlModifier) && wheel->angleDelta().y() != 0) {
                RunGuarded(seam_, [&] { wheel->angleDelta().y() > 0 ? ZoomIn() : ZoomOut(); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PagePreviewWindow::ZoomIn() {
    const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_ * kLeastStep);
    fitting_ = false;
    if (next != std::end(kZoomSteps)) SetZoom(*next);
}

void PagePreviewWindow::ZoomOut() {
    const auto below = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_ / kLeastStep);
    fitting_ = false;
    if (below != std::begin(kZoomSteps)) SetZoom(*std::prev(below));
}

void PagePreviewWindow::FitPage() {
    fitting_ = true;
    if (!page_) return;
    const QSizeF paper = PaperPixels(*page_);
    const QSize room = scroll_->viewport()->size() - QSize(2 * kSheetMargin, 2 * kSheetMargin);
    const double fit = std::min(room.width() / paper.width(), room.height() / paper.height());
    SetZoom(std::clamp(fit, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]));
}

const PageDocument& PagePreviewWindow::Shown() const {
    return showsKey_ ? *documents_.key : *documents_.sheet;
}

void PagePreviewWindow::PreviousPage() { GoTo(index_ - 1); }
void PagePreviewWindow::NextPage() { GoTo(index_ + 1); }

// The key shows the page of the same number, where it has one.
void PagePreviewWindow::ToggleKey() {
    showsKey_ = documents_.key != nullptr && !showsKey_;
    key_->setChecked(showsKey_);
    GoTo(index_);
}

void PagePreviewWindow::GoTo(int index) {
    const int count = Shown().PageCount();
    index_ = std::clamp(index, 0, std::max(count - 1, 0));
    previous_->setEnabled(index_ > 0);
    next_->setEnabled(index_ + 1 < count);
    if (count == 0) {
        page_.reset();
        pageText_->clear();
        pageText_->setToolTip({});
        sheet_->clear();
        status_->setText(Q(kNoPages));
        return;
    }
    pageText_->setText(ShownPageText(pageText_->fontMetrics(), Shown(), index_));
    pageText_->setToolTip(PageText(Shown(), index_));
    page_ = Shown().Page(index_);
    if (!sheet_->pixmap().isNull()) ShowPage();
}

void PagePreviewWindow::SetZoom(double zoom) {
    if (zoom == zoom_ && !sheet_->pixmap().isNull()) return;
    zoom_ = zoom;
    zoomText_->setText(QLocale().toString(qRound(zoom_ * 100)).prepend(QLatin1Char('%')));
    ShowPage();
}

void PagePreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (sheet_->pixmap().isNull()) fitting_ ? FitPage() : ShowPage();
}

// Renders the kept copy at the zoom, sharp on high-density screens, but
// never finer than kMostPreviewDotsPerInch (a 400 % zoom on such a screen
// would otherwise take a quarter of a gigabyte). Nothing is drawn before the
// window shows: the sizes it passes through while it is made would each
// cost a rendering.
void PagePreviewWindow::ShowPage() {
    if (!page_ || !isVisible()) return;
    ++renderings_;
    const double screenDpi = kScreenDotsPerInch * zoom_;
    const int dpi = std::clamp(qRound(screenDpi * devicePixelRatioF()), 1, kMostPreviewDotsPerInch);
    QPixmap pixmap = QPixmap::fromImage(RenderPageImage(*page_, dpi));
    pixmap.setDevicePixelRatio(dpi / screenDpi);
    sheet_->setPixmap(pixmap);
    sheet_->resize(pixmap.deviceIndependentSize().toSize());
}

void PagePreviewWindow::Print() {
    status_->clear();
    const PageDocument& shown = Shown();
    const std::optional<PrintedJob> printed = PrintDocument(shown, seam_, this);
    status_->setText(Q(printed ? PagesSentText(shown.PageCount(), printed->printer) : PrintCancelledText()));
}

namespace {

// Whether the file name ends in ".pdf", in any case.
bool HasPdfSuffix(const std::string& path) {
    constexpr std::string_view kSuffix = ".pdf";
    if (path.size() < kSuffix.size()) return false;
    return std::equal(kSuffix.begin(), kSuffix.end(), path.end() - kSuffix.size(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

void PagePreviewWindow::SavePdf() {
    status_->clear();
    const PageDocument& shown = Shown();
    // A title may hold what no file name may ("4/B" names a class). The
    // dialog opens in the folder saved to last, while it is there.
    const std::string name = SafeFileNamePart(shown.Title()) + ".pdf";
    const std::filesystem::path folder = seam_.ReadSetting(kPdfFolderSetting);
    std::error_code ignored;
    const bool known = !folder.empty() && std::filesystem::is_directory(folder, ignored);
    std::string path = seam_.AskSavePath(kSaveCaption, known ? (folder / name).string() : name, kPdfFilter);
    if (path.empty()) return;
    // A name typed without the suffix gets it, as the desktop's save dialogs
    // do; the dialog asked about replacing the name as typed only.
    if (!HasPdfSuffix(path)) {
        path += ".pdf";
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)) &&
            !seam_.AskYesNo(kSaveCaption, "\"" + std::filesystem::path(path).filename().string() + kAlreadyThere)) {
            return;
        }
    }
    if (!WriteDocumentPdf(shown, path, this)) {
        status_->setText(Q(kNotSaved));
        return;
    }
    seam_.WriteSetting(kPdfFolderSetting, std::filesystem::absolute(path, ignored).parent_path().string());
    status_->setText(Q(kSaved + path));
}

namespace {

// Moves and, when it must, shrinks a shown window so that it lies, frame
// and all, inside its screen's free area.
void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(std::min(window.width(), room.width() - frame.width()),
                  std::min(window.height(), room.height() - frame.height()));
    const QRect placed = window.frameGeometry();
    window.move(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - placed.width())),
                std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - placed.height())));
}

}  // namespace

void PreviewDocument(PreviewDocuments documents, UserSeam& seam, QWidget* owner) {
    auto* preview = new PagePreviewWindow(std::move(documents), seam, owner);
    preview->show();
    KeepOnScreen(*preview);
    preview->raise();
    preview->activateWindow();
}

void PreviewPage(const WorksheetPage& page, UserSeam& seam, QWidget* owner) {
    PreviewDocument({std::make_shared<SinglePageDocument>(kPageTitle, page), nullptr}, seam, owner);
}

}  // namespace tarvek
