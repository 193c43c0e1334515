// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A limit a ready-made section keeps where a kind's own choices cannot say
// it: every number at most 100, with carrying, a two-digit dividend, a
// remainder. It is read from a problem as its sheet and its key write it:
// the whole numbers of the problem in their order, the sign between the
// first two, and the numbers of its answer.

#include <cstdint>

#include "sheet/subject.h"

namespace tarvek {

// Whether an addition carries (a place whose digits make ten or more) or a
// subtraction borrows (a place whose upper digit is the smaller).
enum class Carrying { Any, Without, With };
enum class Remainder { Any, Without, With };

struct ProblemLimit {
    // Every whole number written in the problem and in its answer is at
    // most this; 0: any.
    std::int64_t mostNumber = 0;
    // The problem's first and second numbers are at least these.
    std::int64_t leastFirst = 0;
    std::int64_t leastSecond = 0;
    Carrying carrying = Carrying::Any;
    Remainder remainder = Remainder::Any;

    bool Any() const {
        return mostNumber == 0 && leastFirst == 0 && leastSecond == 0 && carrying == Carrying::Any &&
               remainder == Remainder::Any;
    }
};

bool Keeps(const ProblemLimit& limit, const Problem& problem);

}  // namespace tarvek
