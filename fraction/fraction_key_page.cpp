// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/fraction_key_page.h"

#include <algorithm>
#include <vector>

#include "fraction/fraction_answers.h"
#include "fraction/fraction_page.h"
#include "page/page_skeletons.h"

namespace tarvek {

namespace {

// The answer's places, in 0.1 mm, left to right from the end of the
// problem's "=" cell. A fraction is as wide as the sheet's, or wider for
// numbers of three digits and more (4 5/6 x 4 5/6 = 841/36); a whole part
// before a fraction stands right against it, a whole number alone left
// against the "=".
constexpr double kGap = 20;
constexpr double kFractionWidth = 63.5;
constexpr double kEqualsWidth = 26.5;
constexpr const char* kEquals = "=";
// Room for each digit (the widest digit of the page's font is 2.6 mm at
// 12 pt) and around the digits.
constexpr double kDigitWidth = 27;
constexpr double kDigitMargin = 12;

double WidthFor(const std::string& a, const std::string& b = "") {
    return kDigitWidth * static_cast<double>(std::max(a.size(), b.size())) + kDigitMargin;
}

enum class Line { Numerator, Middle, Denominator };

// One cell of an answer, placed on one of the problem's three lines.
struct AnswerCell {
    Line line;
    double left, width;
    Align align;
    std::string text;
};

std::vector<AnswerCell> LayOut(const FractionAnswer& answer, double left) {
    std::vector<AnswerCell> cells;
    for (const WrittenFraction& form : answer.forms) {
        if (!cells.empty()) {
            cells.push_back({Line::Middle, left, kEqualsWidth, Align::Center, kEquals});
            left += kEqualsWidth;
        }
        if (!form.whole.empty()) {
            const bool alone = form.numerator.empty();
            const double width = WidthFor(form.whole);
            cells.push_back({Line::Middle, left, width, alone ? Align::Left : Align::Right, form.whole});
            left += width;
        }
        if (!form.numerator.empty()) {
            const double width = std::max(kFractionWidth, WidthFor(form.numerator, form.denominator));
            cells.push_back({Line::Numerator, left, width, Align::Center, form.numerator});
            cells.push_back({Line::Denominator, left, width, Align::Center, form.denominator});
            left += width;
        }
    }
    return cells;
}

}  // namespace

std::string FractionAnswerCellName(int k, int n) { return "Answer" + std::to_string(k) + "." + std::to_string(n); }

WorksheetPage MakeFractionKeyPage(const WorksheetPage& sheet, const FractionProblemStore& store,
                                  const std::string& pupil) {
    WorksheetPage page = sheet;
    SetAnswerKeyHeading(page, PageKind::Fraction, pupil);
    struct Placed {
        std::string name;
        Box box;
        PageTextCell cell;
    };
    std::vector<Placed> bars, others;
    for (int k = 1; k <= kFractionProblemCount; ++k) {
        const std::optional<FractionAnswer> answer = AnswerFractionProblem(store, k);
        if (!answer) continue;
        // The answer keeps to the lines of the problem's first fraction and
        // its "=", in the font of the "=".
        const Box equals = page.Element(FractionCellName(7 * k)).box;
        const Box lines[] = {page.Element(FractionCellName(7 * k - 6)).box, equals,
                             page.Element(FractionCellName(7 * k - 5)).box};
        const PageFont font = page.Cell(FractionCellName(7 * k)).font;
        const std::vector<AnswerCell> cells = LayOut(*answer, equals.left + equals.width + kGap);
        for (std::size_t n = 0; n < cells.size(); ++n) {
            const AnswerCell& c = cells[n];
            const Box& line = lines[static_cast<int>(c.line)];
            const bool bar = c.line == Line::Numerator;
            PageTextCell cell;
            cell.text = c.text;
            cell.font = font;
            cell.align = c.align;
            cell.frame.bottom = bar;
            (bar ? bars : others)
                .push_back({FractionAnswerCellName(k, static_cast<int>(n) + 1),
                            Box{c.left, line.top, c.width, line.height}, std::move(cell)});
        }
    }
    // The numerator cells come last, as on the sheet, so that each bar is
    // drawn over the denominator cell below it.
    for (std::vector<Placed>* cells : {&others, &bars}) {
        for (Placed& placed : *cells) page.AddCell(std::move(placed.name), placed.box, std::move(placed.cell));
    }
    return page;
}

}  // namespace tarvek
