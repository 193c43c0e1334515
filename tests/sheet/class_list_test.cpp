// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Class lists: what each kind of list file gives, what is refused and why,
// and reading a list from a file safely.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ground/error.h"
#include "ground/text_encoding.h"
#include "sheet/class_list.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

using namespace std::string_literals;
using Pupils = std::vector<Pupil>;

}  // namespace

void PrintTo(const Pupil& pupil, std::ostream* out) { *out << "{\"" << pupil.number << "\", \"" << pupil.name << "\"}"; }

namespace {

std::string RefusalOf(std::string_view bytes) {
    try {
        ParseClassList(bytes, "4-B.csv");
    } catch (const TarvekError& error) {
        return error.what();
    }
    return "(no refusal)";
}

std::string RefusalOfFile(const std::filesystem::path& path) {
    try {
        ReadClassList(path);
    } catch (const TarvekError& error) {
        return error.what();
    }
    return "(no refusal)";
}

// The text as UTF-16 little-endian after its byte-order mark, as a
// spreadsheet saves "Unicode text".
std::string Utf16LittleEndian(std::string_view utf8) {
    std::string bytes = "\xFF\xFE";
    for (const char32_t c : Utf8CodePoints(utf8)) {
        const auto put = [&](char32_t unit) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        };
        if (c < 0x10000) {
            put(c);
        } else {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

std::string Lines(std::size_t count, std::string_view lineEnd = "\n") {
    std::string text;
    for (std::size_t i = 1; i <= count; ++i) text += std::to_string(i) + ";Öğrenci " + std::to_string(i) + std::string(lineEnd);
    return text;
}

void ExpectValidPupil(const Pupil& pupil) {
    ASSERT_FALSE(pupil.name.empty());
    const std::u32string name = Utf8CodePoints(pupil.name);
    EXPECT_EQ(name.find(kNotText), std::u32string::npos) << pupil.name;
    EXPECT_FALSE(IsBlank(name.front()) || IsBlank(name.back())) << pupil.name;
    for (const char32_t c : name) EXPECT_TRUE(c >= 0x20 && (c < 0x7F || c > 0x9F)) << pupil.name;
}

struct ListCase {
    const char* what;
    std::string bytes;
    Pupils pupils;
};

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string message;
};

TEST(ClassList, EachKindOfListGivesItsPupils) {
    const ListCase cases[] = {
        {"UTF-8, LF, no numbers", "Ayşe Yılmaz\nÇağrı Öztürk\nİlker Işık\n",
         {{"", "Ayşe Yılmaz"}, {"", "Çağrı Öztürk"}, {"", "İlker Işık"}}},
        {"UTF-8 with its mark, CR LF, no last line end", "\xEF\xBB\xBFŞule Ünal\r\nGökçe Doğan",
         {{"", "Şule Ünal"}, {"", "Gökçe Doğan"}}},
        {"Windows-1254, CR LF, every Turkish letter",
         "\xC7\x61\xF0r\xFD \xD6zt\xFCrk\r\nAy\xFE\x65 Y\xFDlmaz\r\n\xDDLKNUR I\xDEIK\r\n\xDE\xDCKR\xDC DO\xD0\x41N\r\n"
         "G\xF6k\xE7\x65 \xC7\x45L\xDDK\r\n",
         {{"", "Çağrı Öztürk"}, {"", "Ayşe Yılmaz"}, {"", "İLKNUR IŞIK"}, {"", "ŞÜKRÜ DOĞAN"}, {"", "Gökçe ÇELİK"}}},
        {"CR alone ends a line", "Ali Kaya\rCan Er\r", {{"", "Ali Kaya"}, {"", "Can Er"}}},
        {"UTF-16 with its mark, tabs, CR LF",
         Utf16LittleEndian("Okul No\tAdı Soyadı\r\n125\tAyşe Yılmaz\r\n126\tİlker Işık\r\n"),
         {{"125", "Ayşe Yılmaz"}, {"126", "İlker Işık"}}},
        {"UTF-16 with its mark, a letter beyond the first 65536", Utf16LittleEndian("Ayşe \U00010C00\n"),
         {{"", "Ayşe \U00010C00"}}},
        {"UTF-16 big-endian with its mark", "\xFE\xFF\0A\0l\0i\0 \x01\x5F\0\n"s, {{"", "Ali ş"}}},
        {"tabs, numbers", "125\tAyşe Yılmaz\n126\tAli Kaya\n", {{"125", "Ayşe Yılmaz"}, {"126", "Ali Kaya"}}},
        {"semicolons under a heading", "Okul No;Adı Soyadı\r\n125;Ayşe Yılmaz\r\n126;Ali Kaya\r\n",
         {{"125", "Ayşe Yılmaz"}, {"126", "Ali Kaya"}}},
        {"commas under a heading", "No,Ad Soyad\n7,Ece Su\n8,Can Er\n", {{"7", "Ece Su"}, {"8", "Can Er"}}},
        {"a heading in capitals without Turkish letters", "OGRENCI NO\tADI SOYADI\n12\tDeniz Ak\n", {{"12", "Deniz Ak"}}},
        {"first and last names in two columns under a heading, other columns left out",
         "Okul No;Adı;Soyadı;Cinsiyet\n125;Ayşe;Yılmaz;Kız\n126;Ali;Kaya;Erkek\n",
         {{"125", "Ayşe Yılmaz"}, {"126", "Ali Kaya"}}},
        {"a school system's export: sequence, identity and parent columns left out",
         "S.No;Okul No;TC Kimlik No;Adı;Soyadı;Veli Adı Soyadı\r\n1;125;12345678901;Ayşe;Yılmaz;Fatma Yılmaz\r\n"
         "2;131;10987654321;Ali;Kaya;Hasan Kaya\r\n",
         {{"125", "Ayşe Yılmaz"}, {"131", "Ali Kaya"}}},
        {"the heading's columns in another order", "Soyadı,Adı,Numarası\nYılmaz,Ayşe,125\n", {{"125", "Ayşe Yılmaz"}}},
        {"a heading without a number column", "Öğrencinin Adı Soyadı\nAyşe Yılmaz\n", {{"", "Ayşe Yılmaz"}}},
        {"first and last names in two columns without a heading", "125;Ayşe;Yılmaz\n126;Ali;Kaya\n",
         {{"125", "Ayşe Yılmaz"}, {"126", "Ali Kaya"}}},
        {"the number after the name", "Ayşe Yılmaz;125\n", {{"125", "Ayşe Yılmaz"}}},
        {"quoted columns, a separator and quotes inside", "\"125\",\"Yılmaz, Ayşe\"\n\"126\" , \"Ali \"\"Can\"\" Kaya\"\n",
         {{"125", "Yılmaz, Ayşe"}, {"126", "Ali \"Can\" Kaya"}}},
        {"an unclosed quote runs to the end of its line only", "1;\"Ayşe Yılmaz\n2;Ali Kaya\n",
         {{"1", "Ayşe Yılmaz"}, {"2", "Ali Kaya"}}},
        {"a quote inside an unquoted column is a quote", "Ali \"Can\" Kaya\n", {{"", "Ali \"Can\" Kaya"}}},
        {"a comma in a name of a list with semicolons", "125;Yılmaz, Ayşe\n", {{"125", "Yılmaz, Ayşe"}}},
        {"blank lines, empty rows and blanks are dropped", "\n  Ayşe \t  Yılmaz  \r\n\r\n\t\n;;;\n\xC2\xA0" "Ali Kaya\xC2\xA0\n",
         {{"", "Ayşe Yılmaz"}, {"", "Ali Kaya"}}},
        {"a blank line with a tab decides no separator", "125;Ayşe Yılmaz\n\t\n126;Ali Kaya\n",
         {{"125", "Ayşe Yılmaz"}, {"126", "Ali Kaya"}}},
        {"a tab after a name in a list with commas", "Ayşe Yılmaz\t\n125,Ali Kaya\n", {{"", "Ayşe Yılmaz"}, {"125", "Ali Kaya"}}},
        {"separators after the names only", "Ayşe Yılmaz;;\nAli Kaya;\n", {{"", "Ayşe Yılmaz"}, {"", "Ali Kaya"}}},
        {"lines of signs are no pupils", "Ayşe Yılmaz\n-----\n= = =\n1;*\nAli Kaya\n", {{"", "Ayşe Yılmaz"}, {"", "Ali Kaya"}}},
        {"numbers before names of one column", "125 Ayşe Yılmaz\n7. Ali Kaya\n8) Can Er\n9- Ece Su\n10.Deniz Ak\n",
         {{"125", "Ayşe Yılmaz"}, {"7", "Ali Kaya"}, {"8", "Can Er"}, {"9", "Ece Su"}, {"10", "Deniz Ak"}}},
        {"numbers as written", "0125;Ayşe\n12a;Ali\n", {{"0125", "Ayşe"}, {"", "12a Ali"}}},
        {"lines with a number and no name are no pupils", "125;\n126\n127;Ali Kaya\n", {{"127", "Ali Kaya"}}},
        {"names keep their case", "ayşe yılmaz\nALİ KAYA\nDeNiZ aK\n", {{"", "ayşe yılmaz"}, {"", "ALİ KAYA"}, {"", "DeNiZ aK"}}},
        {"a first line that names no column is a pupil", "Ayşe Yılmaz;125\nAli Kaya;126\n",
         {{"125", "Ayşe Yılmaz"}, {"126", "Ali Kaya"}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = ParseClassList(c.bytes, "4-B.csv");
        EXPECT_EQ(list.pupils, c.pupils);
        EXPECT_EQ(list.name, "4-B");
    }
}

// The lists schools give, as their spreadsheets save them as text: the
// titles above the heading are no pupils, the school's number is the
// pupil's, identity numbers are nobody's number or name.
TEST(ClassList, ASchoolsListGivesItsPupilsUnderItsHeading) {
    const std::string ministry = "T.C. MİLLİ EĞİTİM BAKANLIĞI;;;;\r\nAtatürk İlkokulu 2025-2026 4/B Sınıfı Listesi;;;;\r\n;;;;\r\n";
    const ListCase cases[] = {
        {"two title rows, an empty row, then the heading",
         ministry + "S.No;T.C. Kimlik No;Öğrenci No;Adı;Soyadı\r\n1;12345678901;125;Ayşe;Yılmaz\r\n"
                    "2;10987654321;131;Ali;Kaya\r\n3;11122233344;140;İlker;Işık\r\n",
         {{"125", "Ayşe Yılmaz"}, {"131", "Ali Kaya"}, {"140", "İlker Işık"}}},
        {"as a spreadsheet saves it with tabs and quotes",
         "\"T.C. MİLLİ EĞİTİM BAKANLIĞI\"\t\t\t\n\"Atatürk İlkokulu\"\t\t\t\n\t\t\t\n"
         "\"Sıra No\"\t\"Okul No\"\t\"Adı Soyadı\"\t\"TC Kimlik No\"\n1\t125\t\"Ayşe Yılmaz\"\t12345678901\n",
         {{"125", "Ayşe Yılmaz"}}},
        {"the school's number before a plain No", "No;Adı Soyadı;Öğrenci No\n1;Ayşe Yılmaz;125\n2;Ali Kaya;131\n",
         {{"125", "Ayşe Yılmaz"}, {"131", "Ali Kaya"}}},
        {"a plain No when it is the only number", "Başlık\nNo;Ad Soyad\n7;Ece Su\n", {{"7", "Ece Su"}}},
        {"rows without a name under the heading are skipped",
         ministry + "S.No;Öğrenci No;Adı;Soyadı\r\n1;125;Ayşe;Yılmaz\r\n2;131;;\r\n;;;\r\n"
                    "Toplam: 2 öğrenci;;;\r\n",
         {{"125", "Ayşe Yılmaz"}}},
        {"an identity number under a heading of a number is no number",
         "Okul No;Adı Soyadı\n12345678901;Ayşe Yılmaz\n125;Ali Kaya\n", {{"", "Ayşe Yılmaz"}, {"125", "Ali Kaya"}}},
        {"identity numbers without a heading", "12345678901;Ayşe Yılmaz\n1;12345678902;Ali Kaya\n12345678903 Can Er\n",
         {{"", "Ayşe Yılmaz"}, {"1", "Ali Kaya"}, {"", "Can Er"}}},
        {"a line naming a column but holding digits is a pupil", "125;Ada Soyad\n126;Ali Kaya\n",
         {{"125", "Ada Soyad"}, {"126", "Ali Kaya"}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseClassList(c.bytes, "4-B.csv").pupils, c.pupils);
    }
}

TEST(ClassList, TheHeadingIsLookedForAmongTheFirstLinesOnly) {
    std::string titles;
    for (std::size_t k = 1; k < kHeadingSearchLines; ++k) titles += "Başlık " + std::to_string(k) + "\n\n";
    // The last line searched is the heading.
    EXPECT_EQ(ParseClassList(titles + "Okul No;Adı Soyadı\n125;Ayşe Yılmaz\n", "4-B.csv").pupils,
              (Pupils{{"125", "Ayşe Yılmaz"}}));
    // One line further it is a line like the others.
    EXPECT_EQ(ParseClassList(titles + "Başlık\nOkul No;Adı Soyadı\n125;Ayşe Yılmaz\n", "4-B.csv").pupils.size(),
              kHeadingSearchLines + 2);
}

// A line in another encoding than the rest reads by its own bytes; bytes of
// UTF-8 that encode no character refuse the list, naming their line.
TEST(ClassList, EachLineIsReadInItsOwnEncoding) {
    const ListCase cases[] = {
        {"a Windows-1254 line in a UTF-8 list", "Ayşe Yılmaz\n\xC7\x61\xF0r\xFD \xD6zt\xFCrk\nİlker Işık\n",
         {{"", "Ayşe Yılmaz"}, {"", "Çağrı Öztürk"}, {"", "İlker Işık"}}},
        {"a UTF-8 line in a Windows-1254 list", "Ay\xFE\x65 Y\xFDlmaz\r\nŞükrü Doğan\r\n\xDDlker I\xFE\xFDk\r\n",
         {{"", "Ayşe Yılmaz"}, {"", "Şükrü Doğan"}, {"", "İlker Işık"}}},
        {"under a heading", "Okul No;Adı Soyadı\n125;Gökçe Çelik\n126;G\xF6k\xE7\x65 \xC7\x45L\xDDK\n",
         {{"125", "Gökçe Çelik"}, {"126", "Gökçe ÇELİK"}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseClassList(c.bytes, "4-B.csv").pupils, c.pupils);
    }
    const auto broken = [](int line) {
        return "\"4-B.csv\" dosyasının " + std::to_string(line) +
               ". satırı bozuk: satırdaki harflerden biri UTF-8 olarak yanlış kaydedilmiş, ad doğru okunamaz. Satırı "
               "bir metin düzenleyicisinde düzeltip dosyayı UTF-8 olarak yeniden kaydediniz.";
    };
    const RefusedCase refused[] = {
        {"an overlong slash", "Ayşe Yılmaz\nAli\xC0\xAFKaya\n", broken(2)},
        {"an overlong of three bytes", "Ali Kaya\nCan\xE0\x80\xAF\n", broken(2)},
        {"a surrogate", "Ayşe\n\nEce \xED\xA0\x80Su\n", broken(3)},
        {"above U+10FFFF", "\xF4\x90\x80\x80\nAyşe\n", broken(1)},
        {"in a list of plain letters only", "Ali Kaya\nCan\xC1\xBF\n", broken(2)},
    };
    for (const RefusedCase& c : refused) EXPECT_EQ(RefusalOf(c.bytes), c.message) << c.what;
}

// Marks, overrides, isolates, joiners, the soft hyphen, tags and
// noncharacters would reach the pages and the file names unseen.
TEST(ClassList, InvisibleAndDirectionCharactersAreDropped) {
    const struct {
        const char* what;
        const char* character;
    } invisibles[] = {
        {"right-to-left override", "\u202E"}, {"left-to-right embedding", "\u202A"}, {"pop", "\u202C"},
        {"right-to-left isolate", "\u2067"},  {"first strong isolate", "\u2068"},   {"pop isolate", "\u2069"},
        {"right-to-left mark", "\u200F"},     {"left-to-right mark", "\u200E"},     {"Arabic letter mark", "\u061C"},
        {"zero-width joiner", "\u200D"},      {"zero-width non-joiner", "\u200C"},  {"word joiner", "\u2060"},
        {"soft hyphen", "\u00AD"},            {"tag letter", "\U000E0041"},         {"cancel tag", "\U000E007F"},
        {"noncharacter", "\uFDD0"},           {"noncharacter at a plane's end", "\U0010FFFF"},
        {"variation selector", "\uFE0F"},     {"combining grapheme joiner", "\u034F"},
        {"invisible times", "\u2062"},        {"interlinear annotation", "\uFFF9"},
    };
    for (const auto& c : invisibles) {
        SCOPED_TRACE(c.what);
        const std::string x = c.character;
        const ClassList list = ParseClassList("Okul No;Ad" + x + "ı Soyadı\n12" + x + "5;Ali" + x + "Veli " + x + "\n" +
                                                  x + "126;" + x + "\n",
                                              "4-B.csv");
        EXPECT_EQ(list.pupils, (Pupils{{"125", "AliVeli"}})) << "a line with only such characters has no name";
    }
    // Marks that belong to a letter stay; the separators of lines part words.
    EXPECT_EQ(ParseClassList("Ays\u0327e Y\u0131lmaz\nAli\u2028Kaya\n", "4-B.csv").pupils,
              (Pupils{{"", "Ays\u0327e Yılmaz"}, {"", "Ali Kaya"}}));
}

TEST(ClassList, ANameLongerThanAPageHoldsIsCutAndTold) {
    const std::string s80 = [] {
        std::string text;
        for (std::size_t k = 0; k < kMostNameCharacters; ++k) text += "ş";
        return text;
    }();
    const std::string cedillas = [] {
        std::string text;
        for (std::size_t k = 0; k < kMostNameCharacters; ++k) text += "s\u0327";
        return text;
    }();
    const ClassList list = ParseClassList("Adı Soyadı\n" + s80 + "\n" + s80 + "ğ\n\n" + cedillas + "\n" + cedillas +
                                              "s\u0327\n" + s80.substr(0, 2 * 79) + " Ali\n",
                                          "4-B.csv");
    ASSERT_EQ(list.pupils.size(), 5u);
    EXPECT_EQ(list.pupils[0].name, s80);
    EXPECT_EQ(list.pupils[1].name, s80) << "cut to 80";
    EXPECT_EQ(list.pupils[2].name, cedillas) << "a letter and its mark are one character";
    EXPECT_EQ(list.pupils[3].name, cedillas);
    EXPECT_EQ(list.pupils[4].name, s80.substr(0, 2 * 79)) << "no blank is left at the end";
    EXPECT_EQ(list.cutNames, (std::vector<std::size_t>{3, 6, 7}));
}

TEST(ClassList, TheListIsNamedAfterItsFile) {
    for (const auto& [file, name] : std::vector<std::pair<std::string, std::string>>{
             {"4-B.csv", "4-B"}, {"3-A Sınıfı.txt", "3-A Sınıfı"}, {"liste", "liste"}, {"5.C.liste.txt", "5.C.liste"}}) {
        EXPECT_EQ(ParseClassList("Ali Kaya\n", file).name, name) << file;
    }
}

TEST(ClassList, TwoHundredPupilsAreAListAndOneMoreIsNot) {
    const ClassList list = ParseClassList("No;Adı Soyadı\r\n\r\n" + Lines(kMostPupils, "\r\n") + "\r\n\r\n", "4-B.csv");
    ASSERT_EQ(list.pupils.size(), kMostPupils);
    EXPECT_EQ(list.pupils.front(), (Pupil{"1", "Öğrenci 1"}));
    EXPECT_EQ(list.pupils.back(), (Pupil{"200", "Öğrenci 200"}));
    EXPECT_EQ(RefusalOf(Lines(kMostPupils + 1)),
              "\"4-B.csv\" dosyasında 201 öğrenci var; bir sınıf listesinde en çok 200 öğrenci olabilir.");
}

TEST(ClassList, WhatIsNoListIsRefusedWithItsReason) {
    const std::string noPupil =
        "\"4-B.csv\" dosyasında hiç öğrenci adı yok. Sınıf listesinin her satırında bir öğrencinin adı, isterseniz "
        "önünde numarası olmalıdır.";
    const auto notText = [](int line) {
        return "\"4-B.csv\" dosyası düz metin değil: " + std::to_string(line) +
               ". satırında metin olmayan karakterler var. Sınıf listesini hesap tablosu programında \"Metin (Sekmeyle "
               "ayrılmış)\" ya da \"CSV (Virgülle ayrılmış)\" olarak kaydedip o dosyayı seçiniz.";
    };
    const RefusedCase cases[] = {
        {"an empty file", "", noPupil},
        {"only a byte-order mark", "\xEF\xBB\xBF", noPupil},
        {"only blank lines", "\r\n  \r\n\t\r\n;;\r\n", noPupil},
        {"only a heading", "Okul No;Adı Soyadı\r\n", noPupil},
        {"only numbers", "1\n2\n3\n", noPupil},
        {"a NUL byte", "Ayşe Yılmaz\nAli\0Kaya\n"s, notText(2)},
        {"UTF-16 without its mark", "A\0l\0i\0\n\0"s, notText(1)},
        {"a control character", "Ayşe\nAli\n\x1B[31mCan\n", notText(3)},
        {"a C1 control character in UTF-8", "Ayşe\n\xC2\x85\n", notText(2)},
        {"a picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, notText(2)},
        {"a spreadsheet", "PK\x03\x04\x14\0\x06\0"s, notText(1)},
        {"a byte Windows-1254 has no character for", "Ay\xFE\x65\nAl\x81\n", notText(2)},
        {"a mark of UTF-8 before what is no UTF-8", "\xEF\xBB\xBF\x41y\xFE\x65\n", notText(1)},
        {"an unpaired surrogate in UTF-16", "\xFF\xFE\x41\0\n\0\x00\xD8\x42\0"s, notText(2)},
        {"an odd byte at the end of UTF-16", "\xFF\xFE\x41\0\x42"s, notText(1)},
    };
    for (const RefusedCase& c : cases) {
        EXPECT_EQ(RefusalOf(c.bytes), c.message) << c.what;
    }
}

TEST(ClassList, ABiggerListThanAClassHasIsRefused) {
    std::string bytes = Lines(10);
    bytes.resize(kMostClassListBytes, '\n');
    EXPECT_EQ(ParseClassList(bytes, "4-B.csv").pupils.size(), 10u);
    bytes += '\n';
    EXPECT_EQ(RefusalOf(bytes), "\"4-B.csv\" dosyası bir sınıf listesi için çok büyük: bir sınıf listesi en çok 1 MB olabilir.");
}

// Any bytes give a refusal or pupils with names fit to show.
TEST(ClassList, AnyBytesGiveARefusalOrSoundPupils) {
    const std::string pieces[] = {"Ayşe", "Yılmaz", "İ", "ğ", "\xFE", "\xDD", "125", " ", "\t", ";", ",", "\"", "\"\"",
                                  "\r\n", "\n", "\r", "\xC2\xA0", "Adı", "Soyadı", "No", ".", ")", "\xEF\xBB\xBF", "\x80"};
    std::mt19937 random(2026);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const int count = static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) bytes += pieces[random() % std::size(pieces)];
        if (round % 10 == 0) bytes += static_cast<char>(random() % 256);
        try {
            const ClassList list = ParseClassList(bytes, "liste.txt");
            ++accepted;
            ASSERT_FALSE(list.pupils.empty());
            ASSERT_LE(list.pupils.size(), kMostPupils);
            for (const Pupil& pupil : list.pupils) {
                ExpectValidPupil(pupil);
                EXPECT_EQ(Utf8CodePoints(pupil.number).find(kNotText), std::u32string::npos);
            }
        } catch (const TarvekError&) {
        }
    }
    EXPECT_GT(accepted, 1000);
}

class ClassListFile : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = folder_.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string FailureOf(const std::string& name, const std::string& reason) const {
        return "\"" + folder_.path().string() + "\" klasöründeki \"" + name + "\" dosyası okunamadı: " + reason;
    }

    testing::TemporaryFolder folder_;
};

TEST_F(ClassListFile, ReadsTheListAndNamesItAfterTheFile) {
    const ClassList list = ReadClassList(Write("3-A Sınıfı.csv", "Okul No;Adı Soyadı\r\n125;Ayşe Yılmaz\r\n"));
    EXPECT_EQ(list.name, "3-A Sınıfı");
    EXPECT_EQ(list.pupils, (Pupils{{"125", "Ayşe Yılmaz"}}));

    // A name of Windows-1254 bytes reads as the letters they are.
    EXPECT_EQ(ReadClassList(Write("S\xFDn\xFD\x66.txt", "Ali Kaya\n")).name, "Sınıf");

    // A link leads to its list.
    const std::filesystem::path link = folder_.path() / "bağlantı.csv";
    std::filesystem::create_symlink(folder_.path() / "3-A Sınıfı.csv", link);
    EXPECT_EQ(ReadClassList(link).pupils, list.pupils);
}

TEST_F(ClassListFile, AFileThatTellsNoSizeIsReadToItsEnd) {
    // The system's files tell a size of 0 and have text all the same.
    std::string comm;
    std::getline(std::ifstream("/proc/self/comm"), comm);
    ASSERT_FALSE(comm.empty());
    EXPECT_EQ(ReadClassList("/proc/self/comm").pupils, (Pupils{{"", comm}}));
}

TEST_F(ClassListFile, WhatCannotBeReadIsRefusedWithTheFileAndTheReason) {
    EXPECT_EQ(RefusalOfFile(folder_.path() / "yok.csv"), FailureOf("yok.csv", "Böyle bir dosya yok."));

    std::filesystem::create_directory(folder_.path() / "Listeler");
    EXPECT_EQ(RefusalOfFile(folder_.path() / "Listeler"), FailureOf("Listeler", "Bu adda sıradan bir dosya değil, bir klasör var; okunmadı."));
    EXPECT_EQ(RefusalOfFile(folder_.path() / "Listeler/"), FailureOf("Listeler", "Bu adda sıradan bir dosya değil, bir klasör var; okunmadı."));

    // A named pipe is refused at once, without waiting for a writer.
    ASSERT_EQ(::mkfifo((folder_.path() / "kanal").c_str(), 0600), 0);
    EXPECT_EQ(RefusalOfFile(folder_.path() / "kanal"), FailureOf("kanal", "Bu adda sıradan bir dosya değil, bir adlandırılmış kanal var; okunmadı."));

    EXPECT_EQ(RefusalOfFile(std::filesystem::path("/dev/zero")), "\"/dev\" klasöründeki \"zero\" dosyası okunamadı: Bu adda sıradan bir dosya değil, bir aygıt var; okunmadı.");

    Write("liste.csv", "Ali Kaya\n");
    EXPECT_EQ(RefusalOfFile(folder_.path() / "liste.csv" / "x"),
              "\"" + (folder_.path() / "liste.csv").string() + "\" klasöründeki \"x\" dosyası okunamadı: Yolun bir parçası klasör değil.");
}

TEST_F(ClassListFile, AFileThisUserMayNotReadIsRefused) {
    const std::filesystem::path path = Write("gizli.csv", "Ali Kaya\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // As root, file access is checked as "nobody" while the folder lives.
    const testing::UnwritableFolder asNobody;
    EXPECT_EQ(RefusalOfFile(path), FailureOf("gizli.csv", "Erişim izni yok."));
}

TEST_F(ClassListFile, AHugeFileIsRefusedBeforeItIsRead) {
    // A gigabyte that takes no room on the disk: zeros, which would be
    // refused as no text if they were read.
    const std::filesystem::path path = Write("büyük.csv", "Ali Kaya\n");
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    const std::string tooLarge = "\"büyük.csv\" dosyası bir sınıf listesi için çok büyük: bir sınıf listesi en çok 1 MB olabilir.";
    EXPECT_EQ(RefusalOfFile(path), tooLarge);

    std::filesystem::resize_file(path, kMostClassListBytes + 1);
    EXPECT_EQ(RefusalOfFile(path), tooLarge);
    std::string bytes = Lines(3);
    bytes.resize(kMostClassListBytes, '\n');
    EXPECT_EQ(ReadClassList(Write("büyük.csv", bytes)).pupils.size(), 3u);
}

}  // namespace
}  // namespace tarvek
