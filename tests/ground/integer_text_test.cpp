// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/integer_text.h"

#include <gtest/gtest.h>

#include <string>

#include "ground/error.h"

namespace tarvek {
namespace {

TEST(StrToInt, AcceptsDecimalAndHexadecimalForms) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},           {"7", 7},       {"+7", 7},      {"-7", -7},          {" 7", 7},
        {"\t 12", 12},      {"007", 7},     {"$1F", 31},    {"$1f", 31},         {"x10", 16},
        {"X10", 16},        {"0x10", 16},   {"0X1a", 26},   {"-$10", -16},       {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},   {"$7FFFFFFF", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrToInt, RejectsEverythingElseWithTheText) {
    const char* cases[] = {"",    " ",   "+",          "-",           "7 ",     "7a",  "1.5", "1,5",
                           "$",   "0x",  "x",          "2147483648",  "-2147483649", "$80000000",
                           "$FFFFFFFF", "99999999999999999999", "\xD9\xA3" /* Arabic-Indic three */,
                           "--1", "+-1", "1e3", "0b1", "$-1"};
    for (const char* text : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' geçerli bir tam sayı değil.");
        }
    }
}

// The message names the field the text was typed into; a field left empty,
// or holding blanks only, is said to be empty.
TEST(StrToInt, TheMessageNamesTheField) {
    const struct {
        const char* text;
        const char* field;
        const char* message;
    } cases[] = {
        {"abc", "Alıştırma sayısı", "\"Alıştırma sayısı\" için yazılan 'abc' geçerli bir tam sayı değil."},
        {"üç", "En büyük sayı kaç olsun?",
         "\"En büyük sayı kaç olsun?\" için yazılan 'üç' geçerli bir tam sayı değil."},
        {"7 ", "Alıştırma sayısı", "\"Alıştırma sayısı\" için yazılan '7 ' geçerli bir tam sayı değil."},
        {"", "Alıştırma sayısı", "\"Alıştırma sayısı\" boş bırakılamaz."},
        {" \t ", "Bölen sayı en fazla kaç olsun?", "\"Bölen sayı en fazla kaç olsun?\" boş bırakılamaz."},
        {"-", "Alıştırma sayısı", "\"Alıştırma sayısı\" için yazılan '-' geçerli bir tam sayı değil."},
        // Without a name, the message of the bare conversion.
        {"", "", "'' geçerli bir tam sayı değil."},
    };
    for (const auto& c : cases) {
        try {
            StrToInt(c.text, c.field);
            ADD_FAILURE() << "accepted \"" << c.text << '"';
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(StrToInt(" -12", "Alıştırma sayısı"), -12);
}

// A long text is quoted by its beginning and its end, whole characters only.
TEST(ElidedMiddle, KeepsTheFirstAndLastCharactersAroundAnEllipsis) {
    const std::string ascii41 = "abcdefghijklmnopqrstuvwxyz0123456789ABCDE";
    const auto letters = [](int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += "ş";
        return s;
    };
    const struct {
        std::string text;
        std::size_t most;
        std::string elided;
    } cases[] = {
        {"", 40, ""},
        {"kısa", 40, "kısa"},
        {ascii41.substr(0, 40), 40, ascii41.substr(0, 40)},
        {ascii41, 40, "abcdefghijklmnopqrst…wxyz0123456789ABCDE"},
        {"abcdefghij", 5, "ab…ij"},
        {"abcdefghij", 3, "a…j"},
        // Two bytes a letter: twenty letters kept in front, nineteen behind.
        {letters(50), 40, letters(20) + "…" + letters(19)},
        // A character of four bytes is kept or dropped whole.
        {"a\xF0\x9F\x98\x80" "bcdefgh\xF0\x9F\x98\x80", 5, "a\xF0\x9F\x98\x80…h\xF0\x9F\x98\x80"},
        // Bytes that are no UTF-8 character are never split from what they follow.
        {"a\x80\x80" "bcdefg\x80", 5, "a\x80\x80" "b…fg\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(ElidedMiddle(c.text, c.most), c.elided) << c.text;

    // The conversion quotes a long typed text that way, named or not.
    const std::string typed(1000, '7');
    for (const char* field : {"", "Alıştırma sayısı"}) {
        try {
            StrToInt(typed + "x", field);
            ADD_FAILURE() << "accepted";
        } catch (const TarvekError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("'" + std::string(20, '7') + "…" + std::string(18, '7') + "x' geçerli"),
                      std::string::npos)
                << message;
            EXPECT_LT(message.size(), 150u);
        }
    }
}

TEST(UnusableValueMessage, NamesTheFieldTheValueAndWhatWorks) {
    EXPECT_EQ(UnusableValueMessage("Bölen sayı en fazla kaç olsun?", 1, {2, {}}),
              "\"Bölen sayı en fazla kaç olsun?\" 1 olamaz; en az 2 olmalıdır.");
    EXPECT_EQ(UnusableValueMessage("1. sayının basamak sayısı", -3, {1, 18}),
              "\"1. sayının basamak sayısı\" -3 olamaz; 1 ile 18 arasında bir sayı olmalıdır.");
    EXPECT_EQ(UnusableValueMessage("En büyük sayı kaç olsun?", 2, {3, {}}, "Sayılarda sıfır bulunmayacaksa"),
              "Sayılarda sıfır bulunmayacaksa \"En büyük sayı kaç olsun?\" 2 olamaz; en az 3 olmalıdır.");
}

}  // namespace
}  // namespace tarvek
