// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of the measure kinds and how they convert: the metric ladder of
// 601, the two ladders of 602 and the time units of 603 with the factor of
// every pair of them that a sheet converts between. The generators write
// these units; the answers convert by these factors.

#include <array>
#include <cstdint>
#include <string_view>

#include "sidebyside/text_kind.h"

namespace tarvek::measure_units {

// 601: the prefixes by unit index 1 to 7, each unit ten of the one before;
// index 4 is the base symbol ("m", "l" or "g") alone.
inline constexpr std::array<std::string_view, 8> kMetricPrefixes{"", "m", "c", "d", "", "da", "h", "k"};

// 602: the units by index 1 to 3; steps[i] of unit i make one of unit i + 1.
struct Ladder {
    std::array<std::string_view, 4> units;
    std::array<std::int32_t, 3> steps;
};
inline constexpr Ladder kLengthLadder{{"", "cm", "m", "km"}, {0, 100, 1000}};
inline constexpr Ladder kMassLadder{{"", "g", "kg", "t"}, {0, 1000, 1000}};

// 603, in Windows-1254 bytes.
inline constexpr std::string_view kSecond = "sn";
inline constexpr std::string_view kMinute = "dk";
inline constexpr std::string_view kHour = "sa";
inline constexpr std::string_view kDay = cp1254::kGun;
inline constexpr std::string_view kMonth = "ay";
inline constexpr std::string_view kYear = cp1254::kYil;

// One larger unit is `factor` of the smaller. A year is 12 months and also
// 365 days: each pair has its own factor, never one chained through others.
struct TimeFactor {
    std::string_view larger;
    std::string_view smaller;
    std::int32_t factor;
};
inline constexpr std::array<TimeFactor, 9> kTimeFactors{{
    {kMinute, kSecond, 60},
    {kHour, kMinute, 60},
    {kHour, kSecond, 3600},
    {kDay, kHour, 24},
    {kDay, kMinute, 1440},
    {kMonth, kDay, 30},
    {kMonth, kHour, 720},
    {kYear, kMonth, 12},
    {kYear, kDay, 365},
}};

// The factor of a pair, larger unit first; 0 for units no sheet converts
// between.
constexpr std::int32_t TimeFactorOf(std::string_view larger, std::string_view smaller) {
    for (const TimeFactor& f : kTimeFactors) {
        if (f.larger == larger && f.smaller == smaller) return f.factor;
    }
    return 0;
}

}  // namespace tarvek::measure_units
