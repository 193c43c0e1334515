// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a worksheet page on any painter: printer, PDF writer or image.

#include <QFont>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "page/worksheet_page.h"

class QImage;
class QPaintDevice;
class QPainter;

namespace tarvek {

// Draws the whole sheet. The painter's origin must be the top-left corner of
// the paper and its unit one device pixel (no transformation); the device's
// logical resolution gives the scale, so every device draws the same geometry.
// Nothing is clipped to the content area or to a printable area.
void DrawPage(QPainter& painter, const WorksheetPage& page);

// How a label is drawn on a device: its ground, as wide as the caption
// takes, in device pixels from the paper's corner; the font, smaller than
// the label's own when the caption needs it to fit the label's room; the
// text, cut short with "…" when even the smallest size is too wide; and the
// baseline's distance below the ground's top. A label of more lines gives
// the text of each line, which together are the text, and the distance from
// one line's baseline to the next; its ground holds them all.
struct DrawnLabel {
    QRectF rect;
    QFont font;
    QString text;
    double baseline;
    std::vector<QString> lines;
    double pitch = 0;
};
DrawnLabel LayOutLabel(const WorksheetPage& page, const PageElement& element, const QPaintDevice& device);

// The Qt font of a page font; its point sizes are physical points on any
// device. The pages' rounded font ("Comic Sans MS") is drawn in a face that
// has every Turkish letter.
QFont ToQFont(const PageFont& font);

// The text as the font can draw it: a letter the font lacks (Comic Neue has
// no ğ, Ğ or İ) is written as its base letter and combining mark when the
// font has both, so it keeps the font's look instead of a stranger's glyph.
QString TextForFont(const std::string& text, const QFont& font);

// How wide a text drawn with the font takes on one line, in tenths of a
// millimetre: the widest of the preview's screen and of a printer or PDF
// page, so that what fits by it fits on every one of them.
double LaidOutWidth(const QString& shown, const QFont& font);

// The decoded strip, at its natural size.
const QImage& PictureImage(PictureId picture);

}  // namespace tarvek
