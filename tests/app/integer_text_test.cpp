// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/integer_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/error.h"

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
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace tarvek
