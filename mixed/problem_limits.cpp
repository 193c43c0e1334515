// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/problem_limits.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek {

namespace {

// Matched byte for byte, so it must be spelled as the answers write it, in small letters.
constexpr std::string_view kRemainderWord = "kalan";
// More digits than a 64-bit number holds count as the largest.
constexpr std::size_t kMostDigits = 18;

// The digits stay text, leading zeros included, so that they can be compared place by place. The
// offsets are bytes into the text searched, with end one past the last digit.
struct WrittenNumber {
    std::string digits;
    std::size_t begin;
    std::size_t end;
};

// Bytes of a multi-byte UTF-8 character fall outside this range, so Turkish letters and signs are
// never taken for digits.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Each unbroken run of digits is one number: "45 + 27" gives 45 at 0 to 2 and 27 at 5 to 7, and
// "3/4" gives two numbers.
std::vector<WrittenNumber> NumbersOf(std::string_view text) {
    std::vector<WrittenNumber> numbers;
    for (std::size_t at = 0; at < text.size();) {
        if (!IsDigit(text[at])) {
            ++at;
            continue;
        }
        const std::size_t begin = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        numbers.push_back({std::string(text.substr(begin, at - begin)), begin, at});
    }
    return numbers;
}

// Leading zeros do not count towards the length, so "007" is 7. The cap on length also keeps
// std::stoll from throwing on a number too long for it.
std::int64_t ValueOf(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (digits.size() - first > kMostDigits) return std::numeric_limits<std::int64_t>::max();
    return std::stoll(digits.substr(first));
}

// The digit of a number at a place (0: the units), 0 beyond its first.
int DigitAt(const std::string& digits, std::size_t place) {
    // The size is tested first because the subtraction is unsigned and would wrap. In "345", place
    // 0 is 5 and place 3 is 0.
    return place < digits.size() ? digits[digits.size() - 1 - place] - '0' : 0;
}

enum class Operation { Other, Addition, Subtraction };

// The operation the sign between the first two numbers says.
Operation OperationBetween(std::string_view between) {
    if (between.find('+') != std::string_view::npos) return Operation::Addition;
    // The typographic minus takes several bytes in UTF-8, so it is sought as a string, not as a
    // character.
    if (between.find('-') != std::string_view::npos || between.find("−") != std::string_view::npos) {
        return Operation::Subtraction;
    }
    return Operation::Other;
}

// Carries from the place below need not be followed, since the first carry or borrow must start at
// a place that shows it by its own digits: 45 + 27 has 5 + 7 = 12.
bool Carries(Operation operation, const std::string& upper, const std::string& lower) {
    for (std::size_t place = 0; place < std::max(upper.size(), lower.size()); ++place) {
        const int u = DigitAt(upper, place);
        const int l = DigitAt(lower, place);
        if (operation == Operation::Addition && u + l >= 10) return true;
        if (operation == Operation::Subtraction && u < l) return true;
    }
    return false;
}

// The remainder the answer writes after "kalan"; 0 when it writes none.
std::int64_t RemainderOf(std::string_view answer) {
    const std::size_t word = answer.find(kRemainderWord);
    if (word == std::string_view::npos) return 0;
    // Reading starts at the word, so the quotient before it is left out: "7 kalan 3" gives 3.
    const std::vector<WrittenNumber> after = NumbersOf(answer.substr(word));
    return after.empty() ? 0 : ValueOf(after.front().digits);
}

}  // namespace

bool Keeps(const ProblemLimit& limit, const Problem& problem) {
    if (limit.Any()) return true;
    const std::vector<WrittenNumber> numbers = NumbersOf(problem.text);
    if (limit.mostNumber > 0) {
        for (const auto* text : {&problem.text, &problem.answer}) {
            for (const WrittenNumber& number : NumbersOf(*text)) {
                if (ValueOf(number.digits) > limit.mostNumber) return false;
            }
        }
    }
    // A least of 0 asks nothing; otherwise a problem without a k-th number fails.
    const auto atLeast = [&numbers](std::size_t k, std::int64_t least) {
        return least == 0 || (k < numbers.size() && ValueOf(numbers[k].digits) >= least);
    };
    if (!atLeast(0, limit.leastFirst) || !atLeast(1, limit.leastSecond)) return false;
    if (limit.carrying != Carrying::Any) {
        // Without two numbers there is no sign to read, and the indexing below needs both.
        if (numbers.size() < 2) return false;
        const std::string_view text = problem.text;
        const Operation operation = OperationBetween(text.substr(numbers[0].end, numbers[1].begin - numbers[0].end));
        if (operation == Operation::Other) return false;
        const bool carries = Carries(operation, numbers[0].digits, numbers[1].digits);
        if (carries != (limit.carrying == Carrying::With)) return false;
    }
    if (limit.remainder != Remainder::Any) {
        // A written remainder of 0 counts as none.
        const bool some = RemainderOf(problem.answer) > 0;
        if (some != (limit.remainder == Remainder::With)) return false;
    }
    return true;
}

}  // namespace tarvek
