// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet codes: a recipe comes back from its code, as a teacher may type it,
// and a mistyped code is refused.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ground/error.h"
#include "ground/random_source.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_code.h"

namespace tarvek {
namespace {

std::string Message(std::string_view code) {
    try {
        DecodeSheetCode(code);
    } catch (const TarvekError& error) {
        return error.what();
    }
    return {};
}

const SheetRecipe kSample{SheetWindow::SideBySide, 402, 0x0000002A9E3779B9ull, {20, 9, 5, 1}};

const std::string kDamaged =
    "Sayfa kodu hatalı: bir harfi ya da rakamı yanlış yazılmış olabilir. Lütfen kodu sayfadaki gibi yeniden yazınız.";
const std::string kIncomplete =
    "Sayfa kodu eksik: kodun bazı harfleri ya da rakamları yazılmamış. Lütfen kodun tamamını sayfadaki gibi yazınız.";

TEST(SheetCode, AFixedRecipeHasAFixedCode) {
    const std::string code = EncodeSheetCode(kSample);
    EXPECT_EQ(code, EncodeSheetCode(kSample));
    EXPECT_EQ(code, "26J0-DEBS-6YF2-MA0J-181C-2KG");
    EXPECT_EQ(DecodeSheetCode(code), kSample);
}

TEST(SheetCode, EveryRecipeComesBack) {
    RandomSource random;
    random.SeedRand(7);
    const SheetWindow windows[] = {SheetWindow::SideBySide, SheetWindow::FullColumn, SheetWindow::HalfColumn,
                                   SheetWindow::Fraction, SheetWindow::Number};
    for (int i = 0; i < 2000; ++i) {
        SheetRecipe recipe;
        recipe.window = windows[i % 5];
        recipe.kind = random.LongRand() % 700 - 50;
        recipe.state = static_cast<std::uint64_t>(random.LongRand()) << 33 ^ static_cast<std::uint64_t>(random.LongRand()) << 1;
        for (int v = random.RandomBelow(6); v > 0; --v) recipe.values.push_back(random.LongRand() - random.LongRand());
        const std::string code = EncodeSheetCode(recipe);
        ASSERT_EQ(DecodeSheetCode(code), recipe) << code;
    }
    const SheetRecipe extremes{SheetWindow::Number, std::numeric_limits<std::int32_t>::min(), ~0ull,
                               {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 0, -1}};
    EXPECT_EQ(DecodeSheetCode(EncodeSheetCode(extremes)), extremes);
}

TEST(SheetCode, ReadsTheCodeAsATeacherMayTypeIt) {
    ASSERT_EQ(EncodeSheetCode(kSample), "26J0-DEBS-6YF2-MA0J-181C-2KG");
    for (const char* typed : {"26j0-debs-6yf2-ma0j-181c-2kg", "26J0DEBS6YF2MA0J181C2KG", " 26J0 DEBS\t6YF2 MA0J 181C 2KG ",
                              "26JO-DEBS-6YF2-MAoJ-181C-2KG", "26J0-DEBS-6YF2-MA0J-I8LC-2KG", "26j0-debs-6yf2-ma0j-ı8İc-2kg"}) {
        EXPECT_EQ(DecodeSheetCode(typed), kSample) << typed;
    }
}

TEST(SheetCode, EveryMistypedCharacterAndEverySwapIsRefused) {
    const std::string code = EncodeSheetCode(kSample);
    const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '-') continue;
        for (const char other : digits) {
            if (other == code[at]) continue;
            std::string typed = code;
            typed[at] = other;
            EXPECT_EQ(Message(typed), kDamaged) << typed;
        }
        if (at + 1 < code.size() && code[at + 1] != '-' && code[at + 1] != code[at]) {
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            EXPECT_EQ(Message(swapped), kDamaged) << swapped;
        }
    }
    EXPECT_THROW(DecodeSheetCode(code.substr(0, code.size() - 1)), TarvekError) << "a character left out";
    EXPECT_EQ(Message(code + "0"), kDamaged) << "a character added";
    EXPECT_EQ(Message("X" + code), kDamaged) << "a character added in front";
}

// A code cut short anywhere, also where a group ends, or with a character
// left out after its first two, is incomplete: the codes of every window.
TEST(SheetCode, ACodeCutShortIsIncomplete) {
    const SheetRecipe recipes[] = {
        kSample,
        {SheetWindow::Number, 3, 0x12345678ull, {6, 1}},
        {SheetWindow::Fraction, 11, 0xDEADBEEFull, {}},
        {SheetWindow::FullColumn, 7, 0x9E3779B9ull | 77ull << 32, {3, 1}},
        {SheetWindow::HalfColumn, 15, 0xFFFFFFFFull, {9, 9, 1}},
        {SheetWindow::SideBySide, 601, 0x0BADF00Dull, {999999999, 3, 2, 0}},
        // The mixed sheets' compact form: two sections.
        {SheetWindow::Mixed, 0, 0x654321ull, {2, 2, 4, 10, 0, 7, 5, 12}},
    };
    for (const SheetRecipe& recipe : recipes) {
        const std::string code = EncodeSheetCode(recipe);
        SCOPED_TRACE(code);
        for (std::size_t length = 1; length < code.size(); ++length) {
            EXPECT_EQ(Message(code.substr(0, length)), kIncomplete) << length;
        }
        for (std::size_t at = 2; at < code.size(); ++at) {
            if (code[at] == '-') continue;
            std::string shorter = code;
            shorter.erase(at, 1);
            EXPECT_EQ(Message(shorter), kIncomplete) << at;
        }
    }
    EXPECT_EQ(Message("2"), kIncomplete);
    EXPECT_EQ(Message("26"), kIncomplete);
    // A beginning no code has is no code, however short.
    const std::string notACode = Message("");
    for (const char* typed : {"7", "2Z", "1234", "ABCD-EFGH"}) EXPECT_EQ(Message(typed), notACode) << typed;
}

// The writer writes no code the reader refuses: a recipe of 96 bytes with
// its checksum has a code, one of 97 has none and is refused in Turkish; a
// text of more than 96 bytes is no code.
TEST(SheetCode, TheWriterAndTheReaderShareTheirLimit) {
    // The head, the kind 0, the state 0 in five bytes, the checksum: 9
    // bytes; the lowest value takes five more, 0 one.
    SheetRecipe largest{SheetWindow::Number, 0, 0, std::vector<std::int32_t>(17, std::numeric_limits<std::int32_t>::min())};
    largest.values.push_back(0);
    largest.values.push_back(0);
    const std::string code = EncodeSheetCode(largest);
    EXPECT_EQ(DecodeSheetCode(code), largest);

    SheetRecipe tooLarge = largest;
    tooLarge.values.push_back(0);
    try {
        EncodeSheetCode(tooLarge);
        ADD_FAILURE() << "a code of 97 bytes was written";
    } catch (const TarvekError& error) {
        EXPECT_STREQ(error.what(),
                     "Bu sayfanın kodu yazılamadı: sayfada seçilenler bir sayfa koduna sığmayacak kadar çok.");
    }
    EXPECT_EQ(Message(code + "00"), Message("")) << "97 bytes";
}

TEST(SheetCode, WhatIsNoCodeGetsATurkishMessage) {
    const std::string notACode = Message("");
    EXPECT_NE(notACode.find("sayfa kodu değil"), std::string::npos) << notACode;
    EXPECT_EQ(Message("merhaba dünya"), notACode);
    EXPECT_EQ(Message("26J0-DEBS-6YF2-MA0J-181C-2KG!"), notACode);
    EXPECT_EQ(Message("1234"), notACode) << "too short";
    EXPECT_EQ(Message(std::string(400, 'A')), notACode) << "too long";
    EXPECT_NE(Message("26J0-DEBS-6YF2-MA0J-181C-2KH").find("hatalı"), std::string::npos);
}

// A mixed sheet's recipe holds many small values; its code is written in a
// compact form, which reads back as well, and every code of the other
// windows reads as it did.
const SheetRecipe kMixedSample{SheetWindow::Mixed, 0, 0x00A1B2C3, {29, 8, 2, 14, 6, 3, 9, 9, 1}};

TEST(SheetCode, AMixedSheetsCodeIsCompactAndComesBack) {
    const std::string code = EncodeSheetCode(kMixedSample);
    EXPECT_EQ(code, "4TFJ-BE58-03M5-09RR-D547-Y485");
    EXPECT_EQ(DecodeSheetCode(code), kMixedSample);
    EXPECT_EQ(DecodeSheetCode("26J0-DEBS-6YF2-MA0J-181C-2KG"), kSample) << "the codes printed before";

    RandomSource random;
    random.SeedRand(3);
    for (int i = 0; i < 2000; ++i) {
        SheetRecipe recipe{SheetWindow::Mixed, random.RandomBelow(3), 0, {}};
        recipe.state = static_cast<std::uint64_t>(random.LongRand()) << 33 ^ static_cast<std::uint64_t>(random.LongRand());
        for (int v = random.RandomBelow(30); v > 0; --v) {
            // Mostly small, now and then of any size or sign.
            recipe.values.push_back(random.RandomBelow(10) == 0 ? random.LongRand() - random.LongRand()
                                                                : random.RandomBelow(40));
        }
        const std::string mixed = EncodeSheetCode(recipe);
        ASSERT_EQ(DecodeSheetCode(mixed), recipe) << mixed;
    }
    const SheetRecipe extremes{SheetWindow::Mixed, std::numeric_limits<std::int32_t>::min(), ~0ull,
                               {std::numeric_limits<std::int32_t>::max(), 0, -1, 15, 16}};
    EXPECT_EQ(DecodeSheetCode(EncodeSheetCode(extremes)), extremes);
}

TEST(SheetCode, TheLineOnThePage) { EXPECT_EQ(SheetCodeLine("ABCD-EF"), "Sayfa kodu: ABCD-EF"); }

}  // namespace
}  // namespace tarvek
