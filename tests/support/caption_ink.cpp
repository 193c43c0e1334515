// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/caption_ink.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace tarvek::testing {

QRect CaptionInk(const QLabel& label) {
    // The rectangle QLabel lays its text out in: the contents less the
    // margin, and the indent a framed label keeps on its aligned sides.
    QRect laidOut = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - label.margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft) laidOut.setLeft(laidOut.left() + indent);
        if (align & Qt::AlignRight) laidOut.setRight(laidOut.right() - indent);
        if (align & Qt::AlignTop) laidOut.setTop(laidOut.top() + indent);
        if (align & Qt::AlignBottom) laidOut.setBottom(laidOut.bottom() - indent);
    }

    const int room = 3 * label.fontMetrics().height();
    QImage canvas(label.size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.translate(room, room);
        painter.setFont(label.font());
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label.style()->drawItemText(&painter, laidOut, int(align) | Qt::TextForceLeftToRight, palette, true,
                                    label.text(), QPalette::WindowText);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Faint edges of smoothing do not count; a dot or a tail does.
            if (qAlpha(row[x]) >= 96) ink |= QRect(x - room, y - room, 1, 1);
        }
    }
    return ink;
}

}  // namespace tarvek::testing
