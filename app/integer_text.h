// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strict text-to-integer conversion used for everything a person types.

#include <cstdint>
#include <string_view>

namespace tarvek {

// Leading blanks (space, tab) are skipped, an optional "+" or "-" follows,
// then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or
// "0X". Nothing may follow. An empty text, any other character, or a value
// outside the signed 32-bit range raises
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

}  // namespace tarvek
