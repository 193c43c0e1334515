// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading Windows-1254 bytes, the code page of the text sheets, as the
// Unicode text they stand for.

#include <string>
#include <string_view>

namespace tarvek::cp1254 {

// The character a byte stands for. The seven bytes the code page leaves
// undefined read as U+FFFD, the replacement character; the control bytes
// read as themselves.
char32_t CodePoint(unsigned char byte);

// Appends the bytes to `out` as UTF-8, each control byte (a tab, a carriage
// return in the middle of a line) as a blank, so that a page shows it as the
// room it takes in a word processor.
void AppendShown(std::string_view bytes, std::string& out);

}  // namespace tarvek::cp1254
