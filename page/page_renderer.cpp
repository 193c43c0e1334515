// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_renderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <variant>

#include "app/qt_text.h"
#include "page/jpeg_picture.h"
#include "page/picture_bytes.h"

namespace tarvek {

namespace {

constexpr double kTenthsPerInch = 254.0;
constexpr double kPointsPerInch = 72.0;

// Maps the page's tenths of a millimetre, measured from the content area's
// top-left corner, to device pixels measured from the paper's corner.
class SheetScale {
public:
    SheetScale(const QPaintDevice& device, const WorksheetPage& page)
        : perTenthX_(device.logicalDpiX() / kTenthsPerInch),
          perTenthY_(device.logicalDpiY() / kTenthsPerInch),
          perPointY_(device.logicalDpiY() / kPointsPerInch),
          originX_(page.PageMargins().left),
          originY_(page.PageMargins().top) {}

    QRectF Rect(const Box& box) const {
        return QRectF(QPointF((originX_ + box.left) * perTenthX_, (originY_ + box.top) * perTenthY_),
                      QSizeF(box.width * perTenthX_, box.height * perTenthY_));
    }
    double Width(double tenths) const { return tenths * perTenthX_; }
    // The width of a stroke of the given points, never thinner than one pixel.
    double StrokePixels(double points) const { return std::max(1.0, points * perPointY_); }

private:
    double perTenthX_, perTenthY_, perPointY_;
    double originX_, originY_;
};

constexpr double kFramePoints = 1.0;
// The thin and the thick page line.
constexpr double kLinePoints[] = {1.0, 2.0};

Qt::Alignment ToQt(Align align) {
    switch (align) {
        case Align::Left: return Qt::AlignLeft;
        case Align::Center: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void DrawLabel(QPainter& painter, const WorksheetPage& page, const PageElement& element) {
    const DrawnLabel drawn = LayOutLabel(page, element, *painter.device());
    painter.fillRect(drawn.rect, Qt::white);
    painter.setFont(drawn.font);
    painter.drawText(QPointF(drawn.rect.left(), drawn.rect.top() + drawn.baseline), drawn.text);
}

void DrawFrame(QPainter& painter, const SheetScale& scale, const QRectF& rect, const FrameLines& frame) {
    const double t = scale.StrokePixels(kFramePoints);
    if (frame.top) painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), t), Qt::black);
    if (frame.bottom) painter.fillRect(QRectF(rect.left(), rect.bottom() - t, rect.width(), t), Qt::black);
    if (frame.left) painter.fillRect(QRectF(rect.left(), rect.top(), t, rect.height()), Qt::black);
    if (frame.right) painter.fillRect(QRectF(rect.right() - t, rect.top(), t, rect.height()), Qt::black);
}

// A device draws a font at a whole number of its pixels, so on a screen or
// a coarse image a text runs a few per cent wider than on paper, where the
// pages' layouts measure it (6.5 points at 72 dpi are 7 pixels, not 6.5).
// The factor by which the device widens the text, at least 1.
double DeviceWidening(const QString& text, const QFont& font, const QPaintDevice* device) {
    static const QImage fine = [] {
        constexpr int kFineDotsPerMeter = 47244;  // 1200 dpi
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(kFineDotsPerMeter);
        image.setDotsPerMeterY(kFineDotsPerMeter);
        return image;
    }();
    const double onPaper =
        QFontMetricsF(font, &fine).horizontalAdvance(text) * device->logicalDpiX() / fine.logicalDpiX();
    if (onPaper <= 0) return 1;
    return std::max(1.0, QFontMetricsF(font, device).horizontalAdvance(text) / onPaper);
}

// Lays the text out in the cell's width, wrapping between words (inside a
// word only when the word alone is wider than the cell). The width grows
// with the device's widening, keeping the cell's alignment, so that a text
// that fits its cell on paper is never wrapped on a screen. A line shows when
// its baseline lies inside the cell, so a single line of a cell a little
// lower than the font's full line height still prints; a stretching cell
// shows every line and grows downward to hold them.
void DrawCell(QPainter& painter, const SheetScale& scale, const Box& box, const PageTextCell& cell) {
    const QRectF designed = scale.Rect(box);
    const double padding = scale.Width(cell.padding);
    const QFont font = ToQFont(cell.font);
    QString text = TextForFont(cell.text, font);
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font, painter.device());
    QTextOption option(ToQt(cell.align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double width = std::max(0.0, designed.width() - 2 * padding);
    // And a pixel more: a line's last glyph may reach past its advance.
    const double widened = width * DeviceWidening(text, font, painter.device()) + 1;
    const double shift = cell.align == Align::Right ? widened - width : cell.align == Align::Center ? (widened - width) / 2 : 0;
    layout.beginLayout();
    double y = 0;
    int shown = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widened);
        line.setPosition(QPointF(0, y));
        if (cell.stretch || y + line.ascent() <= designed.height()) shown = line.lineNumber() + 1;
        y += line.height();
    }
    layout.endLayout();

    QRectF rect = designed;
    if (cell.stretch && shown > 0) rect.setHeight(std::max(rect.height(), y));
    painter.fillRect(rect, Qt::white);
    for (int i = 0; i < shown; ++i) layout.lineAt(i).draw(&painter, rect.topLeft() + QPointF(padding - shift, 0));
    DrawFrame(painter, scale, rect, cell.frame);
}

void DrawLine(QPainter& painter, const SheetScale& scale, const Box& box, const PageLine& line) {
    const QRectF rect = scale.Rect(box);
    const double t = scale.StrokePixels(kLinePoints[line.pen == 2 ? 1 : 0]);
    painter.fillRect(QRectF(rect.left(), rect.center().y() - t / 2, rect.width(), t), Qt::black);
}

// Natural size at 96 pixels an inch, centred in the box, clipped to it.
void DrawPicture(QPainter& painter, const SheetScale& scale, const Box& box, const PagePicture& picture) {
    const QImage& image = PictureImage(picture.picture);
    const QRectF rect = scale.Rect(box);
    const Box natural{0, 0, image.width() * kTenthsPerPagePixel, image.height() * kTenthsPerPagePixel};
    QRectF target = scale.Rect(natural);
    target.moveCenter(rect.center());
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawImage(target, image);
    painter.restore();
}

// A caption too wide for its room is drawn smaller, but not below this size
// (nor below its own, when that is smaller still).
constexpr double kSmallestLabelPoints = 6;
// How much smaller each further try is, when the size that the widths
// promise is still a little too wide.
constexpr double kShrinkStepPoints = 0.1;

}  // namespace

DrawnLabel LayOutLabel(const WorksheetPage& page, const PageElement& element, const QPaintDevice& device) {
    const PageLabel& label = std::get<PageLabel>(element.body);
    const SheetScale scale(device, page);
    const double room = scale.Width(label.room.value_or(page.BandWidth() - element.box.left));
    QFont font = ToQFont(label.font);
    QString text = TextForFont(label.caption, font);
    QFontMetricsF metrics(font, &device);
    // Every size keeps the baseline of the designed one, so a smaller
    // caption still stands on one line with its neighbours.
    const double baseline = metrics.ascent();
    double width = metrics.horizontalAdvance(text);
    if (width > room) {
        const double smallest = std::min(kSmallestLabelPoints, label.font.points);
        double points = std::max(smallest, label.font.points * room / width);
        for (;;) {
            font.setPointSizeF(points);
            metrics = QFontMetricsF(font, &device);
            width = metrics.horizontalAdvance(text);
            if (width <= room || points <= smallest) break;
            points = std::max(smallest, points - kShrinkStepPoints);
        }
        if (width > room) {
            text = metrics.elidedText(text, Qt::ElideRight, room);
            width = metrics.horizontalAdvance(text);
        }
    }
    QRectF rect = scale.Rect(element.box);
    rect.setWidth(width);
    return DrawnLabel{rect, font, text, baseline};
}

QFont ToQFont(const PageFont& font) {
    QFont result(Q(font.family));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    // Unhinted outlines keep the advances, and so the wrapping and the label
    // widths, the same at every resolution.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QString TextForFont(const std::string& text, const QFont& font) {
    QString result = Q(text);
    // The font itself, without the fallbacks that QFontMetrics would count.
    const QRawFont own = QRawFont::fromFont(font);
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isSurrogate() || c.decompositionTag() != QChar::Canonical || own.supportsCharacter(c)) continue;
        const QString parts = c.decomposition();
        if (!std::all_of(parts.begin(), parts.end(), [&](QChar part) { return own.supportsCharacter(part); })) continue;
        result.replace(i, 1, parts);
        i += parts.size() - 1;
    }
    return result;
}

const QImage& PictureImage(PictureId picture) {
    static std::array<QImage, 4> decoded;
    QImage& image = decoded.at(static_cast<std::size_t>(picture));
    if (image.isNull()) {
        const RgbPicture rgb = DecodeJpeg(PictureJpegBytes(picture));
        image = QImage(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888).copy();
        image.setDotsPerMeterX(3780);  // 96 pixels an inch
        image.setDotsPerMeterY(3780);
    }
    return image;
}

void DrawPage(QPainter& painter, const WorksheetPage& page) {
    const SheetScale scale(*painter.device(), page);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    painter.fillRect(scale.Rect(Box{0, 0, page.BandWidth(), page.BandHeight()}), Qt::white);
    for (const PageElement& element : page.Elements()) {
        std::visit(
            [&](const auto& body) {
                using Kind = std::decay_t<decltype(body)>;
                if constexpr (std::is_same_v<Kind, PageLabel>) DrawLabel(painter, page, element);
                if constexpr (std::is_same_v<Kind, PageTextCell>) DrawCell(painter, scale, element.box, body);
                if constexpr (std::is_same_v<Kind, PageLine>) DrawLine(painter, scale, element.box, body);
                if constexpr (std::is_same_v<Kind, PagePicture>) DrawPicture(painter, scale, element.box, body);
            },
            element.body);
    }
    painter.restore();
}

}  // namespace tarvek
