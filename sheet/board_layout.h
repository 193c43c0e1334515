// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of the board and of practice stands on a screen of any
// size, its colours, and the keys of the on-screen pads: tables, in shares
// of the screen's height, so that a touch button is as large on a small
// screen as on a classroom board in proportion, and at least 100 pixels on
// a screen of 1080 lines.

#include <cstdint>
#include <span>

namespace tarvek {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

// The board: the problem in the middle as large as the screen's height
// allows, the title and the counter small at the top of the left column,
// the buttons down both sides. A sheet whose page says what it asks of its
// problems has it on a line above the problem.
struct BoardPlaces {
    ScreenRect title, counter, timer, shuffle, countdown, previous;  // left
    ScreenRect close, pupil, next, reveal;                           // right
    ScreenRect instruction, problem;
};
BoardPlaces PlaceBoard(int width, int height, bool instruction);

// Practice: the title, the counter and the pupil on a line at the top, the
// moving buttons on the left, the problem with its answer fields under it in
// the middle, the pad on the right.
struct PracticePlaces {
    ScreenRect title, counter, pupil;
    ScreenRect previous, next, finish;  // left
    ScreenRect close, pad;              // right
    ScreenRect instruction, problem, fields, told;  // middle
};
PracticePlaces PlacePractice(int width, int height, bool instruction);

// The sizes of the texts, in pixels, for a screen of the height.
struct BoardFonts {
    int small;    // the title and the counter
    int button;   // the buttons' captions
    int field;    // the answer fields and the pad's keys
    int told;     // what an answer is told
    int large;    // the countdown and the summary's count
};
BoardFonts FontsFor(int height);

// The room kept around a problem inside its place, a share of each side.
inline constexpr double kProblemRoom = 0.02;

// A key of a pad: its text, and its place in the pad's grid.
struct PadKey {
    const char* text;
    int row, column, columns;
};
// The keys that do more than write their text: board_texts::kDelete,
// kSpace and kCheck.
// Digits, the comma, "Sil" and "Tamam".
std::span<const PadKey> DigitPad();
// The Turkish letters in the order of the alphabet, a blank, "Sil" and
// "Tamam".
std::span<const PadKey> LetterPad();
// "Tamam" alone, for an answer given by touching its numbers.
std::span<const PadKey> CheckPad();
// The rows and columns of a pad's grid.
struct PadGrid {
    int rows, columns;
};
PadGrid GridOf(std::span<const PadKey> pad);

struct Colour {
    std::uint8_t red, green, blue;
};
// Dark on light everywhere.
inline constexpr Colour kGround{255, 255, 255};
inline constexpr Colour kInk{17, 17, 17};
inline constexpr Colour kButtonGround{232, 232, 232};
inline constexpr Colour kButtonPressed{200, 200, 200};
inline constexpr Colour kRightInk{20, 90, 30};
inline constexpr Colour kWrongInk{150, 0, 0};
// The hints in empty fields ("Pay", "Payda").
inline constexpr Colour kHintInk{85, 85, 85};
// The ground of a chosen sign or number.
inline constexpr Colour kChosenGround{255, 236, 160};

// The contrast of two colours, 1 to 21, as the guidelines for readable
// text reckon it.
double ContrastRatio(Colour a, Colour b);

}  // namespace tarvek
