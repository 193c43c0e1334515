// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/page_sheet_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>
#include <vector>

#include "ground/error.h"
#include "ground/qt_text.h"
#include "ground/window_frame.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "page/print_notes.h"
#include "sheet/board_texts.h"
#include "sheet/class_row.h"
#include "sheet/class_set.h"
#include "sheet/sheet_recipes.h"
#include "sheet/window_printing.h"

namespace tarvek {

namespace {

// The texts of the key row.
constexpr const char* kPrintKey = "Cevap Yazdır";
constexpr const char* kPrintKeyTip = "Sayfanın cevap anahtarını varsayılan yazıcıda bir kez yazdırır.";
constexpr const char* kFromCode = "Kodla Hazırla…";
constexpr const char* kFromCodeTip = "Kodu yazılan sayfayı ve cevap anahtarını yeniden hazırlar.";
// Said in the bottom panel for a while once the sheet of a code is made.
constexpr const char* kMadeFromCode = "Sayfa koduyla hazırlandı.";
// Bak, Yazdır and Cevap Yazdır are disabled until a sheet with problems is
// made; should one be pressed all the same, it says why nothing comes.
constexpr const char* kNoSheetYet = "Gösterilecek bir sayfa yok. Önce \"Yeni Hazırla\" ile bir sayfa hazırlayınız.";

}  // namespace

PageSheetWindow::PageSheetWindow(AppContext& context, const Subject& subject)
    : context_(context), subject_(subject) {}

void PageSheetWindow::AddRows(const Controls& controls) {
    hazirla_ = controls.hazirla;
    bak_ = controls.bak;
    yazdir_ = controls.yazdir;
    teacher_ = controls.teacher;
    date_ = controls.date;
    const int top = controls.keyRowTop;
    cevapYazdir_ = MakeButton(this, controls.printKeyName, kPrintKey, 8, top, 89, 25);
    cevapYazdir_->setToolTip(Q(kPrintKeyTip));
    kodlaHazirla_ = MakeButton(this, controls.fromCodeName, kFromCode, 105, top, 89, 25);
    kodlaHazirla_->setToolTip(Q(kFromCodeTip));
    classRow_ = new ClassRow(*this, context_.seam, *hazirla_, top + kKeyRowHeight);
    const int screenRow = top + kKeyRowHeight + kClassRowHeight;
    tahtadaGoster_ = MakeButton(this, "ButtonTahtadaGoster", board_texts::kShowOnBoard, 8, screenRow, 89, 25);
    tahtadaGoster_->setToolTip(Q(board_texts::kShowOnBoardTip));
    ekrandaCoz_ = MakeButton(this, "ButtonEkrandaCoz", board_texts::kSolveOnScreen, 105, screenRow, 89, 25);
    ekrandaCoz_->setToolTip(Q(board_texts::kSolveOnScreenTip));
    setFixedSize(width(), height() + kScreenRowHeight);
    panel2_ = MakePanel(this, "Panel2", controls.panelText, 8, screenRow + kScreenRowHeight, controls.panelWidth, 17);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, hazirla_, &QPushButton::clicked, this, [this] { ButtonHazirlaClick(); });
    ConnectGuarded(seam, bak_, &QPushButton::clicked, this, [this] { ButtonBakClick(); });
    ConnectGuarded(seam, yazdir_, &QPushButton::clicked, this, [this] { ButtonYazdirClick(); });
    ConnectGuarded(seam, cevapYazdir_, &QPushButton::clicked, this, [this] { ButtonCevapYazdirClick(); });
    ConnectGuarded(seam, kodlaHazirla_, &QPushButton::clicked, this, [this] { ButtonKodlaHazirlaClick(); });
    ConnectGuarded(seam, classRow_->Prepare(), &QPushButton::clicked, this, [this] { ButtonSinifIcinHazirlaClick(); });
    ConnectGuarded(seam, tahtadaGoster_, &QPushButton::clicked, this, [this] { OpenOnScreen(BoardMode::Board); });
    ConnectGuarded(seam, ekrandaCoz_, &QPushButton::clicked, this, [this] { OpenOnScreen(BoardMode::Practice); });
}

void PageSheetWindow::SetFocusOrder(std::initializer_list<QWidget*> before, std::initializer_list<QWidget*> after) {
    std::vector<QWidget*> order(before);
    for (QWidget* button : std::initializer_list<QWidget*>{hazirla_, bak_, yazdir_, cevapYazdir_, kodlaHazirla_,
                                                           findChild<QWidget*>("ButtonSinifListesi"),
                                                           classRow_->Prepare(),
                                                           findChild<QWidget*>("ButtonSinifListesiKaldir"),
                                                           tahtadaGoster_, ekrandaCoz_}) {
        order.push_back(button);
    }
    order.insert(order.end(), after);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void PageSheetWindow::SetBakAndYazdir(bool enabled) {
    set_ = {};
    setOnScreen_.reset();
    for (QPushButton* button : {bak_, yazdir_, cevapYazdir_, tahtadaGoster_, ekrandaCoz_}) button->setEnabled(enabled);
}

SheetFurniture PageSheetWindow::Furniture() const {
    return {teacher_->text().toStdString(), date_->text().toStdString()};
}

// A sheet that fails leaves no sheet behind: the one before is of other
// lists, and nothing with no problems goes to paper.
void PageSheetWindow::ButtonHazirlaClick() {
    sheet_.reset();
    recipe_.reset();
    SetBakAndYazdir(false);
    Making making{context_.random, context_.seam};
    Prepared(subject_.Make(Choice(), making));
    TellNotes(*sheet_);
}

// The sheet of the code is drawn from a random source of its own, so that
// the sheets made afterwards are the ones they would have been without it;
// a code refused changes nothing.
void PageSheetWindow::ButtonKodlaHazirlaClick() {
    const std::optional<SheetRecipe> recipe = AskSheetCode(context_.seam, subject_.Window());
    if (!recipe) return;
    SharedSheet sheet = RemakeFromCode(subject_, *recipe, context_.seam);
    ShowChoice(*recipe);
    Prepared(std::move(sheet));
    ShowBrieflyInPanel(*panel2_, kMadeFromCode);
}

// The first sheet asks its dialogs; every further one is made with the same
// answers, drawing on from the program's random source as "Yeni Hazırla"
// pressed again would. The window's own sheet stays as it was.
void PageSheetWindow::ButtonSinifIcinHazirlaClick() {
    const SheetChoice choice = Choice();
    subject_.CheckChoice(choice);
    SharedSheet first;
    const std::optional<ClassSet> set = classRow_->MakeSet([&](std::size_t k) {
        Making making{context_.random, context_.seam};
        if (k == 0) return first = subject_.Make(choice, making);
        return subject_.Remake(first->Recipe(), making);
    });
    if (!set) return;
    TellNotes(*first);
    const auto made = std::make_shared<const ClassSet>(*set);
    PreviewDocuments documents = ClassSetDocuments(subject_, *first, made, Furniture(), context_.seam);
    SetBakAndYazdir(true);
    set_ = std::move(documents);
    setOnScreen_ = ClassSetBoardSheets(subject_, *first, made, context_.seam);
    ButtonBakClick();
}

// Said after the sheet is made, so that the teacher knows what it was made
// with.
void PageSheetWindow::TellNotes(const MadeSheet& sheet) {
    std::string told;
    for (const std::string& note : sheet.Notes()) told += (told.empty() ? "" : "\n") + note;
    if (!told.empty()) context_.seam.ShowInformation(told);
}

void PageSheetWindow::Prepared(SharedSheet sheet) {
    sheet_ = std::move(sheet);
    recipe_ = sheet_->Recipe();
    furniture_ = Furniture();
    SetBakAndYazdir(sheet_->HasProblems());
}

void PageSheetWindow::Stamp(WorksheetPage& page, PageKind kind) const {
    StampPage(page, kind, SheetSide::Sheet, furniture_, sheet_ ? EncodeSheetCode(sheet_->Recipe()) : "", std::nullopt);
}

SharedDocument PageSheetWindow::SheetDocument() const {
    return sheet_ ? SheetDocuments(sheet_, furniture_).sheet : nullptr;
}

SharedDocument PageSheetWindow::KeyDocument() const {
    return sheet_ ? SheetDocuments(sheet_, furniture_).key : nullptr;
}

PreviewDocuments PageSheetWindow::Shown() const {
    if (set_.sheet != nullptr) return set_;
    if (sheet_ == nullptr || !sheet_->HasProblems()) throw TarvekError(kNoSheetYet);
    return SheetDocuments(sheet_, furniture_);
}

SharedBoardSheets PageSheetWindow::ShownOnScreen() const {
    if (set_.sheet != nullptr) return setOnScreen_;
    if (sheet_ == nullptr || !sheet_->HasProblems()) throw TarvekError(kNoSheetYet);
    return OneBoardSheet(sheet_);
}

void PageSheetWindow::ButtonBakClick() {
    const PreviewDocuments shown = Shown();
    PreviewDocument(shown, context_.seam, this, BoardPreviewActions(ShownOnScreen(), shown, context_.seam));
}

// From the window: the first sheet of a class set, whose list of pupils
// the board offers.
void PageSheetWindow::OpenOnScreen(BoardMode mode) { OpenBoard(ShownOnScreen(), 0, mode, context_.seam, this); }

// One job a copy; the count is read again before each. A copy that is
// refused, or cancelled, ends the copies, and the teacher is told how many
// went to the printer. A class set, a sheet for every pupil, is printed
// once.
void PageSheetWindow::ButtonYazdirClick() {
    const PreviewDocuments shown = Shown();
    if (set_.sheet != nullptr) return PrintOneCopy(*shown.sheet, context_.seam, *panel2_, this);
    int sent = 0;
    std::string printer;
    for (int copy = 1; copy <= Copies(); ++copy) {
        std::optional<PrintedJob> printed;
        try {
            printed = PrintDocument(*shown.sheet, context_.seam, this);
        } catch (const TarvekError& error) {
            const int asked = Copies();
            if (sent > 0) ShowCopiesSent(*panel2_, sent, printer);
            if (asked == 1) throw;
            throw TarvekError(error.what() + CopiesSentOfAsked(sent, asked));
        }
        if (!printed) {
            ShowPrintCancelled(*panel2_, sent);
            return;
        }
        ++sent;
        printer = printed->printer;
    }
    ShowCopiesSent(*panel2_, sent, printer);
}

// The key is printed once, whatever the copy count.
void PageSheetWindow::ButtonCevapYazdirClick() { PrintOneCopy(*Shown().key, context_.seam, *panel2_, this); }

}  // namespace tarvek
