// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_set_files.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "ground/file_names.h"
#include "ground/text_encoding.h"

namespace tarvek {

namespace {

constexpr std::u32string_view kPrefix = U"Tarvek - ";
constexpr std::u32string_view kAnswers = U" Cevap";
constexpr std::u32string_view kExtension = U".txt";
constexpr std::u32string_view kNameless = U"Öğrenci";
// A number longer than this tells no pupils apart in a file name: they are
// counted instead.
constexpr std::size_t kMostNumberBytes = 20;

std::size_t Utf8Size(std::u32string_view text) { return Utf8Text(text).size(); }

// The room for the name and what tells it apart, between the prefix and the
// answers' ending.
const std::size_t kMostStemBytes = kMostFileNameBytes - Utf8Size(kPrefix) - Utf8Size(kAnswers) - Utf8Size(kExtension);

// A mark that belongs to the character before it (the cedilla of a "ş"
// written as "s" and a combining cedilla), which a cut must not part from it.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// The part and what tells it apart, the part cut on a whole character so
// that both take at most kMostStemBytes.
std::u32string Fitted(const std::u32string& part, std::u32string_view apart) {
    const std::size_t room = kMostStemBytes - Utf8Size(apart);
    std::size_t length = 0;
    std::size_t bytes = 0;
    while (length < part.size()) {
        const std::size_t more = Utf8Size(part.substr(length, 1));
        if (bytes + more > room) break;
        bytes += more;
        ++length;
    }
    if (length < part.size()) {
        while (length > 0 && IsCombining(part[length])) --length;
    }
    return WithoutEndDots(part.substr(0, length)) + std::u32string(apart);
}

// The name as a disk that does not tell capitals from small letters compares
// it; I, İ, ı and i all read alike.
std::u32string Folded(std::u32string_view text) {
    std::u32string folded(text);
    for (char32_t& c : folded) {
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c += 0x20;
        } else if (c == U'İ' || c == U'ı') {
            c = U'i';
        } else if (c == U'Ğ' || c == U'Ş') {
            ++c;
        }
    }
    return folded;
}

std::u32string Count(std::size_t count) {
    std::u32string text = U" (";
    for (const char digit : std::to_string(count)) text += static_cast<char32_t>(digit);
    return text + U")";
}

// The files' names taken so far, folded.
class TakenNames {
public:
    bool Free(const std::u32string& stem) const {
        return !taken_.contains(Folded(stem)) && !taken_.contains(Folded(stem + std::u32string(kAnswers)));
    }
    void Take(const std::u32string& stem) {
        taken_.insert(Folded(stem));
        taken_.insert(Folded(stem + std::u32string(kAnswers)));
    }

private:
    std::set<std::u32string> taken_;
};

}  // namespace

std::vector<PupilFiles> ClassSetFileNames(const std::vector<Pupil>& pupils) {
    std::vector<std::u32string> names;
    std::vector<std::u32string> plain;
    std::map<std::u32string, std::size_t> pupilsOfName;
    for (const Pupil& pupil : pupils) {
        std::u32string name = SafeFileNamePoints(pupil.name);
        names.push_back(name.empty() ? std::u32string(kNameless) : std::move(name));
        plain.push_back(Fitted(names.back(), U""));
        ++pupilsOfName[Folded(plain.back())];
    }

    // The names only one pupil has first, so that no count given to others
    // takes one of them.
    TakenNames taken;
    std::vector<std::optional<std::u32string>> stems(pupils.size());
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        if (pupilsOfName[Folded(plain[i])] == 1 && taken.Free(plain[i])) {
            stems[i] = plain[i];
            taken.Take(plain[i]);
        }
    }
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        if (stems[i]) continue;
        const std::u32string number = SafeFileNamePoints(pupils[i].number);
        std::u32string stem = !number.empty() && Utf8Size(number) <= kMostNumberBytes
                                  ? Fitted(names[i], U" (" + number + U")")
                                  : plain[i];
        for (std::size_t count = 2; !taken.Free(stem); ++count) stem = Fitted(names[i], Count(count));
        taken.Take(stem);
        stems[i] = std::move(stem);
    }

    std::vector<PupilFiles> files;
    for (const std::optional<std::u32string>& stem : stems) {
        const std::u32string base = std::u32string(kPrefix) + *stem;
        files.push_back({Utf8Text(base + std::u32string(kExtension)),
                         Utf8Text(base + std::u32string(kAnswers) + std::u32string(kExtension))});
    }
    return files;
}

}  // namespace tarvek
