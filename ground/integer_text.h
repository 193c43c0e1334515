// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strict text-to-integer conversion used for everything a person types,
// and the one shape of every message about a typed value: the field's name
// in double quotes, then what is wrong with the value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek {

// The most characters of a typed text that a message quotes: a longer text
// would make the message box wider than the screen.
inline constexpr std::size_t kMostQuotedCharacters = 40;

// The text itself when it has at most `most` characters, else its first and
// last characters around "…", `most` characters in all. Characters are
// UTF-8 sequences and are never cut; `most` is at least 3.
std::string ElidedMiddle(std::string_view text, std::size_t most);

// Leading blanks (space, tab) are skipped, an optional "+" or "-" follows,
// then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or
// "0X". Nothing may follow. An empty text, any other character, or a value
// outside the signed 32-bit range raises
// "'<text>' geçerli bir tam sayı değil.", a long text elided in the middle.
std::int32_t StrToInt(std::string_view text);

// The same for a text typed into the field a person knows by `field` (a
// caption or a question): the message names the field,
// "\"<field>\" için yazılan '<text>' geçerli bir tam sayı değil.", or, for a
// text of blanks only, "\"<field>\" boş bırakılamaz.". An empty `field`
// gives the message without a name.
std::int32_t StrToInt(std::string_view text, std::string_view field);

// The values a field takes instead of one that cannot be used.
struct WorkingValues {
    std::int32_t least;
    std::optional<std::int32_t> most;  // none: any larger value works
};

// "\"<field>\" <value> olamaz; en az <least> olmalıdır." or, with a largest
// working value, "… <least> ile <most> arasında bir sayı olmalıdır.". A
// condition under which the value cannot be used ("Sayılarda sıfır
// bulunmayacaksa") comes first.
std::string UnusableValueMessage(std::string_view field, std::int32_t value, const WorkingValues& works,
                                 std::string_view condition = {});

}  // namespace tarvek
