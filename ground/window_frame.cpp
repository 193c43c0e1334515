// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/window_frame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "ground/config.h"
#include "ground/qt_text.h"

namespace tarvek {

namespace {

// İ, LATIN CAPITAL LETTER I WITH DOT ABOVE, as a key code.
constexpr int kDottedCapitalI = 0x130;

// Room beside the longest item of an open list.
constexpr int kOpenListMargin = 12;

// The key code of the other i, for the letter a mnemonic underlines (as Qt
// reads it: in capitals, İ for İ, I for I, i and ı), or 0 for any other
// letter.
int OtherI(const QString& text) {
    // Gives Alt with the letter after the "&", so "&İptal" reads as Alt+0x130; key() drops the Alt
    // and leaves the bare letter. A text without a mnemonic gives an empty sequence, which leaves
    // before the index.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    if (mnemonic.isEmpty()) return 0;
    const int key = mnemonic[0].key();
    if (key == kDottedCapitalI) return Qt::Key_I;
    if (key == Qt::Key_I) return kDottedCapitalI;
    return 0;
}

void AddMnemonicKey(QWidget& window, int key, std::function<void()> press) {
    // The window is the shortcut's parent and the connection's context, so both end with the
    // window and the caller keeps nothing. The cast is needed because Qt::Key has no named value
    // for İ; Qt takes the letter's Unicode value as its key code.
    auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(press));
}

}  // namespace

void SetUpFixedWindow(QWidget& window, const std::string& caption, int clientWidth, int clientHeight) {
    window.setWindowTitle(Q(caption));
    // Replaces the whole set of flags, so the maximise button is absent because it isn't named
    // here. Qt hides a window whose flags change, so this belongs before the window is shown.
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(clientWidth, clientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The available area leaves out taskbars and may not begin at 0, 0, hence its centre. In
        // an area of 1920 x 1040 at 0, 0, whose centre is 959, 519, a 640 x 480 window goes to
        // 639, 279.
        window.move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
    }
}

void Place(QWidget& control, int x, int y, int w, int h) { control.setGeometry(x, y, w, h); }

QLabel* MakePanel(QWidget* parent, const char* name, const std::string& text, int x, int y, int w, int h) {
    // A parent, when given, owns the control and deletes it, as with the other builders here; the
    // returned pointer is only for use while the parent lives.
    auto* panel = new QLabel(Q(text), parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    Place(*panel, x, y, w, h);
    return panel;
}

QLabel* MakePublisherPanel(QWidget* parent, int width, PublisherFontSize size) {
    QLabel* panel = MakePanel(parent, "Panel1", config::kPublisherCaption, 8, 8, width, 25);
    QFont font("Comic Sans MS");
    // At 120 dpi the 12 points grow to 20 pixels, while the pixel size stays 16 in a panel whose
    // height is 25 either way.
    if (size == PublisherFontSize::Pixels16) {
        font.setPixelSize(16);
    } else {
        font.setPointSize(12);
    }
    panel->setFont(font);
    panel->setStyleSheet("color: blue;");
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const std::string& text, int x, int y) {
    auto* label = new QLabel(Q(text), parent);
    label->setObjectName(name);
    label->move(x, y);
    return label;
}

QLabel* MakeFittedLabel(QWidget* parent, const char* name, const std::string& text, int x, int y) {
    QLabel* label = MakeLabel(parent, name, text, x, y);
    FitToText(*label);
    return label;
}

void FitToText(QLabel& label) {
    const QFontMetricsF metrics(label.font());
    const QStringList lines = label.text().split(u'\n');
    // The baseline is 0 and y grows downwards, so the ink's top is negative: a top of -12 with an
    // ascent of 11 leaves 1 pixel to add. An empty text still splits into one empty line, so
    // front() and back() exist.
    const double above = -metrics.tightBoundingRect(lines.front()).top() - metrics.ascent();
    const double below = metrics.tightBoundingRect(lines.back()).bottom() - metrics.descent();
    // Rounded up, so that 0.2 of a pixel still gets a whole one, and held at 0 where the ink stays
    // within the font's line. The margins must be set before adjustSize, whose size includes them.
    label.setContentsMargins(0, std::max(0, static_cast<int>(std::ceil(above))), 0,
                             std::max(0, static_cast<int>(std::ceil(below))));
    label.adjustSize();
}

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // The tool tip depends on the item and on the width, so it is renewed here and in resizeEvent.
    connect(this, &QComboBox::currentTextChanged, this, [this] { UpdateToolTip(); });
}

QString ChoiceList::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the item one pixel inside the field on either side.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The two pixels are the style's one on either side: a field 100 wide leaves 98 for the text.
    // Without them a text could count as fitting and still be clipped.
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);
}

// Takes the place of QComboBox's own painting, drawing the frame and arrow first and then the
// label with the shortened text. Only the style option gets that text; the item keeps its full
// one.
void ChoiceList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ChoiceList::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    UpdateToolTip();
}

void ChoiceList::showPopup() {
    // Before the base call, which sizes and opens the list. Measured at each opening, so items
    // added since the last one count too.
    WidenOpenList(*this);
    QComboBox::showPopup();
}

// If shortening changed nothing, the item fits and an empty tool tip removes the one of an earlier
// item.
void ChoiceList::UpdateToolTip() { setToolTip(ShownText() == currentText() ? QString() : currentText()); }

void WidenOpenList(QComboBox& list) {
    // A minimum only, so a list whose items are narrower than its box is not made narrower. A
    // longest item of 180 pixels asks for 192.
    list.view()->setMinimumWidth(list.view()->sizeHintForColumn(0) + kOpenListMargin);
}

ChoiceList* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* list = new ChoiceList(parent);
    list->setObjectName(name);
    Place(*list, x, y, w, h);
    return list;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    Place(*edit, x, y, w, h);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const std::string& text, int x, int y, int w, int h) {
    auto* button = new QPushButton(Q(text), parent);
    button->setObjectName(name);
    Place(*button, x, y, w, h);
    return button;
}

// Texts are read once, here, so a caption changed later keeps its old key. A second call would add
// the same keys again, and Qt does not emit activated for an ambiguous shortcut.
void AddTurkishMnemonicKeys(QWidget& window) {
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* menu : bar->actions()) {
            if (const int key = OtherI(menu->text())) {
                AddMnemonicKey(window, key, [bar, menu] {
                    // The shortcut belongs to the window and knows nothing of the menu's state, so
                    // that is asked at each press. The bar and the menu are held as plain pointers
                    // and must last as long as the shortcut.
                    if (menu->isVisible() && menu->isEnabled()) bar->setActiveAction(menu);
                });
            }
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (const int key = OtherI(button->text())) {
            AddMnemonicKey(window, key, [button] {
                // Presses the button visibly and emits its clicked signal, so the handlers run as
                // for a mouse click.
                if (button->isVisible() && button->isEnabled()) button->animateClick();
            });
        }
    }
}

// The item's full text in UTF-8, even where the closed list shows it cut short; empty when no item
// is chosen.
std::string TextOf(const QComboBox* list) { return list->currentText().toStdString(); }

}  // namespace tarvek
