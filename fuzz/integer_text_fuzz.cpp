// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The strict conversion of typed texts: any bytes either give the value the
// text denotes or the conversion error quoting the text, nothing else; a
// long text is quoted by its first and last characters, never cut inside a
// UTF-8 character.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "ground/error.h"
#include "ground/integer_text.h"

namespace {

using tarvek::fuzz::Check;

// What the text denotes, worked out from its parts: blanks, sign, base
// prefix, digits; nullopt when it is no integer of the signed 32-bit range.
std::optional<std::int64_t> Denoted(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(start);
    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    int base = 10;
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix)) {
            base = 16;
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    if (rest.empty()) return std::nullopt;
    // from_chars takes no sign, no prefix and no blank, so only digits are
    // left when it consumes everything.
    if (rest.front() == '+' || rest.front() == '-') return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (end != rest.data() + rest.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) return std::nullopt;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude > limit) return std::nullopt;
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

// The text as the messages quote it: whole when short, else its first 20
// and last 19 characters around "…".
std::string Quoted(const std::string& text) {
    std::vector<std::size_t> starts;  // where each character begins
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    if (starts.size() <= tarvek::kMostQuotedCharacters) return text;
    return text.substr(0, starts[20]) + "…" + text.substr(starts[starts.size() - 19]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> expected = Denoted(text);
    try {
        const std::int32_t value = tarvek::StrToInt(text);
        Check(expected.has_value() && *expected == value);
        // What a converted value prints as converts back to it.
        Check(tarvek::StrToInt(std::to_string(value)) == value);
    } catch (const tarvek::TarvekError& error) {
        Check(!expected.has_value());
        // what() ends at the first NUL byte, which no typed text holds.
        const std::string message = "'" + Quoted(text) + "' geçerli bir tam sayı değil.";
        Check(error.what() == message.substr(0, message.find('\0')));
    }
    // Named after its field, the same text gives the same value or the
    // message that names the field.
    const std::string field = "Alıştırma sayısı";
    try {
        Check(tarvek::StrToInt(text, field) == expected);
    } catch (const tarvek::TarvekError& error) {
        Check(!expected.has_value());
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        const std::string message = blank ? "\"" + field + "\" boş bırakılamaz."
                                          : "\"" + field + "\" için yazılan '" + Quoted(text) +
                                                "' geçerli bir tam sayı değil.";
        Check(error.what() == message.substr(0, message.find('\0')));
    }
    return 0;
}
