// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/page_text_measure.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

#include "page/page_renderer.h"

namespace tarvek {

namespace {

// A device of the given resolution to measure on.
QImage DeviceOf(int dotsPerInch) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return image;
}

}  // namespace

// The widest of the screen's resolution, at which the preview draws, and the
// printer's and the PDF writer's.
double PageTextMeasure::WidthOf(std::string_view text, const PageFont& font) const {
    static const QImage devices[] = {DeviceOf(96), DeviceOf(1200)};
    const QFont qfont = ToQFont(font);
    const QString shown = TextForFont(std::string(text), qfont);
    double widest = 0;
    for (const QImage& device : devices) {
        const QFontMetricsF metrics(qfont, &device);
        widest = std::max(widest, metrics.horizontalAdvance(shown) * 254.0 / device.logicalDpiX());
    }
    return widest;
}

}  // namespace tarvek
