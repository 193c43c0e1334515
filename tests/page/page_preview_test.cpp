// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window: what it shows, its zoom, saving and printing from it,
// and that the other windows stay usable while it is open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ground/error.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "page/page_skeletons.h"
#include "tests/page/pdf_tools.h"
#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

using testing::FreshFolder;
using testing::PdfWords;
using testing::ScriptedSeam;

PagePreviewWindow* OpenPreview() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<PagePreviewWindow*>(widget); preview && preview->isVisible()) return preview;
    }
    return nullptr;
}

class PreviewTest : public ::testing::Test {
protected:
    PreviewTest() : page(MakePageSkeleton(PageKind::Number)) {
        PageTextCell cell;
        cell.text = "Önce";
        cell.font = PageFont{"Arial", 14};
        page.AddCell("QRRichText1", Box{79.4, 217, 873.1, 52.9}, cell);
    }
    ~PreviewTest() override {
        while (PagePreviewWindow* preview = OpenPreview()) preview->close();
        QApplication::processEvents();
    }
    void Trigger(PagePreviewWindow& preview, const char* action) {
        QAction* found = preview.findChild<QAction*>(action);
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
    QImage Shown(PagePreviewWindow& preview) {
        return preview.findChild<QLabel*>("PreviewSheet")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QString Status(PagePreviewWindow& preview) { return preview.findChild<QLabel*>("PreviewStatus")->text(); }

    WorksheetPage page;
    ScriptedSeam seam;
};

TEST_F(PreviewTest, ShowsAndSavesThePageAsItWasWhenItOpened) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr) << "PreviewPage returns with the preview open";
    SetCellText(page, "QRRichText1", "Sonra");
    WriteTeacherAndDate(page, "QRLabel53", "QRLabel54", "Değişti", "");

    Trigger(*preview, "ActionZoomIn");  // renders again, from its own copy
    WorksheetPage opened = MakePageSkeleton(PageKind::Number);
    PageTextCell cell;
    cell.text = "Önce";
    cell.font = PageFont{"Arial", 14};
    opened.AddCell("QRRichText1", Box{79.4, 217, 873.1, 52.9}, cell);
    const int dpi = qRound(96 * preview->Zoom() * preview->devicePixelRatioF());
    EXPECT_EQ(Shown(*preview), RenderPageImage(opened, dpi));
    EXPECT_NE(Shown(*preview), RenderPageImage(page, dpi));

    const std::filesystem::path folder = FreshFolder("preview-save");
    seam.savePaths.push_back((folder / "sayfa.pdf").string());
    Trigger(*preview, "ActionSavePdf");
    std::vector<std::string> texts;
    for (const testing::PdfWord& word : PdfWords(folder / "sayfa.pdf")) texts.push_back(word.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Önce"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Sonra"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Değişti"), texts.end());
    EXPECT_EQ(Status(*preview).toStdString(), "PDF dosyası kaydedildi: " + (folder / "sayfa.pdf").string());
    EXPECT_TRUE(seam.errors.empty());
    std::filesystem::remove_all(folder);
}

// Opening draws the page once, fitted to the window it opens with; every
// zoom step or page turn draws it once more.
TEST_F(PreviewTest, OpeningDrawsThePageOnce) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(preview->Renderings(), 1);
    const QSize room = preview->findChild<QLabel*>("PreviewSheet")->parentWidget()->size();
    const QSize sheet = preview->findChild<QLabel*>("PreviewSheet")->size();
    EXPECT_TRUE(sheet.width() <= room.width() && sheet.height() <= room.height())
        << "fitted: " << sheet.width() << "x" << sheet.height() << " in " << room.width() << "x" << room.height();
    const int dpi = qRound(96 * preview->Zoom() * preview->devicePixelRatioF());
    EXPECT_EQ(Shown(*preview), RenderPageImage(page, dpi));
    Trigger(*preview, "ActionZoomIn");
    EXPECT_EQ(preview->Renderings(), 2);
    Trigger(*preview, "ActionFit");
    EXPECT_EQ(preview->Renderings(), 3);
    Trigger(*preview, "ActionFit");  // already fitted
    EXPECT_EQ(preview->Renderings(), 3);
}

TEST_F(PreviewTest, ZoomStepsAndFitting) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    preview->resize(700, 900);
    QApplication::processEvents();
    Trigger(*preview, "ActionFit");
    const double fitted = preview->Zoom();
    const QSize fittedSheet = preview->findChild<QLabel*>("PreviewSheet")->size();
    EXPECT_LE(fittedSheet.height(), 900);
    EXPECT_LE(fittedSheet.width(), 700);

    Trigger(*preview, "ActionZoomIn");
    EXPECT_GT(preview->Zoom(), fitted);
    EXPECT_GT(preview->findChild<QLabel*>("PreviewSheet")->width(), fittedSheet.width());
    for (int i = 0; i < 20; ++i) Trigger(*preview, "ActionZoomIn");
    EXPECT_EQ(preview->Zoom(), 4.0);
    EXPECT_EQ(preview->findChild<QLabel*>("ZoomText")->text(), "%400");
    for (int i = 0; i < 20; ++i) Trigger(*preview, "ActionZoomOut");
    EXPECT_EQ(preview->Zoom(), 0.25);
    // At 100 % an A4 sheet is as big as on paper at 96 dpi.
    while (preview->Zoom() < 1.0) Trigger(*preview, "ActionZoomIn");
    EXPECT_EQ(preview->findChild<QLabel*>("PreviewSheet")->size(), QSize(794, 1123));
    EXPECT_EQ(preview->findChild<QLabel*>("ZoomText")->text(), "%100");

    // Ctrl and the wheel zoom; the wheel alone scrolls.
    QWidget* viewport = preview->findChild<QLabel*>("PreviewSheet")->parentWidget();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(preview->Zoom(), 1.25);
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(preview->Zoom(), 0.75);
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(preview->Zoom(), 0.75);
}

TEST_F(PreviewTest, OtherWindowsStayUsableWhileItIsOpen) {
    QWidget other;
    other.setWindowTitle("Başka pencere");
    auto* button = new QPushButton("Tıkla", &other);
    button->setGeometry(10, 10, 100, 30);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const auto click = [&] { QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(60, 25)); };

    PreviewPage(page, seam, &other);
    ASSERT_NE(OpenPreview(), nullptr);
    click();
    EXPECT_EQ(clicks, 1) << "the owner takes clicks while the preview is open";

    // The same click is refused while a modal dialog is open: the check is real.
    QDialog modal;
    modal.setModal(true);
    modal.show();
    click();
    EXPECT_EQ(clicks, 1);
    modal.close();
    click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PreviewTest, SavingCancelledOrFailingAndPrintingWithoutPrinter) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    Trigger(*preview, "ActionSavePdf");  // cancelled: nothing happens
    EXPECT_TRUE(seam.errors.empty());
    EXPECT_EQ(Status(*preview), "");

    seam.savePaths.push_back("/klasor-yok/sayfa.pdf");
    Trigger(*preview, "ActionSavePdf");
    Trigger(*preview, "ActionPrint");
    EXPECT_EQ(seam.errors, (std::vector<std::string>{"\"/klasor-yok\" klasöründeki \"sayfa.pdf\" dosyası "
                                                     "yazılamadı: Klasör bulunamadı.",
                                                     "Yazdırılamadı: yazdırma hizmetine (CUPS) bağlanılamadı; "
                                                     "hizmet çalışmıyor olabilir."}));
    EXPECT_EQ(Status(*preview), "");
    EXPECT_EQ(OpenPreview(), preview) << "errors leave the preview open";

    const QPointer<PagePreviewWindow> closed = preview;
    Trigger(*preview, "ActionClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenPreview(), nullptr);
    EXPECT_TRUE(closed.isNull()) << "a closed preview frees its page and picture";
}

TEST_F(PreviewTest, ItsOwnTextsAreTurkish) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), "Sayfa Önizleme");
    const std::pair<const char*, const char*> actions[] = {
        {"ActionFit", "Sayfaya sığdır"}, {"ActionZoomIn", "Yakınlaştır"},        {"ActionZoomOut", "Uzaklaştır"},
        {"ActionPrint", "Yazdır"},       {"ActionSavePdf", "PDF olarak kaydet"}, {"ActionClose", "Kapat"}};
    for (const auto& [name, text] : actions) {
        const QAction* action = preview->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text().toStdString(), text);
        EXPECT_FALSE(action->toolTip().isEmpty());
    }
}

// A document of numbered pages, each with its number in a cell, made on
// demand; it counts how often a page is made.
class NumberedDocument : public PageDocument {
public:
    NumberedDocument(std::string title, int count, std::string word, std::string caption = "Ayşe Yılmaz")
        : title_(std::move(title)), count_(count), word_(std::move(word)), caption_(std::move(caption)) {}
    std::string Title() const override { return title_; }
    int PageCount() const override { return count_; }
    WorksheetPage Page(int index) const override {
        ++made;
        WorksheetPage page = MakePageSkeleton(index % 2 == 0 ? PageKind::Number : PageKind::HalfColumn);
        PageTextCell cell;
        cell.text = word_ + std::to_string(index + 1);
        cell.font = PageFont{"Arial", 14};
        page.AddCell("QRRichText1", Box{79.4, 217, 873.1, 52.9}, cell);
        return page;
    }
    std::string PageCaption(int index) const override { return index == 1 ? caption_ : ""; }
    mutable int made = 0;

private:
    std::string title_;
    int count_;
    std::string word_;
    std::string caption_;
};

TEST_F(PreviewTest, PagesThroughTheSheetAndItsKeyAndSavesTheOneShown) {
    auto sheet = std::make_shared<NumberedDocument>("Tarvek - Deneme", 3, "Sayfa");
    auto key = std::make_shared<NumberedDocument>("Tarvek - Deneme - Cevap anahtarı", 2, "Cevap");
    PreviewDocument({sheet, key}, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const auto pageText = [&] { return preview->findChild<QLabel*>("PageText")->text().toStdString(); };
    EXPECT_EQ(pageText(), "1/3");
    EXPECT_FALSE(preview->findChild<QAction*>("ActionPreviousPage")->isEnabled());
    Trigger(*preview, "ActionNextPage");
    EXPECT_EQ(pageText(), "2/3 — Ayşe Yılmaz");
    Trigger(*preview, "ActionNextPage");
    Trigger(*preview, "ActionNextPage");  // stays on the last page
    EXPECT_EQ(pageText(), "3/3");
    EXPECT_FALSE(preview->findChild<QAction*>("ActionNextPage")->isEnabled());
    const int dpi = qRound(96 * preview->Zoom() * preview->devicePixelRatioF());
    EXPECT_EQ(Shown(*preview), RenderPageImage(sheet->Page(2), dpi));

    // The key shows the page of the same number, or its last one.
    Trigger(*preview, "ActionAnswerKey");
    EXPECT_TRUE(preview->ShowsKey());
    EXPECT_EQ(pageText(), "2/2 — Ayşe Yılmaz");
    EXPECT_EQ(Shown(*preview), RenderPageImage(key->Page(1), dpi));

    const std::filesystem::path folder = FreshFolder("preview-key");
    seam.savePaths.push_back((folder / "cevap.pdf").string());
    const int madeBefore = sheet->made;
    Trigger(*preview, "ActionSavePdf");
    EXPECT_EQ(seam.askedSavePaths.back(), "Tarvek - Deneme - Cevap anahtarı.pdf");
    EXPECT_EQ(sheet->made, madeBefore) << "saving the key makes no page of the sheet";
    EXPECT_EQ(testing::PdfPageInfo(folder / "cevap.pdf").count, 2);
    std::vector<std::string> words;
    for (const testing::PdfWord& word : PdfWords(folder / "cevap.pdf")) words.push_back(word.text);
    EXPECT_NE(std::find(words.begin(), words.end(), "Cevap2"), words.end());
    EXPECT_EQ(std::find(words.begin(), words.end(), "Sayfa1"), words.end());

    Trigger(*preview, "ActionAnswerKey");
    EXPECT_FALSE(preview->ShowsKey());
    seam.savePaths.push_back((folder / "sayfa.pdf").string());
    Trigger(*preview, "ActionSavePdf");
    const testing::PdfPages pages = testing::PdfPageInfo(folder / "sayfa.pdf");
    EXPECT_EQ(pages.count, 3);
    EXPECT_NEAR(pages.width, 595.3, 1.0) << "the first page is A4";
    EXPECT_TRUE(seam.errors.empty());
    std::filesystem::remove_all(folder);
}

// A name typed without ".pdf" gets it, as the desktop's save dialogs do;
// the name then is one the dialog did not ask about, so replacing a file of
// that name is asked first.
TEST_F(PreviewTest, ANameTypedWithoutThePdfSuffixGetsIt) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const std::filesystem::path folder = FreshFolder("preview-suffix");
    const struct {
        const char* typed;
        const char* saved;
    } names[] = {
        {"sayfa", "sayfa.pdf"},           {"büyük.PDF", "büyük.PDF"},   {"karışık.Pdf", "karışık.Pdf"},
        {"3.sınıf", "3.sınıf.pdf"},       {"notlar.txt", "notlar.txt.pdf"}, {"pdf", "pdf.pdf"},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.typed);
        seam.savePaths.push_back((folder / name.typed).string());
        Trigger(*preview, "ActionSavePdf");
        EXPECT_EQ(testing::PdfPageInfo(folder / name.saved).count, 1);
        if (std::string(name.typed) != name.saved) {
            EXPECT_FALSE(std::filesystem::exists(folder / name.typed));
        }
        EXPECT_EQ(Status(*preview).toStdString(), "PDF dosyası kaydedildi: " + (folder / name.saved).string());
    }
    EXPECT_TRUE(seam.askedYesNo.empty()) << "no file of the suffixed names was there";

    // "eski.pdf" is there: typed as "eski", replacing it is asked.
    const auto previous = [&] {
        std::ofstream(folder / "eski.pdf", std::ios::binary) << "eski";
    };
    previous();
    seam.savePaths.push_back((folder / "eski").string());
    seam.yesNoAnswers.push_back(false);
    Trigger(*preview, "ActionSavePdf");
    ASSERT_EQ(seam.askedYesNo.size(), 1u);
    EXPECT_EQ(seam.askedYesNo[0].caption, "PDF olarak kaydet");
    EXPECT_EQ(seam.askedYesNo[0].prompt, "\"eski.pdf\" adlı bir dosya zaten var. Üzerine yazılsın mı?");
    EXPECT_EQ(std::filesystem::file_size(folder / "eski.pdf"), 4u) << "answered no: the file stays";
    EXPECT_EQ(Status(*preview), "");

    seam.savePaths.push_back((folder / "eski").string());
    seam.yesNoAnswers.push_back(true);
    Trigger(*preview, "ActionSavePdf");
    EXPECT_EQ(testing::PdfPageInfo(folder / "eski.pdf").count, 1);

    // Typed with its suffix, the dialog has asked already.
    previous();
    seam.savePaths.push_back((folder / "eski.pdf").string());
    Trigger(*preview, "ActionSavePdf");
    EXPECT_EQ(seam.askedYesNo.size(), 2u);
    EXPECT_EQ(testing::PdfPageInfo(folder / "eski.pdf").count, 1);
    EXPECT_TRUE(seam.errors.empty());
    std::filesystem::remove_all(folder);
}

// A name of 200 characters: the page text shows the page's number whole
// and the name cut short, its tool tip the whole of both, and the window
// stays inside the screen.
TEST_F(PreviewTest, ALongNameIsCutShortAndThePreviewStaysOnTheScreen) {
    std::string name;
    while (name.size() < 200) name += "Ayşegül Nur Yılmazoğlu ";
    name.resize(200);
    const auto sheet = std::make_shared<NumberedDocument>("Tarvek - Deneme", 30, "Sayfa", name);
    PreviewDocument({sheet, nullptr}, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(preview->frameGeometry().width(), screen.width());
    EXPECT_TRUE(screen.contains(preview->frameGeometry()));

    Trigger(*preview, "ActionNextPage");
    const QLabel* text = preview->findChild<QLabel*>("PageText");
    const QString shown = text->text();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("2/30 — Ayşegül"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), 60);
    EXPECT_EQ(text->toolTip().toStdString(), "2/30 — " + name);
    EXPECT_LT(text->width(), screen.width() / 2);
    // A short name stays whole.
    Trigger(*preview, "ActionPreviousPage");
    EXPECT_EQ(text->text().toStdString(), "1/30");
}

// "PDF olarak kaydet" opens in the folder saved to last, also in the next
// preview; a folder that has gone since is not offered.
TEST_F(PreviewTest, SavingStartsInTheFolderSavedToLast) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const std::filesystem::path folder = FreshFolder("preview-folder");
    seam.savePaths.push_back((folder / "ilk.pdf").string());
    Trigger(*preview, "ActionSavePdf");
    EXPECT_EQ(seam.askedSavePaths.back(), "Tarvek.pdf");
    preview->close();

    PreviewPage(page, seam, nullptr);
    preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    seam.savePaths.push_back("");  // cancelled: the folder stays
    Trigger(*preview, "ActionSavePdf");
    EXPECT_EQ(seam.askedSavePaths.back(), (folder / "Tarvek.pdf").string());
    seam.savePaths.push_back("");
    Trigger(*preview, "ActionSavePdf");
    EXPECT_EQ(seam.askedSavePaths.back(), (folder / "Tarvek.pdf").string());

    std::filesystem::remove_all(folder);
    seam.savePaths.push_back("");
    Trigger(*preview, "ActionSavePdf");
    EXPECT_EQ(seam.askedSavePaths.back(), "Tarvek.pdf");
    EXPECT_TRUE(seam.errors.empty());
}

TEST_F(PreviewTest, ASinglePageHasNoPagingAndNoKeyButton) {
    PreviewPage(page, seam, nullptr);
    PagePreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->findChild<QAction*>("ActionNextPage")->isVisible());
    EXPECT_FALSE(preview->findChild<QAction*>("ActionAnswerKey")->isVisible());
    Trigger(*preview, "ActionAnswerKey");
    EXPECT_FALSE(preview->ShowsKey());
}

TEST(PageOutputWithoutPrinter, PrintingSaysThePrintServerCannotBeReached) {
    try {
        PrintPage(MakePageSkeleton(PageKind::Fraction));
        FAIL() << "printed without a print server";
    } catch (const TarvekError& error) {
        EXPECT_STREQ(error.what(),
                     "Yazdırılamadı: yazdırma hizmetine (CUPS) bağlanılamadı; hizmet çalışmıyor olabilir.");
    }
}

// The sheet goes to the print server through a temporary file: a temporary
// folder where none can be made is an error before any server is asked.
TEST(PageOutputWithoutPrinter, PrintingWithoutATemporaryFileSaysSo) {
    const std::filesystem::path notAFolder = FreshFolder("print-scratch") / "dosya";
    { std::ofstream(notAFolder) << "bir dosya"; }
    const char* previous = std::getenv("TMPDIR");
    const std::string kept = previous != nullptr ? previous : "";
    setenv("TMPDIR", notAFolder.c_str(), 1);
    std::string error;
    try {
        PrintPage(MakePageSkeleton(PageKind::Fraction));
    } catch (const TarvekError& e) {
        error = e.what();
    }
    if (previous != nullptr) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    EXPECT_EQ(error, "Yazdırılamadı: yazdırılacak belge için geçici dosya açılamadı (" + notAFolder.string() +
                         "): Not a directory");
    std::filesystem::remove_all(notAFolder.parent_path());
}

}  // namespace
}  // namespace tarvek
