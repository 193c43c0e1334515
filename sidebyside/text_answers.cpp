// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "ground/number_words.h"
#include "ground/text_encoding.h"
#include "sidebyside/measure_units.h"

namespace tarvek {
namespace {

// The texts of the answers, in UTF-8; each is turned into Windows-1254 once.
namespace texts {
constexpr std::string_view kRemainder = " (kalan ";
constexpr std::string_view kUndefined = "tanımsız";
constexpr std::string_view kGoesOn = "...";
constexpr std::string_view kTooLongToRead = "(bu sayı okunuşu verilemeyecek kadar uzun)";
constexpr std::string_view kUnanswerable = "(bu satırın cevabı bulunamadı)";
}  // namespace texts

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

// Raised inside an answer for a line it cannot read or a value too large
// for 128 bits; neither comes from the generators.
struct Unanswerable {};

[[noreturn]] void Unanswered() { throw Unanswerable{}; }

struct EncodedTexts {
    std::string undefined = Windows1254Bytes(texts::kUndefined);
    std::string tooLongToRead = Windows1254Bytes(texts::kTooLongToRead);
    std::string unanswerable = Windows1254Bytes(texts::kUnanswerable);
};

const EncodedTexts& Encoded() {
    static const EncodedTexts kEncoded;
    return kEncoded;
}

// Exact arithmetic within 128 bits, or no answer.
Wide Plus(Wide a, Wide b) {
    Wide sum;
    if (__builtin_add_overflow(a, b, &sum)) Unanswered();
    return sum;
}
Wide Minus(Wide a, Wide b) {
    Wide difference;
    if (__builtin_sub_overflow(a, b, &difference)) Unanswered();
    return difference;
}
Wide Times(Wide a, Wide b) {
    Wide product;
    if (__builtin_mul_overflow(a, b, &product)) Unanswered();
    return product;
}
Wide TenTo(int power) {
    Wide value = 1;
    for (int i = 0; i < power; ++i) value = Times(value, 10);
    return value;
}

UWide Magnitude(Wide value) { return value < 0 ? UWide{0} - static_cast<UWide>(value) : static_cast<UWide>(value); }

// A number as the line writes it: units / 10^scale, scale being the count
// of the digits after the comma.
struct Decimal {
    Wide units = 0;
    int scale = 0;
};

// So many digits (both parts together) keep every sum, product and quotient
// of two numbers within 128 bits. The sheets write at most ten digits in a
// whole number and nine on either side of a comma.
constexpr int kMostDigits = 18;

Decimal Rescaled(Decimal d, int scale) { return {Times(d.units, TenTo(scale - d.scale)), scale}; }

Decimal Sum(Decimal a, Decimal b) {
    const int scale = std::max(a.scale, b.scale);
    return {Plus(Rescaled(a, scale).units, Rescaled(b, scale).units), scale};
}

Decimal Difference(Decimal a, Decimal b) {
    const int scale = std::max(a.scale, b.scale);
    return {Minus(Rescaled(a, scale).units, Rescaled(b, scale).units), scale};
}

Decimal Product(Decimal a, Decimal b) { return {Times(a.units, b.units), a.scale + b.scale}; }

// A line read from its start.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    bool Take(char c) {
        if (at_ == line_.size() || line_[at_] != c) return false;
        ++at_;
        return true;
    }
    void Expect(char c) {
        if (!Take(c)) Unanswered();
    }
    // The last byte: the line must end here.
    void ExpectLast(char c) {
        Expect(c);
        if (at_ != line_.size()) Unanswered();
    }
    std::size_t At() const { return at_; }
    // The text up to `c`, which is passed over.
    std::string_view Until(char c) {
        const std::size_t end = line_.find(c, at_);
        if (end == std::string_view::npos) Unanswered();
        const std::string_view text = line_.substr(at_, end - at_);
        at_ = end + 1;
        return text;
    }
    std::string_view Rest() {
        const std::string_view text = line_.substr(at_);
        at_ = line_.size();
        return text;
    }

    // An optional "-", digits, and unless `whole` a comma and digits.
    Decimal Number(bool whole = false) {
        const bool negative = Take('-');
        Decimal number;
        int digits = Digits(number.units);
        if (digits == 0) Unanswered();
        if (!whole && Take(',')) {
            number.scale = Digits(number.units);
            if (number.scale == 0) Unanswered();
            digits += number.scale;
        }
        if (digits > kMostDigits) Unanswered();
        if (negative) number.units = -number.units;
        return number;
    }

private:
    // Reads a run of digits onto `units`; returns its length.
    int Digits(Wide& units) {
        int count = 0;
        for (; at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9'; ++at_) {
            if (++count > kMostDigits) Unanswered();
            units = units * 10 + (line_[at_] - '0');
        }
        return count;
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

void AppendUnsigned(UWide value, std::string& out) {
    char digits[40];
    char* end = digits + sizeof digits;
    char* at = end;
    // Above 64 bits each digit costs a call; most values are far below.
    while (value > UINT64_MAX) {
        *--at = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    auto small = static_cast<std::uint64_t>(value);
    do {
        *--at = static_cast<char>('0' + small % 10);
        small /= 10;
    } while (small != 0);
    out.append(at, end);
}

void AppendInteger(Wide value, std::string& out) {
    if (value < 0) out += '-';
    AppendUnsigned(Magnitude(value), out);
}

// The number with a comma before its last `scale` digits, trailing zeros
// after the comma left out, and the comma with them when nothing follows.
void AppendDecimal(Decimal d, std::string& out) {
    while (d.scale > 0 && d.units % 10 == 0) {
        d.units /= 10;
        --d.scale;
    }
    if (d.units < 0) out += '-';
    std::string digits;
    AppendUnsigned(Magnitude(d.units), digits);
    if (static_cast<int>(digits.size()) <= d.scale) digits.insert(0, d.scale + 1 - digits.size(), '0');
    const std::size_t whole = digits.size() - static_cast<std::size_t>(d.scale);
    out.append(digits, 0, whole);
    if (d.scale > 0) {
        out += ',';
        out.append(digits, whole);
    }
}

UWide CommonDivisor(UWide a, UWide b) {
    while (b != 0) {
        const UWide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// A quotient is written whole when it ends within this many decimals...
constexpr int kExactDecimals = 18;
// ... otherwise cut once it shows this many decimals and this many digits.
constexpr int kShownDecimals = 6;
constexpr int kShownDigits = 3;
// The long division multiplies what remains by ten, below the divisor.
constexpr UWide kLargestDivisor = UWide{1} << 124;

// numerator / denominator, denominator not 0.
void AppendQuotient(Wide numerator, Wide denominator, std::string& out) {
    const bool negative = (numerator < 0) != (denominator < 0);
    const UWide n = Magnitude(numerator);
    const UWide d = Magnitude(denominator);
    if (d > kLargestDivisor) Unanswered();
    const UWide whole = n / d;
    UWide rest = n % d;
    if (negative && n != 0) out += '-';
    AppendUnsigned(whole, out);
    if (rest == 0) return;

    // The decimals end when the divisor of the reduced fraction has no prime
    // factors but 2 and 5, after as many places as the larger of their counts.
    UWide reduced = d / CommonDivisor(rest, d);
    int twos = 0;
    int fives = 0;
    for (; reduced % 2 == 0; reduced /= 2) ++twos;
    for (; reduced % 5 == 0; reduced /= 5) ++fives;
    const bool exact = reduced == 1 && std::max(twos, fives) <= kExactDecimals;

    out += ',';
    int decimals = 0;
    int digits = 0;
    for (UWide w = whole; w != 0; w /= 10) ++digits;
    while (rest != 0) {
        if (!exact && decimals >= kShownDecimals && digits >= kShownDigits) {
            out += texts::kGoesOn;
            return;
        }
        rest *= 10;
        const int digit = static_cast<int>(rest / d);
        rest %= d;
        out += static_cast<char>('0' + digit);
        ++decimals;
        if (digits > 0 || digit != 0) ++digits;
    }
}

// value × multiplier ÷ divisor.
void AppendConverted(Decimal value, Wide multiplier, Wide divisor, std::string& out) {
    AppendQuotient(Times(value.units, multiplier), Times(TenTo(value.scale), divisor), out);
}

// "a+b+...=" (kinds 101-106)
void AnswerSum(std::string_view line, std::string& out) {
    LineReader in(line);
    Decimal total = in.Number();
    while (in.Take('+')) total = Sum(total, in.Number());
    in.ExpectLast('=');
    out += line;
    AppendDecimal(total, out);
}

// "a-b=" (201-205)
void AnswerDifference(std::string_view line, std::string& out) {
    LineReader in(line);
    const Decimal a = in.Number();
    in.Expect('-');
    const Decimal b = in.Number();
    in.ExpectLast('=');
    out += line;
    AppendDecimal(Difference(a, b), out);
}

// "aXb=" (301-308)
void AnswerProduct(std::string_view line, std::string& out) {
    LineReader in(line);
    const Decimal a = in.Number();
    in.Expect('X');
    const Decimal b = in.Number();
    in.ExpectLast('=');
    out += line;
    AppendDecimal(Product(a, b), out);
}

constexpr char kDivided = cp1254::kDivisionSign[0];

// "a÷b=" of whole numbers, answered with the quotient and a remainder that
// is not 0 (401, 402).
void AnswerWholeQuotient(std::string_view line, std::string& out) {
    LineReader in(line);
    const Wide a = in.Number(true).units;
    in.Expect(kDivided);
    const Wide b = in.Number(true).units;
    in.ExpectLast('=');
    out += line;
    if (b == 0) {
        out += Encoded().undefined;
        return;
    }
    // The remainder is never negative: quotient × divisor + remainder = dividend.
    Wide quotient = a / b;
    Wide remainder = a % b;
    if (remainder < 0) {
        remainder = Plus(remainder, b < 0 ? -b : b);
        quotient = b < 0 ? Plus(quotient, 1) : Minus(quotient, 1);
    }
    AppendInteger(quotient, out);
    if (remainder == 0) return;
    out += texts::kRemainder;
    AppendInteger(remainder, out);
    out += ')';
}

// "a÷b=" of decimals, answered with the decimal quotient (403, 404).
void AnswerDecimalQuotient(std::string_view line, std::string& out) {
    LineReader in(line);
    const Decimal a = in.Number();
    in.Expect(kDivided);
    const Decimal b = in.Number();
    in.ExpectLast('=');
    out += line;
    if (b.units == 0) {
        out += Encoded().undefined;
        return;
    }
    AppendQuotient(Times(a.units, TenTo(b.scale)), Times(b.units, TenTo(a.scale)), out);
}

// The reading after "=", or the note for a number longer than the names of
// the groups reach.
void AppendReading(std::string_view line, const std::optional<std::string>& reading, std::string& out) {
    out += line;
    out += '=';
    if (reading) {
        AppendWindows1254(*reading, out);
    } else {
        out += Encoded().tooLongToRead;
    }
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "708" (501)
void AnswerNaturalReading(std::string_view line, std::string& out) {
    if (!AllDigits(line)) Unanswered();
    AppendReading(line, NumberWords(line), out);
}

// "41,03" (502)
void AnswerDecimalReading(std::string_view line, std::string& out) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) Unanswered();
    const std::string_view whole = line.substr(0, comma);
    const std::string_view fraction = line.substr(comma + 1);
    if (!AllDigits(whole) || !AllDigits(fraction)) Unanswered();
    AppendReading(line, DecimalWords(whole, fraction), out);
}

// "<value> <unit>=.....<unit>", answered "<value> <unit>=<converted> <unit>".
struct Conversion {
    std::string_view asked;  // up to and with "="
    Decimal value;
    std::string_view from;
    std::string_view to;
};

Conversion ReadConversion(std::string_view line) {
    LineReader in(line);
    Conversion c;
    c.value = in.Number();
    in.Expect(' ');
    c.from = in.Until('=');
    c.asked = line.substr(0, in.At());
    if (!in.Take('.')) Unanswered();
    while (in.Take('.')) {
    }
    c.to = in.Rest();
    if (c.from.empty() || c.to.empty()) Unanswered();
    return c;
}

void AppendConversion(const Conversion& c, Wide multiplier, Wide divisor, std::string& out) {
    out += c.asked;
    AppendConverted(c.value, multiplier, divisor, out);
    out += ' ';
    out += c.to;
}

// The index of a unit of the metric ladder with the given base symbol.
int MetricIndex(std::string_view unit, char base) {
    if (unit.empty() || unit.back() != base) Unanswered();
    const std::string_view prefix = unit.substr(0, unit.size() - 1);
    for (int i = 1; i < static_cast<int>(measure_units::kMetricPrefixes.size()); ++i) {
        if (measure_units::kMetricPrefixes[static_cast<std::size_t>(i)] == prefix) return i;
    }
    Unanswered();
}

// 601: each step of the ladder a factor of 10.
void AnswerMetricConversion(std::string_view line, std::string& out) {
    const Conversion c = ReadConversion(line);
    const char base = c.from.back();
    if (base != 'm' && base != 'l' && base != 'g') Unanswered();
    const int steps = MetricIndex(c.from, base) - MetricIndex(c.to, base);
    AppendConversion(c, TenTo(std::max(steps, 0)), TenTo(std::max(-steps, 0)), out);
}

// 602: along cm, m, km or g, kg, t by their steps.
void AnswerSimpleConversion(std::string_view line, std::string& out) {
    const Conversion c = ReadConversion(line);
    for (const measure_units::Ladder* ladder : {&measure_units::kLengthLadder, &measure_units::kMassLadder}) {
        const auto begin = ladder->units.begin() + 1;
        const auto from = std::find(begin, ladder->units.end(), c.from);
        const auto to = std::find(begin, ladder->units.end(), c.to);
        if (from == ladder->units.end() || to == ladder->units.end()) continue;
        const auto low = std::min(from, to) - ladder->units.begin();
        const auto high = std::max(from, to) - ladder->units.begin();
        Wide factor = 1;
        for (auto i = low; i < high; ++i) factor = Times(factor, ladder->steps[static_cast<std::size_t>(i)]);
        return from > to ? AppendConversion(c, factor, 1, out) : AppendConversion(c, 1, factor, out);
    }
    Unanswered();
}

// 603: by the factor of the pair.
void AnswerTimeConversion(std::string_view line, std::string& out) {
    const Conversion c = ReadConversion(line);
    if (const std::int32_t down = measure_units::TimeFactorOf(c.from, c.to); down != 0) {
        return AppendConversion(c, down, 1, out);
    }
    if (const std::int32_t up = measure_units::TimeFactorOf(c.to, c.from); up != 0) {
        return AppendConversion(c, 1, up, out);
    }
    Unanswered();
}

// A line that cannot be answered is repeated with a note.
template <LineAnswer answer>
void Answered(std::string_view line, std::string& out) {
    const std::size_t start = out.size();
    try {
        answer(line, out);
    } catch (const Unanswerable&) {
        out.resize(start);
        out += line;
        out += ' ';
        out += Encoded().unanswerable;
    }
}

}  // namespace

void AnswerSumLine(std::string_view line, std::string& out) { Answered<AnswerSum>(line, out); }
void AnswerDifferenceLine(std::string_view line, std::string& out) { Answered<AnswerDifference>(line, out); }
void AnswerProductLine(std::string_view line, std::string& out) { Answered<AnswerProduct>(line, out); }
void AnswerWholeQuotientLine(std::string_view line, std::string& out) { Answered<AnswerWholeQuotient>(line, out); }
void AnswerDecimalQuotientLine(std::string_view line, std::string& out) {
    Answered<AnswerDecimalQuotient>(line, out);
}
void AnswerNaturalReadingLine(std::string_view line, std::string& out) { Answered<AnswerNaturalReading>(line, out); }
void AnswerDecimalReadingLine(std::string_view line, std::string& out) { Answered<AnswerDecimalReading>(line, out); }
void AnswerMetricConversionLine(std::string_view line, std::string& out) {
    Answered<AnswerMetricConversion>(line, out);
}
void AnswerSimpleConversionLine(std::string_view line, std::string& out) {
    Answered<AnswerSimpleConversion>(line, out);
}
void AnswerTimeConversionLine(std::string_view line, std::string& out) { Answered<AnswerTimeConversion>(line, out); }

}  // namespace tarvek
