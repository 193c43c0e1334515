// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher reads when a side-by-side sheet cannot be made: the field
// named by its caption, the text or value that cannot be used, and what the
// file holds at that moment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ground/error.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/text_kinds.h"
#include "tests/sidebyside/kind_sheet_fixture.h"

namespace tarvek {
namespace {

using testing::SheetFolder;

struct Outcome {
    std::string message;
    std::string file;
};

// The message of the sheet and the file afterwards; the file held an older
// sheet before.
Outcome Prepare(int code, const SheetFields& fields, std::uint32_t seed, const SheetFolder& folder = SheetFolder()) {
    folder.Fill("eski ödev\r\n");
    Outcome outcome{"no error", {}};
    try {
        folder.Write(code, fields, seed);
    } catch (const TarvekError& e) {
        outcome.message = e.what();
    }
    outcome.file = folder.Bytes();
    return outcome;
}

struct Row {
    int code;
    SheetFields fields;
    std::uint32_t seed;
    const char* message;
    const char* file;
};

void Check(const Row& row) {
    SCOPED_TRACE("kind " + std::to_string(row.code) + " N='" + row.fields.count + "' A='" + row.fields.a + "' B='" +
                 row.fields.b + "'" + (row.fields.option ? " ticked" : ""));
    const Outcome outcome = Prepare(row.code, row.fields, row.seed);
    EXPECT_EQ(outcome.message, row.message);
    EXPECT_EQ(outcome.file, row.file);
}

// A text that is no integer: the field named by its caption, on one line,
// and the file left empty.
TEST(SheetMessages, ATextThatIsNoIntegerNamesItsField) {
    const std::string longText = "12345678901234567890" + std::string(100, '-') + "abcdefghijklmnopqrs";
    const Row rows[] = {
        {101, {"beş", "3", "", false}, 1, "\"Alıştırma sayısı\" için yazılan 'beş' geçerli bir tam sayı değil.", ""},
        {101, {"", "3", "", false}, 1, "\"Alıştırma sayısı\" boş bırakılamaz.", ""},
        {101, {"5", "üç", "", false}, 1, "\"Sayıların en büyük değeri\" için yazılan 'üç' geçerli bir tam sayı değil.",
         ""},
        // "Bir işlemde en fazla \nkaç sayı bulunsun?"
        {105, {"5", "4,5", "3", false}, 1,
         "\"Bir işlemde en fazla kaç sayı bulunsun?\" için yazılan '4,5' geçerli bir tam sayı değil.", ""},
        // "Sayıların tam kısmı en fazla\n kaç basamaklı olsun?" and its twin.
        {306, {"5", "2", "iki", false}, 1,
         "\"Sayıların kesir kısmı en fazla kaç basamaklı olsun?\" için yazılan 'iki' geçerli bir tam sayı değil.", ""},
        // " Sayının tam kısmı en fazla\n kaç basamaklı olsun?"
        {502, {"5", " ", "3", false}, 1, "\"Sayının tam kısmı en fazla kaç basamaklı olsun?\" boş bırakılamaz.", ""},
        // A long text is quoted by its first and last characters.
        {401, {"5", longText, "3", false}, 1,
         "\"Bölen sayı en fazla kaç olsun?\" için yazılan '12345678901234567890…abcdefghijklmnopqrs' geçerli bir tam "
         "sayı değil.",
         ""},
    };
    for (const Row& row : rows) Check(row);
}

// A typed value that makes a bound 0: the sentence names the field and the
// value and says what works; the lines written before it stay in the file,
// a line begun included.
TEST(SheetMessages, AZeroBoundNamesTheValueThatMadeIt) {
    const Row rows[] = {
        {101, {"5", "-1", "", false}, 1, "\"Sayıların en büyük değeri\" -1 olamaz; en az 1 olmalıdır.", ""},
        {101, {"5", "-1", "", true}, 1, "\"Sayıların en büyük değeri\" -1 olamaz; en az 0 olmalıdır.", ""},
        {102, {"5", "0", "3", false}, 1,
         "\"1. sayının basamak sayısı\" 0 olamaz; 1 ile 10 arasında bir sayı olmalıdır.", ""},
        {102, {"5", "3", "0", false}, 1, "\"2. sayının basamak sayısı\" 0 olamaz; en az 1 olmalıdır.", ""},
        {104, {"5", "-3", "2", false}, 1,
         "\"1. sayının basamak sayısı\" -3 olamaz; 1 ile 18 arasında bir sayı olmalıdır.", ""},
        {104, {"5", "3", "19", false}, 1,
         "\"2. sayının basamak sayısı\" 19 olamaz; 1 ile 18 arasında bir sayı olmalıdır.", ""},
        {105, {"5", "1", "3", false}, 1,
         "\"Bir işlemde en fazla kaç sayı bulunsun?\" 1 olamaz; 2 ile 1000 arasında bir sayı olmalıdır.", ""},
        {105, {"5", "3", "1", false}, 1,
         "\"Sayılar en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 18 arasında bir sayı olmalıdır.", ""},
        // 25 digits reach TenPower(19) = 0 in the third term of the second line.
        {105, {"5", "3", "25", false}, 1,
         "\"Sayılar en fazla kaç basamaklı olsun?\" 25 olamaz; 2 ile 18 arasında bir sayı olmalıdır.",
         "222609279+209=\r\n39264+4424766+"},
        {106, {"5", "0", "2", false}, 1,
         "\"Sayıların tam kısmı en çok kaç basamaklı olsun?\" 0 olamaz; 1 ile 18 arasında bir sayı olmalıdır.", ""},
        {106, {"5", "2", "0", false}, 1,
         "\"Sayıların kesir kısmı en çok kaç basamaklı olsun?\" 0 olamaz; 1 ile 18 arasında bir sayı olmalıdır.", ""},
        {201, {"5", "2", "", false}, 1,
         "Sayılarda sıfır bulunmayacaksa \"En büyük sayı kaç olsun?\" 2 olamaz; en az 3 olmalıdır.", ""},
        {201, {"5", "1", "", false}, 1,
         "Sayılarda sıfır bulunmayacaksa \"En büyük sayı kaç olsun?\" 1 olamaz; en az 3 olmalıdır.", ""},
        {201, {"5", "1", "", true}, 1, "\"En büyük sayı kaç olsun?\" 1 olamaz; en az 2 olmalıdır.", ""},
        {201, {"5", "0", "", true}, 1, "\"En büyük sayı kaç olsun?\" 0 olamaz; en az 2 olmalıdır.", ""},
        {203, {"5", "1", "", false}, 1,
         "\"Sayılar en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 10 arasında bir sayı olmalıdır.", ""},
        {204, {"5", "0", "", false}, 1,
         "\"Sayılar en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 18 arasında bir sayı olmalıdır.", ""},
        {204, {"5", "19", "", false}, 1,
         "\"Sayılar en fazla kaç basamaklı olsun?\" 19 olamaz; 1 ile 18 arasında bir sayı olmalıdır.", ""},
        {205, {"5", "0", "2", false}, 1,
         "\"Sayıların tam kısmı en çok kaç basamaklı olsun?\" 0 olamaz; en az 1 olmalıdır.", ""},
        // A negative count of digits draws as its magnitude: 19 reach TenPower(19).
        {205, {"5", "2", "-19", false}, 3,
         "\"Sayıların kesir kısmı en çok kaç basamaklı olsun?\" -19 olamaz; 1 ile 18 arasında bir sayı olmalıdır.",
         "83,14-32,3539458=\r\n"},
        {301, {"5", "1", "", false}, 1,
         "\"Çarpım tablosunda en büyük sayı kaç olsun?\" 1 olamaz; en az 2 olmalıdır.", ""},
        {302, {"5", "1", "", false}, 1,
         "\"Çarpılan sayıların en büyük değeri kaç olsun?\" 1 olamaz; en az 2 olmalıdır.", ""},
        {303, {"5", "1", "2", false}, 1,
         "\"1. sayı en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 6 arasında bir sayı olmalıdır.", ""},
        {304, {"5", "0", "5", false}, 1, "\"1. sayı en fazla kaç basamaklı olsun?\" 0 olamaz; en az 1 olmalıdır.", ""},
        {304, {"5", "3", "1", false}, 1, "\"2. sayının değeri en fazla kaç olsun?\" 1 olamaz; en az 2 olmalıdır.", ""},
        {305, {"5", "19", "2", false}, 1,
         "\"1. sayı en fazla kaç basamaklı olsun?\" 19 olamaz; 2 ile 18 arasında bir sayı olmalıdır.", ""},
        {305, {"5", "2", "1", false}, 1,
         "\"2. sayı en fazla kaç basamaklı olsun?\" 1 olamaz; 2 ile 18 arasında bir sayı olmalıdır.", ""},
        {306, {"5", "2", "0", false}, 1,
         "\"Sayıların kesir kısmı en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 18 arasında bir sayı olmalıdır.",
         ""},
        {307, {"5", "0", "2", false}, 1,
         "\"Sayıların tam kısmı en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 18 arasında bir sayı olmalıdır.", ""},
        {308, {"5", "19", "", false}, 1,
         "\"Doğal sayı en fazla kaç basamaklı olsun?\" 19 olamaz; 0 ile 18 arasında bir sayı olmalıdır.", ""},
        {401, {"5", "5", "1", true}, 1,
         "\"Bölmenin sonucu (bölüm) en fazla kaç olsun?\" 1 olamaz; en az 2 olmalıdır.", ""},
        // B mod 0 fails before the count is read, whatever it holds.
        {402, {"x", "0", "3", true}, 1,
         "\"Bölünen en fazla kaç basamaklı olsun?\" 0 olamaz; 2 ile 9 arasında bir sayı olmalıdır.", ""},
        {402, {"5", "-1", "3", false}, 1,
         "\"Bölünen en fazla kaç basamaklı olsun?\" -1 olamaz; 2 ile 9 arasında bir sayı olmalıdır.", ""},
        {403, {"5", "-20", "1", false}, 4,
         "\"Sayıların tam kısmı en fazla kaç basamaklı olsun?\" -20 olamaz; 1 ile 18 arasında bir sayı olmalıdır.",
         "242,0\xF7" "763,3=\r\n38,8\xF7" "52,0=\r\n20088569,4\xF7" "3465,8=\r\n26119,4\xF7" "5,9=\r\n"},
        {404, {"5", "2", "0", false}, 1,
         "\"Sayıların kesir kısmı en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 18 arasında bir sayı olmalıdır.",
         ""},
        {501, {"5", "0", "", false}, 1,
         "\"Sayılar en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 1000 arasında bir sayı olmalıdır.", ""},
        {502, {"5", "0", "3", false}, 1,
         "\"Sayının tam kısmı en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 1000 arasında bir sayı olmalıdır.", ""},
        // After the whole part and the comma of the first line.
        {502, {"3", "2", "0", false}, 1,
         "\"Sayının kesir kısmı en fazla kaç basamaklı olsun?\" 0 olamaz; 1 ile 1000 arasında bir sayı olmalıdır.",
         "7,"},
    };
    for (const Row& row : rows) Check(row);
}

// Whatever integers are typed, a bound of 0 is always traced back to a typed
// value of the kind: never the bare error, and always a value of the field
// named, as typed.
TEST(SheetMessages, EveryZeroBoundIsTracedToATypedValue) {
    // The edges of the rules: 0, 1 and 2, the digit counts about 18, and the
    // ends of the 32-bit range.
    const std::vector<std::string> values = {"-2147483648", "-20", "-19", "-17", "-16", "-2", "-1",   "0",
                                             "1",           "2",   "3",   "18",  "19",  "25", "1001", "2147483647"};
    const std::string bare = ZeroBoundError().what();
    int traced = 0;
    const SheetFolder folder;
    for (const KindEntry& kind : KindEntries()) {
        // Kinds without a number to type, or with lists of words.
        if (!kind.a.Shown() || kind.a.items.words[0] != nullptr) continue;
        const SheetFieldNames names = FieldNamesOf(kind);
        for (const std::string& a : values) {
            for (const std::string& b : kind.b.Shown() ? values : std::vector<std::string>{""}) {
                for (const bool option : {false, true}) {
                    const Outcome outcome = Prepare(kind.code, {"40", a, b, option}, 11, folder);
                    SCOPED_TRACE("kind " + std::to_string(kind.code) + " A=" + a + " B=" + b);
                    ASSERT_NE(outcome.message, bare);
                    const std::size_t cannot = outcome.message.find(" olamaz; ");
                    if (cannot == std::string::npos) continue;  // a sheet or a refusal
                    ++traced;
                    const bool namesA = outcome.message.find("\"" + names.a + "\" " + a + " olamaz; ") != std::string::npos;
                    const bool namesB = !names.b.empty() &&
                                        outcome.message.find("\"" + names.b + "\" " + b + " olamaz; ") != std::string::npos;
                    EXPECT_TRUE(namesA || namesB) << outcome.message;
                }
            }
        }
    }
    EXPECT_GT(traced, 500);
}

}  // namespace
}  // namespace tarvek
