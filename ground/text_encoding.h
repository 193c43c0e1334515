// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text read from outside the program (files a teacher chooses, the names of
// files) as Unicode code points, and back to UTF-8; and the one table of
// Windows-1254, read and written.

#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvek {

// What stands for bytes that the encoding being read cannot read.
inline constexpr char32_t kNotText = 0xFFFFFFFF;

// The code points of UTF-8 bytes. A byte that begins no well-formed
// sequence (a stray continuation byte, a cut sequence, an overlong form, a
// surrogate, a value above U+10FFFF) is one kNotText.
std::u32string Utf8CodePoints(std::string_view bytes);

// The code points of UTF-16 bytes in the given order. An unpaired surrogate
// and an odd last byte are each one kNotText.
std::u32string Utf16CodePoints(std::string_view bytes, std::endian order);

// The code points of Windows-1254 bytes; the seven bytes the code page leaves
// without a character (0x81, 0x8D to 0x90, 0x9D and 0x9E) are kNotText.
std::u32string Windows1254CodePoints(std::string_view bytes);

// The Windows-1254 byte of a code point; "?" for one the code page lacks.
char Windows1254Byte(char32_t c);
// UTF-8 text in Windows-1254, the code page of the text sheets: "?" for a
// character the code page lacks and for a byte that begins no well-formed
// UTF-8 sequence.
void AppendWindows1254(std::string_view utf8, std::string& out);
std::string Windows1254Bytes(std::string_view utf8);

// UTF-8 of code points; kNotText and what is no Unicode character become
// U+FFFD.
std::string Utf8Text(std::u32string_view text);

// A file's name (or path) as the system gives it, as UTF-8 text to show:
// itself when it is UTF-8, else read as Windows-1254.
std::string TextOfFileName(std::string_view bytes);

// A character that shows as blank space: the blank, the tab, the no-break
// spaces, the spaces of fixed widths, the zero-width space and the
// byte-order mark.
bool IsBlank(char32_t c);

// The text with blanks around it dropped and every run of blanks in it made
// one blank " ".
std::u32string Tidied(std::u32string_view text);

// A character that shows nothing of its own or changes how the text around
// it shows: the direction marks, embeddings, overrides and isolates, the
// zero-width joiners, the soft hyphen, the tags, the variation selectors and
// the other characters Unicode says to ignore where they cannot be shown,
// the format characters, and the noncharacters. A blank (IsBlank) is none.
bool IsInvisible(char32_t c);

// The text without its invisible characters, its line and paragraph
// separators made blanks; its blanks as they are.
std::u32string WithoutInvisibles(std::u32string_view text);

// The text cut to at most `most` characters, a character being a letter or
// sign with the marks written after it ("s" and a combining cedilla).
std::u32string CutToCharacters(std::u32string_view text, std::size_t most);

}  // namespace tarvek
