// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of the side-by-side lines: worked examples of every kind, and
// over many sheets the answers checked against their own operations.

#include "sidebyside/text_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::Cp1254;
using testing::SheetFolder;
using testing::SplitLines;
using testing::Utf8;

// Answers a line given in UTF-8; the answer in UTF-8 too.
std::string Answer(int kind, const std::string& line) {
    const LineAnswer answer = FindLineAnswer(kind);
    if (answer == nullptr) {
        ADD_FAILURE() << "no answer for kind " << kind;
        return {};
    }
    std::string out;
    answer(Cp1254(line), out);
    return Utf8(out);
}

struct Worked {
    int kind;
    const char* line;
    const char* answer;
};

TEST(TextAnswers, WorkedLinesOfEveryKind) {
    const Worked cases[] = {
        {101, "7+5=", "7+5=12"},
        {101, "0+0=", "0+0=0"},
        {102, "8888888888+1111111111=", "8888888888+1111111111=9999999999"},
        {103, "57+8=", "57+8=65"},
        {104, "999999999+999999999=", "999999999+999999999=1999999998"},
        {105, "45+713+7+52=", "45+713+7+52=817"},
        {105, "0+0+0=", "0+0+0=0"},
        {106, "3,5+0,25=", "3,5+0,25=3,75"},
        {106, "0,5+0,5=", "0,5+0,5=1"},
        {106, "242,406830+763,93=", "242,406830+763,93=1006,33683"},
        {106, "999999999,999999999+999999999,999999999=",
         "999999999,999999999+999999999,999999999=1999999999,999999998"},
        {201, "9-0=", "9-0=9"},
        {202, "19-9=", "19-9=10"},
        {203, "98-12=", "98-12=86"},
        {204, "5-5=", "5-5=0"},
        {205, "3,5-2,75=", "3,5-2,75=0,75"},
        {205, "10,1-9,99=", "10,1-9,99=0,11"},
        {205, "1,0-0,0=", "1,0-0,0=1"},
        {301, "9X10=", "9X10=90"},
        {303, "444444X2=", "444444X2=888888"},
        {303, "20201X40=", "20201X40=808040"},
        {305, "999999999X999999999=", "999999999X999999999=999999998000000001"},
        {305, "1000000008X1000000008=", "1000000008X1000000008=1000000016000000064"},
        {306, "5,5X2,9=", "5,5X2,9=15,95"},
        {306, "0,0X7,5=", "0,0X7,5=0"},
        {306, "999999999,999999999X999999999,999999999=",
         "999999999,999999999X999999999,999999999=999999999999999998,000000000000000001"},
        {307, "3,25X100=", "3,25X100=325"},
        {307, "98,19X10=", "98,19X10=981,9"},
        {308, "0X1000=", "0X1000=0"},
        {401, "845÷7=", "845÷7=120 (kalan 5)"},
        {401, "56÷7=", "56÷7=8"},
        {401, "2147483647÷46340=", "2147483647÷46340=46341 (kalan 41707)"},
        {402, "68716÷344=", "68716÷344=199 (kalan 260)"},
        {402, "6÷7=", "6÷7=0 (kalan 6)"},
        // Decimals that end, also after more than six places, and ones that
        // do not: six decimals, more for a small quotient, then "...".
        {403, "5,2÷0,4=", "5,2÷0,4=13"},
        {403, "0,0÷3,5=", "0,0÷3,5=0"},
        {403, "1,0÷2,56=", "1,0÷2,56=0,390625"},
        {403, "1,0÷1,024=", "1,0÷1,024=0,9765625"},
        {403, "7,3÷0,9=", "7,3÷0,9=8,111111..."},
        {403, "5,5÷2,119=", "5,5÷2,119=2,595563..."},
        {403, "8,122÷92,9=", "8,122÷92,9=0,087427..."},
        {403, "0,7÷0,000003=", "0,7÷0,000003=233333,333333..."},
        {403, "0,1÷999999999,999999999=", "0,1÷999999999,999999999=0,000000000100..."},
        {404, "5,5÷100=", "5,5÷100=0,055"},
        {404, "98,9÷10=", "98,9÷10=9,89"},
        {404, "0,123456789÷1000=", "0,123456789÷1000=0,000123456789"},
        // Readings, with groups of zeros and the longest names.
        {501, "708", "708=yedi yüz sekiz"},
        {501, "1000", "1000=bin"},
        {501, "1000000", "1000000=bir milyon"},
        {501, "2000450", "2000450=iki milyon dört yüz elli"},
        {501, "100000001", "100000001=yüz milyon bir"},
        {501, "999999999",
         "999999999=dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
        {501, "100000000000000", "100000000000000=yüz trilyon"},
        {502, "41,03", "41,03=kırk bir tam yüzde üç"},
        {502, "7,3", "7,3=yedi tam onda üç"},
        {502, "1,000001", "1,000001=bir tam milyonda bir"},
        {502, "100000,1", "100000,1=yüz bin tam onda bir"},
        // Every step of the metric ladder, up and down, in all three
        // quantities, whole and with decimals.
        {601, "250 km=..........hm", "250 km=2500 hm"},
        {601, "2500 mm=..........m", "2500 mm=2,5 m"},
        {601, "99999 km=..........mm", "99999 km=99999000000 mm"},
        {601, "3,5 dam=..........cm", "3,5 dam=3500 cm"},
        {601, "5,25 mm=..........km", "5,25 mm=0,00000525 km"},
        {601, "0 hm=..........dm", "0 hm=0 dm"},
        {601, "4 dm=..........cm", "4 dm=40 cm"},
        {601, "5 l=..........dal", "5 l=0,5 dal"},
        {601, "1,5 kl=..........ml", "1,5 kl=1500000 ml"},
        {601, "7 mg=..........g", "7 mg=0,007 g"},
        {601, "80 cg=..........dg", "80 cg=8 dg"},
        {601, "12 hg=..........kg", "12 hg=1,2 kg"},
        {602, "3000 cm=..........m", "3000 cm=30 m"},
        {602, "5 km=..........m", "5 km=5000 m"},
        {602, "0 m=..........cm", "0 m=0 cm"},
        {602, "20000 m=..........km", "20000 m=20 km"},
        {602, "7000 g=..........kg", "7000 g=7 kg"},
        {602, "3 kg=..........g", "3 kg=3000 g"},
        {602, "10010 t=..........kg", "10010 t=10010000 kg"},
        {602, "20000 kg=..........t", "20000 kg=20 t"},
        // Every pair of time units, each by its own factor.
        {603, "5 sa=.....dk", "5 sa=300 dk"},
        {603, "2 sa=.....sn", "2 sa=7200 sn"},
        {603, "21 dk=.....sn", "21 dk=1260 sn"},
        {603, "120 sn=.....dk", "120 sn=2 dk"},
        {603, "36000 sn=.....sa", "36000 sn=10 sa"},
        {603, "180 dk=.....sa", "180 dk=3 sa"},
        {603, "3 yıl=.....ay", "3 yıl=36 ay"},
        {603, "2 yıl=.....gün", "2 yıl=730 gün"},
        {603, "4 ay=.....gün", "4 ay=120 gün"},
        {603, "90 gün=.....ay", "90 gün=3 ay"},
        {603, "730 gün=.....yıl", "730 gün=2 yıl"},
        {603, "24 ay=.....yıl", "24 ay=2 yıl"},
        {603, "2 ay=.....sa", "2 ay=1440 sa"},
        {603, "7 gün=.....sa", "7 gün=168 sa"},
        {603, "48 sa=.....gün", "48 sa=2 gün"},
        {603, "7200 sa=.....ay", "7200 sa=10 ay"},
        {603, "3 gün=.....dk", "3 gün=4320 dk"},
        {603, "14400 dk=.....gün", "14400 dk=10 gün"},
        {603, "100 gün=.....yıl", "100 gün=0,273972... yıl"},
    };
    for (const Worked& c : cases) EXPECT_EQ(Answer(c.kind, c.line), c.answer) << c.kind << " " << c.line;

    // The longest numbers Turkish names, and one digit more.
    const std::string tooLong = "=(bu sayı okunuşu verilemeyecek kadar uzun)";
    const std::string e35 = "1" + std::string(35, '0');
    EXPECT_EQ(Answer(501, e35), e35 + "=yüz desilyon");
    EXPECT_EQ(Answer(501, e35 + "0"), e35 + "0" + tooLong);
    const std::string tiny = "1," + std::string(34, '0') + "1";
    EXPECT_EQ(Answer(502, tiny), tiny + "=bir tam yüz desilyonda bir");
    EXPECT_EQ(Answer(502, "1,0" + tiny.substr(2)), "1,0" + tiny.substr(2) + tooLong);
    EXPECT_EQ(Answer(502, e35 + "0,5"), e35 + "0,5" + tooLong);

    // A thousand terms of the largest draw.
    std::string line;
    for (int i = 0; i < 1000; ++i) line += (i == 0 ? "" : "+") + std::string("999999999");
    EXPECT_EQ(Answer(105, line + "="), line + "=999999999000");
}

// A divisor of 0 has no quotient, and a line no kind writes gets a note
// instead of an answer; neither stops the answers.
TEST(TextAnswers, LinesWithoutAnAnswer) {
    const Worked cases[] = {
        {403, "0,0÷0,0=", "0,0÷0,0=tanımsız"},
        {401, "7÷0=", "7÷0=tanımsız"},
        {101, "x+1=", "x+1= (bu satırın cevabı bulunamadı)"},
        {101, "7+5", "7+5 (bu satırın cevabı bulunamadı)"},
        {201, "7+5=", "7+5= (bu satırın cevabı bulunamadı)"},
        {401, "7,5÷2=", "7,5÷2= (bu satırın cevabı bulunamadı)"},
        {106, "1,+2,5=", "1,+2,5= (bu satırın cevabı bulunamadı)"},
        // More digits than any sheet writes.
        {305, "1234567890123456789X2=", "1234567890123456789X2= (bu satırın cevabı bulunamadı)"},
        {501, "12a", "12a (bu satırın cevabı bulunamadı)"},
        {502, "41", "41 (bu satırın cevabı bulunamadı)"},
        {601, "5 xm=..........m", "5 xm=..........m (bu satırın cevabı bulunamadı)"},
        {601, "5 km=..........kg", "5 km=..........kg (bu satırın cevabı bulunamadı)"},
        {602, "5 km=..........kg", "5 km=..........kg (bu satırın cevabı bulunamadı)"},
        {603, "5 sn=.....yıl", "5 sn=.....yıl (bu satırın cevabı bulunamadı)"},
        {603, "5 sa=dk", "5 sa=dk (bu satırın cevabı bulunamadı)"},
        {603, "", " (bu satırın cevabı bulunamadı)"},
    };
    for (const Worked& c : cases) EXPECT_EQ(Answer(c.kind, c.line), c.answer) << c.kind << " " << c.line;
    EXPECT_EQ(FindLineAnswer(0), nullptr);
    EXPECT_EQ(FindLineAnswer(700), nullptr);
}

// The readings are written in Windows-1254: "üç" is FC E7, "dört" holds F6,
// "altmış" FD and FE.
TEST(TextAnswers, ReadingsInWindows1254) {
    std::string out;
    FindLineAnswer(501)("364", out);
    EXPECT_EQ(out, "364=\xFC\xE7 y\xFCz altm\xFD\xFE d\xF6rt");
}

// --- Each answer checked against its own operation, over many sheets. ---

__extension__ typedef __int128 Wide;

// An exact decimal as a test reads it back: units / 10^scale.
struct Exact {
    Wide units = 0;
    int scale = 0;
};

Wide Ten(int power) {
    Wide v = 1;
    while (power-- > 0) v *= 10;
    return v;
}

// "-12,50" and the like.
Exact Read(const std::string& text) {
    Exact e;
    bool negative = false;
    bool fraction = false;
    for (const char c : text) {
        if (c == '-' && e.units == 0 && !negative) {
            negative = true;
        } else if (c == ',' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            e.units = e.units * 10 + (c - '0');
            if (fraction) ++e.scale;
        } else {
            ADD_FAILURE() << "not a number: " << text;
        }
    }
    if (negative) e.units = -e.units;
    return e;
}

std::string Text(Wide value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

bool Equal(Exact a, Exact b) {
    const int scale = std::max(a.scale, b.scale);
    return a.units * Ten(scale - a.scale) == b.units * Ten(scale - b.scale);
}

Exact Times(Exact a, Exact b) { return {a.units * b.units, a.scale + b.scale}; }

// Compares a and b: negative, 0 or positive.
int Compare(Exact a, Exact b) {
    const int scale = std::max(a.scale, b.scale);
    const Wide x = a.units * Ten(scale - a.scale);
    const Wide y = b.units * Ten(scale - b.scale);
    return x < y ? -1 : x > y ? 1 : 0;
}

std::vector<std::string> Split(const std::string& text, char sign) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == sign) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The number named by Turkish words, as digits. Only "bin" stands for one
// of its group without "bir"; other group words do so only in the name of a
// decimal place ("milyonda", "on milyonda").
std::optional<std::string> DigitsOfWords(const std::string& words, bool place = false) {
    static const std::map<std::string, int> kUnits = {
        {"bir", 1},     {"iki", 2},     {"üç", 3},      {"dört", 4},    {"beş", 5},   {"altı", 6},
        {"yedi", 7},    {"sekiz", 8},   {"dokuz", 9},   {"on", 10},     {"yirmi", 20}, {"otuz", 30},
        {"kırk", 40},   {"elli", 50},   {"altmış", 60}, {"yetmiş", 70}, {"seksen", 80}, {"doksan", 90},
    };
    static const std::map<std::string, int> kGroups = {
        {"bin", 1},       {"milyon", 2},    {"milyar", 3},   {"trilyon", 4},   {"katrilyon", 5}, {"kentilyon", 6},
        {"seksilyon", 7}, {"septilyon", 8}, {"oktilyon", 9}, {"nonilyon", 10}, {"desilyon", 11},
    };
    if (words == "sıfır") return "0";
    std::map<int, int> groups;
    int group = 0;
    int lastGroup = 12;
    std::istringstream in(words);
    std::string word;
    int count = 0;
    while (in >> word) {
        ++count;
        if (const auto unit = kUnits.find(word); unit != kUnits.end()) {
            group += unit->second;
        } else if (word == "yüz") {
            group = (group == 0 ? 1 : group) * 100;
        } else if (const auto g = kGroups.find(word); g != kGroups.end()) {
            // Groups fall from the highest; one thousand is "bin", not "bir bin".
            if (g->second >= lastGroup || (group == 1 && g->second == 1)) return std::nullopt;
            if (group == 0 && g->second > 1 && !place) return std::nullopt;
            groups[g->second] = group == 0 ? 1 : group;
            lastGroup = g->second;
            group = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    groups[0] = group;
    const int highest = groups.rbegin()->first;
    std::string digits = std::to_string(groups[highest]);
    for (int g = highest - 1; g >= 0; --g) {
        const std::string three = std::to_string(groups.count(g) != 0 ? groups[g] : 0);
        digits += std::string(3 - std::min<std::size_t>(3, three.size()), '0') + three;
    }
    return digits;
}

std::string NoLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The fields of one kind's sheets: offered items and typed extremes.
struct SheetCase {
    int code;
    SheetFields fields;
};

const SheetCase kSheets[] = {
    {101, {"60", "9", "", true}},       {101, {"60", "2147483646", "", false}},
    {102, {"60", "10", "10", false}},  {103, {"60", "", "", false}},
    {104, {"60", "9", "9", false}},    {104, {"60", "18", "10", false}},
    {105, {"60", "9", "9", false}},    {105, {"6", "1000", "10", false}},
    {106, {"60", "9", "9", false}},    {106, {"60", "18", "18", false}},
    {201, {"60", "9", "", true}},      {201, {"60", "-2147483648", "", false}},
    {202, {"60", "", "", false}},      {203, {"60", "10", "", false}},
    {204, {"60", "9", "", false}},     {204, {"60", "10", "", false}},
    {205, {"60", "9", "9", false}},    {205, {"60", "10", "18", false}},
    {301, {"60", "9", "", false}},     {301, {"60", "2147483647", "", false}},
    {302, {"60", "9", "", false}},     {303, {"60", "6", "2", false}},
    {303, {"60", "5", "1", false}},    {304, {"60", "9", "9", false}},
    {304, {"60", "10", "2147483647", false}}, {305, {"60", "9", "9", false}},
    {305, {"60", "10", "10", false}},  {306, {"60", "9", "9", false}},
    {306, {"60", "18", "18", false}},  {307, {"60", "9", "9", false}},
    {308, {"60", "9", "", false}},     {308, {"60", "10", "", false}},
    {401, {"60", "9", "9", true}},     {401, {"60", "46340", "46340", true}},
    {402, {"60", "9", "8", true}},     {402, {"60", "2", "1", false}},
    {403, {"60", "1", "1", false}},    {403, {"60", "9", "9", false}},
    {403, {"60", "18", "18", false}},  {404, {"60", "9", "9", false}},
    {501, {"60", "15", "", false}},    {501, {"60", "3", "", false}},
    {501, {"60", "40", "", false}},    {502, {"60", "6", "6", false}},
    {502, {"60", "40", "40", false}},  {601, {"60", "Metre", "Doğal Sayılı", false}},
    {601, {"60", "Litre", "Ondalık Sayı", false}}, {601, {"60", "Gram", "başka", false}},
    {602, {"60", "Metre", "", false}}, {602, {"60", "Gram", "", false}},
    {603, {"60", "", "", false}},
};

constexpr int kSeeds = 40;

// What a unit of the measure kinds is worth in the smallest unit of its
// kind, as the tables of the kinds give them.
std::optional<Exact> UnitValue(int code, const std::string& unit) {
    static const std::map<std::string, int> kMetricPowers = {{"m", 0}, {"c", 1}, {"d", 2}, {"", 3},
                                                              {"da", 4}, {"h", 5}, {"k", 6}};
    static const std::map<std::string, int> kSimple = {{"cm", 1}, {"m", 100}, {"km", 100000},
                                                        {"g", 1}, {"kg", 1000}, {"t", 1000000}};
    static const std::map<std::string, int> kTime = {{"sn", 1}, {"dk", 60}, {"sa", 3600}, {"gün", 86400}};
    if (code == 601) {
        const auto power = kMetricPowers.find(unit.substr(0, unit.size() - 1));
        if (power == kMetricPowers.end()) return std::nullopt;
        return Exact{Ten(power->second), 0};
    }
    if (code == 602) {
        const auto value = kSimple.find(unit);
        if (value == kSimple.end()) return std::nullopt;
        return Exact{value->second, 0};
    }
    const auto value = kTime.find(unit);
    if (value == kTime.end()) return std::nullopt;
    return Exact{value->second, 0};
}

// The factor from one unit to the other when they are not both in seconds:
// months and years count in days (1 ay = 30 gün, 1 yıl = 365 gün, 1 yıl = 12 ay).
std::optional<std::pair<Exact, Exact>> CalendarFactor(const std::string& from, const std::string& to) {
    static const std::map<std::pair<std::string, std::string>, std::pair<int, int>> kPairs = {
        {{"yıl", "ay"}, {12, 1}},  {{"ay", "yıl"}, {1, 12}},   {{"yıl", "gün"}, {365, 1}}, {{"gün", "yıl"}, {1, 365}},
        {{"ay", "gün"}, {30, 1}},  {{"gün", "ay"}, {1, 30}},   {{"ay", "sa"}, {720, 1}},   {{"sa", "ay"}, {1, 720}},
    };
    const auto pair = kPairs.find({from, to});
    if (pair == kPairs.end()) return std::nullopt;
    return std::pair{Exact{pair->second.first, 0}, Exact{pair->second.second, 0}};
}

void CheckAnswer(int code, const std::string& line, const std::string& answer) {
    SCOPED_TRACE(std::to_string(code) + ": " + line + " -> " + answer);
    ASSERT_EQ(answer.find("(bu sat"), std::string::npos);
    if (code >= 500 && code < 600) {
        ASSERT_EQ(answer.substr(0, line.size() + 1), line + "=");
        const std::string reading = Utf8(answer.substr(line.size() + 1));
        const std::size_t comma = line.find(',');
        const std::string whole = line.substr(0, comma);
        if (reading == "(bu sayı okunuşu verilemeyecek kadar uzun)") {
            const std::size_t fraction = comma == std::string::npos ? 0 : line.size() - comma - 1;
            EXPECT_TRUE(whole.size() > 36 || fraction > 35);
            return;
        }
        if (code == 501) {
            EXPECT_EQ(DigitsOfWords(reading), whole);
            return;
        }
        // "<whole> tam <place>da <fraction>" (or "-de"): the place is the
        // power of ten of the fraction's digit count.
        const std::string fraction = line.substr(comma + 1);
        const std::size_t tam = reading.find(" tam ");
        ASSERT_NE(tam, std::string::npos);
        EXPECT_EQ(DigitsOfWords(reading.substr(0, tam)), whole);
        std::istringstream in(reading.substr(tam + 5));
        std::string place;
        std::string word;
        while (in >> word) {
            if (word.ends_with("da") || word.ends_with("de")) {
                place += word.substr(0, word.size() - 2);
                break;
            }
            place += word + " ";
        }
        EXPECT_EQ(DigitsOfWords(place, true), "1" + std::string(fraction.size(), '0'));
        std::string rest;
        std::getline(in, rest);
        EXPECT_EQ(DigitsOfWords(rest), NoLeadingZeros(fraction));
        return;
    }
    if (code >= 600) {
        // "<v> <from>=<r> <to>": r converted back is v.
        const std::size_t equals = line.find('=');
        ASSERT_EQ(answer.substr(0, equals + 1), line.substr(0, equals + 1));
        const std::size_t blank = line.find(' ');
        const Exact value = Read(line.substr(0, blank));
        const std::string from = Utf8(line.substr(blank + 1, equals - blank - 1));
        const std::string to = Utf8(line.substr(line.find_first_not_of('.', equals + 1)));
        const std::string result = answer.substr(equals + 1, answer.rfind(' ') - equals - 1);
        EXPECT_EQ(Utf8(answer.substr(answer.rfind(' ') + 1)), to);
        const Exact converted = Read(result);
        if (const auto calendar = CalendarFactor(from, to)) {
            EXPECT_TRUE(Equal(Times(converted, calendar->second), Times(value, calendar->first)));
            return;
        }
        const auto fromValue = UnitValue(code, from);
        const auto toValue = UnitValue(code, to);
        ASSERT_TRUE(fromValue && toValue) << from << " " << to;
        EXPECT_TRUE(Equal(Times(converted, *toValue), Times(value, *fromValue)));
        return;
    }
    ASSERT_EQ(answer.substr(0, line.size()), line);
    ASSERT_EQ(line.back(), '=');
    const std::string question = line.substr(0, line.size() - 1);
    const std::string result = answer.substr(line.size());
    const char sign = code < 200 ? '+' : code < 300 ? '-' : code < 400 ? 'X' : '\xF7';
    const std::vector<std::string> terms = Split(question, sign);
    if (code < 200) {
        Exact sum;
        for (const std::string& term : terms) {
            const Exact t = Read(term);
            const int scale = std::max(sum.scale, t.scale);
            sum = {sum.units * Ten(scale - sum.scale) + t.units * Ten(scale - t.scale), scale};
        }
        EXPECT_TRUE(Equal(Read(result), sum));
        return;
    }
    ASSERT_EQ(terms.size(), 2u);
    const Exact a = Read(terms[0]);
    const Exact b = Read(terms[1]);
    if (code < 300) {
        // The difference added to the second number gives the first.
        const Exact d = Read(result);
        const int scale = std::max({a.scale, b.scale, d.scale});
        EXPECT_EQ(d.units * Ten(scale - d.scale) + b.units * Ten(scale - b.scale), a.units * Ten(scale - a.scale));
        EXPECT_GE(d.units, 0);
        return;
    }
    if (code < 400) {
        EXPECT_TRUE(Equal(Read(result), Times(a, b)));
        return;
    }
    if (code <= 402) {
        // quotient × divisor + remainder = dividend, 0 < remainder < divisor.
        Wide remainder = 0;
        std::string quotient = result;
        if (const std::size_t kalan = result.find(" (kalan "); kalan != std::string::npos) {
            ASSERT_EQ(result.back(), ')');
            remainder = Read(result.substr(kalan + 8, result.size() - kalan - 9)).units;
            quotient = result.substr(0, kalan);
            EXPECT_GT(remainder, 0);
        }
        EXPECT_EQ(Read(quotient).units * b.units + remainder, a.units);
        EXPECT_LT(remainder, b.units);
        return;
    }
    // A quotient that ends, exactly; one cut after its sixth decimal (or
    // later, with three digits shown) lies below the true one by less than
    // its last place.
    ASSERT_NE(b.units, 0);
    if (result.ends_with("...")) {
        const Exact q = Read(result.substr(0, result.size() - 3));
        EXPECT_GE(q.scale, 6);
        EXPECT_LE(Compare(Times(q, b), a), 0);
        EXPECT_GT(Compare(Times({q.units + 1, q.scale}, b), a), 0);
        EXPECT_GE(Text(q.units).size(), 3u);
    } else {
        EXPECT_TRUE(Equal(Times(Read(result), b), a));
    }
}

TEST(TextAnswers, EveryAnswerSatisfiesItsOperation) {
    SheetFolder folder;
    for (const SheetCase& sheet : kSheets) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            for (const std::string& line : SplitLines(folder.Write(sheet.code, sheet.fields, seed))) {
                std::string answer;
                FindLineAnswer(sheet.code)(line, answer);
                CheckAnswer(sheet.code, line, answer);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
}  // namespace tarvek
