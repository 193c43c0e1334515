// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/column_keys.h"

#include <algorithm>
#include <limits>
#include <optional>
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
// A frame line is one point wide.
constexpr double kFramePixels = 96.0 / 72.0;

double Px(double tenths) { return tenths / kTenthsPerPagePixel; }
Box TenthsBox(double left, double top, double width, double height) {
    return Box{left * kTenthsPerPagePixel, top * kTenthsPerPagePixel, width * kTenthsPerPagePixel,
               height * kTenthsPerPagePixel};
}

// The widths of the key's texts.
class KeyWidths {
public:
    explicit KeyWidths(const TextMeasure& measure) : widths_(measure) {}
    double Of(const std::string& text, double points) const { return widths_.Of(text, points); }
    // A cell's box holds its text with room to spare, so that it never
    // wraps, even on a device that draws it a little wider.
    double BoxOf(const std::string& text, double points) const { return Of(text, points) * 1.1 + 2; }

private:
    ColumnTextWidths widths_;
};

// A cell of one line shows it when the line's base line lies inside it.
double LineBox(double points) { return ArialAscent(points) + 1; }

PageTextCell TextCell(std::string text, double points, Align align) {
    return PageTextCell{std::move(text), ColumnFont(points), align, {}, false, 0};
}

// A cell or line a key adds, in page pixels.
struct Piece {
    std::string name;
    Box box;
    std::variant<PageTextCell, PageLine> body;
};

PageElement ElementOf(const Piece& piece) {
    const Box& b = piece.box;
    return std::visit(
        [&](const auto& body) { return PageElement{piece.name, TenthsBox(b.left, b.top, b.width, b.height), body}; },
        piece.body);
}

void AddPiece(WorksheetPage& page, const Piece& piece) {
    PageElement element = ElementOf(piece);
    page.Add(std::move(element.name), element.box, std::move(element.body));
}

// A one-line cell whose text ends at right, its box no wider than most.
Piece RightAligned(const KeyWidths& widths, std::string name, const std::string& text, double points, double right,
                   double top, double most = std::numeric_limits<double>::max()) {
    const double width = std::min(widths.BoxOf(text, points), most);
    return Piece{std::move(name), Box{right - width, top, width, LineBox(points)},
                 TextCell(text, points, Align::Right)};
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
    double top;             // of the dividend cell: the row's top
    double bar;             // the dividend cell's right edge: the division's bar
    double digitsRight;     // where the dividend's last digit ends
    double digitsLeft;      // where its first digit begins
    double divisorRight;    // the divisor cell's right edge, where its bar ends
    double divisorBottom;   // the divisor cell's bottom, where its bar lies
    double dividendBottom;  // the dividend cell's bottom, where its bar ends
    double padding;         // inside the divisor cell, before its digits
    double bottom;          // how far down the problem's room reaches
};

// The cells and lines of one problem's answer, added to the page once the
// answer is known to fit.
struct Plan {
    std::vector<Piece> pieces;
    double left = 0;       // the leftmost edge
    double right = 0;      // the rightmost edge
    double bottom = 0;     // the lowest edge
    double barRight = 0;   // how far the bar under the divisor should reach
    bool cramped = false;  // a text wider than its box
};

// In the quotient's place: right of the bar, where the divisor's digits
// begin.
Piece UnderTheBar(const KeyWidths& widths, std::string name, const std::string& text, double points,
                  const DivisionPlace& place, double top) {
    return Piece{std::move(name), Box{place.bar + place.padding, top, widths.BoxOf(text, points), LineBox(points)},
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
Plan Working(const KeyWidths& widths, int k, const LongDivision& division, const DivisionPlace& place,
             double points) {
    const double digit = widths.Of("0", points);
    const int places = static_cast<int>(division.dividend.size());
    const auto placeRight = [&](int p) { return place.digitsRight - (places - 1 - p) * digit; };
    const auto placeLeft = [&](int p) { return placeRight(p) - digit; };
    const double ascent = ArialAscent(points);
    const double digitTop = ascent - ArialDigitHeight(points);  // below a cell's top

    Plan plan;
    Extend(plan, UnderTheBar(widths, QuotientCellName(k), division.quotient, points, place,
                             place.divisorBottom + kQuotientBelowBar));
    plan.barRight = plan.right;
    // Each line of figures starts where the one above ends.
    double top = place.top + LineBox(points);
    for (std::size_t i = 0; i < division.steps.size(); ++i) {
        const DivisionStep& step = division.steps[i];
        const int j = static_cast<int>(i) + 1;
        // The minus sign after the product, whose box may reach under it.
        Extend(plan,
               RightAligned(widths, StepProductName(k, j), step.product, points, placeRight(step.lastPlace), top));
        Extend(plan,
               RightAligned(widths, StepMinusName(k, j), "-", points, placeLeft(step.firstPlace) - kMinusGap, top));
        // The line under the product, as far from the product's digits as
        // from the difference's; drawn after the difference's cell, whose
        // box it crosses.
        const double lineTop = top + ascent + kRuleGap;
        const double restTop = lineTop + kFramePixels + kRuleGap - digitTop;
        Extend(plan, RightAligned(widths, StepRestName(k, j), step.rest, points, placeRight(step.restLastPlace),
                                  restTop));
        const double lineLeft = placeLeft(step.firstPlace);
        Extend(plan, Piece{StepLineName(k, j), Box{lineLeft, lineTop, placeRight(step.lastPlace) - lineLeft, kFramePixels},
                           PageLine{1}});
        top = restTop + LineBox(points);
    }
    return plan;
}

// Where an answer that does not stand in the quotient's place stands: it
// ends at `right`, below the bars, and its boxes reach no further left than
// `left`, giving up their room to spare where there is none.
struct Span {
    double left, right;
};

// "q, kalan r" on one line, or on two ("q," and "kalan r"), or on three
// ("q,", "kalan" and "r"): in the quotient's place, or in the span.
Plan Answer(const KeyWidths& widths, int k, const LongDivision& division, const DivisionPlace& place, double points,
            int lines, std::optional<Span> span = std::nullopt) {
    const std::vector<std::string> texts =
        lines == 1 ? std::vector<std::string>{DivisionAnswerText(division)}
        : lines == 2 ? std::vector<std::string>{QuotientPart(division), RemainderPart(division)}
                     : std::vector<std::string>{QuotientPart(division), kRemainderWord, division.remainder};
    const std::string names[] = {QuotientCellName(k), RemainderCellName(k), RemainderValueCellName(k)};
    Plan plan;
    if (span) {
        double top = std::max(place.divisorBottom, place.dividendBottom) + kQuotientBelowBar;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            Extend(plan, RightAligned(widths, names[i], texts[i], points, span->right, top, span->right - span->left));
            if (widths.Of(texts[i], points) + kTextGap > span->right - span->left) plan.cramped = true;
            top += LineBox(points);
        }
        return plan;
    }
    double top = place.divisorBottom + kQuotientBelowBar;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Extend(plan, UnderTheBar(widths, names[i], texts[i], points, place, top));
        top += LineBox(points);
    }
    plan.barRight = place.bar + 2 * place.padding + widths.Of(division.quotient, points);
    return plan;
}

// The largest answer, from the page's font down, that keeps left of right
// (and in the span, when it has one) and inside the problem's room: on one
// line or two at each size, and only if no size will do, on three.
std::optional<Plan> FitAnswer(const KeyWidths& widths, int k, const LongDivision& division,
                              const DivisionPlace& place, double points, double right,
                              std::optional<Span> span = std::nullopt) {
    for (const auto& lineCounts : {std::vector<int>{1, 2}, std::vector<int>{3}}) {
        for (double p = points; p >= kSmallestPoints; p -= 0.5) {
            for (const int lines : lineCounts) {
                Plan plan = Answer(widths, k, division, place, p, lines, span);
                // In the span the boxes end at its right edge.
                const bool inRoom = span ? !plan.cramped : plan.right <= right;
                if (inRoom && plan.bottom <= place.bottom) return plan;
            }
        }
    }
    return std::nullopt;
}

// The bar under the divisor drawn on as far as the plan's quotient reaches,
// but not past barLimit; none when the divisor's own bar is long enough.
std::optional<PageElement> DivisorBarOf(const Plan& plan, const DivisionPlace& place, double barLimit, int k) {
    const double barRight = std::min(plan.barRight, barLimit);
    if (barRight <= place.divisorRight) return std::nullopt;
    return PageElement{DivisorBarName(k),
                       TenthsBox(place.divisorRight, place.divisorBottom - kFramePixels,
                                 barRight - place.divisorRight, kFramePixels),
                       PageLine{1}};
}

void AddPlan(WorksheetPage& page, const Plan& plan, const DivisionPlace& place, double barLimit, int k) {
    for (const Piece& piece : plan.pieces) AddPiece(page, piece);
    if (std::optional<PageElement> bar = DivisorBarOf(plan, place, barLimit, k)) {
        page.Add(std::move(bar->name), bar->box, std::move(bar->body));
    }
}

// Where problem k of a filled division page stands, its room below left
// open.
DivisionPlace PlaceOf(const WorksheetPage& page, int k, double points, const KeyWidths& widths) {
    const Box dividend = page.Element(DividendCellName(k)).box;
    const Box divisor = page.Element(DivisorCellName(k)).box;
    const PageTextCell& dividendCell = page.Cell(DividendCellName(k));
    DivisionPlace p{};
    p.top = Px(dividend.top);
    p.bar = Px(dividend.left + dividend.width);
    p.digitsRight = Px(dividend.left + dividend.width - dividendCell.padding);
    p.digitsLeft = p.digitsRight - widths.Of(dividendCell.text, points);
    p.divisorRight = Px(divisor.left + divisor.width);
    p.divisorBottom = Px(divisor.top + divisor.height);
    p.dividendBottom = Px(dividend.top + dividend.height);
    p.padding = Px(page.Cell(DivisorCellName(k)).padding);
    return p;
}

}  // namespace

std::string ColumnAnswerCellName(int k) { return "Answer" + std::to_string(k); }
std::string QuotientCellName(int k) { return "Quotient" + std::to_string(k); }
std::string RemainderCellName(int k) { return "Remainder" + std::to_string(k); }
std::string RemainderValueCellName(int k) { return "RemainderValue" + std::to_string(k); }
std::string DivisorBarName(int k) { return "DivisorBar" + std::to_string(k); }
std::string StepMinusName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Minus"; }
std::string StepProductName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Product"; }
std::string StepLineName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Line"; }
std::string StepRestName(int k, int j) { return "Step" + std::to_string(k) + "." + std::to_string(j) + "Rest"; }

WorksheetPage MakeColumnKeyPage(const ColumnPage& column, const ColumnProblemStore& store, const TextMeasure& measure) {
    const KeyWidths widths(measure);
    ColumnPage key = column;
    FillColumnPage(key, store, measure);
    WorksheetPage& page = key.page;
    SetAnswerKeyHeading(page, ColumnPageKind(key.sheet), "");
    const ColumnAnswerList answers = ColumnAnswers(store, ColumnOperationOfSign(key.sign));

    // The operands' font, or smaller when an answer would reach too near
    // the problem to its left, or out of the content area; its box keeps to
    // that reach too, giving up the room to spare where there is none.
    const auto reach = [&](int k) {
        const int right = OperandRightEdge(key.sheet, k);
        return std::min(ColumnProblemReach(key.sheet), right);
    };
    const auto fits = [&](double p) {
        for (int k = 1; k <= kColumnSlots; ++k) {
            if (widths.Of(answers[k], p) + kTextGap > reach(k)) return false;
        }
        return true;
    };
    double points = page.Cell(UpperCellName(1)).font.points;
    while (points > kSmallestPoints && !fits(points)) points -= 0.5;

    double lowest = 0;
    for (int k = 1; k <= kColumnSlots; ++k) {
        if (answers[k].empty()) continue;
        const double top = Px(page.Element(AnswerLineName(k)).box.top) + kAnswerBelowLine;
        AddPiece(page,
                 RightAligned(widths, ColumnAnswerCellName(k), answers[k], points, OperandRightEdge(key.sheet, k), top,
                              reach(k)));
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
    // The sheet code in the strip's white part keeps to what is left of the
    // strip, clear of the answers above it.
    PageElement& code = page.Element(kSheetCodeLabel);
    const double below = (lowest + kTextGap) * kTenthsPerPagePixel;
    if (below > code.box.top) {
        code.box.height = std::max(0.0, code.box.top + code.box.height - below);
        code.box.top = below;
    }
    return page;
}

std::vector<PageElement> DivisionWorking(const DivisionPage& filled, int k, const LongDivision& division,
                                         const TextMeasure& measure) {
    const KeyWidths widths(measure);
    const double points = filled.page.Cell(DividendCellName(k)).font.points;
    const DivisionPlace place = PlaceOf(filled.page, k, points, widths);
    const Plan plan = Working(widths, k, division, place, points);
    std::vector<PageElement> elements;
    for (const Piece& piece : plan.pieces) elements.push_back(ElementOf(piece));
    if (std::optional<PageElement> bar = DivisorBarOf(plan, place, plan.barRight, k)) elements.push_back(std::move(*bar));
    return elements;
}

WorksheetPage MakeDivisionKeyPage(const DivisionPage& division, const ColumnProblemStore& store,
                                  const TextMeasure& measure) {
    const KeyWidths widths(measure);
    DivisionPage key = division;
    FillDivisionPage(key, store, measure);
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
        DivisionPlace& p = places[k];
        p = PlaceOf(page, k, points, widths);
        p.bottom = k + 5 <= count ? Px(page.Element(DividendCellName(k + 5)).box.top) - kProblemGap
                                  : furnitureBelow(p.top) - kTextGap;
    }
    // What the key adds keeps inside the content area, as the sheet's
    // problems do.
    const double leftMost = 0;
    const double rightMost = Px(page.BandWidth());

    // An answer keeps left of the problem to its right (its digits, or its
    // working's minus signs), or on the last problem of a row left of the
    // content area's edge; where nothing stands under the next dividend, an
    // answer that has no other room may go on under it.
    std::vector<std::optional<Plan>> plans(count + 1);
    // Whether problem k's answer stands under its dividend: its working, or
    // at the end of a row an answer that has no room in the quotient's place.
    std::vector<bool> working(count + 1, false);
    std::vector<bool> underDividend(count + 1, false);
    const auto lastInRow = [&](int k) { return k % 5 == 0 || k == count; };
    const auto right = [&](int k) {
        if (lastInRow(k)) return rightMost;
        return (underDividend[k + 1] ? plans[k + 1]->left : places[k + 1].digitsLeft) - kProblemGap;
    };
    const auto farRight = [&](int k) {
        return lastInRow(k) || underDividend[k + 1] ? right(k) : places[k + 1].digitsRight - kProblemGap;
    };

    // The working where it fits, its minus signs clear of the divisor to
    // the left; row by row from the right, as each keeps clear of the next.
    for (int k = count; k >= 1; --k) {
        if (!answers[k]) continue;
        const double left = k % 5 == 1 ? leftMost : places[k - 1].divisorRight + kProblemGap;
        Plan plan = Working(widths, k, *answers[k], places[k], points);
        if (plan.bottom <= places[k].bottom && plan.left >= left && plan.right <= right(k)) {
            plans[k] = std::move(plan);
            working[k] = underDividend[k] = true;
        }
    }
    // Elsewhere "q, kalan r": in the problem's own room at any size, else
    // on under the next dividend. At the end of a row, where the quotient's
    // place is short of the content area's edge, it may end at that edge
    // below the bars, reaching left under its dividend up to the problem
    // before it; these come first, before that problem takes the room. A
    // quotient too long for all that takes the room of the next problem's
    // working, which then gives its answer alone.
    const auto answer = [&](int k) {
        const auto fit = [&](double most) { return FitAnswer(widths, k, *answers[k], places[k], points, most); };
        plans[k] = fit(right(k));
        if (!plans[k]) plans[k] = fit(farRight(k));
        if (!plans[k] && lastInRow(k)) {
            double left = leftMost;
            if (k % 5 != 1) left = places[k - 1].divisorRight + kProblemGap;
            if (k % 5 != 1 && plans[k - 1]) left = std::max(left, plans[k - 1]->right + kProblemGap);
            plans[k] = FitAnswer(widths, k, *answers[k], places[k], points, rightMost, Span{left, rightMost});
            underDividend[k] = plans[k].has_value();
        }
        if (!plans[k] && !lastInRow(k) && working[k + 1]) {
            working[k + 1] = underDividend[k + 1] = false;
            plans[k + 1].reset();
            plans[k] = fit(right(k));
            if (!plans[k]) plans[k] = fit(farRight(k));
        }
        // Nothing the generators make comes here: the smallest font.
        if (!plans[k]) plans[k] = Answer(widths, k, *answers[k], places[k], kSmallestPoints, 3);
    };
    for (int k = 1; k <= count; ++k) {
        if (answers[k] && !working[k] && lastInRow(k)) answer(k);
    }
    for (int k = 1; k <= count; ++k) {
        if (answers[k] && !plans[k]) answer(k);
    }
    for (int k = 1; k <= count; ++k) {
        if (plans[k]) AddPlan(page, *plans[k], places[k], right(k), k);
    }
    return page;
}

}  // namespace tarvek
