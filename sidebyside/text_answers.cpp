// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_answers.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ground/exact_decimal.h"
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

// Raised inside an answer for a line it cannot read or a value beyond
// what an exact decimal holds; neither comes from the generators.
struct Unanswerable {};

[[noreturn]] void Unanswered() { throw Unanswerable{}; }

// The number a step gave; no number leaves the line without an answer.
ExactDecimal Needed(ExactDecimal number) {
    if (!number.IsNumber()) Unanswered();
    return number;
}

struct EncodedTexts {
    std::string undefined = Windows1254Bytes(texts::kUndefined);
    std::string tooLongToRead = Windows1254Bytes(texts::kTooLongToRead);
    std::string unanswerable = Windows1254Bytes(texts::kUnanswerable);
};

const EncodedTexts& Encoded() {
    static const EncodedTexts kEncoded;
    return kEncoded;
}

// So many digits (both parts together) keep every sum, product and quotient
// of two numbers within an exact decimal. The sheets write at most ten
// digits in a whole number and nine on either side of a comma.
constexpr std::size_t kMostDigits = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
    // Inlined where it is called, as every line reads its numbers.
    [[gnu::always_inline]] ExactDecimal Number(bool whole = false) {
        std::size_t length = 0;
        const ExactDecimal number = ExactDecimal::LeadingNumber(line_.substr(at_), !whole, length);
        if (!number.IsNumber()) Unanswered();
        // The digits of both parts: all it takes but the sign and the comma.
        const std::size_t digits = length - (line_[at_] == '-' ? 1 : 0) - (number.Scale() > 0 ? 1 : 0);
        if (digits > kMostDigits) Unanswered();
        at_ += length;
        return number;
    }

private:
    std::string_view line_;
    std::size_t at_ = 0;
};

// The number with its decimals as far as they are not zeros at the end, and
// without the comma when none are left.
void AppendDecimal(ExactDecimal d, std::string& out) { d.Trimmed().AppendTo(out); }

// A quotient is written whole when it ends within this many decimals...
constexpr int kExactDecimals = 18;
// ... otherwise cut once it shows this many decimals and this many digits.
constexpr int kShownDecimals = 6;
constexpr int kShownDigits = 3;

// dividend / divisor, the divisor not 0; without a quotient (no number
// among them) the line has no answer.
void AppendQuotient(ExactDecimal dividend, ExactDecimal divisor, std::string& out) {
    QuotientDigits quotient(dividend, divisor);
    if (!quotient.Exists()) Unanswered();
    if (quotient.Negative()) out += '-';
    quotient.Whole().AppendTo(out);
    if (quotient.Ended()) return;
    const std::optional<int> decimalsLeft = quotient.DecimalsLeft();
    const bool exact = decimalsLeft && *decimalsLeft <= kExactDecimals;

    out += ',';
    int decimals = 0;
    int digits = quotient.Whole().DigitCount();
    while (!quotient.Ended()) {
        if (!exact && decimals >= kShownDecimals && digits >= kShownDigits) {
            out += texts::kGoesOn;
            return;
        }
        const int digit = quotient.NextDecimal();
        out += static_cast<char>('0' + digit);
        ++decimals;
        if (digits > 0 || digit != 0) ++digits;
    }
}

// value × multiplier ÷ divisor.
void AppendConverted(ExactDecimal value, ExactDecimal multiplier, ExactDecimal divisor, std::string& out) {
    AppendQuotient(value.Times(multiplier), divisor, out);
}

// "a+b+...=" (kinds 101-106)
void AnswerSum(std::string_view line, std::string& out) {
    LineReader in(line);
    ExactDecimal total = in.Number();
    while (in.Take('+')) total = total.Plus(in.Number());
    in.ExpectLast('=');
    out += line;
    AppendDecimal(Needed(total), out);
}

// "a-b=" (201-205)
void AnswerDifference(std::string_view line, std::string& out) {
    LineReader in(line);
    const ExactDecimal a = in.Number();
    in.Expect('-');
    const ExactDecimal b = in.Number();
    in.ExpectLast('=');
    out += line;
    AppendDecimal(Needed(a.Minus(b)), out);
}

// "aXb=" (301-308)
void AnswerProduct(std::string_view line, std::string& out) {
    LineReader in(line);
    const ExactDecimal a = in.Number();
    in.Expect('X');
    const ExactDecimal b = in.Number();
    in.ExpectLast('=');
    out += line;
    AppendDecimal(Needed(a.Times(b)), out);
}

constexpr char kDivided = cp1254::kDivisionSign[0];

// "a÷b=" of whole numbers, answered with the quotient and a remainder that
// is not 0 (401, 402).
void AnswerWholeQuotient(std::string_view line, std::string& out) {
    LineReader in(line);
    const ExactDecimal a = in.Number(true);
    in.Expect(kDivided);
    const ExactDecimal b = in.Number(true);
    in.ExpectLast('=');
    out += line;
    if (b.Sign() == 0) {
        out += Encoded().undefined;
        return;
    }
    // The remainder is never negative: quotient × divisor + remainder = dividend.
    const WholeDivision division = DivideWhole(a, b);
    Needed(division.quotient).AppendTo(out);
    if (division.remainder.Sign() == 0) return;
    out += texts::kRemainder;
    division.remainder.AppendTo(out);
    out += ')';
}

// "a÷b=" of decimals, answered with the decimal quotient (403, 404).
void AnswerDecimalQuotient(std::string_view line, std::string& out) {
    LineReader in(line);
    const ExactDecimal a = in.Number();
    in.Expect(kDivided);
    const ExactDecimal b = in.Number();
    in.ExpectLast('=');
    out += line;
    if (b.Sign() == 0) {
        out += Encoded().undefined;
        return;
    }
    AppendQuotient(a, b, out);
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

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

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
    ExactDecimal value;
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

void AppendConversion(const Conversion& c, ExactDecimal multiplier, ExactDecimal divisor, std::string& out) {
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
    AppendConversion(c, ExactDecimal::TenTo(std::max(steps, 0)), ExactDecimal::TenTo(std::max(-steps, 0)), out);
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
        ExactDecimal factor(1);
        for (auto i = low; i < high; ++i) {
            factor = factor.Times(ExactDecimal(ladder->steps[static_cast<std::size_t>(i)]));
        }
        return from > to ? AppendConversion(c, factor, ExactDecimal(1), out)
                         : AppendConversion(c, ExactDecimal(1), factor, out);
    }
    Unanswered();
}

// 603: by the factor of the pair.
void AnswerTimeConversion(std::string_view line, std::string& out) {
    const Conversion c = ReadConversion(line);
    if (const std::int32_t down = measure_units::TimeFactorOf(c.from, c.to); down != 0) {
        return AppendConversion(c, ExactDecimal(down), ExactDecimal(1), out);
    }
    if (const std::int32_t up = measure_units::TimeFactorOf(c.to, c.from); up != 0) {
        return AppendConversion(c, ExactDecimal(1), ExactDecimal(up), out);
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
