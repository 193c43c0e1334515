// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/sidebyside_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/qt_text.h"
#include "ground/release_date.h"
#include "ground/text_encoding.h"
#include "ground/window_frame.h"
#include "ground/window_progress.h"
#include "page/page_output.h"
#include "page/page_preview.h"
#include "sheet/board_texts.h"
#include "sheet/board_window.h"
#include "sheet/class_row.h"
#include "sheet/class_set.h"
#include "sheet/class_set_files.h"
#include "sheet/sheet_documents.h"
#include "sheet/sheet_recipes.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/sheet_opening.h"
#include "sidebyside/text_class_set.h"
#include "sidebyside/text_sheet_pages.h"

namespace tarvek {

namespace {

constexpr int kClientWidth = 228;
constexpr int kClientHeight = 356;
constexpr int kCaptionTickMs = 3000;
// The note's lines end this far from the client area's right edge.
constexpr int kNoteRight = 220;

// The window's own icon: a red plus over a navy minus.
QIcon SheetIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawRect(6, 4, 20, 4);
    painter.drawRect(14, 0, 4, 12);
    painter.setBrush(Qt::darkBlue);
    painter.drawRect(6, 22, 20, 4);
    return QIcon(pixmap);
}

void Colour(QWidget* widget, QPalette::ColorRole role, Qt::GlobalColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A caption in plain text and the colour given, sized to its text.
QLabel* MakeColouredLabel(QWidget* parent, const char* name, const char* text, int x, int y,
                          Qt::GlobalColor colour) {
    QLabel* label = MakeLabel(parent, name, text, x, y);
    label->setTextFormat(Qt::PlainText);
    Colour(label, QPalette::WindowText, colour);
    FitToText(*label);
    return label;
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(9);
    combo->setEditText(Q(text));
    Place(*combo, x, y, 65, 21);
    return combo;
}

// The key of the setting of the folder the last class set went to.
constexpr const char* kSetFolderSetting = "textClassSet/folder";

// "12.288": a count as the teacher reads it.
std::string CountText(std::int64_t count) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(static_cast<qlonglong>(count)).toStdString();
}

}  // namespace

TFormTarvekEski::TFormTarvekEski(AppContext& context)
    : context_(context), subject_(measure_), classChoice_(context.seam, ClassListProgress(*this)) {
    setObjectName("FormTarvekEski");
    setWindowIcon(SheetIcon());
    client_ = new QWidget(this);
    client_->setObjectName("ClientArea");
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);

    namespace texts = sidebyside_texts;
    Label8 = MakeColouredLabel(client_, "Label8", texts::kDescriptionHeading, 8, 0, Qt::red);
    QFont underlined = Label8->font();
    underlined.setUnderline(true);
    Label8->setFont(underlined);
    FitToText(*Label8);
    Label1 = MakeColouredLabel(client_, "Label1", "Label1", 8, 16, Qt::darkBlue);
    // The longest lines of the descriptions and help texts were set for a
    // narrower face than the one that stands in for "MS Sans Serif".
    QFont narrower = Label1->font();
    narrower.setPointSizeF(7.5);
    Label1->setFont(narrower);
    Label2 = MakeColouredLabel(client_, "Label2", texts::kFillIn, 8, 104, Qt::red);
    Edit1 = MakeEdit(client_, "Edit1", 8, 136, 65, 21);
    Edit1->setText(Q("0"));
    Edit1->setMaxLength(kCountFieldLength);
    Label3 = MakeColouredLabel(client_, "Label3", texts::kCount, 80, 136, Qt::darkBlue);
    ComboBox1 = MakeComboBox(client_, "ComboBox1", "0", 8, 168);
    Label4 = MakeColouredLabel(client_, "Label4", "Label4", 80, 168, Qt::darkBlue);
    ComboBox2 = MakeComboBox(client_, "ComboBox2", "1", 8, 200);
    Label5 = MakeColouredLabel(client_, "Label5", "Label5", 80, 200, Qt::darkBlue);
    CheckBox1 = new QCheckBox(client_);
    CheckBox1->setObjectName("CheckBox1");
    Place(*CheckBox1, 56, 224, 17, 33);
    Label6 = MakeColouredLabel(client_, "Label6", "Label6", 80, 232, Qt::darkBlue);
    Label7 = MakeColouredLabel(client_, "Label7", "Label7", 24, 256, Qt::red);
    // The note's four lines end above the button in the same face, with a
    // pixel above them for the dot of its "İ".
    Label7->setFont(narrower);
    Label7->setContentsMargins(0, 1, 0, 0);
    Button1 = MakeButton(client_, "Button1", texts::kPrepare, 64, 304, 97, 25);
    Colour(Button1, QPalette::ButtonText, Qt::red);
    Button1->setDefault(true);
    ButtonBak = MakeButton(client_, "ButtonBak", texts::kLook, 24, 332, 86, 22);
    ButtonBak->setToolTip(Q(texts::kLookHint));
    ButtonAc = MakeButton(client_, "ButtonAc", texts::kOpenFile, 118, 332, 86, 22);
    ButtonAc->setToolTip(Q(texts::kOpenFileHint));
    for (QPushButton* button : {ButtonBak, ButtonAc}) button->setAutoDefault(false);

    UserSeam& seam = context_.seam;
    ConnectGuarded(seam, Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(seam, ButtonBak, &QPushButton::clicked, this, [this] { ButtonBakClick(); });
    ConnectGuarded(seam, ButtonAc, &QPushButton::clicked, this, [this] { ButtonAcClick(); });
    // A picked item shows from its start, however narrow the box.
    for (QComboBox* combo : {ComboBox1, ComboBox2}) {
        ConnectGuarded(seam, combo, &QComboBox::activated, this, [combo] { combo->lineEdit()->setCursorPosition(0); });
    }
    // Enter presses the prepare button while it is visible.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (Button1->isVisible()) Button1->click();
        });
    }

    BuildMenu();
    AddTurkishMnemonicKeys(*this);
    SetUpFixedWindow(*this, config::kAuthorCaption, kClientWidth, kClientHeight + MainMenu1->sizeHint().height());

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kCaptionTickMs);
    ConnectGuarded(seam, Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    FormCreate();
}

void TFormTarvekEski::BuildMenu() {
    UserSeam& seam = context_.seam;
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    QMenu* kinds = MainMenu1->addMenu(Q(sidebyside_texts::kKindsMenu));
    kinds->setObjectName("N1");
    for (const KindGroupEntry& group : KindGroups()) {
        QMenu* submenu = kinds->addMenu(Q(group.caption));
        submenu->setObjectName(group.name);
        for (const KindEntry& kind : KindEntries()) {
            if (kind.group != group.group) continue;
            QAction* action = submenu->addAction(Q(kind.menuCaption));
            action->setObjectName(kind.name);
            ConnectGuarded(seam, action, &QAction::triggered, this, [this, &kind] { KindEntryClick(kind); });
        }
    }
    kinds->addSeparator();
    QAction* remake = kinds->addAction(Q(sidebyside_texts::kRemakeFromCode));
    remake->setObjectName("Kodlayenidenhazrla1");
    ConnectGuarded(seam, remake, &QAction::triggered, this, [this] { RemakeFromCodeClick(); });
    // The last sheet, or class set, on the whole screen: while there is one.
    kinds->addSeparator();
    for (const BoardMode mode : {BoardMode::Board, BoardMode::Practice}) {
        const bool board = mode == BoardMode::Board;
        QAction* action = kinds->addAction(Q(board ? board_texts::kShowOnBoard : board_texts::kSolveOnScreen));
        action->setObjectName(board ? "Tahtadagoster1" : "Ekrandacoz1");
        ConnectGuarded(seam, action, &QAction::triggered, this, [this, mode] {
            if (onScreen_ != nullptr) OpenBoard(onScreen_, 0, mode, context_.seam, this);
        });
        ConnectGuarded(seam, kinds, &QMenu::aboutToShow, this, [this, action] { action->setEnabled(onScreen_ != nullptr); });
    }
    BuildClassMenu();
    QMenu* help = MainMenu1->addMenu(Q(sidebyside_texts::kHelpMenu));
    help->setObjectName("Hakknda1");
    for (const HelpEntry& entry : HelpEntries()) {
        QAction* action = help->addAction(Q(entry.caption));
        action->setObjectName(entry.name);
        ConnectGuarded(seam, action, &QAction::triggered, this, [this, &entry] { HelpEntryClick(entry); });
    }
}

void TFormTarvekEski::BuildClassMenu() {
    UserSeam& seam = context_.seam;
    QMenu* menu = MainMenu1->addMenu(Q(sidebyside_texts::kClassMenu));
    menu->setObjectName("Sinif1");
    QAction* choose = menu->addAction(Q(sidebyside_texts::kChooseClassList));
    choose->setObjectName("Siniflistesi1");
    ConnectGuarded(seam, choose, &QAction::triggered, this, [this] { ChooseClassListClick(); });
    // The list chosen, as the page windows show it.
    classLine_ = menu->addAction(QString());
    classLine_->setObjectName("Sinifbilgisi1");
    classLine_->setEnabled(false);
    removeClassList_ = menu->addAction(Q(sidebyside_texts::kRemoveClassList));
    removeClassList_->setObjectName("Siniflistesinikaldir1");
    ConnectGuarded(seam, removeClassList_, &QAction::triggered, this, [this] { RemoveClassListClick(); });
    menu->addSeparator();
    QAction* prepare = menu->addAction(Q(sidebyside_texts::kPrepareForClass));
    prepare->setObjectName("Sinificinhazirla1");
    ConnectGuarded(seam, prepare, &QAction::triggered, this, [this] { PrepareForClassClick(); });
    // A list chosen in another window since shows when the menu opens.
    ConnectGuarded(seam, menu, &QMenu::aboutToShow, this, [this] {
        classChoice_.Refresh();
        ShowClassMenu();
    });
    ShowClassMenu();
}

void TFormTarvekEski::ShowClassMenu() {
    classLine_->setText(Q(classChoice_.Line()));
    removeClassList_->setEnabled(classChoice_.HasList());
}

void TFormTarvekEski::ChooseClassListClick() {
    // A list refused leaves the menu as it was, and says why.
    struct Shown {
        TFormTarvekEski& window;
        ~Shown() { window.ShowClassMenu(); }
    } shown{*this};
    classChoice_.Choose();
}

void TFormTarvekEski::RemoveClassListClick() {
    classChoice_.Clear();
    ShowClassMenu();
}

void TFormTarvekEski::PrepareForClassClick() {
    if (preparing_) return;
    const KindEntry* kind = FindKindEntry(kindCode_);
    if (kind == nullptr || !Button1->isVisibleTo(this)) {
        throw TarvekError(sidebyside_texts::kChooseKindFirst);
    }
    std::vector<Pupil> pupils = ClassSetPupils(classChoice_, context_.seam);
    ShowClassMenu();
    if (pupils.empty()) return;
    // Sheets without names are told apart by their numbers.
    for (std::size_t k = 0; k < pupils.size(); ++k) {
        if (pupils[k].name.empty()) pupils[k].number = std::to_string(k + 1);
    }
    std::string start = context_.seam.ReadSetting(kSetFolderSetting);
    if (start.empty()) {
        std::error_code ignored;
        start = std::filesystem::current_path(ignored).string();
    }
    const std::string chosen = context_.seam.AskFolder(sidebyside_texts::kAskSetFolder, start);
    if (chosen.empty()) return;
    const std::filesystem::path folder = chosen;
    const std::vector<std::string> existing = ExistingClassSetFiles(folder, ClassSetFileNames(pupils));
    if (!existing.empty() &&
        !context_.seam.AskYesNo(config::kPublisherCaption,
                                sidebyside_texts::SetOverwriteQuestion(existing.size(), existing.front()))) {
        return;
    }
    context_.seam.WriteSetting(kSetFolderSetting, chosen);

    const Preparing preparing = BeginPreparing();
    WindowProgress steps(this, sidebyside_texts::kPreparing);
    const SheetChoice choice = Choice();
    const TextSetOutcome outcome = WriteTextClassSet(
        kindCode_, {choice.texts[0], choice.texts[1], choice.texts[2], choice.option, FieldNamesOf(*kind)},
        context_.random, folder, pupils, &steps);
    if (outcome.stopped) {
        std::string note = std::string(sidebyside_texts::kStoppedHeading) + "\n  " +
                           SheetsWrittenText(outcome.written, pupils.size());
        if (!outcome.stoppedSheet.empty()) note += "\n" + NoteLine(sidebyside_texts::kSetStoppedSheet + outcome.stoppedSheet);
        ShowNote(note);
        Label7->setToolTip(Q(TextOfFileName(folder.native())));
        return;
    }
    ShowNote(sidebyside_texts::SetDoneHeading(outcome.written) + "\n" + FolderLine(folder) + "\n" +
             sidebyside_texts::kSetDoneRest);
    Label7->setToolTip(Q(TextOfFileName(folder.native())));
    // The pupils' sheets and keys on their pages, to print as one job each.
    if (outcome.sheets.empty()) return;
    const auto set = std::make_shared<const ClassSet>(ClassSet{classChoice_.ClassName(), outcome.sheets});
    const SetSheet& first = set->sheets.front();
    const SharedSheet firstSheet = subject_.Reopen(first.recipe, &*first.files, context_.seam);
    // Sheets of no exercise have no page to show.
    if (!firstSheet->HasProblems()) return;
    const SheetFurniture furniture{"", DateFieldText(context_.seam.Today())};
    sheet_ = ClassSetDocuments(subject_, *firstSheet, set, furniture, context_.seam);
    onScreen_ = ClassSetBoardSheets(subject_, *firstSheet, set, context_.seam);
    ButtonBak->show();
    ButtonBakClick();
}

void TFormTarvekEski::FormCreate() {
    SetLabel(Label1, WelcomeText());
    for (QWidget* control : std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Label7, Label8,
                                                            Edit1, ComboBox1, ComboBox2, CheckBox1, Button1,
                                                            ButtonBak, ButtonAc}) {
        control->hide();
    }
    Timer1->start();
}

void TFormTarvekEski::SetLabel(QLabel* label, const std::string& text) {
    label->setText(Q(text));
    FitToText(*label);
}

void TFormTarvekEski::KindEntryClick(const KindEntry& kind) {
    Label1->show();
    Label2->show();
    HideNote();
    Label8->show();
    SetLabel(Label8, sidebyside_texts::kKindHeading);

    Button1->show();
    Label3->show();
    Edit1->show();
    Edit1->clear();

    Label4->setVisible(kind.a.Shown());
    ComboBox1->setVisible(kind.a.Shown());
    Label5->setVisible(kind.b.Shown());
    ComboBox2->setVisible(kind.b.Shown());
    Label6->setVisible(kind.option != nullptr);
    CheckBox1->setVisible(kind.option != nullptr);
    CheckBox1->setChecked(false);

    SetLabel(Label1, kind.description);
    SetLabel(Label4, kind.a.Shown() ? kind.a.caption : "");
    SetLabel(Label5, kind.b.Shown() ? kind.b.caption : "");
    SetLabel(Label6, kind.option != nullptr ? kind.option : "");

    const auto fill = [](QComboBox* combo, const ComboItems& items) {
        combo->clear();
        for (const std::string& item : ItemTexts(items)) combo->addItem(Q(item));
        // The list opens wide enough for its longest item, however narrow the box.
        WidenOpenList(*combo);
        // Adding items selects the first; the box starts empty.
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    };
    fill(ComboBox1, kind.a.items);
    fill(ComboBox2, kind.b.items);

    kindCode_ = kind.code;
    // The count comes first.
    Edit1->setFocus();
}

void TFormTarvekEski::HelpEntryClick(const HelpEntry& help) {
    SetLabel(Label1, help.text);
    for (QWidget* control : std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Edit1,
                                                            ComboBox1, ComboBox2, CheckBox1, Button1}) {
        control->hide();
    }
    HideNote();
    Label8->show();
    SetLabel(Label8, help.caption);
}

void TFormTarvekEski::Button1Click() {
    Prepare([this](Making& making) { return subject_.Make(Choice(), making); });
}

void TFormTarvekEski::RemakeFromCodeClick() {
    if (preparing_) return;
    // A code that is wrong, damaged or of another window changes nothing.
    const std::optional<SheetRecipe> recipe = AskSheetCode(context_.seam, SheetWindow::SideBySide);
    if (!recipe) return;
    const SheetFields fields = TextSheetFields(*recipe);

    KindEntryClick(*FindKindEntry(recipe->kind));
    Edit1->setText(Q(fields.count));
    ComboBox1->setEditText(Q(fields.a));
    ComboBox2->setEditText(Q(fields.b));
    CheckBox1->setChecked(fields.option);
    // The sheet is drawn on a copy, so the sheets made afterwards are the
    // ones they would have been without the code.
    Prepare([this, &recipe](Making& making) {
        return RemakeFromCode(subject_, *recipe, making.dialogs, making.files, making.progress);
    });
}

// The note of an earlier sheet would vouch for a file the preparation
// empties, also when it then fails or is stopped; its pages are of a sheet
// that is no more.
TFormTarvekEski::Preparing TFormTarvekEski::BeginPreparing() {
    HideNote();
    ClosePreview();
    sheet_ = {};
    onScreen_.reset();
    preparing_ = true;
    return Preparing{preparing_};
}

void TFormTarvekEski::Prepare(const std::function<SharedSheet(Making&)>& make) {
    if (preparing_) return;
    std::error_code folderError;
    const std::filesystem::path folder = std::filesystem::current_path(folderError);
    if (folderError) throw TarvekError(sidebyside_texts::kNoWorkingFolder);
    if (FindKindEntry(kindCode_) == nullptr) throw TarvekError(sidebyside_texts::kNoGenerator);

    const SheetChoice choice = Choice();
    if (!AskBeforeLargeSheet(context_.seam, kindCode_, {choice.texts[0], choice.texts[1], choice.texts[2], choice.option},
                             context_.random, folder)) {
        return;
    }
    const Preparing preparing = BeginPreparing();
    const SheetFiles files{folder / kTextSheetName, folder / kAnswerSheetName};
    WindowProgress steps(this, sidebyside_texts::kPreparing);
    Making making{context_.random, context_.seam, &steps, &files};
    SharedSheet made;
    try {
        made = make(making);
    } catch (const Cancelled&) {
        if (OfferToRemoveUnfinished(context_.seam, folder)) {
            ShowNote(std::string(sidebyside_texts::kStoppedHeading) + "\n" + sidebyside_texts::kUnfinishedRemoved);
            return;
        }
        ShowNote(std::string(sidebyside_texts::kStoppedHeading) + "\n" + sidebyside_texts::kStoppedSheet +
                 CountText(steps.Done()) + sidebyside_texts::kStoppedLines);
        return;
    }
    sheetFile_ = files.sheet;
    ShowNote(std::string(sidebyside_texts::kDoneHeading) + "\n" + FolderLine(folder) + "\n" +
             sidebyside_texts::kDoneRest);
    Label7->setToolTip(Q(TextOfFileName(folder.native())));
    ButtonAc->show();

    // A sheet of no exercise has no page to show.
    if (!made->HasProblems()) return;
    WindowProgress pageSteps(this, sidebyside_texts::kPreparingPages);
    try {
        static_cast<const TextMadeSheet&>(*made).Open(&pageSteps);
    } catch (const Cancelled&) {
        return;
    }
    sheet_ = SheetDocuments(made, {"", DateFieldText(context_.seam.Today())});
    onScreen_ = OneBoardSheet(made);
    ButtonBak->show();
    ButtonBakClick();
}

void TFormTarvekEski::ButtonBakClick() {
    if (sheet_.sheet == nullptr) return;
    if (QWidget* open = OpenPreview()) {
        open->raise();
        open->activateWindow();
        return;
    }
    PreviewDocument(sheet_, context_.seam, this, BoardPreviewActions(onScreen_, sheet_, context_.seam));
}

void TFormTarvekEski::ButtonAcClick() {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(sheetFile_, error);
    OpenTextSheet(context_.seam, sheetFile_, error ? 0 : static_cast<std::int64_t>(bytes));
}

// A closed preview is deleted only once the event loop comes round again.
QWidget* TFormTarvekEski::OpenPreview() const {
    for (QWidget* preview : findChildren<QWidget*>("PagePreview", Qt::FindDirectChildrenOnly)) {
        if (preview->isVisible()) return preview;
    }
    return nullptr;
}

void TFormTarvekEski::ClosePreview() {
    while (QWidget* open = OpenPreview()) open->close();
}

void TFormTarvekEski::ShowNote(const std::string& text) {
    Label7->show();
    SetLabel(Label7, text);
}

void TFormTarvekEski::HideNote() {
    for (QWidget* control : std::initializer_list<QWidget*>{Label7, ButtonBak, ButtonAc}) control->hide();
    Label7->setToolTip(QString());
}

SheetChoice TFormTarvekEski::Choice() const {
    return {kindCode_,
            {Edit1->text().toStdString(), ComboBox1->currentText().toStdString(), ComboBox2->currentText().toStdString()},
            CheckBox1->isChecked()};
}

std::string TFormTarvekEski::NoteLine(const std::string& line) const {
    const QFontMetrics metrics(Label7->font());
    return metrics.elidedText(Q(line), Qt::ElideMiddle, kNoteRight - Label7->x()).toStdString();
}

// The folder's path as the note shows it: whole when it fits the window,
// else with its middle left out.
std::string TFormTarvekEski::FolderLine(const std::filesystem::path& folder) const {
    const QFontMetrics metrics(Label7->font());
    const QString after = Q(sidebyside_texts::kInFolder);
    const int room = kNoteRight - Label7->x() - metrics.horizontalAdvance(QLatin1Char(' ') + after);
    const QString path = Q(TextOfFileName(folder.native()));
    return " " + metrics.elidedText(path, Qt::ElideMiddle, room).toStdString() + sidebyside_texts::kInFolder;
}

void TFormTarvekEski::closeEvent(QCloseEvent* event) {
    // The window stays, with its progress, until the work ends or is
    // stopped.
    if (preparing_) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFormTarvekEski::Timer1Timer() {
    // The draws of a sheet are never interleaved with the caption's.
    if (preparing_) return;
    switch (context_.random.RandomBelow(3)) {
        case 0: setWindowTitle(Q(sidebyside_texts::kVersionCaption)); break;
        case 1: setWindowTitle(Q(config::kPublisherCaption)); break;
        default: setWindowTitle(Q(config::kAuthorCaption)); break;
    }
}

}  // namespace tarvek
