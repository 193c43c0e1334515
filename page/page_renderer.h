// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a worksheet page on any painter: printer, PDF writer or image.

#include <QFont>
#include <QString>
#include <string>

#include "page/worksheet_page.h"

class QImage;
class QPainter;

namespace tarvek {

// Draws the whole sheet. The painter's origin must be the top-left corner of
// the paper and its unit one device pixel (no transformation); the device's
// logical resolution gives the scale, so every device draws the same geometry.
// Nothing is clipped to the content area or to a printable area.
void DrawPage(QPainter& painter, const WorksheetPage& page);

// The Qt font of a page font; its point sizes are physical points on any device.
QFont ToQFont(const PageFont& font);

// The text as the font can draw it: a letter the font lacks (Comic Neue has
// no ğ, Ğ or İ) is written as its base letter and combining mark when the
// font has both, so it keeps the font's look instead of a stranger's glyph.
QString TextForFont(const std::string& text, const QFont& font);

// The decoded strip, at its natural size.
const QImage& PictureImage(PictureId picture);

}  // namespace tarvek
