// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The places of the board and of practice on the screens of classrooms and
// computer rooms: on the screen, apart, touch buttons of at least 100
// pixels on 1080 lines, and dark text on light ground of 7:1 or more.

#include "sheet/board_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvek {
namespace {

using Named = std::vector<std::pair<std::string, ScreenRect>>;

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

void ExpectApartOnTheScreen(const Named& places, int width, int height) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [name, r] = places[i];
        if (r.height == 0) continue;  // no instruction
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.Right(), width) << name;
        EXPECT_LE(r.Bottom(), height) << name;
        EXPECT_GT(r.width, 0) << name;
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            if (places[j].second.height == 0) continue;
            EXPECT_FALSE(Overlap(r, places[j].second)) << name << " and " << places[j].first;
        }
    }
}

const std::pair<int, int> kScreens[] = {{1920, 1080}, {1366, 768}, {1280, 800}};

TEST(BoardLayout, TheBoardsPlacesAreOnTheScreenAndApart) {
    for (const auto& [width, height] : kScreens) {
        for (const bool instruction : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            const BoardPlaces p = PlaceBoard(width, height, instruction);
            ExpectApartOnTheScreen({{"title", p.title}, {"counter", p.counter}, {"timer", p.timer},
                                    {"shuffle", p.shuffle}, {"countdown", p.countdown}, {"previous", p.previous},
                                    {"close", p.close}, {"pupil", p.pupil}, {"next", p.next}, {"reveal", p.reveal},
                                    {"instruction", p.instruction}, {"problem", p.problem}},
                                   width, height);
            // The problem takes nearly all of the height when the sheet
            // says nothing above it.
            if (!instruction) {
                EXPECT_GE(p.problem.height, height * 0.98);
            }
        }
    }
}

TEST(BoardLayout, PracticesPlacesAreOnTheScreenAndApart) {
    for (const auto& [width, height] : kScreens) {
        for (const bool instruction : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            const PracticePlaces p = PlacePractice(width, height, instruction);
            ExpectApartOnTheScreen({{"title", p.title}, {"counter", p.counter}, {"pupil", p.pupil},
                                    {"previous", p.previous}, {"next", p.next}, {"finish", p.finish},
                                    {"close", p.close}, {"pad", p.pad}, {"instruction", p.instruction},
                                    {"problem", p.problem}, {"fields", p.fields}, {"told", p.told}},
                                   width, height);
        }
    }
}

TEST(BoardLayout, TouchButtonsOfAtLeastAHundredPixels) {
    const BoardPlaces board = PlaceBoard(1920, 1080, true);
    for (const ScreenRect& button : {board.previous, board.next, board.reveal, board.close, board.timer, board.shuffle}) {
        EXPECT_GE(button.width, 100);
        EXPECT_GE(button.height, 100);
    }
    const PracticePlaces practice = PlacePractice(1920, 1080, true);
    for (const ScreenRect& button : {practice.previous, practice.next, practice.finish, practice.close}) {
        EXPECT_GE(button.width, 100);
        EXPECT_GE(button.height, 100);
    }
    // The digits' pad: keys of a hundred pixels and more each way.
    const PadGrid digits = GridOf(DigitPad());
    EXPECT_EQ(digits.rows, 5);
    EXPECT_EQ(digits.columns, 3);
    EXPECT_GE(practice.pad.width / digits.columns, 100);
    EXPECT_GE(practice.pad.height / digits.rows, 100);
}

TEST(BoardLayout, ThePadsHoldEveryKeyOnce) {
    std::vector<std::string> digits;
    for (const PadKey& key : DigitPad()) digits.push_back(key.text);
    EXPECT_EQ(digits, (std::vector<std::string>{"7", "8", "9", "4", "5", "6", "1", "2", "3", ",", "0", "Sil", "Tamam"}));
    std::string letters;
    for (const PadKey& key : LetterPad()) {
        if (std::string(key.text).size() <= 2) letters += key.text;
    }
    EXPECT_EQ(letters, "abcçdefgğhıijklmnoöprsştuüvyz");
    // No two keys share a cell of the grid.
    for (const auto pad : {DigitPad(), LetterPad()}) {
        const PadGrid grid = GridOf(pad);
        std::vector<int> used(static_cast<std::size_t>(grid.rows * grid.columns), 0);
        for (const PadKey& key : pad) {
            for (int c = key.column; c < key.column + key.columns; ++c) ++used[static_cast<std::size_t>(key.row * grid.columns + c)];
        }
        for (const int count : used) EXPECT_EQ(count, 1);
    }
}

TEST(BoardLayout, DarkTextOnLightGround) {
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio({255, 255, 255}, {255, 255, 255}), 1, 1e-9);
    // The captions on every ground a button or field takes.
    for (const Colour ground : {kGround, kButtonGround, kButtonPressed, kChosenGround}) {
        EXPECT_GE(ContrastRatio(kInk, ground), 7.0);
    }
    // What an answer is told, and the hints in empty fields, on the window's
    // ground.
    for (const Colour ink : {kRightInk, kWrongInk, kHintInk}) EXPECT_GE(ContrastRatio(ink, kGround), 7.0);
}

}  // namespace
}  // namespace tarvek
