// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek {
namespace {

// Every byte the code page gives a character comes back from that
// character, so a text read from a sheet and written again is the same.
TEST(Windows1254, EveryCharacterOfTheCodePageIsWrittenAsItsByte) {
    int characters = 0;
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::u32string read = Windows1254CodePoints(byte);
        ASSERT_EQ(read.size(), 1u);
        if (read[0] == kNotText) continue;
        ++characters;
        EXPECT_EQ(Windows1254Bytes(Utf8Text(read)), byte) << value;
    }
    EXPECT_EQ(characters, 256 - 7);
}

TEST(Windows1254, TurkishTextAndWhatTheCodePageLacks) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"÷ gün yıl", "\xF7 g\xFCn y\xFDl"},
        {"İĞŞ ığş Çç Öö Üü", "\xDD\xD0\xDE \xFD\xF0\xFE \xC7\xE7 \xD6\xF6 \xDC\xFC"},
        {"€ …", "\x80 \x85"},
        // The Latin-1 letters whose places the Turkish ones take, a
        // character beyond the code page, and bytes that are no UTF-8.
        {"Ð ý", "? ?"},
        {"Ω 😀", "? ?"},
        {"a\xC3", "a?"},
        {"\xE2\x82", "??"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Windows1254Bytes(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace tarvek
