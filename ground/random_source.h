// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random source: a fixed linear congruential generator and
// the bounded draw built on it. One object lives for the whole run and is
// handed by reference to every window and generator.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvek {

// A value computed in floating point, truncated toward zero to a signed 64-bit
// integer and cut to its low 32 bits. Out of the 64-bit range the conversion
// gives the "integer indefinite" value -2^63, whose low 32 bits are 0.
inline std::int32_t TruncatedWord(double value) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    const bool inRange = value < kLimit && value >= -kLimit;  // false for NaN too
    const std::int64_t whole = inRange ? static_cast<std::int64_t>(value) : std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

// 10.0 raised to d, the value std::pow gives: the exact doubles 10^0 ...
// 10^22 come from a table, without the cost of pow on every line; other
// exponents, which only typed values out of the lists reach, from pow.
// Bounds such as 10^d - 1 or 10^A / v are reckoned from it in floating point
// and then truncated.
inline double PowerOfTen(std::int32_t d) {
    static constexpr auto kExact = [] {
        std::array<double, 23> powers{};
        double power = 1.0;
        for (double& p : powers) {
            p = power;
            power *= 10.0;
        }
        return powers;
    }();
    if (static_cast<std::uint32_t>(d) < kExact.size()) return kExact[static_cast<std::size_t>(d)];
    return std::pow(10.0, static_cast<double>(d));
}

// 10 to the power d as a signed 32-bit integer: TruncatedWord(10.0^d), from
// a table. 10^0 ... 10^18 are exact and below 2^63, so their truncation is
// the whole power and the word its low 32 bits; negative d gives a fraction,
// which truncates to 0; from d = 19 on the power is out of the 64-bit range,
// whose "integer indefinite" value has the low word 0.
inline std::int32_t TenPower(std::int32_t d) {
    static constexpr auto kWords = [] {
        std::array<std::int32_t, 19> words{};
        std::uint64_t power = 1;
        for (std::int32_t& word : words) {
            word = static_cast<std::int32_t>(static_cast<std::uint32_t>(power));
            power *= 10;
        }
        return words;
    }();
    return static_cast<std::uint32_t>(d) < kWords.size() ? kWords[static_cast<std::size_t>(d)] : 0;
}

class RandomSource {
public:
    RandomSource() = default;

    // s = seed, h = 0, then one discarded Rand15 draw.
    void SeedRand(std::uint32_t seed);
    // 0 ... 32767.
    std::int32_t Rand15();
    // 0 ... 2147483647; advances the same low word Rand15 uses.
    std::int32_t LongRand();
    // 0 ... |n|-1 from exactly six Rand15 draws; n = 0 raises
    // ZeroBoundError after the draws.
    std::int32_t RandomBelow(std::int32_t n);

    std::uint64_t State() const { return state_; }
    void SetState(std::uint64_t state) { state_ = state; }

private:
    std::uint64_t state_ = 0;  // low 32 bits: s; high 32 bits: h
};

}  // namespace tarvek
