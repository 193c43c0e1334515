// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The addition and subtraction sheets, kinds 101-106 and 201-205.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ground/error.h"
#include "sidebyside/text_kinds.h"
#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::SplitLines;
using testing::SheetFolder;

// The numbers of a line matching `pattern`, or a failure.
std::vector<long long> Parts(const std::string& line, const std::regex& pattern) {
    std::smatch match;
    if (!std::regex_match(line, match, pattern)) {
        ADD_FAILURE() << "unexpected line: " << line;
        return {};
    }
    std::vector<long long> parts;
    for (std::size_t i = 1; i < match.size(); ++i) parts.push_back(std::stoll(match[i].str()));
    return parts;
}

// Numbers are written without sign and leading zeros.
const std::string kNumber = "(0|[1-9][0-9]*)";
const std::regex kOperation("^" + kNumber + "[+-]" + kNumber + "=$");
const std::regex kDecimals("^" + kNumber + "," + kNumber + "[+-]" + kNumber + "," + kNumber + "=$");

// Worked out from the drawing rules with a separate model of the random
// source, seeded with 2008.
TEST(AddSubSheets, ExactLinesFromAFixedSeed) {
    const struct {
        int code;
        SheetFields fields;
        const char* bytes;
    } cases[] = {
        {101, {"4", "5", "", false}, "1+3=\r\n4+2=\r\n3+5=\r\n1+1=\r\n"},
        {101, {"4", "9", "", true}, "2+5=\r\n4+5=\r\n0+2=\r\n0+9=\r\n"},
        {102, {"4", "4", "3", false}, "6+1=\r\n832+5=\r\n78+11=\r\n163+415=\r\n"},
        {103, {"4", "", "", false}, "52+9=\r\n91+9=\r\n31+9=\r\n92+9=\r\n"},
        {104, {"4", "3", "2", false}, "52+44=\r\n305+50=\r\n232+10=\r\n119+1=\r\n"},
        {105, {"4", "4", "3", false}, "144+850=\r\n19+269=\r\n45+451+846=\r\n22+892+89+232=\r\n"},
        {106, {"4", "2", "3", false}, "5,5+2,119=\r\n69,98+19,3=\r\n8,122+92,9=\r\n32,810+84,8=\r\n"},
        {201, {"4", "9", "", false}, "4-2=\r\n5-1=\r\n8-6=\r\n4-3=\r\n"},
        {201, {"4", "9", "", true}, "5-1=\r\n1-0=\r\n3-0=\r\n3-3=\r\n"},
        {202, {"4", "", "", false}, "12-2=\r\n10-1=\r\n10-4=\r\n17-3=\r\n"},
        {203, {"4", "5", "", false}, "17-14=\r\n3589-89=\r\n74668-64615=\r\n11469-1356=\r\n"},
        {204, {"4", "3", "", false}, "19-14=\r\n205-76=\r\n851-531=\r\n813-163=\r\n"},
        {205, {"4", "3", "2", false}, "2,5-0,0=\r\n9,97-2,19=\r\n7,8-3,9=\r\n10,51-2,10=\r\n"},
    };
    for (const auto& c : cases) {
        SheetFolder folder;
        EXPECT_EQ(folder.Write(c.code, c.fields, 2008), c.bytes) << c.code << " A=" << c.fields.a;
    }
}

// Each kind's rules, over many seeds.
TEST(AddSubSheets, RulesHoldOverManySeeds) {
    const auto digits = [](long long v) { return std::to_string(v).size(); };
    const struct {
        int code;
        SheetFields fields;
        std::function<void(const std::string&)> check;
    } cases[] = {
        {101, {"50", "1", "", false}, [](const std::string& l) { EXPECT_EQ(l, "1+1="); }},
        {101, {"50", "4", "", false},
         [](const std::string& l) {
             const auto p = Parts(l, kOperation);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[0] >= 1 && p[0] <= 4 && p[1] >= 1 && p[1] <= 4) << l;
         }},
        {102, {"50", "3", "5", false},
         [&](const std::string& l) {
             const std::regex shape("^([1-8][0-8]*)\\+([0-9]+)=$");
             std::smatch m;
             ASSERT_TRUE(std::regex_match(l, m, shape)) << l;
             const std::string a = m[1], b = m[2];
             EXPECT_LE(a.size(), 3u);
             EXPECT_LE(b.size(), a.size()) << l;
             EXPECT_TRUE(b.size() == 1 || b[0] != '0') << l;
             for (std::size_t j = 0; j < b.size(); ++j) {
                 EXPECT_LE((a[a.size() - 1 - j] - '0') + (b[b.size() - 1 - j] - '0'), 9) << l;
             }
         }},
        {102, {"50", "1", "1", false},
         [](const std::string& l) {
             const auto p = Parts(l, kOperation);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[0] >= 1 && p[0] <= 8 && p[1] >= 1 && p[0] + p[1] <= 9) << l;
         }},
        {103, {"50", "", "", false},
         [](const std::string& l) {
             std::smatch m;
             ASSERT_TRUE(std::regex_match(l, m, std::regex("^([1-9])([1-9])\\+([0-9])=$"))) << l;
             EXPECT_GE((m[2].str()[0] - '0') + (m[3].str()[0] - '0'), 10) << l;
         }},
        {104, {"50", "3", "2", false},
         [](const std::string& l) {
             const auto p = Parts(l, kOperation);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[1] >= 1 && p[1] <= p[0] && p[0] <= 999 && p[1] <= 99) << l;
         }},
        {105, {"50", "3", "2", false},
         [](const std::string& l) {
             ASSERT_TRUE(std::regex_match(l, std::regex("^(0|[1-9][0-9]?)(\\+(0|[1-9][0-9]?)){1,2}=$"))) << l;
         }},
        {106, {"50", "1", "1", false},
         [](const std::string& l) { EXPECT_TRUE(std::regex_match(l, std::regex("^[0-9],[0-9]\\+[0-9],[0-9]=$"))) << l; }},
        {201, {"50", "9", "", true},
         [](const std::string& l) {
             const auto p = Parts(l, kOperation);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[0] >= 1 && p[0] <= 8 && p[1] >= 0 && p[1] <= p[0]) << l;
         }},
        {201, {"50", "9", "", false},
         [](const std::string& l) {
             const auto p = Parts(l, kOperation);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[0] >= 2 && p[0] <= 8 && p[1] >= 1 && p[1] <= p[0]) << l;
         }},
        {202, {"50", "", "", false},
         [](const std::string& l) {
             const auto p = Parts(l, kOperation);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[0] >= 10 && p[0] <= 19 && p[1] >= 1 && p[1] <= 9) << l;
         }},
        {203, {"50", "2", "", false},
         [](const std::string& l) {
             std::smatch m;
             ASSERT_TRUE(std::regex_match(l, m, std::regex("^([1-9])([1-9])-([1-9])([1-9])=$"))) << l;
             EXPECT_LE(m[3].str(), m[1].str()) << l;
             EXPECT_LE(m[4].str(), m[2].str()) << l;
         }},
        {203, {"50", "6", "", false},
         [](const std::string& l) {
             std::smatch m;
             ASSERT_TRUE(std::regex_match(l, m, std::regex("^([1-9]{2,6})-([1-9]+)=$"))) << l;
             const std::string a = m[1], b = m[2];
             ASSERT_LE(b.size(), a.size()) << l;
             ASSERT_GE(b.size(), 2u) << l;
             for (std::size_t j = 0; j < b.size(); ++j) EXPECT_LE(b[b.size() - 1 - j], a[a.size() - 1 - j]) << l;
         }},
        {204, {"50", "3", "", false},
         [](const std::string& l) {
             const auto p = Parts(l, kOperation);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[1] >= 1 && p[1] <= p[0] && p[0] <= 999) << l;
         }},
        {205, {"50", "1", "2", false},
         [&](const std::string& l) {
             const auto p = Parts(l, kDecimals);
             ASSERT_EQ(p.size(), 4u);
             EXPECT_TRUE(p[0] >= 1 && p[0] <= 9 && p[2] < p[0]) << l;
             EXPECT_TRUE(digits(p[1]) <= 2 && digits(p[3]) <= 2) << l;
         }},
    };
    for (const auto& c : cases) {
        SheetFolder folder;
        for (std::uint32_t seed = 1; seed <= 80; ++seed) {
            const auto lines = SplitLines(folder.Write(c.code, c.fields, seed * 7919u));
            ASSERT_EQ(lines.size(), 50u) << c.code;
            for (const std::string& line : lines) {
                SCOPED_TRACE(std::to_string(c.code) + " A=" + c.fields.a);
                c.check(line);
            }
        }
    }
}

TEST(AddSubSheets, ZerosAppearOnlyWhenAllowed) {
    SheetFolder folder;
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        for (const std::string& l : SplitLines(folder.Write(101, {"20", "1", "", true}, seed))) seen.insert(l);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"0+0=", "0+1=", "1+0=", "1+1="}));
}

// Input whose redraws could never end, or that would overrun the ten digit
// places, is refused before the file is touched.
TEST(AddSubSheets, HopelessInputIsRefusedBeforeTheFileIsTouched) {
    const struct {
        int code;
        SheetFields fields;
        const char* message;
    } cases[] = {
        {101, {"5", "0", "", false}, "Sayılarda sıfır olmayacaksa \"Sayıların en büyük değeri\" en az 1 olmalıdır."},
        {101, {"5", "-2", "", false}, "Sayılarda sıfır olmayacaksa \"Sayıların en büyük değeri\" en az 1 olmalıdır."},
        {102, {"5", "11", "1", false}, "\"1. sayının basamak sayısı\" 1 ile 10 arasında bir sayı olmalıdır."},
        {102, {"5", "-11", "1", false}, "\"1. sayının basamak sayısı\" 1 ile 10 arasında bir sayı olmalıdır."},
        {104, {"5", "0", "2", false}, "\"1. sayının basamak sayısı\" en az 1 olmalıdır."},
        {104, {"5", "2", "0", false}, "\"2. sayının basamak sayısı\" en az 1 olmalıdır."},
        // Found by fuzzing: lines of up to 99999 terms; a typed 2147483647 asks for a line of gigabytes.
        {105, {"9999", "99999", "9", false}, "\"Bir işlemde en fazla kaç sayı bulunsun?\" en çok 1000 olabilir."},
        {105, {"5", "1001", "2", false}, "\"Bir işlemde en fazla kaç sayı bulunsun?\" en çok 1000 olabilir."},
        {105, {"5", "-1000", "2", false}, "\"Bir işlemde en fazla kaç sayı bulunsun?\" en çok 1000 olabilir."},
        {105, {"5", "2147483647", "2", false}, "\"Bir işlemde en fazla kaç sayı bulunsun?\" en çok 1000 olabilir."},
        {105, {"5", "-2147483648", "2", false}, "\"Bir işlemde en fazla kaç sayı bulunsun?\" en çok 1000 olabilir."},
        {203, {"5", "11", "", false}, "\"Sayılar en fazla kaç basamaklı olsun?\" 2 ile 10 arasında bir sayı olmalıdır."},
        {203, {"5", "-9", "", false}, "\"Sayılar en fazla kaç basamaklı olsun?\" 2 ile 10 arasında bir sayı olmalıdır."},
    };
    for (const auto& c : cases) {
        SheetFolder folder;
        folder.Fill("old sheet\r\n");
        RandomSource random;
        try {
            WriteTextSheet(*FindTextGenerator(c.code), c.fields, random, folder.Sheet());
            ADD_FAILURE() << c.code << " A=" << c.fields.a << " was not refused";
        } catch (const TarvekError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(folder.Bytes(), "old sheet\r\n") << c.code;
        EXPECT_EQ(random.State(), 0u) << "drew before refusing";
    }
}

// The values next to the refused ones still give sheets.
TEST(AddSubSheets, EdgesOfTheAcceptedInput) {
    const struct {
        int code;
        SheetFields fields;
        std::regex shape;
    } cases[] = {
        {101, {"30", "0", "", true}, std::regex("^0\\+0=$")},
        {101, {"30", "-3", "", false}, std::regex("^1\\+1=$")},  // bound -2 draws 0 or 1
        {102, {"30", "10", "10", false}, std::regex("^[1-8][0-8]{0,9}\\+[0-9]{1,10}=$")},
        {102, {"30", "-10", "-3", false}, std::regex("^[1-8][0-8]{0,9}\\+[0-9]{1,10}=$")},  // B becomes A
        {203, {"30", "10", "", false}, std::regex("^[1-9]{2,10}-[1-9]{2,10}=$")},
        {203, {"30", "-8", "", false}, std::regex("^[1-9]{2,10}-[1-9]{2,10}=$")},
        {203, {"30", "0", "", false}, std::regex("^[1-9]{2}-[1-9]{2}=$")},
        {201, {"30", "0", "", false}, std::regex("^[23]-1=$")},
        {105, {"30", "1000", "2", false}, std::regex("^([0-9]{1,2}\\+){1,999}[0-9]{1,2}=$")},
        {105, {"30", "-998", "2", false}, std::regex("^([0-9]{1,2}\\+){1,999}[0-9]{1,2}=$")},
    };
    for (const auto& c : cases) {
        SheetFolder folder;
        const auto lines = SplitLines(folder.Write(c.code, c.fields, 99));
        ASSERT_EQ(lines.size(), 30u) << c.code << " A=" << c.fields.a;
        for (const auto& l : lines) EXPECT_TRUE(std::regex_match(l, c.shape)) << c.code << " A=" << c.fields.a << ": " << l;
    }
}

// Whatever integers are typed, every kind ends: a sheet, a bound of 0 or a
// refusal, never a crash, a hang or a line with a sign.
TEST(AddSubSheets, AnyTypedIntegerEnds) {
    const std::vector<std::string> values = {"-2147483648", "-1000000", "-12", "-11", "-10", "-9", "-3", "-2", "-1",
                                             "0", "1", "2", "9", "10", "11", "12", "18", "19", "2147483647"};
    for (const KindEntry& kind : KindEntries()) {
        if (kind.group != KindGroup::Toplama && kind.group != KindGroup::Cikarma) continue;
        for (const std::string& a : values) {
            for (const std::string& b : values) {
                SheetFolder folder;
                RandomSource random;
                random.SeedRand(5);
                for (const bool z : {false, true}) {
                    try {
                        WriteTextSheet(*kind.generator, {"3", a, b, z}, random, folder.Sheet());
                        for (const auto& l : SplitLines(folder.Bytes())) {
                            EXPECT_EQ(l.find_first_not_of("0123456789+-,="), std::string::npos) << l;
                            EXPECT_NE(l.find('='), std::string::npos);
                        }
                    } catch (const TarvekError&) {
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvek
