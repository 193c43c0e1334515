// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printable worksheet page as plain data: paper, margins, one content
// area and an ordered list of named elements. Boxes are in tenths of a
// millimetre from the content area's top-left corner; run-time moves and
// sizes come in page pixels of 1/96 inch.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace tarvek {

enum class Paper { A4, A5 };

struct PaperSize {
    double width;   // 0.1 mm
    double height;  // 0.1 mm
};
PaperSize SizeOf(Paper paper);

// Tenths of a millimetre in one page pixel (1/96 inch).
inline constexpr double kTenthsPerPagePixel = 254.0 / 96.0;

struct Margins {
    double top, bottom, left, right;  // 0.1 mm
};

struct Box {
    double left, top, width, height;  // 0.1 mm
};

struct PageFont {
    std::string family;
    double points;
    bool bold = false;
    bool underline = false;
};

enum class Align { Left, Center, Right };

struct FrameLines {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
};

// A fixed caption on opaque white, on one line; its width follows the
// caption, up to the label's room: the width in 0.1 mm it may take from its
// left edge before it would reach the next label. A caption wider than its
// room is drawn smaller, down to a size still easy to read, and past that cut
// short with "…". A label without a room may reach the content area's right
// edge.
//
// A label of more lines than one goes on in the next line, broken after a
// dash or a blank, before it is drawn smaller; its lines stand in the middle
// of its box's height and keep inside it.
struct PageLabel {
    std::string caption;
    PageFont font;
    std::optional<double> room = std::nullopt;
    int lines = 1;  // the most it may take
};

// A text box that page-filling code writes into. Lines wrap between words;
// lines that do not fit the height are not shown, unless the cell stretches.
struct PageTextCell {
    std::string text;
    PageFont font;
    Align align = Align::Left;
    FrameLines frame;
    bool stretch = false;
    // Room kept free inside the left and right sides, in 0.1 mm: the text
    // is laid out in the box narrowed by it on both sides.
    double padding = 0;
};

// A horizontal line through the vertical middle of its box.
struct PageLine {
    int pen = 1;  // 1 thin, 2 twice as wide
};

// The JPEG strips of the pages.
enum class PictureId { A4Header, A4Footer, A5Header, A5Footer };

struct PictureSize {
    int width;   // pixels at 96 per inch
    int height;
};
PictureSize NaturalSize(PictureId picture);

// A picture drawn at its natural size, centred in its box and clipped to it.
struct PagePicture {
    PictureId picture;
};
// Where the picture's pixels land in its box.
Box DrawnPictureBox(const Box& box, PictureId picture);

using ElementBody = std::variant<PageLabel, PageTextCell, PageLine, PagePicture>;

struct PageElement {
    std::string name;
    Box box;
    ElementBody body;
};

class WorksheetPage {
public:
    WorksheetPage(std::string name, Paper paper, Margins margins, std::string bandName, double bandWidth,
                  double bandHeight);

    const std::string& Name() const { return name_; }
    Paper PaperKind() const { return paper_; }
    const Margins& PageMargins() const { return margins_; }
    const std::string& BandName() const { return bandName_; }
    double BandWidth() const { return bandWidth_; }
    double BandHeight() const { return bandHeight_; }
    const PageFont& DefaultFont() const { return defaultFont_; }

    // Elements in drawing order.
    const std::vector<PageElement>& Elements() const { return elements_; }

    // Layout building: names are unique within the page.
    PageElement& Add(std::string name, const Box& box, ElementBody body);
    PageElement& AddLabel(std::string name, double left, double top, double height, std::string caption,
                          PageFont font, std::optional<double> room = std::nullopt);
    PageElement& AddCell(std::string name, const Box& box, PageTextCell cell);
    PageElement& AddLine(std::string name, const Box& box, int pen);
    // A picture whose box takes the picture's natural size at 96 dpi.
    PageElement& AddAutoSizedPicture(std::string name, double left, double top, PictureId picture);
    PageElement& AddPicture(std::string name, const Box& box, PictureId picture);

    bool Has(std::string_view name) const;
    // Throws when the page has no element of that name.
    const PageElement& Element(std::string_view name) const;
    PageElement& Element(std::string_view name);
    const PageTextCell& Cell(std::string_view name) const;
    PageTextCell& Cell(std::string_view name);
    const PageLabel& Label(std::string_view name) const;
    PageLabel& Label(std::string_view name);

private:
    std::string name_;
    Paper paper_;
    Margins margins_;
    std::string bandName_;
    double bandWidth_;
    double bandHeight_;
    PageFont defaultFont_{"Arial", 10};
    std::vector<PageElement> elements_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The operations page-filling code uses.
void SetCellText(WorksheetPage& page, std::string_view cell, std::string text);
void SetLabelCaption(WorksheetPage& page, std::string_view label, std::string text);
void SetElementLeft(WorksheetPage& page, std::string_view element, int pagePixels);
void SetElementWidth(WorksheetPage& page, std::string_view element, int pagePixels);
// The teacher label becomes "Hazırlayan: " and the teacher text (empty when
// the text is empty); the date label the date text as typed.
void WriteTeacherAndDate(WorksheetPage& page, std::string_view teacherLabel, std::string_view dateLabel,
                         const std::string& teacherText, const std::string& dateText);

}  // namespace tarvek
