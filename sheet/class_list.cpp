// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_list.h"

#include <algorithm>
#include <optional>

#include "ground/error.h"
#include "ground/file_texts.h"
#include "ground/safe_reader.h"
#include "ground/text_encoding.h"

namespace tarvek {

namespace {

// The words of a heading that name a column, with the Turkish letters
// written as their plain Latin twins and in small letters (FoldedWords).
// A heading of one of the other words is some other column, also when it
// holds a word of the first kinds: "Sıra No", "TC Kimlik No", "Veli Adı".
constexpr std::u32string_view kOtherWords[] = {U"sira", U"s", U"tc", U"kimlik", U"tckn", U"veli",
                                               U"anne", U"baba", U"sinif", U"sube"};
constexpr std::u32string_view kFullNameWords[] = {U"adsoyad", U"adsoyadi", U"adisoyadi", U"isimsoyisim"};
constexpr std::u32string_view kFirstNameWords[] = {U"ad", U"adi", U"isim", U"ismi"};
constexpr std::u32string_view kLastNameWords[] = {U"soyad", U"soyadi", U"soyisim", U"soyismi"};
constexpr std::u32string_view kNumberWords[] = {U"no", U"numara", U"numarasi", U"okulno", U"ogrno", U"ogrencino"};
// A number of the school, which a heading of one of these words and a word
// of a number names, rather than a number of the list's rows.
constexpr std::u32string_view kSchoolWords[] = {U"okul", U"ogrenci", U"ogr", U"okulno", U"ogrno", U"ogrencino"};
// The digits of a national identity number.
constexpr std::size_t kIdentityDigits = 11;

// The separators of columns, the most likely first: a tab never occurs in a
// name, a comma may ("Yılmaz, Ayşe").
constexpr char32_t kSeparators[] = {U'\t', U';', U','};
constexpr char32_t kNoSeparator = 0;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NotTextMessage(std::string_view fileName, std::size_t line) {
    return Quoted(fileName) + " dosyası düz metin değil: " + std::to_string(line) +
           ". satırında metin olmayan karakterler var. Sınıf listesini hesap tablosu programında "
           "\"Metin (Sekmeyle ayrılmış)\" ya da \"CSV (Virgülle ayrılmış)\" olarak kaydedip o dosyayı seçiniz.";
}

std::string BrokenUtf8Message(std::string_view fileName, std::size_t line) {
    return Quoted(fileName) + " dosyasının " + std::to_string(line) +
           ". satırı bozuk: satırdaki harflerden biri UTF-8 olarak yanlış kaydedilmiş, ad doğru okunamaz. Satırı bir "
           "metin düzenleyicisinde düzeltip dosyayı UTF-8 olarak yeniden kaydediniz.";
}

std::string TooLargeMessage(std::string_view fileName, std::uintmax_t most = kMostClassListBytes) {
    return Quoted(fileName) + " dosyası bir sınıf listesi için çok büyük: bir sınıf listesi en çok " +
           std::to_string(most >> 20) + " MB olabilir.";
}

std::string NoPupilMessage(std::string_view fileName) {
    return Quoted(fileName) + " dosyasında hiç öğrenci adı yok. Sınıf listesinin her satırında bir öğrencinin "
                              "adı, isterseniz önünde numarası olmalıdır.";
}

std::string TooManyMessage(std::string_view fileName, std::size_t count) {
    return Quoted(fileName) + " dosyasında " + std::to_string(count) + " öğrenci var; bir sınıf listesinde en çok " +
           std::to_string(kMostPupils) + " öğrenci olabilir.";
}

// The lines of a text, without their ends (LF, CR LF or CR).
template <typename Char>
std::vector<std::basic_string_view<Char>> Lines(std::basic_string_view<Char> text) {
    std::vector<std::basic_string_view<Char>> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != Char('\n') && text[at] != Char('\r')) continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == Char('\r') && at + 1 < text.size() && text[at + 1] == Char('\n')) ++at;
        start = at + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Whether the bytes hold a sequence of UTF-8's shape, a lead byte and as
// many continuation bytes as it asks for, that encodes no character: an
// overlong form, a surrogate or a value above U+10FFFF. Text of Windows-1254
// would need a letter and then one to three signs to look so.
bool HasBrokenUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 0;
        if (lead >= 0xC0 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF7) {
            length = 4;
        }
        if (length == 0 || at + length > bytes.size()) continue;
        const std::string_view sequence = bytes.substr(at, length);
        const bool shaped = std::all_of(sequence.begin() + 1, sequence.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
        if (shaped && Utf8CodePoints(sequence).front() == kNotText) return true;
    }
    return false;
}

bool IsUtf8(std::u32string_view text) { return text.find(kNotText) == std::u32string_view::npos; }

// The lines of the file as code points: from UTF-16 after its byte-order
// mark, from UTF-8 after its mark; otherwise each line by its own bytes,
// from UTF-8 when they are UTF-8, else from Windows-1254. What none of them
// can read is kNotText; the number (from 1) of the first line of broken
// UTF-8, if any, is told.
struct ListText {
    std::vector<std::u32string> lines;
    std::optional<std::size_t> brokenLine;
};

ListText DecodeListText(std::string_view bytes) {
    ListText text;
    const auto whole = [&](const std::u32string& decoded) {
        for (const std::u32string_view line : Lines(std::u32string_view(decoded))) text.lines.emplace_back(line);
    };
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        whole(Utf8CodePoints(bytes.substr(3)));
    } else if (bytes.starts_with("\xFF\xFE")) {
        whole(Utf16CodePoints(bytes.substr(2), std::endian::little));
    } else if (bytes.starts_with("\xFE\xFF")) {
        whole(Utf16CodePoints(bytes.substr(2), std::endian::big));
    } else {
        for (const std::string_view line : Lines(bytes)) {
            std::u32string decoded = Utf8CodePoints(line);
            if (!IsUtf8(decoded)) {
                if (!text.brokenLine && HasBrokenUtf8(line)) text.brokenLine = text.lines.size() + 1;
                decoded = Windows1254CodePoints(line);
            }
            text.lines.push_back(std::move(decoded));
        }
    }
    return text;
}

// Tab and the line ends are the only control characters of a text.
bool IsText(char32_t c) {
    if (c == kNotText) return false;
    if (c == U'\t' || c == U'\n' || c == U'\r') return true;
    return c >= 0x20 && (c < 0x7F || c > 0x9F);
}

// The line number (from 1) of the first character that is no text, if any.
std::optional<std::size_t> FirstLineNotText(const std::vector<std::u32string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!std::all_of(lines[i].begin(), lines[i].end(), IsText)) return i + 1;
    }
    return std::nullopt;
}

bool IsBlankText(std::u32string_view text) { return std::all_of(text.begin(), text.end(), IsBlank); }

// Calls visit(index, column) for the columns of a line in turn, each as
// written without its quotes, until visit returns false. A column whose
// first character that is not a blank is a quote is quoted: it runs to the
// next lone quote, "" in it is one quote, and what follows the closing quote
// up to the separator belongs to it too; an unclosed quote runs to the end
// of the line.
template <typename Visit>
void ForEachColumn(std::u32string_view line, char32_t separator, Visit visit) {
    std::u32string column;
    std::size_t at = 0;
    for (std::size_t index = 0;; ++index) {
        column.clear();
        while (at < line.size() && line[at] != separator && IsBlank(line[at])) ++at;
        if (at < line.size() && line[at] == U'"') {
            for (++at; at < line.size(); ++at) {
                if (line[at] != U'"') {
                    column += line[at];
                } else if (at + 1 < line.size() && line[at + 1] == U'"') {
                    column += U'"';
                    ++at;
                } else {
                    ++at;
                    break;
                }
            }
        }
        while (at < line.size() && line[at] != separator) column += line[at++];
        if (!visit(index, std::u32string_view(column)) || at >= line.size()) return;
        ++at;
    }
}

// Whether the separator parts the line into more than one column, at least
// `filled` of them with more than blanks.
bool Separates(std::u32string_view line, char32_t separator, std::size_t filled) {
    std::size_t withText = 0;
    bool separates = false;
    ForEachColumn(line, separator, [&](std::size_t index, std::u32string_view column) {
        if (!IsBlankText(column)) ++withText;
        separates = index > 0 && withText >= filled;
        return !separates;
    });
    return separates;
}

// The separator of the file's columns: the first of kSeparators that parts
// two words of some line, or else the first that ends a word of some line
// ("Ayşe Yılmaz;;"). A separator in a line of blanks decides nothing.
char32_t SeparatorOf(const std::vector<std::u32string>& lines) {
    for (const std::size_t filled : {std::size_t{2}, std::size_t{1}}) {
        for (const char32_t separator : kSeparators) {
            for (const std::u32string_view line : lines) {
                if (line.find(separator) != std::u32string_view::npos && Separates(line, separator, filled)) {
                    return separator;
                }
            }
        }
    }
    return kNoSeparator;
}

bool HasColumnWithText(std::u32string_view line, char32_t separator) {
    bool found = false;
    ForEachColumn(line, separator, [&](std::size_t, std::u32string_view column) {
        found = !IsBlankText(column);
        return !found;
    });
    return found;
}

// Whether the text has a letter, as a name has: a Latin letter, or any
// character beyond Latin-1's signs that is no blank, punctuation or symbol
// of the common blocks.
bool HasLetter(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        if (c < 0x80) return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        return c >= 0xC0 && c != 0xD7 && c != 0xF7 && !IsBlank(c) && !(c >= 0x2000 && c <= 0x2BFF) &&
               !(c >= 0x3000 && c <= 0x303F) && c != 0xFFFD;
    });
}

bool IsDigits(std::u32string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

// A Turkish letter as its plain Latin twin, in small letters, so that
// "ADI", "Adı" and "Adi" read alike.
char32_t Folded(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    switch (c) {
        case U'İ':
        case U'ı': return U'i';
        case U'Ç':
        case U'ç': return U'c';
        case U'Ğ':
        case U'ğ': return U'g';
        case U'Ö':
        case U'ö': return U'o';
        case U'Ş':
        case U'ş': return U's';
        case U'Ü':
        case U'ü': return U'u';
        default: return c;
    }
}

// The words of a heading, folded: runs of letters and digits.
std::vector<std::u32string> FoldedWords(std::u32string_view heading) {
    std::vector<std::u32string> words(1);
    for (const char32_t c : heading) {
        const char32_t folded = Folded(c);
        const bool wordCharacter = (folded >= U'a' && folded <= U'z') || (folded >= U'0' && folded <= U'9') ||
                                   (folded >= 0x80 && !IsBlank(folded));
        if (wordCharacter) {
            words.back() += folded;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool IsIdentityNumber(std::u32string_view text) { return text.size() == kIdentityDigits && IsDigits(text); }

enum class Column { kOther, kNumber, kSchoolNumber, kFullName, kFirstName, kLastName };

template <std::size_t count>
bool HasWordOf(const std::vector<std::u32string>& words, const std::u32string_view (&table)[count]) {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::u32string& word) { return std::find(table, table + count, word) != table + count; });
}

Column ColumnOfHeading(std::u32string_view heading) {
    const std::vector<std::u32string> words = FoldedWords(heading);
    if (HasWordOf(words, kOtherWords)) return Column::kOther;
    const bool first = HasWordOf(words, kFirstNameWords);
    const bool last = HasWordOf(words, kLastNameWords);
    if (HasWordOf(words, kFullNameWords) || (first && last)) return Column::kFullName;
    if (last) return Column::kLastName;
    if (first) return Column::kFirstName;
    if (HasWordOf(words, kNumberWords)) return HasWordOf(words, kSchoolWords) ? Column::kSchoolNumber : Column::kNumber;
    return Column::kOther;
}

// Where the columns of a list with a heading line are: the first column of
// each kind.
struct Headings {
    std::optional<std::size_t> number;
    std::optional<std::size_t> schoolNumber;
    std::optional<std::size_t> fullName;
    std::optional<std::size_t> firstName;
    std::optional<std::size_t> lastName;
};

// The headings of a line that names the columns; none for a line that names
// no column of a name or has a column of digits, which is a title's or a
// pupil's.
std::optional<Headings> HeadingsOf(std::u32string_view line, char32_t separator) {
    Headings headings;
    bool digits = false;
    ForEachColumn(line, separator, [&](std::size_t index, std::u32string_view column) {
        digits = digits || IsDigits(Tidied(column));
        std::optional<std::size_t>* place = nullptr;
        switch (ColumnOfHeading(column)) {
            case Column::kNumber: place = &headings.number; break;
            case Column::kSchoolNumber: place = &headings.schoolNumber; break;
            case Column::kFullName: place = &headings.fullName; break;
            case Column::kFirstName: place = &headings.firstName; break;
            case Column::kLastName: place = &headings.lastName; break;
            case Column::kOther: break;
        }
        if (place != nullptr && !*place) *place = index;
        return true;
    });
    if (digits || (!headings.fullName && !headings.firstName && !headings.lastName)) return std::nullopt;
    if (headings.schoolNumber) headings.number = headings.schoolNumber;
    return headings;
}

void JoinWithBlank(std::u32string& text, std::u32string_view more) {
    if (more.empty()) return;
    if (!text.empty()) text += U' ';
    text += more;
}

struct PupilText {
    std::u32string number;
    std::u32string name;
};

PupilText PupilUnder(const Headings& headings, std::u32string_view line, char32_t separator) {
    PupilText pupil;
    std::u32string firstName;
    std::u32string lastName;
    ForEachColumn(line, separator, [&](std::size_t index, std::u32string_view column) {
        if (index == headings.number) pupil.number = Tidied(column);
        if (index == headings.fullName) pupil.name = Tidied(column);
        if (index == headings.firstName) firstName = Tidied(column);
        if (index == headings.lastName) lastName = Tidied(column);
        return true;
    });
    if (pupil.name.empty()) {
        JoinWithBlank(pupil.name, firstName);
        JoinWithBlank(pupil.name, lastName);
    }
    if (IsIdentityNumber(pupil.number)) pupil.number.clear();
    return pupil;
}

// A number at the start of a name: digits, then a blank, or ".", ")" or "-"
// and perhaps a blank: "125 Ayşe", "7. Ali", "8)Can".
std::optional<std::size_t> NumberEnd(std::u32string_view name) {
    std::size_t end = 0;
    while (end < name.size() && name[end] >= U'0' && name[end] <= U'9') ++end;
    if (end == 0 || end == name.size()) return std::nullopt;
    const char32_t after = name[end];
    if (after != U' ' && after != U'.' && after != U')' && after != U'-') return std::nullopt;
    return end;
}

PupilText PupilWithoutHeadings(std::u32string_view line, char32_t separator) {
    PupilText pupil;
    bool numbered = false;
    ForEachColumn(line, separator, [&](std::size_t, std::u32string_view written) {
        const std::u32string column = Tidied(written);
        if (!IsDigits(column)) {
            JoinWithBlank(pupil.name, column);
        } else if (!numbered && !IsIdentityNumber(column)) {
            pupil.number = column;
            numbered = true;
        }
        return true;
    });
    if (!numbered) {
        if (const std::optional<std::size_t> end = NumberEnd(pupil.name)) {
            pupil.number = pupil.name.substr(0, *end);
            if (IsIdentityNumber(pupil.number)) pupil.number.clear();
            std::size_t start = *end;
            if (pupil.name[start] != U' ') ++start;
            pupil.name = Tidied(std::u32string_view(pupil.name).substr(start));
        }
    }
    return pupil;
}

}  // namespace

ClassList ParseClassList(std::string_view bytes, std::string_view fileName) {
    if (bytes.size() > kMostClassListBytes) throw TarvekError(TooLargeMessage(fileName));
    ListText text = DecodeListText(bytes);
    if (text.brokenLine) throw TarvekError(BrokenUtf8Message(fileName, *text.brokenLine));
    if (const std::optional<std::size_t> line = FirstLineNotText(text.lines)) {
        throw TarvekError(NotTextMessage(fileName, *line));
    }
    std::vector<std::u32string> lines;
    for (const std::u32string& line : text.lines) lines.push_back(WithoutInvisibles(line));

    ClassList list;
    list.name = std::filesystem::path(std::string(fileName)).stem().string();
    const char32_t separator = SeparatorOf(lines);
    // The heading, when one of the first lines of text is one: the lines
    // above it are titles.
    std::optional<Headings> headings;
    std::size_t first = 0;
    for (std::size_t i = 0, texts = 0; i < lines.size() && texts < kHeadingSearchLines; ++i) {
        if (!HasColumnWithText(lines[i], separator)) continue;
        ++texts;
        headings = HeadingsOf(lines[i], separator);
        if (headings) {
            first = i + 1;
            break;
        }
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (!HasColumnWithText(lines[i], separator)) continue;
        const PupilText pupil =
            headings ? PupilUnder(*headings, lines[i], separator) : PupilWithoutHeadings(lines[i], separator);
        if (!HasLetter(pupil.name)) continue;
        const std::u32string name = Tidied(CutToCharacters(pupil.name, kMostNameCharacters));
        if (name.size() < pupil.name.size()) list.cutNames.push_back(i + 1);
        list.pupils.push_back({Utf8Text(pupil.number), Utf8Text(name)});
    }
    if (list.pupils.empty()) throw TarvekError(NoPupilMessage(fileName));
    if (list.pupils.size() > kMostPupils) throw TarvekError(TooManyMessage(fileName, list.pupils.size()));
    return list;
}

ClassList ReadClassList(const std::filesystem::path& path, const SpreadsheetReader& spreadsheets,
                        std::stop_token stop) {
    const SafeReader file(path, SafeReader::Links::kFollow);
    const std::filesystem::path named = WithoutTrailingSeparator(path).filename();
    const std::string fileName = TextOfFileName(named.string());
    // A spreadsheet may be larger than its text; without a reader it is
    // read as text, which refuses it.
    const std::uintmax_t most = spreadsheets.program.empty() ? kMostClassListBytes : kMostSpreadsheetBytes;
    if (static_cast<std::uintmax_t>(file.Size()) > most) throw TarvekError(TooLargeMessage(fileName, most));
    SafeReader::Whole whole = file.ReadWhole(most);
    if (!whole.fits) throw TarvekError(TooLargeMessage(fileName, most));
    if (!spreadsheets.program.empty() && IsSpreadsheet(named, whole.bytes)) {
        whole = SpreadsheetText(spreadsheets, whole.bytes, named.extension(), fileName, kMostClassListBytes, stop);
        if (!whole.fits) throw TarvekError(TooLargeMessage(fileName));
    } else if (whole.bytes.size() > kMostClassListBytes) {
        throw TarvekError(TooLargeMessage(fileName));
    }
    return ParseClassList(whole.bytes, fileName);
}

}  // namespace tarvek
