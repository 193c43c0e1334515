// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The file names of a side-by-side class set: safe, within the length a
// file system takes, readable, and never two alike.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "ground/text_encoding.h"
#include "sheet/class_set_files.h"

namespace tarvek {
namespace {

using namespace std::string_literals;

// Checks the file names that ClassSetFileNames gives a class, one sheet name and one answers name
// for a pupil, in the order of the pupils. The table tests go through Stems, which strips what the
// names share and checks the answers' name on the way, so a table holds just the part that
// differs. The last test skips Stems and looks at whole names from random classes, folding letter
// case itself so that it does not lean on the folding under test.
std::string Repeated(std::string_view text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// The part between "Tarvek - " and ".txt" of each pupil's sheet, after
// checking that the answers sit beside it.
std::vector<std::string> Stems(const std::vector<Pupil>& pupils) {
    std::vector<std::string> stems;
    for (const PupilFiles& files : ClassSetFileNames(pupils)) {
        EXPECT_TRUE(files.sheet.starts_with("Tarvek - ") && files.sheet.ends_with(".txt")) << files.sheet;
        // The prefix "Tarvek - " is 9 bytes and ".txt" is 4, so 13 bytes fall away: "Tarvek -
        // Ali.txt" has 16 bytes and leaves the 3 of "Ali".
        const std::string stem = files.sheet.substr(9, files.sheet.size() - 13);
        EXPECT_EQ(files.answers, "Tarvek - " + stem + " Cevap.txt");
        stems.push_back(stem);
    }
    return stems;
}

TEST(ClassSetFiles, ThePupilsNameSitsInTheSheetAndTheAnswers) {
    // The number 125 stays out of the name because no other pupil is called Ayşe Yılmaz; a number
    // is added where names clash.
    EXPECT_EQ(ClassSetFileNames({{"125", "Ayşe Yılmaz"}, {"", "İlker Işık"}}),
              (std::vector<PupilFiles>{{"Tarvek - Ayşe Yılmaz.txt", "Tarvek - Ayşe Yılmaz Cevap.txt"},
                                       {"Tarvek - İlker Işık.txt", "Tarvek - İlker Işık Cevap.txt"}}));
    EXPECT_TRUE(ClassSetFileNames({}).empty());
}

// The name is a std::string and not a char pointer so that it can hold a NUL byte; `what` is
// printed when the case fails.
struct NameCase {
    const char* what;
    std::string name;
    std::string stem;
};

TEST(ClassSetFiles, NamesAreMadeSafeAndStayReadable) {
    const NameCase cases[] = {
        {"a slash", "Ayşe/Yılmaz", "Ayşe Yılmaz"},
        {"what Windows disks refuse", "A\\b:c*d?e\"f<g>h|i", "A b c d e f g h i"},
        {"control characters", "Ali\x01Kaya\x7F\tEr\r\n", "Ali Kaya Er"},
        {"a terminal's escape", "\x1B[31mCan", "[31mCan"},
        {"a C1 control character", "Ece\xC2\x85Su", "Ece Su"},
        {"a NUL byte", "Ali\0Kaya"s, "Ali Kaya"},
        {"bytes that are no UTF-8", "Ay\xFE\x65", "Ay e"},
        {"leading dots", "..Ayşe", "Ayşe"},
        {"a leading dot after blanks", "  .gizli", "gizli"},
        {"trailing dots and blanks", "Ayşe Y. . ", "Ayşe Y"},
        {"dots within stay", "A.B. Can", "A.B. Can"},
        {"only dots", "...", "Öğrenci"},
        {"only dots and blanks", " . . ", "Öğrenci"},
        {"only slashes", "//", "Öğrenci"},
        {"empty", "", "Öğrenci"},
        {"Turkish letters and case as written", "ÇAĞLA ŞÜKRÜOĞLU ığüşöç", "ÇAĞLA ŞÜKRÜOĞLU ığüşöç"},
        {"a right-to-left override that would show another extension", "Ali\u202Etxt.exe Veli", "Alitxt.exe Veli"},
        {"isolates, marks and joiners", "\u2067Ali\u2069 \u200FVeli\u200D\u2060", "Ali Veli"},
        {"a soft hyphen, a tag and a noncharacter", "Ay\u00ADşe\U000E0041\uFFFF", "Ayşe"},
        {"only invisible characters", "\u202E\u200B\u2066", "Öğrenci"},
    };
    // Each name is tried as a class of one pupil without a number, so no number or count can be
    // added to the stem.
    for (const NameCase& c : cases) {
        EXPECT_EQ(Stems({{"", c.name}}), std::vector<std::string>{c.stem}) << c.what;
    }
}

TEST(ClassSetFiles, ALongNameIsCutOnAWholeCharacterWithinTheFileSystemsLimit) {
    // 236 bytes between "Tarvek - " and " Cevap.txt": an "a" and 117 "ş" of
    // two bytes each, as the 118th would not fit whole.
    const std::vector<PupilFiles> files = ClassSetFileNames({{"", "a" + Repeated("ş", 200)}});
    EXPECT_EQ(files[0].answers, "Tarvek - a" + Repeated("ş", 117) + " Cevap.txt");
    // 9 bytes of prefix, 1 for the "a", 234 for the 117 "ş" and 10 for " Cevap.txt" make 254. One
    // byte of the 255 stays unused, as half a "ş" would be broken UTF-8.
    EXPECT_EQ(files[0].answers.size(), 254u);

    // A cedilla written as a mark after its "s" stays with it.
    const std::string sWithCedilla = "s\xCC\xA7";
    // An "a" and 78 groups of three bytes take 235 of the 236 bytes. The byte left over would hold
    // the next "s" but not its cedilla, so a cut that looked at code points alone would end in a
    // bare "s".
    EXPECT_EQ(Stems({{"", "a" + Repeated(sWithCedilla, 100)}})[0], "a" + Repeated(sWithCedilla, 78));

    // The cut leaves no blank at the end, and what tells names apart is kept whole.
    const std::string words = Repeated("Ali ", 100);
    // Two long names without numbers must be counted, and two with numbers must keep them, so both
    // kinds of addition are tried against the limit.
    const std::vector<Pupil> pupils = {{"", words}, {"", words}, {"125", Repeated("Ğ", 150)}, {"126", Repeated("Ğ", 150)}};
    const std::vector<std::string> stems = Stems(pupils);
    // 236 bytes hold "Ali " exactly 59 times, and the blank at the end is then dropped.
    EXPECT_EQ(stems[0], Repeated("Ali ", 58) + "Ali");
    // " (2)" takes 4 bytes, which leaves 232, or 58 times "Ali ", less its last blank. The name is
    // cut to make room for the count, never the count itself.
    EXPECT_EQ(stems[1], Repeated("Ali ", 57) + "Ali (2)");
    // " (125)" takes 6 bytes, which leaves 230, or 115 letters of two bytes.
    EXPECT_EQ(stems[2], Repeated("Ğ", 115) + " (125)");
    EXPECT_EQ(stems[3], Repeated("Ğ", 115) + " (126)");
    // Measuring the answers' name is enough, since it is six bytes longer than the sheet's.
    for (const PupilFiles& files : ClassSetFileNames(pupils)) EXPECT_LE(files.answers.size(), kMostFileNameBytes);
}

// The stems stand in the order of the pupils, so a case also shows which pupil keeps the plain
// name.
struct ListCase {
    const char* what;
    std::vector<Pupil> pupils;
    std::vector<std::string> stems;
};

TEST(ClassSetFiles, PupilsOfOneNameGetFilesOfTheirOwn) {
    // A shared name takes the pupil's number if there is one, and otherwise a count from 2, the
    // first pupil without a number keeping the plain name. Counts step over names that others
    // hold, even later in the list: with "Ayşe (2)" third, the second "Ayşe" becomes "Ayşe (3)".
    // Answers count as taken names too: a plain "Ayşe" would put its answers in "Tarvek - Ayşe
    // Cevap.txt", which is the sheet of "Ayşe Cevap".
    const ListCase cases[] = {
        {"told apart by their numbers", {{"125", "Ayşe Yılmaz"}, {"", "Ali Kaya"}, {"131", "Ayşe Yılmaz"}},
         {"Ayşe Yılmaz (125)", "Ali Kaya", "Ayşe Yılmaz (131)"}},
        {"counted without numbers", {{"", "Ayşe"}, {"", "Ayşe"}, {"", "Ayşe"}}, {"Ayşe", "Ayşe (2)", "Ayşe (3)"}},
        {"counted when they share their number too", {{"125", "Ayşe"}, {"125", "Ayşe"}}, {"Ayşe (125)", "Ayşe (2)"}},
        {"one with a number, one without", {{"125", "Ayşe"}, {"", "Ayşe"}}, {"Ayşe (125)", "Ayşe"}},
        {"capitals and small letters are one name on some disks", {{"", "AYŞE YILMAZ"}, {"", "Ayşe Yılmaz"}},
         {"AYŞE YILMAZ", "Ayşe Yılmaz (2)"}},
        {"I, İ, ı and i read alike", {{"", "ILKER"}, {"", "İlker"}, {"", "ılker"}}, {"ILKER", "İlker (2)", "ılker (3)"}},
        {"capitals of every alphabet",
         {{"", "Əli Yılmaz"}, {"", "əli yılmaz"}, {"", "Дмитрий Иванов"}, {"", "дмитрий иванов"}, {"", "Łukasz Nowak"},
          {"", "łukasz nowak"}, {"", "ΣΟΦΊΑ"}, {"", "σοφία"}},
         {"Əli Yılmaz", "əli yılmaz (2)", "Дмитрий Иванов", "дмитрий иванов (2)", "Łukasz Nowak", "łukasz nowak (2)",
          "ΣΟΦΊΑ", "σοφία (2)"}},
        {"one letter written two ways", {{"", "Ayşe"}, {"", "Ays\u0327e"}, {"", "AYS\u0327E"}},
         {"Ayşe", "Ays\u0327e (2)", "AYS\u0327E (3)"}},
        {"letters folded into more than one", {{"", "Strauß"}, {"", "STRAUSS"}}, {"Strauß", "STRAUSS (2)"}},
        {"names alike once made safe", {{"", "Ali/Kaya"}, {"", "Ali Kaya"}, {"", "Ali  Kaya."}},
         {"Ali Kaya", "Ali Kaya (2)", "Ali Kaya (3)"}},
        {"a count never takes a name another pupil has", {{"", "Ayşe"}, {"", "Ayşe"}, {"", "Ayşe (2)"}},
         {"Ayşe", "Ayşe (3)", "Ayşe (2)"}},
        {"a sheet never takes another pupil's answers' name", {{"", "Ayşe Cevap"}, {"", "Ayşe"}},
         {"Ayşe Cevap", "Ayşe (2)"}},
        {"a number made safe", {{"12/A", "Can"}, {"12 B", "Can"}}, {"Can (12 A)", "Can (12 B)"}},
        {"a number too long to tell them apart", {{Repeated("1", 30), "Can"}, {Repeated("2", 30), "Can"}},
         {"Can", "Can (2)"}},
        {"nameless pupils", {{"7", "..."}, {"8", "//"}}, {"Öğrenci (7)", "Öğrenci (8)"}},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(Stems(c.pupils), c.stems) << c.what;
    }
}

// A capital as a disk that does not tell capitals from small letters
// compares it.
char32_t Folded(char32_t c) {
    if (c >= U'A' && c <= U'Z' && c != U'I') return c - U'A' + U'a';
    // All the forms of i meet in one letter, whichever language's rules a disk follows, so "ILKER"
    // and "İlker" clash here.
    if (c == U'I' || c == U'İ' || c == U'ı') return U'i';
    // Ş is the one other capital beyond ASCII that the pieces below contain in both cases; a new
    // piece with another such capital needs its own line here.
    if (c == U'Ş') return U'ş';
    return c;
}

// A class of 200 with many names alike, unsafe and long: every name safe,
// within the limit, and no two of the 400 files alike, even where capitals
// and small letters are one.
TEST(ClassSetFiles, EveryFileOfALargeClassIsSafeAndItsOwn) {
    // The pieces are picked to collide: "(2)" and "Cevap" imitate what the naming itself adds, and
    // two runs of 60 "ğ" are 240 bytes, past the room for a name.
    const std::string pieces[] = {"Ayşe", "AYŞE", "ayşe", "Ali", "İlker", "ILKER", " ", "/", ".", "..", "\t", "\x01",
                                  "(2)", "Cevap", Repeated("ğ", 60), "\xFF", ":"};
    // A fixed seed gives the same classes on every run, so a failure can be repeated. Taking
    // remainders instead of a standard distribution keeps them the same across libraries too.
    std::mt19937 random(18);
    for (int round = 0; round < 20; ++round) {
        std::vector<Pupil> pupils;
        for (int i = 0; i < 200; ++i) {
            std::string name;
            // The loop counts down to 0 inclusive, so a name has one to five pieces.
            for (int k = static_cast<int>(random() % 5); k >= 0; --k) name += pieces[random() % std::size(pieces)];
            // About a third of the pupils get a number, from just four values, so that names alike
            // with the same number turn up as well.
            pupils.push_back({random() % 3 == 0 ? std::to_string(random() % 4) : "", name});
        }
        // Sheets and answers go into one set, so a sheet that takes the name of another pupil's
        // answers is caught too. The set starts empty for each class, as names need to differ only
        // within one.
        std::set<std::u32string> seen;
        for (const PupilFiles& files : ClassSetFileNames(pupils)) {
            for (const std::string& name : {files.sheet, files.answers}) {
                ASSERT_LE(name.size(), kMostFileNameBytes) << name;
                const std::u32string text = Utf8CodePoints(name);
                ASSERT_EQ(text.find(kNotText), std::u32string::npos) << name;
                // Of the printable characters that are refused, the pieces contain just the slash
                // and the colon, so these two are enough to look for.
                for (const char32_t c : text) ASSERT_TRUE(c >= 0x20 && c != 0x7F && c != U'/' && c != U':') << name;
                std::u32string folded;
                for (const char32_t c : text) folded += Folded(c);
                // insert answers false in `second` when the folded name is already there, which is
                // how two names alike show up.
                ASSERT_TRUE(seen.insert(folded).second) << name;
            }
        }
    }
}

}  // namespace
}  // namespace tarvek
