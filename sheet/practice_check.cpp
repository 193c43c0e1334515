// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/practice_check.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "ground/number_words.h"
#include "ground/text_encoding.h"
#include "sheet/board_texts.h"

namespace tarvek {

namespace {

namespace texts = board_texts;

// A fraction's parts have at most 18 digits each, so whole * denominator + numerator can come
// close to 10^36: far past 64 bits, but within the 3.4 * 10^38 that 128 bits hold.
__extension__ typedef unsigned __int128 Wide;

// A number as it is written, read: its sign, its whole part without
// leading zeros ("0" for none), its decimals without trailing zeros, and
// how many decimals were written.
struct Written {
    bool negative = false;
    std::string whole;
    std::string decimals;
    std::size_t places = 0;

    // Leaves `places` out, so 2,50 equals 2,5. The number of decimals written matters only in
    // NumberRule, for quotients that go on.
    bool operator==(const Written& other) const {
        return negative == other.negative && whole == other.whole && decimals == other.decimals;
    }
};

// The number, or why the text is none.
struct Reading {
    // Empty exactly when the text was refused; `refusal` then holds the reason to show the pupil.
    std::optional<Written> number;
    std::string refusal;
};

// The longest number read: longer ones are no answer a sheet asks for.
constexpr std::size_t kMostDigits = 40;
// A fraction's parts are read within 64 bits.
constexpr std::size_t kMostFractionDigits = 18;

// An empty text is not a number: this is what turns away "5," and ",5", and an empty group between
// two dots.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The whole part with its dots between groups of three taken out: "1.250"
// is 1250; a dot elsewhere is none of ours.
std::optional<std::string> Ungrouped(std::string_view whole) {
    // Without a dot the text goes back unchecked; ReadNumber tests its digits afterwards.
    if (whole.find('.') == std::string_view::npos) return std::string(whole);
    std::string digits;
    bool first = true;
    for (;;) {
        const std::size_t dot = whole.find('.');
        const std::string_view group = whole.substr(0, dot);
        // The first group has one to three digits and the later ones exactly three: 1.250.000
        // gives 1250000, while 12.50 is refused.
        if (!AllDigits(group) || (first ? group.size() > 3 : group.size() != 3)) return std::nullopt;
        digits += group;
        first = false;
        if (dot == std::string_view::npos) return digits;
        whole.remove_prefix(dot + 1);
    }
}

Reading Refused(const char* reason) { return {std::nullopt, reason}; }

// Drops the blanks, takes off the sign, splits at the first comma, removes the grouping dots, and
// only then checks and trims the digits. With decimals allowed, "-1.250,50" reads as negative,
// whole "1250", decimals "5", two places. The order of the checks decides which reason the pupil
// is told.
Reading ReadNumber(std::string_view text, bool decimals) {
    std::string compact;
    for (const char32_t c : Utf8CodePoints(text)) {
        // Blanks go wherever they stand, so "1 250" reads as 1250.
        if (IsBlank(c)) continue;
        if (c > 0x7F) return Refused(texts::kNotANumber);
        compact += static_cast<char>(c);
    }
    if (compact.empty()) return Refused(texts::kWriteAnAnswer);
    Written number;
    std::string_view rest = compact;
    if (rest.front() == '-' || rest.front() == '+') {
        number.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::size_t comma = rest.find(',');
    // An absent comma and a comma with nothing after it both leave `fraction` empty, which is why
    // the checks below look at `comma` as well.
    const std::string_view fraction = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (comma != std::string_view::npos && !decimals) return Refused(texts::kWholeNumber);
    const std::optional<std::string> whole = Ungrouped(rest.substr(0, comma));
    if (!whole || fraction.find('.') != std::string_view::npos) {
        // A dot that doesn't group thousands most likely stands for a decimal comma, as in 3.5, so
        // the pupil is told to use the comma.
        const bool dotted = rest.find('.') != std::string_view::npos;
        return Refused(dotted ? texts::kUseComma : texts::kNotANumber);
    }
    if (!AllDigits(*whole) || (comma != std::string_view::npos && !AllDigits(fraction))) {
        return Refused(texts::kNotANumber);
    }
    // Counts the digits as written, leading and trailing zeros included, since they are trimmed
    // only below.
    if (whole->size() + fraction.size() > kMostDigits) return Refused(texts::kTooLong);
    // For a text of zeros alone the search finds nothing; the minimum turns that into the full
    // length, the result is empty, and the next line makes it "0".
    number.whole = whole->substr(std::min(whole->find_first_not_of('0'), whole->size()));
    if (number.whole.empty()) number.whole = "0";
    number.places = fraction.size();
    // When every decimal is zero, or there are none, npos + 1 wraps round to 0 and nothing is
    // kept.
    number.decimals = std::string(fraction.substr(0, fraction.find_last_not_of('0') + 1));
    // Minus zero becomes plain zero, so that "-0" equals "0" when compared.
    if (number.whole == "0" && number.decimals.empty()) number.negative = false;
    return {number, ""};
}

Checked Right(bool right) { return {right ? Verdict::Right : Verdict::Wrong, ""}; }
Checked Refusal(std::string reason) { return {Verdict::Refused, std::move(reason)}; }

// A field the pupil's answer doesn't have reads as empty, so the rules need not check how many
// there are. The reference points into the answer or to the static string, so it holds only as
// long as the answer does.
const std::string& Field(const PupilAnswer& answer, std::size_t index) {
    static const std::string kEmpty;
    return index < answer.fields.size() ? answer.fields[index] : kEmpty;
}

bool IsEmpty(const std::string& text) { return Tidied(Utf8CodePoints(text)).empty(); }

// The right values are written as the keys write them and always read.
Written RightNumber(std::string_view text) { return ReadNumber(text, true).number.value_or(Written{}); }

// A whole number and, on the side-by-side sheets, a decimal.
Checked NumberRule(const RightAnswer& right, const PupilAnswer& answer, bool decimals) {
    // Strips the unit, then the dots of a quotient that goes on, and reads what is left. An
    // ordinary key is compared by value; one ending in "..." is compared digit by digit below.
    std::string text = Utf8Text(Tidied(Utf8CodePoints(Field(answer, 0))));
    // The unit may be left out or written in either case: with the unit "cm", "12 CM" is cut to
    // "12 ", and ReadNumber drops the blank. The cut is made in bytes, as many as the key's unit
    // has.
    if (!right.unit.empty() && text.size() >= right.unit.size()) {
        const std::string end = TurkishFolded(text.substr(text.size() - right.unit.size()));
        if (end == TurkishFolded(right.unit)) text.resize(text.size() - right.unit.size());
    }
    std::string_view shown = right.values.at(0);
    const bool goesOn = shown.ends_with("...");
    // The dots that the key writes after a quotient that goes on.
    if (goesOn && text.ends_with("...")) text.resize(text.size() - 3);
    const Reading read = ReadNumber(text, decimals);
    if (!read.number) {
        // Letters still there after the unit was taken off suggest a different unit, so the reason
        // names the one expected. Bytes above 0x7F count as letters because UTF-8 writes ç, ş and
        // the like with them.
        const bool lettered = std::any_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) > 0x7F;
        });
        if (lettered && !right.unit.empty()) {
            return Refusal(std::string(texts::kInUnitBefore) + right.unit + texts::kInUnitAfter);
        }
        return Refusal(read.refusal);
    }
    const Written& given = *read.number;
    if (!goesOn) return Right(given == RightNumber(shown));

    // A quotient whose decimals go on: as far as the pupil writes them, at
    // least two places, cut or rounded; places past the key's are not read.
    shown.remove_suffix(3);
    const Written key = RightNumber(shown);
    // Normally two places; fewer only where the key itself has fewer decimals.
    const std::size_t least = std::min<std::size_t>(2, key.decimals.size());
    if (given.negative != key.negative || given.places < least) return Right(false);
    // Key 0,6666... and answer 0,67: two places, `cut` is "066", the next digit is 6, and rounding
    // gives "067", which matches. The comma can be left out of these strings because both have the
    // same number of decimals.
    const std::size_t places = std::min(given.places, key.decimals.size());
    // The zeros put back those that ReadNumber trimmed: 0,50 has decimals "5" and two places, so
    // "50" is compared.
    const std::string written = given.whole + (given.decimals + std::string(given.places, '0')).substr(0, places);
    const std::string cut = key.whole + key.decimals.substr(0, places);
    if (written == cut) return Right(true);
    // When all the key's decimals are used, no digit is left to round by, so only the cut form is
    // right.
    if (places == key.decimals.size() || key.decimals[places] < '5') return Right(false);
    // Rounded up, carrying as far as it goes.
    std::string rounded = cut;
    // Nines turn to zeros from the right until another digit can be raised. Key 1,9966... at two
    // places: "199" becomes "200", so 2,00 is right. If all are nines, a 1 goes in front: 9,996...
    // gives "1000", for 10,00.
    std::size_t at = rounded.size();
    while (at > 0 && rounded[at - 1] == '9') rounded[--at] = '0';
    if (at == 0) {
        rounded.insert(rounded.begin(), '1');
    } else {
        ++rounded[at - 1];
    }
    return Right(written == rounded);
}

// These two fix the `decimals` argument, so that NumberRule fits the signature the table of rules
// needs.
Checked WholeNumber(const RightAnswer& right, const PupilAnswer& answer) { return NumberRule(right, answer, false); }
Checked DecimalNumber(const RightAnswer& right, const PupilAnswer& answer) { return NumberRule(right, answer, true); }

Checked QuotientAndRemainder(const RightAnswer& right, const PupilAnswer& answer) {
    if (IsEmpty(Field(answer, 0))) return Refusal(texts::kWriteQuotient);
    const Reading quotient = ReadNumber(Field(answer, 0), false);
    if (!quotient.number) return Refusal(quotient.refusal);
    // An empty remainder counts as 0. For 13 : 4, a quotient of 3 alone is therefore a wrong
    // answer that uses up a try, not a refusal; for 12 : 4 it is right.
    const Reading remainder = ReadNumber(IsEmpty(Field(answer, 1)) ? "0" : Field(answer, 1), false);
    if (!remainder.number) return Refusal(remainder.refusal);
    return Right(*quotient.number == RightNumber(right.values.at(0)) &&
                 *remainder.number == RightNumber(right.values.at(1)));
}

Wide CommonDivisor(Wide a, Wide b) {
    while (b != 0) a = std::exchange(b, a % b);
    // With a = 0 the result is b, so 0/5 reduces to 0/1. FractionByValue refuses a zero
    // denominator first, so it never divides by zero with the result.
    return a;
}

// Expects digits only, as ReadNumber leaves them in `whole`, and doesn't look for overflow; the
// pupil's parts are limited to 18 digits before they come here.
Wide WideOf(const std::string& digits) {
    Wide value = 0;
    for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

// The value counts, not the form: 6/8, 3/4 and 1 2/8 are all 3/4 when
// reduced, 7/4 and 1 3/4 the same number.
Checked FractionByValue(const RightAnswer& right, const PupilAnswer& answer) {
    const std::string& whole = Field(answer, 0);
    const std::string& numerator = Field(answer, 1);
    const std::string& denominator = Field(answer, 2);
    if (IsEmpty(whole) && IsEmpty(numerator) && IsEmpty(denominator)) return Refusal(texts::kWriteAnAnswer);
    // One part of the fraction without the other is refused, which costs no try.
    if (IsEmpty(numerator) != IsEmpty(denominator)) return Refusal(texts::kBothParts);
    Written parts[3];
    const std::string* given[3] = {&whole, &numerator, &denominator};
    for (int i = 0; i < 3; ++i) {
        // The parts left empty are filled so that the value stays the same: 3 alone becomes 3 0/1,
        // and 3/4 alone becomes 0 3/4.
        const std::string text = IsEmpty(*given[i]) ? std::string(i == 2 ? "1" : "0") : *given[i];
        const Reading read = ReadNumber(text, false);
        if (!read.number) return Refusal(read.refusal);
        if (read.number->whole.size() > kMostFractionDigits) return Refusal(texts::kTooLong);
        parts[i] = *read.number;
    }
    // A minus sign leads the number: on its whole part, or on the numerator
    // of a fraction alone.
    const bool negative = IsEmpty(whole) ? parts[1].negative : parts[0].negative;
    if ((!IsEmpty(whole) && parts[1].negative) || parts[2].negative) return Refusal(texts::kNotANumber);
    const Wide d = WideOf(parts[2].whole);
    if (d == 0) return Refusal(texts::kZeroDenominator);
    // Works on the amounts without their sign, which then covers the whole sum: -1 3/4 is -(7/4).
    // For 1 2/8, n is 10 and d is 8, which reduces to 5/4.
    const Wide n = WideOf(parts[0].whole) * d + WideOf(parts[1].whole);
    const Wide common = CommonDivisor(n, d);
    const Wide reducedN = n / common, reducedD = d / common;

    // The right fraction is compared as it stands, so the key must give it in lowest terms, with 1
    // as the denominator of a whole number.
    const Written rightN = RightNumber(right.values.at(0));
    const Written rightD = RightNumber(right.values.at(1));
    const bool rightNegative = rightN.negative && rightN.whole != "0";
    const bool givenNegative = negative && reducedN != 0;
    return Right(givenNegative == rightNegative && reducedN == WideOf(rightN.whole) && reducedD == WideOf(rightD.whole));
}

bool HasDigit(const std::string& text) { return text.find_first_of("0123456789") != std::string::npos; }

// The first right value is the wording and the second, where there is one, the same number in
// digits. Other wording counts only through that second value, when NumberFromWords reads the same
// number from it; with one value only the key's own words are right, whatever their case.
Checked NumberWordsRule(const RightAnswer& right, const PupilAnswer& answer) {
    const std::string words = TurkishFolded(Field(answer, 0));
    if (words.empty()) return Refusal(texts::kWriteAnAnswer);
    if (HasDigit(words)) return Refusal(texts::kWriteWords);
    if (words == TurkishFolded(right.values.at(0))) return Right(true);
    if (right.values.size() < 2) return Right(false);
    const std::optional<std::string> read = NumberFromWords(words);
    return Right(read && *read == RightNumber(right.values[1]).whole);
}

Checked SignRule(const RightAnswer& right, const PupilAnswer& answer) {
    const std::string sign = Utf8Text(Tidied(Utf8CodePoints(Field(answer, 0))));
    if (sign != "<" && sign != ">" && sign != "=") return Refusal(texts::kChooseSign);
    return Right(sign == right.values.at(0));
}

// The comma is a separator here, which works because the numbers are whole. A blank is one too, so
// "1 250" gives two numbers in an ordered answer, unlike elsewhere.
bool Separates(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '<' || c == '>' || c == '='; }

// Cuts the text at the separators and compares the numbers place by place with the key. The signs
// between them only separate; what is checked is the order of the numbers.
Checked OrderedNumbers(const RightAnswer& right, const PupilAnswer& answer) {
    const std::string& text = Field(answer, 0);
    std::vector<Written> numbers;
    for (std::size_t at = 0; at < text.size();) {
        if (Separates(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !Separates(text[end])) ++end;
        const Reading read = ReadNumber(std::string_view(text).substr(at, end - at), false);
        if (!read.number) return Refusal(read.refusal);
        numbers.push_back(*read.number);
        at = end;
    }
    if (numbers.empty()) return Refusal(texts::kWriteAnAnswer);
    // A number left out or written twice is refused with the count that is asked for, so the pupil
    // loses no try by it.
    if (numbers.size() != right.values.size()) return Refusal(std::to_string(right.values.size()) + texts::kOrderAll);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!(numbers[i] == RightNumber(right.values[i]))) return Right(false);
    }
    return Right(true);
}

// Both sides are sorted, so the order of marking doesn't matter; sorting them as text is enough,
// as they are only compared for equality. Marking nothing is not refused: it is right when the key
// has no values, and wrong otherwise.
Checked MarkedNumbers(const RightAnswer& right, const PupilAnswer& answer) {
    std::vector<std::string> given, asked;
    for (const std::string& field : answer.fields) given.push_back(RightNumber(field).whole);
    for (const std::string& value : right.values) asked.push_back(RightNumber(value).whole);
    std::sort(given.begin(), given.end());
    std::sort(asked.begin(), asked.end());
    return Right(given == asked);
}

using Rule = Checked (*)(const RightAnswer&, const PupilAnswer&);

// The forms each subject's problems are answered in, with the rule each is
// checked by.
struct AcceptedForm {
    SheetWindow subject;
    AnswerForm form;
    Rule rule;
};

// CheckAnswer takes the first row that matches, so a subject and form should stand here once. A
// form without a row for its subject is refused as not checked.
constexpr AcceptedForm kAcceptedForms[] = {
    {SheetWindow::FullColumn, AnswerForm::Number, WholeNumber},
    {SheetWindow::FullColumn, AnswerForm::Division, QuotientAndRemainder},
    {SheetWindow::HalfColumn, AnswerForm::Number, WholeNumber},
    {SheetWindow::HalfColumn, AnswerForm::Division, QuotientAndRemainder},
    {SheetWindow::Fraction, AnswerForm::Fraction, FractionByValue},
    {SheetWindow::Number, AnswerForm::Number, WholeNumber},
    {SheetWindow::Number, AnswerForm::Words, NumberWordsRule},
    {SheetWindow::Number, AnswerForm::Sign, SignRule},
    {SheetWindow::Number, AnswerForm::Ordered, OrderedNumbers},
    {SheetWindow::Number, AnswerForm::Marked, MarkedNumbers},
    {SheetWindow::SideBySide, AnswerForm::Number, DecimalNumber},
    {SheetWindow::SideBySide, AnswerForm::Division, QuotientAndRemainder},
    {SheetWindow::SideBySide, AnswerForm::Words, NumberWordsRule},
};

// Whole numbers by their digits.
bool Below(const std::string& a, const std::string& b) {
    // The longer number is the greater, and at equal length the text order is the order of value:
    // 99 is below 100. This holds only without leading zeros or signs.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
    return text;
}

std::string Tidy(const std::string& text) { return Utf8Text(Tidied(Utf8CodePoints(text))); }

}  // namespace

// The rules read the right values with at(), so a key with fewer values than its form needs raises
// an exception here. A refusal, whatever its reason, is not counted as a try by Practice::Answer.
Checked CheckAnswer(SheetWindow subject, const RightAnswer& right, const PupilAnswer& answer) {
    for (const AcceptedForm& accepted : kAcceptedForms) {
        if (accepted.subject == subject && accepted.form == right.form) return accepted.rule(right, answer);
    }
    return Refusal(texts::kNotChecked);
}

std::string RightAnswerText(const RightAnswer& right) {
    // Unlike the rules, this writes a missing value as empty text instead of raising an exception.
    const auto value = [&](std::size_t i) { return i < right.values.size() ? right.values[i] : std::string(); };
    switch (right.form) {
        case AnswerForm::None: return {};
        case AnswerForm::Number: return value(0) + (right.unit.empty() ? "" : " " + right.unit);
        case AnswerForm::Division:
            // A remainder of 0 is left out, as is a denominator of 1 in the next case: 3 and 1 are
            // written as 3.
            return value(1) == "0" ? value(0) : value(0) + " " + texts::kRemainderWord + " " + value(1);
        case AnswerForm::Fraction: return value(1) == "1" ? value(0) : value(0) + "/" + value(1);
        case AnswerForm::Words:
        case AnswerForm::Sign: return value(0);
        case AnswerForm::Ordered: {
            std::string text = value(0);
            for (std::size_t i = 1; i < right.values.size(); ++i) {
                const std::string& a = right.values[i - 1];
                const std::string& b = right.values[i];
                // Each sign comes from the two neighbours it stands between: 3, 12, 12 gives "3 <
                // 12 = 12".
                text += std::string(Below(a, b) ? " < " : Below(b, a) ? " > " : " = ") + b;
            }
            return text;
        }
        case AnswerForm::Marked: return right.values.empty() ? texts::kNone : Joined(right.values, ", ");
    }
    return {};
}

std::string PupilAnswerText(AnswerForm form, const PupilAnswer& answer) {
    std::string text;
    switch (form) {
        case AnswerForm::Division:
            text = Tidy(Field(answer, 0));
            if (!IsEmpty(Field(answer, 1))) text += std::string(" ") + texts::kRemainderWord + " " + Tidy(Field(answer, 1));
            break;
        case AnswerForm::Fraction:
            text = Tidy(Field(answer, 0));
            if (!IsEmpty(Field(answer, 1)) || !IsEmpty(Field(answer, 2))) {
                // Fields 1, 3, 4 give "1 3/4"; with the whole part empty they give "3/4". If only
                // one part was filled in, the slash is still written.
                text += (text.empty() ? "" : " ") + Tidy(Field(answer, 1)) + "/" + Tidy(Field(answer, 2));
            }
            break;
        // An answer with no marks is still an answer, so it gets its own word and not the one for
        // blank.
        case AnswerForm::Marked: return answer.fields.empty() ? texts::kNone : Joined(answer.fields, ", ");
        default: text = Tidy(Field(answer, 0)); break;
    }
    return text.empty() ? texts::kBlank : text;
}

std::string TurkishFolded(const std::string& text) {
    std::u32string folded;
    for (const char32_t c : Tidied(Utf8CodePoints(text))) {
        switch (c) {
            case U'I': folded += U'ı'; break;
            case U'İ': folded += U'i'; break;
            case U'Ç': folded += U'ç'; break;
            case U'Ğ': folded += U'ğ'; break;
            case U'Ö': folded += U'ö'; break;
            case U'Ş': folded += U'ş'; break;
            case U'Ü': folded += U'ü'; break;
            // The dot that a lower case made without the Turkish rules
            // leaves over an i ("i̇").
            case 0x307:
                // Only the dot right after an i is dropped; over another letter it is kept, so
                // that letter stays different from the plain one.
                if (folded.empty() || folded.back() != U'i') folded += c;
                break;
            default: folded += c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
        }
    }
    return Utf8Text(folded);
}

}  // namespace tarvek
