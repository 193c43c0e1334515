// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_key_page.h"

#include <vector>

#include "numbers/number_answers.h"
#include "numbers/number_generators.h"
#include "page/page_skeletons.h"

namespace tarvek {

namespace {

// An answer line stands below the tallest item cell and reaches the next row.
constexpr double kAnswerTop = kTallestItemHeight * kTenthsPerPagePixel;

// What ends an item's number: "  1-) ", "25-) ".
constexpr std::string_view kNumberEnd = "-) ";

// The picture the rows must stay above.
constexpr const char* kFooterPicture = "QRImage2";

// The sign of a comparison stands where the dots were.
std::string InTheGap(const std::string& sign) { return "  " + sign + "  "; }

// Spreads the rows evenly from the first row's top down to the footer
// picture: the sheet's last row has no room under it for an answer line, so
// the rows of a key with answer lines stand a little closer (at most 3 mm
// higher at the bottom). Returns the distance of the rows.
double SpreadRows(WorksheetPage& page) {
    const double first = page.Element(ItemCellName(1)).box.top;
    const double pitch = (page.Element(kFooterPicture).box.top - first) / NumberItems::kRows;
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        page.Element(ItemCellName(k)).box.top = first + pitch * ((k - 1) % NumberItems::kRows);
    }
    return pitch;
}

}  // namespace

std::string NumberAnswerCellName(int item) { return "Answer" + std::to_string(item); }

WorksheetPage MakeNumberKeyPage(const WorksheetPage& sheet, const NumberItems& items, const std::string& pupil,
                                const TextMeasure& measure) {
    WorksheetPage page = sheet;
    SetAnswerKeyHeading(page, PageKind::Number, pupil);
    const std::optional<NumberAnswers> answers = AnswerNumberItems(items);
    if (!answers) return page;
    const auto answerOf = [&](int k) -> const std::optional<std::string>& {
        return answers->answers[static_cast<std::size_t>(k - 1)];
    };
    if (answers->kind == NumberAnswerKind::Comparison) {
        for (int k = 1; k <= NumberItems::kCount; ++k) {
            std::string& text = page.Cell(ItemCellName(k)).text;
            const std::size_t gap = text.find(kComparisonGap);
            if (!answerOf(k) || gap == std::string::npos) continue;
            text.replace(gap, std::string_view(kComparisonGap).size(), InTheGap(*answerOf(k)));
        }
        return page;
    }
    const bool rightColumnEmpty = page.Cell(ItemCellName(NumberItems::kRows + 1)).text.empty();
    const auto hasLine = [&](int k) { return answerOf(k) && !page.Cell(ItemCellName(k)).text.empty(); };
    bool anyLine = false;
    for (int k = 1; k <= NumberItems::kCount; ++k) anyLine = anyLine || hasLine(k);
    if (!anyLine) return page;
    const double pitch = SpreadRows(page);
    std::vector<std::string> lines;
    for (int k = 1; k <= NumberItems::kCount; ++k) {
        if (!hasLine(k)) continue;
        const PageTextCell item = page.Cell(ItemCellName(k));  // a copy: cells are added below
        // Under the item's text, past its number.
        const std::size_t numberEnd = item.text.find(kNumberEnd);
        const double indent = numberEnd == std::string::npos
                                  ? 0
                                  : measure.WidthOf(item.text.substr(0, numberEnd + kNumberEnd.size()), item.font);
        const Box box = page.Element(ItemCellName(k)).box;
        const bool leftColumn = k <= NumberItems::kRows;
        const double left = box.left + indent;
        const double right = leftColumn && rightColumnEmpty ? page.BandWidth() : box.left + box.width;
        PageTextCell line;
        line.text = *answerOf(k);
        line.font = PageFont{item.font.family, kAnswerLinePoints};
        page.AddCell(NumberAnswerCellName(k), Box{left, box.top + kAnswerTop, right - left, pitch - kAnswerTop},
                     std::move(line));
        lines.push_back(NumberAnswerCellName(k));
    }
    FitCellFonts(page, lines, kAnswerLinePoints, measure);
    return page;
}

}  // namespace tarvek
