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
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ground/qt_text.h"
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

// The areas where the elements drawn so far may have put ink; their white
// grounds are no ink. A ground that meets none of them would paint white on
// the white sheet and is left out: on a PDF page a filled rectangle costs
// more than the text on it. The areas are kept in a coarse grid of the
// sheet, so that a ground is tested against its neighbours only.
class InkAreas {
public:
    explicit InkAreas(const QSizeF& sheet) : cellWidth_(sheet.width() / kColumns), cellHeight_(sheet.height() / kRows) {
        first_.fill(kNone);
    }

    void Add(const QRectF& area) {
        if (area.isEmpty()) return;
        areas_.push_back(area.adjusted(-2, -2, 2, 2));  // and the pixels its edges shade
        const Cells cells = CellsOf(areas_.back());
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                std::uint32_t& first = first_[Index(row, column)];
                entries_.push_back({static_cast<std::uint32_t>(areas_.size() - 1), first});
                first = static_cast<std::uint32_t>(entries_.size() - 1);
            }
        }
    }

    bool Meet(const QRectF& ground) const {
        const Cells cells = CellsOf(ground);
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                for (std::uint32_t at = first_[Index(row, column)]; at != kNone; at = entries_[at].next) {
                    if (areas_[entries_[at].area].intersects(ground)) return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 24;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The grid cells an area lies in, first and last of each way.
    struct Cells {
        int left, right, top, bottom;
    };
    Cells CellsOf(const QRectF& area) const {
        const auto cell = [](double at, double size, int count) {
            return std::clamp(static_cast<int>(at / size), 0, count - 1);
        };
        return {cell(area.left(), cellWidth_, kColumns), cell(area.right(), cellWidth_, kColumns),
                cell(area.top(), cellHeight_, kRows), cell(area.bottom(), cellHeight_, kRows)};
    }
    static std::size_t Index(int row, int column) { return static_cast<std::size_t>(row * kColumns + column); }

    // Each grid cell's areas, as a list through the entries, the latest first.
    struct Entry {
        std::uint32_t area;
        std::uint32_t next;
    };

    double cellWidth_;
    double cellHeight_;
    std::vector<QRectF> areas_;
    std::vector<Entry> entries_;
    std::array<std::uint32_t, kColumns * kRows> first_;
};

// A page font as drawn on the device, with the ink of each of its
// characters as it is met.
class DeviceFont {
public:
    DeviceFont(const PageFont& page, QPaintDevice* device)
        : page_(page), font_(ToQFont(page)), onDevice_(font_, device), metrics_(font_, device) {}

    const PageFont& Page() const { return page_; }
    const QFont& Font() const { return font_; }
    // The font resolved for the device once, for the layouts of its texts.
    const QFont& OnDevice() const { return onDevice_; }
    const QFontMetricsF& Metrics() const { return metrics_; }

    // The ink of the character's glyph, from the pen's place on the
    // baseline, and how far it reaches beyond the advance.
    struct Ink {
        QRectF bounds;
        double beyondAdvance;
    };
    const Ink& InkOf(QChar c) {
        if (c.unicode() < ascii_.size()) {
            std::optional<Ink>& known = ascii_[c.unicode()];
            if (!known) known = Measure(c);
            return *known;
        }
        const auto found = inks_.find(c.unicode());
        if (found != inks_.end()) return found->second;
        return inks_.emplace(c.unicode(), Measure(c)).first->second;
    }

private:
    Ink Measure(QChar c) const {
        const QRectF bounds = metrics_.boundingRect(c);
        return {bounds, bounds.right() - metrics_.horizontalAdvance(c)};
    }

    PageFont page_;
    QFont font_;
    QFont onDevice_;
    QFontMetricsF metrics_;
    std::array<std::optional<Ink>, 128> ascii_;
    std::unordered_map<char16_t, Ink> inks_;
};

// What a page draws with: the painter, the scale, the ink so far, and the
// fonts of the page met so far (a page has a handful).
struct PageCanvas {
    QPainter& painter;
    const SheetScale& scale;
    InkAreas ink;
    std::deque<DeviceFont> fonts;  // the references handed out stay valid

    DeviceFont& Font(const PageFont& font) {
        for (DeviceFont& known : fonts) {
            const PageFont& page = known.Page();
            if (page.points == font.points && page.bold == font.bold && page.underline == font.underline &&
                page.family == font.family) {
                return known;
            }
        }
        return fonts.emplace_back(font, painter.device());
    }

    // A white ground, where it covers something.
    void Ground(const QRectF& rect) {
        if (ink.Meet(rect)) painter.fillRect(rect, Qt::white);
    }
    void Ink(const QRectF& rect) {
        painter.fillRect(rect, Qt::black);
        ink.Add(rect);
    }
};

// The ink of a line of text drawn at `origin`: across the line's advance,
// widened by the side bearings of its glyphs, and from the highest to the
// lowest of them (the underline included); with a mark that shaping places
// over another letter, the line's whole height and a quarter more on every
// side.
QRectF TextInk(const QTextLine& line, const QString& text, const QPointF& origin, DeviceFont& font) {
    const QRectF advance = line.naturalTextRect().translated(origin);
    double left = 0, beyond = 0;
    double top = 0, bottom = 0;
    bool inked = false;
    for (qsizetype i = line.textStart(); i < line.textStart() + line.textLength(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) continue;
        if (c.isMark() || c.isSurrogate()) {
            const double reach = line.height() / 4;
            return advance.adjusted(-reach, -reach, reach, reach);
        }
        const DeviceFont::Ink& ink = font.InkOf(c);
        top = inked ? std::min(top, ink.bounds.top()) : ink.bounds.top();
        bottom = inked ? std::max(bottom, ink.bounds.bottom()) : ink.bounds.bottom();
        left = std::min(left, ink.bounds.left());
        beyond = std::max(beyond, ink.beyondAdvance);
        inked = true;
    }
    double width = advance.width();
    if (font.Font().underline()) {
        inked = true;
        bottom = std::max(bottom, font.Metrics().underlinePos() + font.Metrics().lineWidth());
        width = std::max(width, line.horizontalAdvance());
    }
    if (!inked) return {};
    const double baseline = advance.top() + line.ascent();
    return QRectF(advance.left() + left, baseline + top, width - left + beyond, bottom - top);
}

// A single line laid out and shaped once: its glyphs are kept for drawing.
struct SingleLine {
    QTextLayout layout;
    QTextLine line;

    // The font is the one resolved for the device the line is drawn on.
    SingleLine(const QString& text, const QFont& font) : layout(text, font) {
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
};

// A caption too wide for its room is drawn smaller, but not below this size
// (nor below its own, when that is smaller still).
constexpr double kSmallestLabelPoints = 6;
// How much smaller each further try is, when the size that the widths
// promise is still a little too wide.
constexpr double kShrinkStepPoints = 0.1;

// The room a label's caption may take, in device pixels.
double LabelRoom(const SheetScale& scale, const WorksheetPage& page, const PageElement& element,
                 const PageLabel& label) {
    return scale.Width(label.room.value_or(page.BandWidth() - element.box.left));
}

// The text broken into at most `most` lines no wider than the room, each
// after a dash or a blank (which it keeps; a blank at a line's end takes no
// room); nothing when it does not break so.
std::optional<std::vector<QString>> BrokenLines(const QString& text, const QFontMetricsF& metrics, double room,
                                                int most) {
    std::vector<QString> pieces;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('-') || text[i] == QLatin1Char(' ')) {
            pieces.push_back(text.mid(from, i + 1 - from));
            from = i + 1;
        }
    }
    // An empty text is one empty line.
    if (from < text.size() || pieces.empty()) pieces.push_back(text.mid(from));
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line.trimmed()) <= room; };
    std::vector<QString> lines;
    for (const QString& piece : pieces) {
        if (!lines.empty() && fits(lines.back() + piece)) {
            lines.back() += piece;
            continue;
        }
        if (!fits(piece) || static_cast<int>(lines.size()) == most) return std::nullopt;
        lines.push_back(piece);
    }
    return lines;
}

// A label of more lines than one: at the largest size, down to the
// smallest, at which its caption fits its room on one line, or on its lines
// inside its box's height; at the smallest size past that, one line cut
// short.
DrawnLabel LayOutLines(const PageLabel& label, const QRectF& box, double room, const QPaintDevice& device) {
    QFont font = ToQFont(label.font);
    const QString text = TextForFont(label.caption, font);
    const double smallest = std::min(kSmallestLabelPoints, label.font.points);
    for (double points = label.font.points;; points = std::max(smallest, points - kShrinkStepPoints)) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, &device);
        for (int count = 1; count <= label.lines; ++count) {
            std::optional<std::vector<QString>> lines = BrokenLines(text, metrics, room, count);
            const double height = metrics.height() + (count - 1) * metrics.lineSpacing();
            if (!lines || (count > 1 && height > box.height())) continue;
            // Lines of even lengths: the narrowest room that still breaks
            // the text into as many.
            for (double wide = room, narrow = 0; count > 1 && wide - narrow > 1;) {
                const double middle = (wide + narrow) / 2;
                if (std::optional<std::vector<QString>> even = BrokenLines(text, metrics, middle, count)) {
                    lines = std::move(even);
                    wide = middle;
                } else {
                    narrow = middle;
                }
            }
            double width = 0;
            for (const QString& line : *lines) width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
            const QRectF rect(box.left(), box.top() + (box.height() - height) / 2, width, height);
            return DrawnLabel{rect, font, text, metrics.ascent(), *lines, metrics.lineSpacing()};
        }
        if (points <= smallest) {
            const QString cut = metrics.elidedText(text, Qt::ElideRight, room);
            const QRectF rect(box.left(), box.top() + (box.height() - metrics.height()) / 2,
                              metrics.horizontalAdvance(cut), metrics.height());
            return DrawnLabel{rect, font, cut, metrics.ascent(), {cut}, metrics.lineSpacing()};
        }
    }
}

void DrawLabel(PageCanvas& canvas, const WorksheetPage& page, const PageElement& element, const PageLabel& label) {
    DeviceFont& font = canvas.Font(label.font);
    const SingleLine caption(TextForFont(label.caption, font.Font()), font.OnDevice());
    const double width = caption.line.isValid() ? caption.line.horizontalAdvance() : 0;
    QRectF rect = canvas.scale.Rect(element.box);
    if (width <= LabelRoom(canvas.scale, page, element, label) && (label.lines == 1 || caption.line.isValid())) {
        // In its own size, as LayOutLabel lays it out, shaped once; a label
        // of more lines on one, in the middle of its box's height.
        if (label.lines > 1) {
            const double height = caption.line.height();
            rect = QRectF(rect.left(), rect.top() + (rect.height() - height) / 2, rect.width(), height);
        }
        rect.setWidth(width);
        canvas.Ground(rect);
        if (!caption.line.isValid()) return;
        caption.line.draw(&canvas.painter, rect.topLeft());
        canvas.ink.Add(TextInk(caption.line, caption.layout.text(), rect.topLeft(), font));
        return;
    }
    // Too wide for its room, or of more lines: smaller, on more lines, or
    // cut short.
    const DrawnLabel drawn = LayOutLabel(page, element, *canvas.painter.device());
    canvas.Ground(drawn.rect);
    if (drawn.text.isEmpty()) return;
    canvas.painter.setFont(drawn.font);
    for (std::size_t i = 0; i < drawn.lines.size(); ++i) {
        const double baseline = drawn.rect.top() + drawn.baseline + static_cast<double>(i) * drawn.pitch;
        canvas.painter.drawText(QPointF(drawn.rect.left(), baseline), drawn.lines[i]);
    }
    const QFontMetricsF metrics(drawn.font, canvas.painter.device());
    const double reach = metrics.height() / 4;
    const double lower = static_cast<double>(drawn.lines.size() - 1) * drawn.pitch + metrics.descent();
    canvas.ink.Add(QRectF(drawn.rect.left(), drawn.rect.top(), drawn.rect.width(), drawn.baseline + lower)
                       .adjusted(-reach, -reach, reach, reach));
}

void DrawFrame(PageCanvas& canvas, const QRectF& rect, const FrameLines& frame) {
    const double t = canvas.scale.StrokePixels(kFramePoints);
    if (frame.top) canvas.Ink(QRectF(rect.left(), rect.top(), rect.width(), t));
    if (frame.bottom) canvas.Ink(QRectF(rect.left(), rect.bottom() - t, rect.width(), t));
    if (frame.left) canvas.Ink(QRectF(rect.left(), rect.top(), t, rect.height()));
    if (frame.right) canvas.Ink(QRectF(rect.right() - t, rect.top(), t, rect.height()));
}

// The resolutions a page is drawn at: the preview's screen, and the
// printer's and the PDF writer's.
constexpr int kScreenDotsPerInch = 96;
constexpr int kPrintDotsPerInch = 1200;

// A device of the resolution to measure texts on.
const QImage& MeasuringDevice(int dotsPerInch) {
    const auto make = [](int dpi) {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        return image;
    };
    static const QImage screen = make(kScreenDotsPerInch);
    static const QImage print = make(kPrintDotsPerInch);
    return dotsPerInch == kPrintDotsPerInch ? print : screen;
}

// A device draws a font at a whole number of its pixels, so on a screen or
// a coarse image a text runs a few per cent wider than on paper, where the
// pages' layouts measure it (6.5 points at 72 dpi are 7 pixels, not 6.5).
// The factor by which the device widens the text, at least 1.
double DeviceWidening(const QString& text, const QFont& font, const QPaintDevice* device) {
    const QImage& fine = MeasuringDevice(kPrintDotsPerInch);
    // On a device as fine as that (a PDF page) nothing widens, and nothing
    // need be measured.
    if (device->logicalDpiX() == fine.logicalDpiX()) return 1;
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
void DrawCell(PageCanvas& canvas, const Box& box, const PageTextCell& cell) {
    const QRectF designed = canvas.scale.Rect(box);
    const double padding = canvas.scale.Width(cell.padding);
    DeviceFont& font = canvas.Font(cell.font);
    QString text = TextForFont(cell.text, font.Font());
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font.OnDevice());
    // The glyphs shaped for the layout are kept for drawing.
    layout.setCacheEnabled(true);
    QTextOption option(ToQt(cell.align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double width = std::max(0.0, designed.width() - 2 * padding);
    // And a pixel more: a line's last glyph may reach past its advance.
    const double widened = width * DeviceWidening(text, font.Font(), canvas.painter.device()) + 1;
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
    canvas.Ground(rect);
    const QPointF origin = rect.topLeft() + QPointF(padding - shift, 0);
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        line.draw(&canvas.painter, origin);
        canvas.ink.Add(TextInk(line, text, origin, font));
    }
    DrawFrame(canvas, rect, cell.frame);
}

void DrawLine(PageCanvas& canvas, const Box& box, const PageLine& line) {
    const QRectF rect = canvas.scale.Rect(box);
    const double t = canvas.scale.StrokePixels(kLinePoints[line.pen == 2 ? 1 : 0]);
    canvas.Ink(QRectF(rect.left(), rect.center().y() - t / 2, rect.width(), t));
}

// Natural size at 96 pixels an inch, centred in the box, clipped to it.
void DrawPicture(PageCanvas& canvas, const Box& box, const PagePicture& picture) {
    const QImage& image = PictureImage(picture.picture);
    const QRectF rect = canvas.scale.Rect(box);
    const Box natural{0, 0, image.width() * kTenthsPerPagePixel, image.height() * kTenthsPerPagePixel};
    QRectF target = canvas.scale.Rect(natural);
    target.moveCenter(rect.center());
    QPainter& painter = canvas.painter;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawImage(target, image);
    painter.restore();
    canvas.ink.Add(target.intersected(rect));
}

}  // namespace

DrawnLabel LayOutLabel(const WorksheetPage& page, const PageElement& element, const QPaintDevice& device) {
    const PageLabel& label = std::get<PageLabel>(element.body);
    const SheetScale scale(device, page);
    const double room = LabelRoom(scale, page, element, label);
    if (label.lines > 1) return LayOutLines(label, scale.Rect(element.box), room, device);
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
    return DrawnLabel{rect, font, text, baseline, {text}, metrics.lineSpacing()};
}

namespace {

// The face that stands in on the pages for the rounded font they name: it
// has every Turkish letter of its own, in its one style, so that a PDF's
// text reads and searches as it is written ("İ", "Ğ", "ğ"), where a face
// that lacks them spells them as a base letter and a mark.
constexpr const char* kRoundedFont = "Comic Sans MS";
constexpr const char* kRoundedFace = "Quicksand";

}  // namespace

QFont ToQFont(const PageFont& font) {
    QFont result(font.family == kRoundedFont ? QString(kRoundedFace) : Q(font.family));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    // Unhinted outlines keep the advances, and so the wrapping and the label
    // widths, the same at every resolution.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

double LaidOutWidth(const QString& shown, const QFont& font) {
    double widest = 0;
    for (const int dpi : {kScreenDotsPerInch, kPrintDotsPerInch}) {
        const QImage& device = MeasuringDevice(dpi);
        widest = std::max(widest, QFontMetricsF(font, &device).horizontalAdvance(shown) * 254.0 / device.logicalDpiX());
    }
    return widest;
}

QString TextForFont(const std::string& text, const QFont& font) {
    QString result = Q(text);
    // The font itself, without the fallbacks that QFontMetrics would count;
    // looked at only for a letter with a decomposition (never for digits).
    std::optional<QRawFont> own;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isSurrogate() || c.decompositionTag() != QChar::Canonical) continue;
        if (!own) own = QRawFont::fromFont(font);
        if (own->supportsCharacter(c)) continue;
        const QString parts = c.decomposition();
        if (!std::all_of(parts.begin(), parts.end(), [&](QChar part) { return own->supportsCharacter(part); })) continue;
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
    const PaperSize paper = SizeOf(page.PaperKind());
    PageCanvas canvas{painter, scale, InkAreas(scale.Rect(Box{0, 0, paper.width, paper.height}).size()), {}};
    painter.fillRect(scale.Rect(Box{0, 0, page.BandWidth(), page.BandHeight()}), Qt::white);
    for (const PageElement& element : page.Elements()) {
        std::visit(
            [&](const auto& body) {
                using Kind = std::decay_t<decltype(body)>;
                if constexpr (std::is_same_v<Kind, PageLabel>) DrawLabel(canvas, page, element, body);
                if constexpr (std::is_same_v<Kind, PageTextCell>) DrawCell(canvas, element.box, body);
                if constexpr (std::is_same_v<Kind, PageLine>) DrawLine(canvas, element.box, body);
                if constexpr (std::is_same_v<Kind, PagePicture>) DrawPicture(canvas, element.box, body);
            },
            element.body);
    }
    painter.restore();
}

}  // namespace tarvek
