// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/release_date.h"

#include <gtest/gtest.h>

namespace tarvek {
namespace {

// Pins the launcher's release line, the update reminder and the two-digit date field to fixed
// expected values.
TEST(ReleaseDate, LauncherText) { EXPECT_EQ(ReleaseDateText(), "Yayın tarihi: 10/05/2008"); }

TEST(ReleaseDate, ReminderAfterMoreThan180RoughDays) {
    // The expected values count a month as 30 days: 10 May to 10 November is 180, although the
    // calendar has 184 days between them. The reminder needs more than 180, so it starts on the
    // 11th.
    const struct {
        CalendarDate today;
        bool due;
    } cases[] = {
        {{2008, 11, 10}, false},  // exactly 180
        {{2008, 11, 11}, true},   // 181
        {{2008, 5, 1}, false},    // before the release
        {{2008, 5, 10}, false},
        {{2009, 1, 1}, true},
        {{2026, 12, 22}, true},
        {{2000, 1, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateReminderDue(c.today), c.due)
            << c.today.day << "." << c.today.month << "." << c.today.year;
}

TEST(ReleaseDate, DateFieldHasTwoDigitDayAndMonth) {
    EXPECT_EQ(DateFieldText({2026, 3, 4}), "04/03/2026");
    EXPECT_EQ(DateFieldText({2026, 12, 22}), "22/12/2026");
}

}  // namespace
}  // namespace tarvek
