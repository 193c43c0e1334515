// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/random_source.h"

#include "ground/error.h"

namespace tarvek {

void RandomSource::SeedRand(std::uint32_t seed) {
    state_ = seed;
    Rand15();
}

std::int32_t RandomSource::Rand15() {
    std::uint32_t s = static_cast<std::uint32_t>(state_);
    s = s * 22695477u + 1u;
    state_ = (state_ & 0xFFFFFFFF00000000ull) | s;
    return static_cast<std::int32_t>((s >> 16) & 0x7FFFu);
}

std::int32_t RandomSource::LongRand() {
    constexpr std::uint64_t kMultiplier = 346ull * 0x100000000ull + 20021ull;
    state_ = state_ * kMultiplier + 1u;
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFu);
}

std::int32_t RandomSource::RandomBelow(std::int32_t n) {
    const std::int32_t d1 = Rand15() % 100;
    const std::int32_t d2 = Rand15() % 100;
    const std::int32_t d3 = Rand15() % 100;
    const std::int32_t d4 = Rand15() % 100;
    const std::int32_t d5 = Rand15() % 100;
    const std::int32_t k = Rand15() % 8;
    const std::int32_t sum = d1 + 100 * d2 + 10000 * d3 + 1000000 * d4 + 10000000 * d5;
    const std::int32_t m = TenPower(k + 2);
    if (n == 0) throw ZeroBoundError();
    // The remainder takes the sign of the dividend, which is never negative,
    // so a negative bound acts as its magnitude.
    return (sum % m) % n;
}

}  // namespace tarvek
