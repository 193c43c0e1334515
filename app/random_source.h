// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random source: a fixed linear congruential generator and
// the bounded draw built on it. One object lives for the whole run and is
// handed by reference to every window and generator.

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

// 10 to the power d as a signed 32-bit integer: TruncatedWord(10.0^d).
// Negative d gives 0; from d = 19 on the result is 0.
std::int32_t TenPower(std::int32_t d);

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
