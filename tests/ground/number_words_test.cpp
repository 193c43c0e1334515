// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/number_words.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scripted_seam.h"

namespace tarvek {
namespace {

// "007 234": the groups highest first, each as hundreds, tens and ones digit.
std::vector<GroupDigits> Groups(const std::string& pattern) {
    std::vector<GroupDigits> groups;
    // Each group takes three digits and a blank, hence the step of 4. The last group has no blank
    // after it, so the condition asks only for its third digit: "007 234" is read at 0 and 4.
    for (std::size_t i = 0; i + 2 < pattern.size(); i += 4) {
        // GroupDigits is filled from the ones up while the pattern reads from the hundreds down,
        // so the indices run backwards: "234" becomes {4, 3, 2}.
        groups.push_back({pattern[i + 2] - '0', pattern[i + 1] - '0', pattern[i] - '0'});
    }
    return groups;
}

TEST(NumberWords, Tables) {
    // Words for tens and hundreds carry a blank behind them and words for ones do not, so parts
    // can be joined as they are. A text that ends with tens or hundreds then has a blank to lose.
    EXPECT_STREQ(OnesWords[0], "");
    EXPECT_STREQ(OnesWords[3], "üç");
    EXPECT_STREQ(OnesWords[6], "altı");
    EXPECT_STREQ(TensWords[4], "kırk ");
    EXPECT_STREQ(TensWords[6], "altmış ");
    EXPECT_STREQ(TensWords[7], "yetmiş ");
    // One hundred is plain "yüz", without a word for one before it, unlike the other hundreds.
    EXPECT_STREQ(HundredsWords[1], "yüz ");
    EXPECT_STREQ(HundredsWords[2], "iki yüz ");
}

// The words name the number the drawn digits make once the places the item
// does not have are taken as 0: single blanks, no word for a group of zeros.
TEST(NumberWords, TextsFromDrawnDigits) {
    // The count d decides how many places are read from the right: with 4, "951 234" keeps only
    // the 1 of its first group and reads as 1234. With bottomRow and 5 or 6 digits, the hundreds
    // and tens of the lowest group are left out too: "999 987" with 5 digits is 99 thousand and 7.
    const struct {
        int d;
        bool bottomRow;
        const char* groups;
        const char* text;
    } cases[] = {
        {4, false, "007 234", "yedi bin iki yüz otuz dört"},
        {4, false, "001 234", "bin iki yüz otuz dört"},  // bin without bir
        {4, false, "000 234", "iki yüz otuz dört"},      // an empty thousands group says nothing
        {4, false, "951 234", "bin iki yüz otuz dört"},  // drawn places above the count are cut
        {3, false, "045", "kırk beş"},
        {3, false, "100", "yüz"},
        {3, false, "000", "sıfır"},
        {1, false, "000", "sıfır"},
        {1, false, "985", "beş"},
        {2, false, "910", "on"},
        {2, false, "001", "bir"},
        {5, false, "911 005", "on bir bin beş"},
        {6, false, "001 234", "bin iki yüz otuz dört"},
        {6, false, "101 000", "yüz bir bin"},
        {6, false, "011 001", "on bir bin bir"},
        {6, false, "340 007", "üç yüz kırk bin yedi"},
        {7, false, "001 001 001", "bir milyon bin bir"},  // only the thousands drop bir
        {7, false, "001 000 000", "bir milyon"},
        {7, false, "002 000 450", "iki milyon dört yüz elli"},
        {7, false, "000 000 000", "sıfır"},
        {7, false, "990 700 012", "yedi yüz bin on iki"},  // the cut millions leave no word
        {8, false, "000 020 000", "yirmi bin"},
        {9, false, "000 000 001", "bir"},
        {8, false, "010 000 000", "on milyon"},
        {8, false, "012 300 000", "on iki milyon üç yüz bin"},
        {9, false, "100 000 001", "yüz milyon bir"},
        {9, false, "999 999 999",
         "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
        {5, true, "999 987", "doksan dokuz bin yedi"},
        {6, true, "999 980", "dokuz yüz doksan dokuz bin"},
        {6, true, "001 987", "bin yedi"},
        {6, true, "000 987", "yedi"},
        {4, true, "007 234", "yedi bin iki yüz otuz dört"},  // the bottom row cut is for 5 and 6 digits
        {7, true, "001 001 234", "bir milyon bin iki yüz otuz dört"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberWordsText(c.d, c.bottomRow, Groups(c.groups)), c.text)
            << c.d << " digits, groups " << c.groups << (c.bottomRow ? ", bottom row" : "");
    }
}

TEST(NumberWords, GroupCounts) {
    // One group for every three digits begun, and never fewer than one: a count of 0 still gives
    // 1.
    const int expected[] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(GroupCount(d), expected[d]) << d;
}

TEST(NumberWords, WholeNumbersFromTheirDigits) {
    // Zeros in front do not change the words, and a group of zeros is silent unless the whole
    // number is zero. "1001000" shows the rule for one: it is spoken before "milyon" but not
    // before "bin".
    const struct {
        const char* digits;
        const char* words;
    } cases[] = {
        {"0", "sıfır"},
        {"000", "sıfır"},
        {"7", "yedi"},
        {"10", "on"},
        {"45", "kırk beş"},
        {"100", "yüz"},
        {"101", "yüz bir"},
        {"999", "dokuz yüz doksan dokuz"},
        {"1000", "bin"},
        {"1001", "bin bir"},
        {"2000", "iki bin"},
        {"11000", "on bir bin"},
        {"101000", "yüz bir bin"},
        {"1000000", "bir milyon"},
        {"2000450", "iki milyon dört yüz elli"},
        {"1001000", "bir milyon bin"},
        {"100000001", "yüz milyon bir"},
        {"999999999", "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
        {"0040708", "kırk bin yedi yüz sekiz"},
        {"1000000000", "bir milyar"},
        {"123456789012345", "yüz yirmi üç trilyon dört yüz elli altı milyar yedi yüz seksen dokuz milyon on iki bin üç yüz kırk beş"},
        {"1000000000000000", "bir katrilyon"},
        {"1000000000000000000000000000000000", "bir desilyon"},
        {"999000000000000000000000000000000000", "dokuz yüz doksan dokuz desilyon"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberWords(c.digits), c.words) << c.digits;
    // Digits are the only characters taken; a sign, blank or comma gives no words at all instead
    // of words for a part of the text.
    for (const char* text : {"", "12a", "-5", "1 000", "1,5"}) EXPECT_EQ(NumberWords(text), std::nullopt) << text;
    // The names reach up to "desilyon", the twelfth group of three, so 36 digits are the most that
    // can be spoken.
    EXPECT_EQ(NumberWords("1" + std::string(36, '0')), std::nullopt) << "37 digits have no name";
    // The text has 38 characters, but the limit applies to the 36 left after the zeros in front.
    EXPECT_NE(NumberWords("00" + std::string(36, '9')), std::nullopt) << "leading zeros do not count";
}

TEST(NumberWords, NumbersFromTheirWords) {
    // The digits come back without zeros in front, and the places the words skip are filled: "iki
    // milyon dört yüz elli" gives 2000450.
    const struct {
        const char* words;
        const char* digits;
    } cases[] = {
        {"sıfır", "0"},
        {"yedi", "7"},
        {"on", "10"},
        {"yüz", "100"},
        {"yüz bir", "101"},
        {"iki yüz otuz", "230"},
        {"bin", "1000"},
        {"bin bir", "1001"},
        {"on bir bin", "11000"},
        {"yüz bin", "100000"},
        {"bir milyon", "1000000"},
        {"iki milyon dört yüz elli", "2000450"},
        {"yüz milyon bir", "100000001"},
        {"dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz", "999999999"},
        {"bir milyar", "1000000000"},
        {"dokuz yüz doksan dokuz desilyon", "999000000000000000000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFromWords(c.words), c.digits) << c.words;
    // Words that name no number, or not in the form the program writes them.
    for (const char* words :
         {"", " ", "bir bin", "bir yüz", "milyon", "bin milyon", "bin bin", "yüz yüz", "iki on", "on on",
          "beş dört", "kırk yüz", "yedi  bin", " bin", "bin ", "sıfır bir", "bir sıfır", "on-bir", "Bin",
          "bir milyon  bin", "bir milyon bin ", "iki milyon sıfır", "yüzbin"}) {
        // Only the exact written form counts: "bir bin" has a clear meaning but is refused because
        // 1000 is written "bin", and a doubled or outer blank or a capital letter is refused as
        // well.
        EXPECT_EQ(NumberFromWords(words), std::nullopt) << '"' << words << '"';
    }
}

// Any text, as a pupil may type it, gives a number or none, and a number
// only for the very words NumberWords writes for it.
TEST(NumberWords, AnyWordsGiveANumberOrNone) {
    // Thousands of words in a row test that an overlong input ends in a plain refusal instead of
    // running past the places a number has.
    std::string tens = "doksan";
    for (int i = 0; i < 2000; ++i) tens += " on";
    std::string thousands;
    for (int i = 0; i < 2000; ++i) thousands += "bin ";
    std::string largest;
    for (const char* scale : {"desilyon", "nonilyon", "oktilyon", "septilyon", "seksilyon", "kentilyon", "katrilyon",
                              "trilyon", "milyar", "milyon", "bin"}) {
        // Eleven scales with 999 each, and a last 999 without a scale, make twelve groups and so
        // 36 nines, the largest number that has a name.
        largest += std::string("dokuz yüz doksan dokuz ") + scale + " ";
    }
    largest += "dokuz yüz doksan dokuz";
    EXPECT_EQ(NumberFromWords(largest), std::string(36, '9'));
    // The length 6 is needed to keep the zero character and what follows it; built without it, the
    // string would stop at "on", which is a number.
    for (const std::string& words : {tens, thousands, largest + " bin", "dokuz yüz doksan dokuz desilyon " + largest,
                                     std::string("on\0bir", 6), std::string(100000, ' '), "yüz " + tens}) {
        // The message shows only the first 40 bytes, as some of these texts are very long.
        EXPECT_EQ(NumberFromWords(words), std::nullopt) << words.substr(0, 40);
    }

    // Mixes true number words with an empty word, a capitalised one and words run together, so
    // that draws also come close to a valid form without having it.
    const char* vocabulary[] = {"sıfır", "bir",   "iki",    "üç",     "dört",   "beş",    "altı",    "yedi",
                                "sekiz", "dokuz", "on",     "yirmi",  "otuz",   "kırk",   "elli",    "altmış",
                                "yetmiş", "seksen", "doksan", "yüz",   "bin",    "milyon", "milyar",  "trilyon",
                                "desilyon", "",   "Bin",    "yüzbin", "onbir"};
    std::uint64_t state = 26;
    const auto draw = [&state](std::uint64_t n) {
        // A small generator of its own with a fixed start, so a failure can be repeated. The
        // multiplication wraps around, which is well defined for unsigned numbers, and the upper
        // bits are used because the low bits of such a sequence repeat after short periods.
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 33) % n;
    };
    int named = 0;
    for (int i = 0; i < 50000; ++i) {
        std::string words;
        // Draws 0 to 11 words. The test lowers w before the body runs, so inside the loop w is the
        // number of words still to come, and the last word gets no blank after it.
        for (std::uint64_t w = draw(12); w-- > 0;) {
            words += vocabulary[draw(std::size(vocabulary))];
            // About one gap in twenty is doubled, which must make the text no number.
            if (w > 0) words += draw(20) == 0 ? "  " : " ";
        }
        const std::optional<std::string> digits = NumberFromWords(words);
        if (!digits) continue;
        ++named;
        // Compares with the drawn text itself, so a reader that accepted a second spelling of a
        // number would fail here.
        ASSERT_EQ(NumberWords(*digits), words);
        // Zero is the single digit "0"; any other number starts with a digit from 1 to 9.
        ASSERT_TRUE(*digits == "0" || digits->front() != '0') << *digits;
    }
    // Most random texts name nothing and are skipped above; this makes sure that the two
    // assertions did run often enough to mean something.
    EXPECT_GT(named, 100);
}

// Every number, read and read back, is itself.
TEST(NumberWords, ReadingBackGivesTheNumber) {
    std::uint64_t state = 2008;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Even rounds reach up to 1000000000 inclusive, odd ones stay below 100000, since an even
        // draw over the large range would seldom give a short number.
        const std::uint64_t n = (state >> 20) % (i % 2 == 0 ? 1000000001u : 100000u);
        const std::string digits = std::to_string(n);
        const std::optional<std::string> words = NumberWords(digits);
        // Stops the test if there are no words, so that they can be dereferenced in the next step.
        ASSERT_TRUE(words) << digits;
        EXPECT_EQ(NumberFromWords(*words), digits) << *words;
    }
}

TEST(NumberWords, DecimalsFromTheirParts) {
    // The length of the fraction names the unit and its value gives the words: "03" has two digits
    // and so is "yüzde üç", and "0007" is "on binde yedi". Zeros in front are not spoken but still
    // choose the unit.
    const struct {
        const char* whole;
        const char* fraction;
        const char* words;
    } cases[] = {
        {"7", "3", "yedi tam onda üç"},
        {"41", "03", "kırk bir tam yüzde üç"},
        {"2", "125", "iki tam binde yüz yirmi beş"},
        {"0", "5", "sıfır tam onda beş"},
        {"12", "0007", "on iki tam on binde yedi"},
        {"1", "10101", "bir tam yüz binde on bin yüz bir"},
        {"3", "000001", "üç tam milyonda bir"},
        {"3", "0000001", "üç tam on milyonda bir"},
        {"3", "000000001", "üç tam milyarda bir"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalWords(c.whole, c.fraction), c.words) << c.whole << "," << c.fraction;
    // Without decimals there is no unit to name, so an empty fraction gives no words rather than
    // those of the whole part alone.
    EXPECT_EQ(DecimalWords("5", ""), std::nullopt);
    EXPECT_EQ(DecimalWords("x", "5"), std::nullopt);
}

}  // namespace
}  // namespace tarvek
