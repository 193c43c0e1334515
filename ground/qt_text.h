// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program keeps its texts as UTF-8 std::string; Qt wants QString.

#include <QString>
#include <string>
#include <string_view>

namespace tarvek {

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvek
