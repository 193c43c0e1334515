// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground/integer_text.h"

#include <string>

#include "ground/error.h"

namespace tarvek {

namespace {

// The texts of the messages about typed values.
constexpr std::string_view kNotAnInteger = "' geçerli bir tam sayı değil.";
// The single quote opened at the end here is closed by the one that starts kNotAnInteger, so the
// typed text must stand directly between the two.
constexpr std::string_view kTypedFor = " için yazılan '";
constexpr std::string_view kLeftEmpty = " boş bırakılamaz.";
constexpr std::string_view kCannotBe = " olamaz; ";
constexpr std::string_view kAtLeast = "en az ";
constexpr std::string_view kMustBe = " olmalıdır.";
constexpr std::string_view kBetween = " ile ";
constexpr std::string_view kANumberBetween = " arasında bir sayı olmalıdır.";
// Three bytes in UTF-8 but one character, which is how ElidedMiddle counts it.
constexpr std::string_view kEllipsis = "…";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a UTF-8 character starts at byte i: any byte but a continuation
// byte does, and so does the first byte of the text.
bool StartsCharacter(std::string_view text, std::size_t i) {
    // Continuation bytes have the form 10xxxxxx. Counting byte 0 regardless lets a backward walk
    // over malformed text still find a start there.
    return i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

std::string NotAnIntegerMessage(std::string_view text, std::string_view field) {
    // This comes before the test for blanks, so without a field name even an empty text is quoted
    // as not an integer.
    if (field.empty()) return "'" + ElidedMiddle(text, kMostQuotedCharacters) + std::string(kNotAnInteger);
    // The same two blanks as in IsBlank; an empty text gives npos as well and counts as left
    // empty.
    if (text.find_first_not_of(" \t") == std::string_view::npos) return Quoted(field) + std::string(kLeftEmpty);
    return Quoted(field) + std::string(kTypedFor) + ElidedMiddle(text, kMostQuotedCharacters) +
           std::string(kNotAnInteger);
}

int DigitValue(char c, int base) {
    // -1 marks a character that is no digit in this base, such as "a" in base 10.
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v;
}

}  // namespace

std::string ElidedMiddle(std::string_view text, std::size_t most) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) characters += StartsCharacter(text, i) ? 1 : 0;
    if (characters <= most) return std::string(text);

    const std::size_t head = most / 2;
    // The ellipsis takes one place: with most = 40, head is 20 and tail 19. A most of 0 would wrap
    // around here.
    const std::size_t tail = most - 1 - head;
    // The byte where character number `head` starts, and where the last
    // `tail` characters do.
    std::size_t headEnd = 0;
    // seen grows only at character starts, so the loop stops on the first byte of the character
    // after the head and never inside one.
    for (std::size_t seen = 0; headEnd < text.size(); ++headEnd) {
        if (StartsCharacter(text, headEnd) && seen++ == head) break;
    }
    std::size_t tailStart = text.size();
    // No lower bound is needed: the text has more than `most` characters, so `tail` starts are
    // found before byte 0 is passed.
    for (std::size_t seen = 0; seen < tail;) {
        --tailStart;
        if (StartsCharacter(text, tailStart)) ++seen;
    }
    return std::string(text.substr(0, headEnd)) + std::string(kEllipsis) + std::string(text.substr(tailStart));
}

std::int32_t StrToInt(std::string_view text) { return StrToInt(text, {}); }

std::int32_t StrToInt(std::string_view text, std::string_view field) {
    // reject always throws, and the code after each call relies on it not returning.
    const auto reject = [&] { throw TarvekError(NotAnIntegerMessage(text, field)); };
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    // One sign at most: in "+-5" the "-" reaches the digit loop and is rejected, as is a blank
    // after the sign.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Catches texts that end before any digit: empty, blanks only, a lone "-", or a bare prefix
    // such as "0x".
    if (i == text.size()) reject();
    // Magnitude limit: 2^31 for a negative value, 2^31 - 1 otherwise.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0) reject();
        value = value * base + d;
        // Checking after every digit keeps value within 32 bits between rounds, so the 64-bit
        // product cannot overflow however long the text is. "2147483648" fails at its last digit,
        // while "-2147483648" passes; "$FFFFFFFF" is rejected, not read as -1.
        if (value > limit) reject();
    }
    // Negated while still 64 bits wide, since 2147483648 itself does not fit the result type.
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string UnusableValueMessage(std::string_view field, std::int32_t value, const WorkingValues& works,
                                 std::string_view condition) {
    // The value is reported as unusable without being compared with the bounds; that decision is
    // the caller's. For field "Adet", value 0, least 1 and no most, the text is "Adet" in double
    // quotes, then: 0 olamaz; en az 1 olmalıdır.
    std::string message;
    if (!condition.empty()) message.append(condition).append(" ");
    message.append(Quoted(field)).append(" ").append(std::to_string(value)).append(kCannotBe);
    if (works.most) {
        message.append(std::to_string(works.least)).append(kBetween).append(std::to_string(*works.most));
        message.append(kANumberBetween);
    } else {
        message.append(kAtLeast).append(std::to_string(works.least)).append(kMustBe);
    }
    return message;
}

}  // namespace tarvek
