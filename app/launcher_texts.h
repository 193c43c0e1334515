// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the launcher window and its notices.

#include <string>

namespace tarvek::launcher_texts {

inline constexpr const char* kCaption = "Tarvek 2.05";
inline constexpr const char* kEski = "Yan Yana!";
inline constexpr const char* kSayilar = "Sayı Alıştırmaları";
inline constexpr const char* kTamSayfa = "Tam Sayfa";
inline constexpr const char* kKesir = "Kesirler";
inline constexpr const char* kYarimSayfa = "Yarım Sayfa";
inline constexpr const char* kHakkinda = "Hakkında";
inline constexpr const char* kTikla = "Tıkla!";

std::string AboutNotice();
std::string PromotionNotice();
std::string UpdateReminder();

}  // namespace tarvek::launcher_texts
