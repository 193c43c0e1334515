// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the launcher window and its notices. Its buttons are named
// after the windows they open (WindowName).

#include <string>

namespace tarvek::launcher_texts {

inline constexpr const char* kCaption = "Tarvek 2.05";
inline constexpr const char* kHakkinda = "Hakkında";
inline constexpr const char* kTikla = "Tıkla!";

std::string AboutNotice();
std::string PromotionNotice();
std::string UpdateReminder();

}  // namespace tarvek::launcher_texts
