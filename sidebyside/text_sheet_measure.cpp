// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_sheet_measure.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <string>

#include "page/page_renderer.h"

namespace tarvek {

namespace {

QImage DeviceOf(int dotsPerInch) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return image;
}

ByteAdvances Measured() {
    const QImage devices[] = {DeviceOf(96), DeviceOf(1200)};
    const QFont font = ToQFont(TextSheetFont());
    ByteAdvances advances{};
    for (int byte = 0; byte < 256; ++byte) {
        const char bytes[] = {static_cast<char>(byte)};
        const QString text = TextForFont(ShownText(std::string_view(bytes, 1)), font);
        for (const QImage& device : devices) {
            const QFontMetricsF metrics(font, &device);
            advances[static_cast<std::size_t>(byte)] = std::max(
                advances[static_cast<std::size_t>(byte)], metrics.horizontalAdvance(text) * 254.0 / device.logicalDpiX());
        }
    }
    return advances;
}

}  // namespace

const ByteAdvances& MeasureTextSheetFont() {
    static const ByteAdvances advances = Measured();
    return advances;
}

}  // namespace tarvek
