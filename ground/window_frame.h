// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every window of the program shares: a fixed client area, single
// border with system menu and minimise button only, centred on the desktop,
// the guarded way to connect a control to a handler, and the builders of the
// controls the windows place on it.

#include <QComboBox>
#include <QObject>
#include <QString>
#include <QWidget>
#include <string>
#include <utility>

#include "ground/action_guard.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek {

void SetUpFixedWindow(QWidget& window, const std::string& caption, int clientWidth, int clientHeight);

// Places a child control at x, y with size w x h (pixels of the client area).
void Place(QWidget& control, int x, int y, int w, int h);

// Connects a signal to a handler that runs through the action guard.
template <typename Sender, typename Signal, typename Handler>
void ConnectGuarded(UserSeam& seam, Sender* sender, Signal signal, QObject* context, Handler handler) {
    QObject::connect(sender, signal, context,
                     [&seam, handler = std::move(handler)](auto&&...) { RunGuarded(seam, handler); });
}

// A raised panel with its text centred, placed at x, y with size w x h.
QLabel* MakePanel(QWidget* parent, const char* name, const std::string& text, int x, int y, int w, int h);

// How the publisher panel's 12-point face is sized: in points, which follow
// the screen's dots per inch, or in the 16 pixels 12 points make at 96 dpi.
enum class PublisherFontSize { Points12, Pixels16 };

// The panel that heads a window with the publisher's name in blue
// "Comic Sans MS": "Panel1" at 8, 8, width x 25.
QLabel* MakePublisherPanel(QWidget* parent, int width, PublisherFontSize size);

// A caption at x, y in the default size of a label, for a window that sizes
// its captions itself.
QLabel* MakeLabel(QWidget* parent, const char* name, const std::string& text, int x, int y);

// A caption at x, y, sized to its text (FitToText).
QLabel* MakeFittedLabel(QWidget* parent, const char* name, const std::string& text, int x, int y);

// Sizes a caption to its text, keeping its top-left corner, with room above
// the first line and below the last for the marks that reach past the
// font's line: the dot of an İ, in small sizes of the face that stands in
// for "MS Sans Serif", rises above it and would be cut off.
void FitToText(QLabel& label);

// A list that offers only its items. An item wider than the closed list is
// shown cut short with "…" (never cut through a letter), and is then the
// list's tool tip in full; the open list is as wide as its longest item.
class ChoiceList : public QComboBox {
public:
    explicit ChoiceList(QWidget* parent);

    // The text the closed list shows for its current item.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showPopup() override;

private:
    void UpdateToolTip();
};

// Lets the list open as wide as its longest item, however narrow its box.
void WidenOpenList(QComboBox& list);

// A ChoiceList at x, y with size w x h, empty.
ChoiceList* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h);

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w, int h);

QPushButton* MakeButton(QWidget* parent, const char* name, const std::string& text, int x, int y, int w, int h);

// Makes Alt and the underlined letter of the window's menus and buttons work
// on the Turkish and the US layout alike. Qt matches a mnemonic by the key
// code the layout gives for the letter, and the two i's give different
// codes: only the Turkish Shift+i gives İ (U+0130); i and ı on the Turkish
// layout, and i on the US one, give I. So an underlined İ answers to Alt+I
// as well, and an underlined I (or i, ı) to Alt+İ. Call it once the window's
// menus and buttons are made.
void AddTurkishMnemonicKeys(QWidget& window);

// The item a list shows, as the program keeps its texts.
std::string TextOf(const QComboBox* list);

}  // namespace tarvek
