// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/board_layout.h"

#include <algorithm>
#include <cmath>

#include "sheet/board_texts.h"

namespace tarvek {

namespace {

using board_texts::kCheck;
using board_texts::kDelete;
using board_texts::kSpace;

// Shares of the screen's height.
struct Shares {
    double margin = 0.008;
    double topLine = 0.06;       // practice's top line, the board's counter
    double title = 0.14;         // the board's title and pupil, of up to five lines
    double instruction = 0.05;
    double column = 0.22;        // the side columns' width
    double smallButton = 0.1;    // Kapat, the timer, Karıştır, Bitir
    double largeButton = 0.26;   // moving and revealing
    double pad = 0.5;            // the pad's width
    double practiceProblem = 0.5;
    double fields = 0.16;
};
constexpr Shares kShares;

struct FontShares {
    double small = 0.026;
    double button = 0.036;
    double field = 0.06;
    double told = 0.045;
    double large = 0.09;
};
constexpr FontShares kFontShares;

int Of(double share, int height) { return static_cast<int>(std::lround(share * height)); }

// The sizes both places share, in pixels.
struct Sizes {
    int margin, column, small, large;
};
Sizes SizesFor(int height) {
    const Shares& s = kShares;
    return {Of(s.margin, height), Of(s.column, height), Of(s.smallButton, height), Of(s.largeButton, height)};
}

// The line at the top between the two columns: the title, the counter and
// the pupil side by side.
void PlaceTopLine(int left, int right, int top, int height, ScreenRect& title, ScreenRect& counter, ScreenRect& pupil) {
    const int width = right - left;
    title = {left, top, width * 2 / 5, height};
    counter = {title.Right(), top, width / 5, height};
    pupil = {counter.Right(), top, right - counter.Right(), height};
}

constexpr PadKey kDigitPad[] = {
    {"7", 0, 0, 1}, {"8", 0, 1, 1}, {"9", 0, 2, 1},          {"4", 1, 0, 1},         {"5", 1, 1, 1},
    {"6", 1, 2, 1}, {"1", 2, 0, 1}, {"2", 2, 1, 1},          {"3", 2, 2, 1},         {",", 3, 0, 1},
    {"0", 3, 1, 1}, {kDelete, 3, 2, 1}, {kCheck, 4, 0, 3},
};

constexpr PadKey kLetterPad[] = {
    {"a", 0, 0, 1}, {"b", 0, 1, 1}, {"c", 0, 2, 1}, {"ç", 0, 3, 1}, {"d", 0, 4, 1}, {"e", 0, 5, 1},
    {"f", 0, 6, 1}, {"g", 0, 7, 1}, {"ğ", 1, 0, 1}, {"h", 1, 1, 1}, {"ı", 1, 2, 1}, {"i", 1, 3, 1},
    {"j", 1, 4, 1}, {"k", 1, 5, 1}, {"l", 1, 6, 1}, {"m", 1, 7, 1}, {"n", 2, 0, 1}, {"o", 2, 1, 1},
    {"ö", 2, 2, 1}, {"p", 2, 3, 1}, {"r", 2, 4, 1}, {"s", 2, 5, 1}, {"ş", 2, 6, 1}, {"t", 2, 7, 1},
    {"u", 3, 0, 1}, {"ü", 3, 1, 1}, {"v", 3, 2, 1}, {"y", 3, 3, 1}, {"z", 3, 4, 1}, {kSpace, 3, 5, 2},
    {kDelete, 3, 7, 1}, {kCheck, 4, 0, 8},
};

constexpr PadKey kCheckPad[] = {{kCheck, 0, 0, 1}};

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Colour c) { return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue); }

}  // namespace

BoardPlaces PlaceBoard(int width, int height, bool instruction) {
    const Shares& s = kShares;
    const Sizes z = SizesFor(height);
    const int m = z.margin, column = z.column, small = z.small, large = z.large;
    BoardPlaces p;
    p.title = {m, m, column, Of(s.title, height)};
    p.counter = {m, p.title.Bottom(), column, Of(s.topLine, height)};
    p.timer = {m, p.counter.Bottom() + m, column, small};
    p.shuffle = {m, p.timer.Bottom() + m, column, small};
    p.countdown = {m, p.shuffle.Bottom() + m, column, small};
    p.previous = {m, height - m - large, column, large};
    const int right = width - m - column;
    p.close = {right, m, column, small};
    p.pupil = {right, p.close.Bottom() + m, column, Of(s.title, height)};
    p.reveal = {right, height - m - large, column, large};
    p.next = {right, p.reveal.y - m - large, column, large};
    const int left = m + column + m;
    const int line = instruction ? Of(s.instruction, height) : 0;
    p.instruction = {left, m, right - m - left, line};
    p.problem = {left, m + line, right - m - left, height - 2 * m - line};
    return p;
}

PracticePlaces PlacePractice(int width, int height, bool instruction) {
    const Shares& s = kShares;
    const Sizes z = SizesFor(height);
    const int m = z.margin, column = z.column, small = z.small, large = z.large;
    const int top = Of(s.topLine, height);
    const int pad = Of(s.pad, height);
    PracticePlaces p;
    p.previous = {m, m + top, column, large};
    p.next = {m, p.previous.Bottom() + m, column, large};
    p.finish = {m, height - m - small, column, small};
    p.close = {width - m - column, m, column, small};
    p.pad = {width - m - pad, p.close.Bottom() + m, pad, height - 2 * m - p.close.Bottom()};
    const int left = m + column + m;
    const int right = p.pad.x - m;
    const int topLineRight = p.close.x - m;
    PlaceTopLine(left, topLineRight, m, top, p.title, p.counter, p.pupil);
    const int line = instruction ? Of(s.instruction, height) : 0;
    p.instruction = {left, m + top, right - left, line};
    p.problem = {left, p.instruction.Bottom(), right - left, Of(s.practiceProblem, height) - line};
    p.fields = {left, p.problem.Bottom() + m, right - left, Of(s.fields, height)};
    p.told = {left, p.fields.Bottom() + m, right - left, height - m - p.fields.Bottom() - m};
    return p;
}

BoardFonts FontsFor(int height) {
    const FontShares& f = kFontShares;
    return {Of(f.small, height), Of(f.button, height), Of(f.field, height), Of(f.told, height), Of(f.large, height)};
}

std::span<const PadKey> DigitPad() { return kDigitPad; }
std::span<const PadKey> LetterPad() { return kLetterPad; }
std::span<const PadKey> CheckPad() { return kCheckPad; }

PadGrid GridOf(std::span<const PadKey> pad) {
    PadGrid grid{0, 0};
    for (const PadKey& key : pad) {
        grid.rows = std::max(grid.rows, key.row + 1);
        grid.columns = std::max(grid.columns, key.column + key.columns);
    }
    return grid;
}

double ContrastRatio(Colour a, Colour b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tarvek
