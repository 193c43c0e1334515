// Typed values far beyond the offered items: refused before the file is
// touched when their lines could not be written in reasonable time and
// space; accepted up to the bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/error.h"
#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::SheetFolder;
using testing::SplitLines;

constexpr const char* kNaturalRefusal =
    "\"Sayılar en fazla kaç basamaklı olsun?\" kutusuna 1 ile 100 arası bir sayı yazınız: "
    "okunacak sayılar en çok 100 basamaklı olabilir.";
constexpr const char* kWholeRefusal =
    "\"Sayının tam kısmı en fazla kaç basamaklı olsun?\" kutusuna 1 ile 100 arası bir sayı yazınız: "
    "tam kısım en çok 100 basamaklı olabilir.";
constexpr const char* kFractionRefusal =
    "\"Sayının kesir kısmı en fazla kaç basamaklı olsun?\" kutusuna 1 ile 100 arası bir sayı yazınız: "
    "kesir kısmı en çok 100 basamaklı olabilir.";

TEST(TypedExtremes, ReadingNumbersOfMoreThanAHundredDigitsAreRefused) {
    const struct {
        int code;
        SheetFields fields;
        const char* message;
    } cases[] = {
        // Found by fuzzing: 33 million lines of up to 73310 digits each.
        {501, {"33333310", " 73310", ""}, kNaturalRefusal},
        {501, {"1", "101", ""}, kNaturalRefusal},
        {501, {"1", "2147483647", ""}, kNaturalRefusal},
        {502, {"1", "101", "1"}, kWholeRefusal},
        {502, {"1", "-2147483648", "1"}, kWholeRefusal},
        {502, {"1", "6", "101"}, kFractionRefusal},
        {502, {"1", "6", "-101"}, kFractionRefusal},
    };
    for (const auto& c : cases) {
        SheetFolder folder;
        folder.Fill("önceki ödev\r\n");
        try {
            folder.Write(c.code, c.fields, 1);
            ADD_FAILURE() << c.code << " accepted A=" << c.fields.a << " B=" << c.fields.b;
        } catch (const TarvekError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.code << " A=" << c.fields.a << " B=" << c.fields.b;
        }
        EXPECT_EQ(folder.Bytes(), "önceki ödev\r\n") << c.code << " A=" << c.fields.a;
    }
}

TEST(TypedExtremes, ReadingNumbersUpToAHundredDigitsAreWritten) {
    SheetFolder folder;
    std::size_t longest = 0;
    for (const std::string& line : SplitLines(folder.Write(501, {"200", "100", ""}, 7))) {
        EXPECT_GE(line.size(), 51u);
        EXPECT_LE(line.size(), 100u);
        longest = std::max(longest, line.size());
    }
    EXPECT_EQ(longest, 100u);
    // A negative count of digits gives lines of at most one digit.
    for (const std::string& line : SplitLines(folder.Write(501, {"50", "-2147483648", ""}, 7))) {
        EXPECT_LE(line.size(), 1u);
    }
    for (const std::string& line : SplitLines(folder.Write(502, {"200", "-100", "100"}, 7))) {
        const std::size_t comma = line.find(',');
        ASSERT_NE(comma, std::string::npos) << line;
        EXPECT_LE(comma, 100u);
        EXPECT_LE(line.size() - comma - 1, 100u);
    }
}

}  // namespace
}  // namespace tarvek
