// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item store of the number window: the 48 bare item texts of one sheet,
// 24 for each column, and what the sheet asks of them.

#include <array>
#include <optional>
#include <string>

namespace tarvek {

// What a sheet asks of its items: its kind, and for the ordering and the
// odd and even sheets the way the sheet drew.
enum class NumberTask {
    Reading,
    Writing,
    Comparison,
    LargestFirst,
    SmallestFirst,
    EvenNumbers,
    OddNumbers,
    Rounding,
};

struct NumberItems {
    static constexpr int kRows = 24;
    static constexpr int kCount = 2 * kRows;

    std::array<std::string, kRows> LeftItems;   // items 1 ... 24
    std::array<std::string, kRows> RightItems;  // items 25 ... 48
    // Set by the generator that drew the items; none before a sheet is made.
    std::optional<NumberTask> task;

    // Item k, 1 <= k <= 48.
    std::string& Item(int k) { return k <= kRows ? LeftItems[k - 1] : RightItems[k - kRows - 1]; }
    const std::string& Item(int k) const {
        return k <= kRows ? LeftItems[k - 1] : RightItems[k - kRows - 1];
    }

    void Clear() {
        for (std::string& text : LeftItems) text.clear();
        for (std::string& text : RightItems) text.clear();
        task.reset();
    }
};

}  // namespace tarvek
