// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/page_description.h"

#include <sstream>
#include <variant>

namespace tarvek::testing {

namespace {

std::string FontOf(const PageFont& font) {
    std::ostringstream out;
    out << font.family << " " << font.points << (font.bold ? " bold" : "") << (font.underline ? " underlined" : "");
    return out.str();
}

struct Body {
    std::ostringstream& out;
    void operator()(const PageLabel& label) const {
        out << "label '" << label.caption << "' " << FontOf(label.font);
        if (label.room) out << " room " << *label.room;
    }
    void operator()(const PageTextCell& cell) const {
        out << "cell '" << cell.text << "' " << FontOf(cell.font) << " align " << static_cast<int>(cell.align)
            << " padding " << cell.padding << " frame " << cell.frame.top << cell.frame.bottom << cell.frame.left
            << cell.frame.right << (cell.stretch ? " stretch" : "");
    }
    void operator()(const PageLine& line) const { out << "line pen " << line.pen; }
    void operator()(const PagePicture& picture) const { out << "picture " << static_cast<int>(picture.picture); }
};

}  // namespace

std::vector<std::string> DescribePage(const WorksheetPage& page) {
    std::vector<std::string> lines;
    std::ostringstream head;
    const Margins& m = page.PageMargins();
    head << page.Name() << " paper " << static_cast<int>(page.PaperKind()) << " margins " << m.top << " " << m.bottom
         << " " << m.left << " " << m.right << " band " << page.BandName() << " " << page.BandWidth() << " x "
         << page.BandHeight();
    lines.push_back(head.str());
    for (const PageElement& element : page.Elements()) {
        std::ostringstream out;
        out.precision(10);
        out << element.name << " at " << element.box.left << ", " << element.box.top << " size " << element.box.width
            << " x " << element.box.height << ": ";
        std::visit(Body{out}, element.body);
        lines.push_back(out.str());
    }
    return lines;
}

}  // namespace tarvek::testing
