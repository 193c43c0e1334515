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

std::string TooLargeMessage(std::string_view fileName) {
    return Quoted(fileName) + " dosyası bir sınıf listesi için çok büyük: bir sınıf listesi en çok 1 MB olabilir.";
}

std::string NoPupilMessage(std::string_view fileName) {
    return Quoted(fileName) + " dosyasında hiç öğrenci adı yok. Sınıf listesinin her satırında bir öğrencinin "
                              "adı, isterseniz önünde numarası olmalıdır.";
}

std::string TooManyMessage(std::string_view fileName, std::size_t count) {
    return Quoted(fileName) + " dosyasında " + std::to_string(count) + " öğrenci var; bir sınıf listesinde en çok " +
           std::to_string(kMostPupils) + " öğrenci olabilir.";
}

// The code points of the file: from UTF-16 after its byte-order mark, from
// UTF-8 after its mark or when the bytes are UTF-8, else from Windows-1254.
// What none of them can read is kNotText.
std::u32string DecodeListText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return Utf8CodePoints(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return Utf16CodePoints(bytes.substr(2), std::endian::little);
    if (bytes.starts_with("\xFE\xFF")) return Utf16CodePoints(bytes.substr(2), std::endian::big);
    std::u32string text = Utf8CodePoints(bytes);
    if (text.find(kNotText) != std::u32string::npos) text = Windows1254CodePoints(bytes);
    return text;
}

// Tab and the line ends are the only control characters of a text.
bool IsText(char32_t c) {
    if (c == kNotText) return false;
    if (c == U'\t' || c == U'\n' || c == U'\r') return true;
    return c >= 0x20 && (c < 0x7F || c > 0x9F);
}

// The lines of the text, without their ends (LF, CR LF or CR).
std::vector<std::u32string_view> Lines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != U'\n' && text[at] != U'\r') continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == U'\r' && at + 1 < text.size() && text[at + 1] == U'\n') ++at;
        start = at + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The line number (from 1) of the first character that is no text, if any.
std::optional<std::size_t> FirstLineNotText(const std::vector<std::u32string_view>& lines) {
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
char32_t SeparatorOf(const std::vector<std::u32string_view>& lines) {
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

enum class Column { kOther, kNumber, kFullName, kFirstName, kLastName };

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
    if (HasWordOf(words, kNumberWords)) return Column::kNumber;
    return Column::kOther;
}

// Where the columns of a list with a heading line are: the first column of
// each kind.
struct Headings {
    std::optional<std::size_t> number;
    std::optional<std::size_t> fullName;
    std::optional<std::size_t> firstName;
    std::optional<std::size_t> lastName;
};

// The headings of a line that names the columns; none for a line that names
// no column of a name, which is then a pupil's.
std::optional<Headings> HeadingsOf(std::u32string_view line, char32_t separator) {
    Headings headings;
    ForEachColumn(line, separator, [&](std::size_t index, std::u32string_view column) {
        std::optional<std::size_t>* place = nullptr;
        switch (ColumnOfHeading(column)) {
            case Column::kNumber: place = &headings.number; break;
            case Column::kFullName: place = &headings.fullName; break;
            case Column::kFirstName: place = &headings.firstName; break;
            case Column::kLastName: place = &headings.lastName; break;
            case Column::kOther: break;
        }
        if (place != nullptr && !*place) *place = index;
        return true;
    });
    if (!headings.fullName && !headings.firstName && !headings.lastName) return std::nullopt;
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
        } else if (!numbered) {
            pupil.number = column;
            numbered = true;
        }
        return true;
    });
    if (!numbered) {
        if (const std::optional<std::size_t> end = NumberEnd(pupil.name)) {
            pupil.number = pupil.name.substr(0, *end);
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
    const std::u32string text = DecodeListText(bytes);
    const std::vector<std::u32string_view> lines = Lines(text);
    if (const std::optional<std::size_t> line = FirstLineNotText(lines)) {
        throw TarvekError(NotTextMessage(fileName, *line));
    }

    ClassList list;
    list.name = std::filesystem::path(std::string(fileName)).stem().string();
    const char32_t separator = SeparatorOf(lines);
    std::optional<Headings> headings;
    bool first = true;
    for (const std::u32string_view line : lines) {
        if (!HasColumnWithText(line, separator)) continue;
        if (first) {
            first = false;
            headings = HeadingsOf(line, separator);
            if (headings) continue;
        }
        const PupilText pupil =
            headings ? PupilUnder(*headings, line, separator) : PupilWithoutHeadings(line, separator);
        if (!HasLetter(pupil.name)) continue;
        list.pupils.push_back({Utf8Text(pupil.number), Utf8Text(pupil.name)});
    }
    if (list.pupils.empty()) throw TarvekError(NoPupilMessage(fileName));
    if (list.pupils.size() > kMostPupils) throw TarvekError(TooManyMessage(fileName, list.pupils.size()));
    return list;
}

ClassList ReadClassList(const std::filesystem::path& path) {
    const SafeReader file(path, SafeReader::Links::kFollow);
    const std::string fileName = TextOfFileName(WithoutTrailingSeparator(path).filename().string());
    if (static_cast<std::uintmax_t>(file.Size()) > kMostClassListBytes) throw TarvekError(TooLargeMessage(fileName));
    const SafeReader::Whole whole = file.ReadWhole(kMostClassListBytes);
    if (!whole.fits) throw TarvekError(TooLargeMessage(fileName));
    return ParseClassList(whole.bytes, fileName);
}

}  // namespace tarvek
