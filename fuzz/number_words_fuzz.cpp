// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Number words both ways, as pupils will type them into answers: any text
// read as words gives no number, or the digits of a number whose words are
// that very text; read as digits, it gives no words, or words that read
// back as its number.
//
// Found: a crash, a hang, an exception of any kind, undefined behaviour, or
// a number that is not the one the words name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "ground/number_words.h"

namespace {

using tarvek::fuzz::Check;

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const std::optional<std::string> digits = tarvek::NumberFromWords(text)) {
        Check(AllDigits(*digits));
        Check(*digits == "0" || digits->front() != '0');
        Check(tarvek::NumberWords(*digits) == text);
    }

    if (const std::optional<std::string> words = tarvek::NumberWords(text)) {
        Check(AllDigits(text));
        const std::size_t first = text.find_first_not_of('0');
        const std::string_view number = first == std::string_view::npos ? std::string_view("0") : text.substr(first);
        Check(tarvek::NumberFromWords(*words) == number);
    } else {
        Check(!AllDigits(text) || text.size() - text.find_first_not_of('0') > 36);
    }
    return 0;
}
