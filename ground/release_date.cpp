// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/release_date.h"

#include <cstdio>

namespace tarvek {

namespace {

// Writes calendar dates as day/month/year text and tells whether an update reminder is due by
// comparing rough day counts, which serve only for differences.
int RoughDayCount(const CalendarDate& d) { return 365 * d.year + 30 * d.month + d.day; }

std::string DayMonthYear(const CalendarDate& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day, d.month, d.year);
    return text;
}

}  // namespace

std::string ReleaseDateText() { return "Yayın tarihi: " + DayMonthYear(kReleaseDate); }

bool UpdateReminderDue(const CalendarDate& today) {
    // 10/11/2008 counts exactly 180 and gives false; 11/11/2008 is the first date that gives true.
    return RoughDayCount(today) - RoughDayCount(kReleaseDate) > 180;
}

std::string DateFieldText(const CalendarDate& today) { return DayMonthYear(today); }

}  // namespace tarvek
