// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The release date of this copy, the launcher's date text and the rule for
// the update reminder.

#include <string>

namespace tarvek {

struct CalendarDate {
    int year;
    int month;  // 1 ... 12
    int day;    // 1 ... 31
};

inline constexpr CalendarDate kReleaseDate{2008, 5, 10};

// "Yayın tarihi: 10/05/2008".
std::string ReleaseDateText();

// True when the rough day count (365 a year, 30 a month) from the release
// date to today is above 180.
bool UpdateReminderDue(const CalendarDate& today);

// Day and month with two digits, the year with four: "22/12/2026".
std::string DateFieldText(const CalendarDate& today);

}  // namespace tarvek
