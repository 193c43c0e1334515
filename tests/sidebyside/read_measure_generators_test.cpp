// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Number-reading and measure sheets, kinds 501, 502 and 601-603.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ground/error.h"
#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::DigitRuns;
using testing::IsDigit;
using testing::SheetFolder;
using testing::SplitLines;

constexpr int kSeeds = 40;

// All lines of a kind over many seeds, 60 to a sheet.
std::vector<std::string> ManyLines(const SheetFolder& folder, int code, const char* a, const char* b = "") {
    std::vector<std::string> all;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        for (std::string& line : SplitLines(folder.Write(code, SheetFields{"60", a, b}, seed))) {
            all.push_back(std::move(line));
        }
    }
    EXPECT_EQ(all.size(), 60u * kSeeds);
    return all;
}

bool AllDigits(const std::string& text) {
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// ---- 501 and 502: numbers to read ----

struct ReadingCase {
    const char* name;
    int code;
    const char* a;
    const char* b;
    std::size_t shortestWhole, longestWhole;  // digits before the comma
    std::size_t shortestFraction, longestFraction;  // digits after it (502)
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

const ReadingCase kReadingCases[] = {
    {"NaturalThree", 501, "3", "", 2, 3, 0, 0},
    {"NaturalFifteen", 501, "15", "", 8, 15, 0, 0},
    {"NaturalOne", 501, "1", "", 1, 1, 0, 0},
    {"NaturalNegative", 501, "-7", "", 0, 1, 0, 0},  // h = -3, lengths -2 ... 1
    {"DecimalOneOne", 502, "1", "1", 1, 1, 1, 1},
    {"DecimalSixSix", 502, "6", "6", 1, 6, 1, 6},
    {"DecimalNegative", 502, "-3", "-2", 1, 3, 1, 2},
};

class ReadingLines : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingLines, DigitsLengthsAndEnds) {
    const ReadingCase& c = GetParam();
    SheetFolder folder;
    std::set<std::size_t> wholeLengths;
    for (const std::string& line : ManyLines(folder, c.code, c.a, c.b)) {
        SCOPED_TRACE(line);
        const std::size_t comma = line.find(',');
        const std::string whole = line.substr(0, comma);
        ASSERT_TRUE(AllDigits(whole));
        ASSERT_TRUE(whole.size() >= c.shortestWhole && whole.size() <= c.longestWhole);
        if (!whole.empty()) {
            ASSERT_NE(whole[0], '0');
        }
        wholeLengths.insert(whole.size());
        if (c.code == 501) {
            ASSERT_EQ(comma, std::string::npos);
            continue;
        }
        ASSERT_NE(comma, std::string::npos);
        const std::string fraction = line.substr(comma + 1);
        ASSERT_TRUE(AllDigits(fraction));
        ASSERT_TRUE(fraction.size() >= c.shortestFraction && fraction.size() <= c.longestFraction);
        ASSERT_NE(fraction.back(), '0');
    }
    EXPECT_EQ(wholeLengths.size(), c.longestWhole - c.shortestWhole + 1) << "not every length occurs";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadingLines, ::testing::ValuesIn(kReadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A digit takes up to three draws and stops at the first 0: about 27 % of
// the digits after the first are 0, about 8 % each of the others.
TEST(ReadingDigits, ZeroIsTheMostFrequentDigit) {
    SheetFolder folder;
    std::array<int, 10> counts{};
    int total = 0;
    for (const std::string& line : ManyLines(folder, 501, "15")) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            ++counts[line[i] - '0'];
            ++total;
        }
    }
    EXPECT_NEAR(counts[0] / static_cast<double>(total), 0.271, 0.02);
    for (int d = 1; d <= 9; ++d) EXPECT_NEAR(counts[d] / static_cast<double>(total), 0.081, 0.01) << d;
}

TEST(ReadingExactSheets, LinesByteForByte) {
    SheetFolder folder;
    EXPECT_EQ(folder.Write(501, SheetFields{"2", "15", ""}, 5), "189600404600\r\n710006420223405\r\n");
    EXPECT_EQ(folder.Write(502, SheetFields{"2", "6", "6"}, 5), "18960,0404\r\n10930,1\r\n");
}

TEST(ReadingZeroBounds, DivisionByZeroKeepsWhatWasWritten) {
    SheetFolder folder;
    // A = 0: at the first line, nothing written.
    folder.Fill("eski ödev\r\n");
    EXPECT_THROW(folder.Write(501, SheetFields{"5", "0", ""}, 1), TarvekError);
    EXPECT_EQ(folder.Bytes(), "");
    EXPECT_THROW(folder.Write(502, SheetFields{"5", "0", "3"}, 1), TarvekError);
    EXPECT_EQ(folder.Bytes(), "");

    // B = 0: after the whole part and the comma of the first line.
    try {
        folder.Write(502, SheetFields{"5", "4", "0"}, 1);
        ADD_FAILURE() << "no error";
    } catch (const TarvekError& e) {
        EXPECT_STREQ(e.what(), "\"Sayının kesir kısmı en fazla kaç basamaklı olsun?\" 0 olamaz; "
                               "1 ile 1000 arasında bir sayı olmalıdır.");
    }
    const std::string bytes = folder.Bytes();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.back(), ',');
    EXPECT_TRUE(AllDigits(bytes.substr(0, bytes.size() - 1))) << bytes;
    EXPECT_NE(bytes[0], '0');
}

// A typed digit count of millions would make every line take seconds and
// megabytes: counts above a thousand are refused before the file is touched.
TEST(ReadingRefusals, DigitCountsStopAtAThousand) {
    constexpr const char* kNatural = "\"Sayılar en fazla kaç basamaklı olsun?\" en çok 1000 olabilir.";
    constexpr const char* kDecimal =
        "\"Sayının tam kısmı en fazla kaç basamaklı olsun?\" ve \"Sayının kesir kısmı en fazla kaç "
        "basamaklı olsun?\" en çok 1000 olabilir.";
    struct Case {
        int code;
        SheetFields fields;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {501, {"3", "1000", ""}, nullptr},          {501, {"3", "1001", ""}, kNatural},
        {501, {"0", "2147483647", ""}, kNatural},   {501, {"3", "-2147483648", ""}, nullptr},
        {502, {"3", "1000", "-1000"}, nullptr},     {502, {"3", "1001", "1"}, kDecimal},
        {502, {"3", "1", "-1001"}, kDecimal},       {502, {"3", "-2147483648", "1"}, kDecimal},
        // Found by fuzzing: 33 million lines of up to 73310 digits each.
        {501, {"33333310", " 73310", ""}, kNatural},
    };
    SheetFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " A=" + c.fields.a + " B=" + c.fields.b);
        folder.Fill("eski ödev\r\n");
        try {
            const std::vector<std::string> lines = SplitLines(folder.Write(c.code, c.fields, 1));
            EXPECT_EQ(c.refusal, nullptr) << "not refused";
            EXPECT_EQ(lines.size(), 3u);
            for (const std::string& line : lines) EXPECT_LE(line.size(), 2001u);
        } catch (const TarvekError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.refusal);
            EXPECT_EQ(folder.Bytes(), "eski ödev\r\n");
        }
    }
}

// ---- 601: the metric ladder ----

struct MetricLine {
    std::string value;     // before the blank, perhaps with a comma
    int from = 0, to = 0;  // ladder indexes 1 ... 7
};

// The ladder of a base symbol, by index 1 ... 7.
std::vector<std::string> Ladder(char base) {
    std::vector<std::string> ladder{""};
    for (const char* prefix : {"m", "c", "d", "", "da", "h", "k"}) ladder.push_back(prefix + std::string(1, base));
    return ladder;
}

int IndexIn(const std::vector<std::string>& ladder, const std::string& unit) {
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        if (ladder[i] == unit) return static_cast<int>(i);
    }
    ADD_FAILURE() << "unit not on the ladder: " << unit;
    return 0;
}

// "<value> <unit>=<stops><unit>".
MetricLine ParseConversion(const std::string& line, const std::vector<std::string>& ladder, const std::string& stops) {
    MetricLine parsed;
    const std::size_t blank = line.find(' ');
    const std::size_t equals = line.find('=');
    if (blank == std::string::npos || equals == std::string::npos || equals < blank) {
        ADD_FAILURE() << "not a conversion: " << line;
        return parsed;
    }
    parsed.value = line.substr(0, blank);
    parsed.from = IndexIn(ladder, line.substr(blank + 1, equals - blank - 1));
    if (line.compare(equals + 1, stops.size(), stops) != 0) ADD_FAILURE() << "not the full stops: " << line;
    const std::string after = line.substr(equals + 1);
    const std::size_t end = after.find_first_not_of('.');
    if (end != stops.size()) ADD_FAILURE() << "not " << stops.size() << " full stops: " << line;
    parsed.to = IndexIn(ladder, end == std::string::npos ? "" : after.substr(end));
    return parsed;
}

constexpr const char* kTenStops = "..........";

struct MetricCase {
    const char* name;
    const char* quantity;
    const char* numberKind;
    char base;
    bool natural;
};

void PrintTo(const MetricCase& c, std::ostream* os) { *os << c.name; }

const MetricCase kMetricCases[] = {
    {"MetreNatural", "Metre", "Doğal Sayılı", 'm', true},
    {"LitreDecimal", "Litre", "Ondalık Sayı", 'l', false},
    {"GramNatural", "Gram", "Doğal Sayılı", 'g', true},
    {"LowerCaseMetreGivesGrams", "metre", "Doğal Sayılı", 'g', true},
    {"LowerCaseNumberKindGivesDecimals", "Metre", "doğal sayılı", 'm', false},
    {"EmptyWords", "", "", 'g', false},
};

class MetricLines : public ::testing::TestWithParam<MetricCase> {};

TEST_P(MetricLines, UnitsValuesAndDirections) {
    const MetricCase& c = GetParam();
    SheetFolder folder;
    const std::vector<std::string> ladder = Ladder(c.base);
    std::set<std::string> units;
    int withDecimals = 0;
    int lines = 0;
    bool longStepUp = false;
    bool sixStepsDown = false;  // from the largest unit to the smallest
    for (const std::string& line : ManyLines(folder, 601, c.quantity, c.numberKind)) {
        SCOPED_TRACE(line);
        const MetricLine m = ParseConversion(line, ladder, kTenStops);
        ASSERT_FALSE(HasFailure());
        ++lines;
        ASSERT_NE(m.from, m.to);
        units.insert(ladder[m.from]);
        units.insert(ladder[m.to]);
        const std::vector<std::string> runs = DigitRuns(m.value);
        const std::int64_t value = std::stoll(runs[0]);
        if (m.to - m.from > 3) longStepUp = true;
        if (m.from == 7 && m.to == 1) sixStepsDown = true;
        if (c.natural) {
            ASSERT_TRUE(AllDigits(m.value));
            if (m.to > m.from) {
                // At most three steps up, and a whole answer.
                ASSERT_LE(m.to - m.from, 3);
                std::int64_t step = 1;
                for (int i = 0; i < m.to - m.from; ++i) step *= 10;
                ASSERT_EQ(value % step, 0);
            } else {
                ASSERT_LE(value, 99990);
                ASSERT_TRUE(value < 10000 || value % 10 == 0);
            }
        } else {
            ASSERT_LE(value, 99990);
            ASSERT_TRUE(value < 10000 || value % 10 == 0);
            if (runs.size() == 2) {
                ++withDecimals;
                ASSERT_EQ(m.value, runs[0] + "," + runs[1]);
                ASSERT_LT(std::stoll(runs[1]), 100);
            } else {
                ASSERT_TRUE(AllDigits(m.value));
            }
        }
    }
    EXPECT_EQ(units, std::set<std::string>(ladder.begin() + 1, ladder.end()));
    EXPECT_TRUE(sixStepsDown);
    if (c.natural) {
        EXPECT_EQ(withDecimals, 0);
        EXPECT_FALSE(longStepUp);
    } else {
        EXPECT_NEAR(withDecimals / static_cast<double>(lines), 0.5, 0.05);
        EXPECT_TRUE(longStepUp) << "the decimal sheet limits no step";
    }
}

INSTANTIATE_TEST_SUITE_P(Words, MetricLines, ::testing::ValuesIn(kMetricCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetricLadder, LitreBaseStandsAloneAtIndexFour) {
    EXPECT_EQ(Ladder('l'), (std::vector<std::string>{"", "ml", "cl", "dl", "l", "dal", "hl", "kl"}));
    SheetFolder folder;
    std::set<std::string> lines;
    for (const std::string& line : ManyLines(folder, 601, "Metre", "Doğal Sayılı")) lines.insert(line.substr(line.find(' ')));
    EXPECT_EQ(lines.count(" mm=..........km"), 0u);
    EXPECT_EQ(lines.count(" km=..........mm"), 1u);
    EXPECT_EQ(lines.count(" m=..........dam"), 1u);
}

TEST(MetricExactSheets, LinesByteForByte) {
    SheetFolder folder;
    EXPECT_EQ(folder.Write(601, SheetFields{"3", "Litre", "Ondalık Sayı"}, 2026),
              "8930 dal=..........l\r\n3460,79 dl=..........l\r\n720,6 kl=..........hl\r\n");
    EXPECT_EQ(folder.Write(601, SheetFields{"3", "Metre", "Doğal Sayılı"}, 99),
              "290 mm=..........cm\r\n886000 cm=..........dm\r\n6830000 mm=..........m\r\n");
}

// ---- 602: neighbouring units ----

TEST(SimpleMeasures, NeighbouringUnitsAndWholeAnswers) {
    struct Case {
        const char* quantity;
        std::vector<std::string> ladder;
    };
    const Case cases[] = {
        {"Metre", {"", "cm", "m", "km"}},
        {"Gram", {"", "g", "kg", "t"}},
        {"metre", {"", "g", "kg", "t"}},
    };
    SheetFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        std::set<std::pair<int, int>> pairs;
        bool zeroToSmaller = false;
        for (const std::string& line : ManyLines(folder, 602, c.quantity)) {
            SCOPED_TRACE(line);
            const MetricLine m = ParseConversion(line, c.ladder, kTenStops);
            ASSERT_FALSE(HasFailure());
            ASSERT_TRUE(AllDigits(m.value));
            const std::int64_t value = std::stoll(m.value);
            ASSERT_EQ(std::abs(m.to - m.from), 1);
            pairs.insert({m.from, m.to});
            if (m.to > m.from) {
                ASSERT_EQ(value % 1000, 0);
                ASSERT_LE(value, 10000000);
            } else {
                ASSERT_TRUE(value < 1000 || (value % 10 == 0 && value <= 10000));
                if (value == 0) zeroToSmaller = true;
            }
        }
        EXPECT_EQ(pairs.size(), 4u);
        EXPECT_TRUE(zeroToSmaller);
    }
}

TEST(SimpleMeasureExactSheets, LinesByteForByte) {
    SheetFolder folder;
    EXPECT_EQ(folder.Write(602, SheetFields{"3", "Metre", ""}, 5),
              "2340 m=..........cm\r\n773 km=..........m\r\n84 km=..........m\r\n");
    EXPECT_EQ(folder.Write(602, SheetFields{"3", "Gram", ""}, 5),
              "2340 kg=..........g\r\n773 t=..........kg\r\n84 t=..........kg\r\n");
}

// ---- 603: time ----

TEST(TimeMeasures, EveryConversionWithItsValues) {
    const std::string gun = "g\xFCn";
    const std::string yil = "y\xFDl";
    // From-unit and to-unit: the factor for a larger unit, 0 for a smaller one.
    const std::map<std::pair<std::string, std::string>, int> conversions = {
        {{"sa", "dk"}, 0},    {{"sa", "sn"}, 0},     {{"dk", "sn"}, 0},    {{"sn", "dk"}, 60},
        {{"sn", "sa"}, 3600}, {{"dk", "sa"}, 60},    {{yil, "ay"}, 0},     {{yil, gun}, 0},
        {{"ay", gun}, 0},     {{gun, "ay"}, 30},     {{gun, yil}, 365},    {{"ay", yil}, 12},
        {{"ay", "sa"}, 0},    {{gun, "sa"}, 0},      {{"sa", gun}, 24},    {{"sa", "ay"}, 720},
        {{gun, "dk"}, 0},     {{"dk", gun}, 1440},
    };
    SheetFolder folder;
    std::set<std::pair<std::string, std::string>> seen;
    std::set<std::int64_t> smallValues;
    for (const std::string& line : ManyLines(folder, 603, "")) {
        SCOPED_TRACE(line);
        const std::size_t blank = line.find(' ');
        const std::size_t equals = line.find('=');
        ASSERT_NE(blank, std::string::npos);
        ASSERT_NE(equals, std::string::npos);
        ASSERT_EQ(line.compare(equals, 6, "=....."), 0);
        const std::string to = line.substr(equals + 6);
        ASSERT_TRUE(to.empty() || to[0] != '.');
        const std::pair<std::string, std::string> pair{line.substr(blank + 1, equals - blank - 1), to};
        const auto found = conversions.find(pair);
        ASSERT_NE(found, conversions.end());
        seen.insert(pair);
        const std::string digits = line.substr(0, blank);
        ASSERT_TRUE(AllDigits(digits));
        const std::int64_t value = std::stoll(digits);
        if (found->second == 0) {
            ASSERT_TRUE(value >= 2 && value <= 21);
            smallValues.insert(value);
        } else {
            ASSERT_EQ(value % found->second, 0);
            ASSERT_TRUE(value / found->second >= 2 && value / found->second <= 10);
        }
    }
    EXPECT_EQ(seen.size(), conversions.size());
    EXPECT_EQ(smallValues.size(), 20u);
}

TEST(TimeExactSheets, LinesByteForByte) {
    SheetFolder folder;
    EXPECT_EQ(folder.Write(603, SheetFields{"4", "", ""}, 2026),
              "9 y\xFDl=.....ay\r\n300 g\xFCn=.....ay\r\n7200 dk=.....g\xFCn\r\n96 sa=.....g\xFCn\r\n");
}

// ---- every choice of the lists ----

TEST(ReadMeasureOfferedItems, EveryListChoiceWritesItsSheet) {
    std::vector<std::pair<int, SheetFields>> choices;
    for (int a = 3; a <= 15; ++a) choices.push_back({501, {"30", std::to_string(a), ""}});
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) choices.push_back({502, {"30", std::to_string(a), std::to_string(b)}});
    }
    for (const char* quantity : {"Metre", "Litre", "Gram"}) {
        for (const char* numberKind : {"Doğal Sayılı", "Ondalık Sayı"}) choices.push_back({601, {"30", quantity, numberKind}});
    }
    for (const char* quantity : {"Metre", "Gram"}) choices.push_back({602, {"30", quantity, ""}});
    choices.push_back({603, {"30", "", ""}});
    SheetFolder folder;
    for (const auto& [code, fields] : choices) {
        SCOPED_TRACE("kind " + std::to_string(code) + " " + fields.a + " " + fields.b);
        EXPECT_EQ(SplitLines(folder.Write(code, fields, 11)).size(), 30u);
    }
}

// ---- the frame ----

TEST(ReadMeasureFrame, NoLinesForACountOfZeroOrLess) {
    SheetFolder folder;
    for (int code : {501, 502, 601, 602, 603}) {
        for (const char* count : {"0", "-5", "-2147483648"}) {
            folder.Fill("eski ödev\r\n");
            EXPECT_EQ(folder.Write(code, SheetFields{count, "3", "3"}, 1), "") << code << " " << count;
        }
    }
}

TEST(ReadMeasureFrame, WordsAreNeverConvertedNumbersAreInTheOrderABCount) {
    SheetFolder folder;
    struct Case {
        int code;
        SheetFields fields;
        const char* message;
    };
    const Case cases[] = {
        {601, {"?", "Metre", "x"}, "\"Alıştırma sayısı\" için yazılan '?' geçerli bir tam sayı değil."},
        {602, {"", "Gram", "x"}, "\"Alıştırma sayısı\" boş bırakılamaz."},
        {603, {"3a", "x", "y"}, "\"Alıştırma sayısı\" için yazılan '3a' geçerli bir tam sayı değil."},
        {501, {"?", "1 5", "x"},
         "\"Sayılar en fazla kaç basamaklı olsun?\" için yazılan '1 5' geçerli bir tam sayı değil."},
        {502, {"?", "3", "x"},
         "\"Sayının kesir kısmı en fazla kaç basamaklı olsun?\" için yazılan 'x' geçerli bir tam sayı değil."},
    };
    for (const Case& c : cases) {
        folder.Fill("eski ödev\r\n");
        try {
            folder.Write(c.code, c.fields, 1);
            ADD_FAILURE() << "no error for " << c.code;
        } catch (const TarvekError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(folder.Bytes(), "");
    }
}

}  // namespace
}  // namespace tarvek
