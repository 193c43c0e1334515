// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_keys.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "column/column_answers.h"

namespace tarvek {

namespace {

// Everything below in page pixels, from the content area's corner.

// The answer of a column problem starts this far below its answer line's
// top: the line runs through the middle of its 5-pixel box, and even the
// thick pen ends above this.
constexpr double kAnswerBelowLine = 4;
// A minus sign of the working stands this far left of its partial dividend.
constexpr double kMinusGap = 2;
// The line under a product keeps this far from the product's digits above
// it and the difference's below.
constexpr double kRuleGap = 2.5;
// The quotient starts this far below the bar under the divisor.
constexpr double kQuotientBelowBar = 1;
// Elements may reach into the side margins, but keep 5 mm of the paper's
// edge clear, where printers do not print.
constexpr double kPaperEdgeKept = 50;  // 0.1 mm
// A frame line is one point wide.
constexpr double kFramePixels = 96.0 / 72.0;

double Px(double tenths) { return tenths / kTenthsPerPagePixel; }
Box TenthsBox(double left, double top, double width, double height) {
    return Box{left * kTenthsPerPagePixel, top * kTenthsPerPagePixel, width * kTenthsPerPagePixel,
               height * kTenthsPerPagePixel};
}

double Width(const std::string& text, double points) { return ArialTextWidth(text, points); }
// A cell of one line shows it when the line's base line lies inside it.
double LineBox(double points) { return ArialAscent(points) + 1; }

PageTextCell TextCell(std::string text, double points, Align align, double padding = 0) {
    return PageTextCell{std::move(text), PageFont{"Arial", points}, align, {}, false, padding * kTenthsPerPagePixel};
}

// A one-line cell whose text ends at right.
void AddRightAligned(WorksheetPage& page, std::string name, const std::string& text, double points, double right,
                     double top) {
    const double width = Width(text, points) + kTextGap;
    page.AddCell(std::move(name), TenthsBox(right - width, top, width, LineBox(points)),
                 TextCell(text, points, Align::Right));
}

// ---------------------------------------------------------------------------
// Column key

// The lowest picture of the page: the footer strip.
PageElement* FooterPicture(WorksheetPage& page) {
    PageElement* footer = nullptr;
    for (const PageElement& element : page.Elements()) {
        if (std::holds_alternative<PagePicture>(element.body) && (!footer || element.box.top > footer->box.top)) {
            footer = &page.Element(element.name);
        }
    }
    return footer;
}

// ---------------------------------------------------------------------------
// Division key

// Where problem k of a filled division page stands.
struct DivisionPlace {
    double top;            // of the dividend cell: the row's top
    double bar;            // the dividend cell's right edge: the division's bar
    double digitsRight;    // where the dividend's last digit ends
    double digitsLeft;     // where its first digit begins
    double divisorRight;   // the divisor cell's right edge, where its bar ends
    double divisorBottom;  // the divisor cell's bottom, where its bar lies
    double padding;        // inside the divisor cell, before its digits
    double bottom;         // how far down the problem's room reaches
};

// The cells and lines of one problem's answer, in page pixels, added to
// the page once the answer is known to fit.
struct Piece {
    std::string name;
    Box box;
    std::variant<PageTextCell, PageLine> body;
};

struct Plan {
    std::vector<Piece> pieces;
    double left = 0;      // the leftmost edge
    double right = 0;     // the rightmost edge
    double bottom = 0;    // the lowest edge
    double barRight = 0;  // how far the bar under the divisor should reach
};

Piece RightAligned(std::string name, const std::string& text, double points, double right, double top) {
    const double width = Width(text, points) + kTextGap;
    return Piece{std::move(name), Box{right - width, top, width, LineBox(points)},
                 TextCell(text, points, Align::Right)};
}

// In the quotient's place: right of the bar, where the divisor's digits
// begin.
Piece UnderTheBar(std::string name, const std::string& text, double points, const DivisionPlace& place, double top) {
    return Piece{std::move(name), Box{place.bar + place.padding, top, Width(text, points) + kTextGap, LineBox(points)},
                 TextCell(text, points, Align::Left)};
}

void Extend(Plan& plan, const Piece& piece) {
    const Box& b = piece.box;
    plan.left = plan.pieces.empty() ? b.left : std::min(plan.left, b.left);
    plan.right = plan.pieces.empty() ? b.left + b.width : std::max(plan.right, b.left + b.width);
    plan.bottom = std::max(plan.bottom, b.top + b.height);
    plan.pieces.push_back(piece);
}

// The working under the dividend, in the page's font, and the quotient
// under the bar.
Plan Working(int k, const LongDivision& division, const DivisionPlace& place, double points) {
    const double digit = Width("0", points);
    const int places = static_cast<int>(division.dividend.size());
    const auto placeRight = [&](int p) { return place.digitsRight - (places - 1 - p) * digit; };
    const auto placeLeft = [&](int p) { return placeRight(p) - digit; };
    const double ascent = ArialAscent(points);
    const double digitTop = ascent - ArialDigitHeight(points);  // below a cell's top

    Plan plan;
    Extend(plan, UnderTheBar(QuotientCellName(k), division.quotient, points, place,
                             place.divisorBottom + kQuotientBelowBar));
    plan.barRight = plan.right;
    // Each line of figures starts where the one above ends.
    double top = place.top + LineBox(points);
    for (std::size_t i = 0; i < division.steps.size(); ++i) {
        const DivisionStep& step = division.steps[i];
        const int j = static_cast<int>(i) + 1;
        Extend(plan, RightAligned(StepMinusName(k, j), "-", points, placeLeft(step.firstPlace) - kMinusGap, top));
        Extend(plan, RightAligned(StepProductName(k, j), step.product, points, placeRight(step.lastPlace), top));
        // The line under the product, as far from the product's digits as
        // from the difference's; drawn after the difference's cell, whose
        // box it crosses.
        const double lineTop = top + ascent + kRuleGap;
        const double restTop = lineTop + kFramePixels + kRuleGap - digitTop;
        Extend(plan, RightAligned(StepRestName(k, j), step.rest, points, placeRight(step.restLastPlace), restTop));
        const double lineLeft = placeLeft(step.firstPlace);
        Extend(plan, Piece{StepLineName(k, j), Box{lineLeft, lineTop, placeRight(step.lastPlace) - lineLeft, kFramePixels},
                           PageLine{1}});
        top = restTop + LineBox(points);
    }
    return plan;
}

// "q, kalan r" in the quotient's place, on one line or on two.
Plan Answer(int k, const LongDivision& division, const DivisionPlace& place, double points, bool twoLines) {
    const double top = place.divisorBottom + kQuotientBelowBar;
    Plan plan;
    if (twoLines) {
        Extend(plan, UnderTheBar(QuotientCellName(k), QuotientPart(division), points, place, top));
        Extend(plan, UnderTheBar(RemainderCellName(k), RemainderPart(division), points, place, top + LineBox(points)));
    } else {
        Extend(plan, UnderTheBar(QuotientCellName(k), DivisionAnswerText(division), points, place, top));
    }
    plan.barRight = place.bar + 2 * place.padding + Width(division.quotient, points);
    return plan;
}

// The largest answer, from the page's font down, that keeps left of right
// and inside the problem's room; one line before two at each size.
std::optional<Plan> FitAnswer(int k, const LongDivision& division, const DivisionPlace& place, double points,
                              double right) {
    for (double p = points; p >= kSmallestPoints; p -= 0.5) {
        for (const bool twoLines : {false, true}) {
            Plan plan = Answer(k, division, place, p, twoLines);
            if (plan.right <= right && plan.bottom <= place.bottom) return plan;
        }
    }
    return std::nullopt;
}

void AddPlan(WorksheetPage& page, const Plan& plan, const DivisionPlace& place, double barLimit, int k) {
    for (const Piece& piece : plan.pieces) {
        const Box& b = piece.box;
        std::visit([&](const auto& body) { page.Add(piece.name, TenthsBox(b.left, b.top, b.width, b.height), body); },
                   piece.body);
    }
    const double barRight = std::min(plan.barRight, barLimit);
    if (barRight > place.divisorRight) {
        page.AddLine(DivisorBarName(k),
                     TenthsBox(place.divisorRight, place.divisorBottom - kFramePixels, barRight - place.divisorRight,
                               kFramePixels),
                     1);
    }
}

}  // namespace

std::string ColumnAnswerCellName(int k) { return "Answer" + std::to_string(k); }
std::string QuotientCellName(int k) { return "Quotient" + std::to_string(k); }
std::string RemainderCellName(int k) { return "Remainder" + std::to_string(k); }
std::string DivisorBarName(int k) { return "DivisorBar" + std::to_string(k); }
std::string StepMinusName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Minus"; }
std::string StepProductName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Product"; }
std::string StepLineName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Line"; }
std::string StepRestName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Rest"; }

WorksheetPage MakeColumnKeyPage(const ColumnPage& column, const ColumnProblemStore& store) {
    ColumnPage key = column;
    FillColumnPage(key, store);
    WorksheetPage& page = key.page;
    SetAnswerKeyHeading(page, ColumnPageKind(key.sheet), "");
    const ColumnAnswerList answers = ColumnAnswers(store, ColumnOperationOfSign(key.sign));

    // The operands' font, or smaller when an answer would reach too near
    // the problem to its left, or the paper's edge.
    const double leftMost = -Px(page.PageMargins().left - kPaperEdgeKept);
    const auto reach = [&](int k) {
        const int right = OperandRightEdge(key.sheet, k);
        return std::min<double>(ColumnProblemReach(key.sheet), right - leftMost);
    };
    const auto fits = [&](double p) {
        for (int k = 1; k <= kColumnSlots; ++k) {
            if (Width(answers[k], p) + kTextGap > reach(k)) return false;
        }
        return true;
    };
    double points = page.Cell(UpperCellName(1)).font.points;
    while (points > kSmallestPoints && !fits(points)) points -= 0.5;

    double lowest = 0;
    for (int k = 1; k <= kColumnSlots; ++k) {
        if (answers[k].empty()) continue;
        const double top = Px(page.Element(AnswerLineName(k)).box.top) + kAnswerBelowLine;
        AddRightAligned(page, ColumnAnswerCellName(k), answers[k], points, OperandRightEdge(key.sheet, k), top);
        lowest = std::max(lowest, top + LineBox(points));
    }
    // The strip is drawn centred in its box: a box that starts lower keeps
    // the strip's middle and loses as much of its top as of its bottom.
    if (PageElement* footer = FooterPicture(page)) {
        const double overlap = lowest + kTextGap - Px(footer->box.top);
        if (overlap > 0) {
            footer->box.top += overlap * kTenthsPerPagePixel;
            footer->box.height -= overlap * kTenthsPerPagePixel;
        }
    }
    return page;
}

WorksheetPage MakeDivisionKeyPage(const DivisionPage& division, const ColumnProblemStore& store) {
    DivisionPage key = division;
    FillDivisionPage(key, store);
    WorksheetPage& page = key.page;
    SetAnswerKeyHeading(page, DivisionPageKind(key.sheet), "");
    const int count = DivisionProblemCount(key.sheet);
    const DivisionAnswerList answers = DivisionAnswers(store, count);
    const double points = page.Cell(DividendCellName(1)).font.points;

    // The room of the last row ends at the furniture below it: everything
    // on the page that is not a problem.
    std::unordered_set<std::string> grid;
    for (int k = 1; k <= count; ++k) {
        grid.insert(DividendCellName(k));
        grid.insert(DivisorCellName(k));
    }
    const auto furnitureBelow = [&](double y) {
        double top = std::numeric_limits<double>::max();
        for (const PageElement& element : page.Elements()) {
            if (!grid.contains(element.name) && Px(element.box.top) > y) top = std::min(top, Px(element.box.top));
        }
        return top;
    };

    std::vector<DivisionPlace> places(count + 1);
    for (int k = 1; k <= count; ++k) {
        const Box dividend = page.Element(DividendCellName(k)).box;
        const Box divisor = page.Element(DivisorCellName(k)).box;
        const PageTextCell& dividendCell = page.Cell(DividendCellName(k));
        DivisionPlace& p = places[k];
        p.top = Px(dividend.top);
        p.bar = Px(dividend.left + dividend.width);
        p.digitsRight = Px(dividend.left + dividend.width - dividendCell.padding);
        p.digitsLeft = p.digitsRight - Width(dividendCell.text, points);
        p.divisorRight = Px(divisor.left + divisor.width);
        p.divisorBottom = Px(divisor.top + divisor.height);
        p.padding = Px(page.Cell(DivisorCellName(k)).padding);
        p.bottom = k + 5 <= count ? Px(page.Element(DividendCellName(k + 5)).box.top) - kProblemGap
                                  : furnitureBelow(p.top) - kTextGap;
    }
    const double contentRight = Px(page.BandWidth());
    const double leftMost = -Px(page.PageMargins().left - kPaperEdgeKept);
    const double rightMost = contentRight + Px(page.PageMargins().right - kPaperEdgeKept);

    // Row by row from the right, since an answer keeps clear of the
    // problem to its right: the working where it fits, its minus signs
    // clear of the problem to the left.
    std::vector<std::optional<Plan>> plans(count + 1);
    std::vector<bool> working(count + 1, false);
    std::vector<double> rights(count + 1);  // how far each answer may reach
    for (int first = 1; first <= count; first += 5) {
        const int last = std::min(first + 4, count);
        for (int k = last; k >= first; --k) {
            const double left = k == first ? leftMost : places[k - 1].divisorRight + kProblemGap;
            rights[k] = k == last ? rightMost
                                  : (working[k + 1] ? plans[k + 1]->left : places[k + 1].digitsLeft) - kProblemGap;
            if (!answers[k]) continue;
            Plan plan = Working(k, *answers[k], places[k], points);
            if (plan.bottom <= places[k].bottom && plan.left >= left && plan.right <= rights[k]) {
                plans[k] = std::move(plan);
                working[k] = true;
            }
        }
    }
    // Where the working has no room, "q, kalan r": in the problem's own
    // room if it fits there at any size, else on under the next dividend
    // when nothing stands under that.
    for (int k = 1; k <= count; ++k) {
        if (!answers[k]) continue;
        if (!working[k]) {
            const bool lastInRow = k % 5 == 0 || k == count;
            const double farRight =
                lastInRow || working[k + 1] ? rights[k] : places[k + 1].digitsRight - kProblemGap;
            plans[k] = FitAnswer(k, *answers[k], places[k], points, rights[k]);
            if (!plans[k]) plans[k] = FitAnswer(k, *answers[k], places[k], points, farRight);
            // Nothing the generators make comes here: the smallest font.
            if (!plans[k]) plans[k] = Answer(k, *answers[k], places[k], kSmallestPoints, true);
        }
        AddPlan(page, *plans[k], places[k], rights[k], k);
    }
    return page;
}

}  // namespace tarvek
