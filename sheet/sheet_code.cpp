// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_code.h"

#include <optional>
#include <utility>

#include "ground/error.h"
#include "ground/text_encoding.h"

namespace tarvek {

namespace {

constexpr const char* kNotACode = "Bu bir sayfa kodu değil. Sayfa kodu, sayfanın altında yazan "
                                  "harf ve rakamlardan oluşur (örneğin 7KQ2-M0XD-…).";
constexpr const char* kDamaged = "Sayfa kodu hatalı: bir harfi ya da rakamı yanlış yazılmış olabilir. "
                                 "Lütfen kodu sayfadaki gibi yeniden yazınız.";
constexpr const char* kIncomplete = "Sayfa kodu eksik: kodun bazı harfleri ya da rakamları yazılmamış. "
                                    "Lütfen kodun tamamını sayfadaki gibi yazınız.";
constexpr const char* kOtherVersion = "Bu sayfa kodu programın başka bir sürümüne ait; bu sürüm onu okuyamıyor.";
constexpr const char* kTooLong = "Bu sayfanın kodu yazılamadı: sayfada seçilenler bir sayfa koduna sığmayacak "
                                 "kadar çok.";

constexpr std::uint8_t kVersion = 1;
// The compact form of the mixed sheets' codes, below.
constexpr std::uint8_t kCompactVersion = 2;
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kGroup = 4;
// The most bytes of a code, its checksum with them: the writer refuses a
// recipe of more, and a longer text is no code.
constexpr std::size_t kMostBytes = 96;
// The fewest: the head, the kind, the state's low four bytes and its high
// part, and the checksum.
constexpr std::size_t kFewestBytes = 1 + 1 + 4 + 1 + 2;

std::uint16_t Checksum(const std::vector<std::uint8_t>& bytes) {
    // CRC-16/CCITT-FALSE: every error of one or two characters changes it.
    std::uint16_t crc = 0xFFFF;
    for (const std::uint8_t byte : bytes) {
        crc ^= static_cast<std::uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
        }
    }
    return crc;
}

void PutVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Small magnitudes, of either sign, take few bytes.
std::uint32_t ZigZag(std::int32_t value) {
    return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
}

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::uint8_t Byte() {
        if (AtEnd()) throw TarvekError(kDamaged);
        return bytes_[at_++];
    }
    std::uint64_t Varint(int mostBits) {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            if (shift >= mostBits) throw TarvekError(kDamaged);
            const std::uint8_t byte = Byte();
            value |= std::uint64_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80) == 0) break;
        }
        if (mostBits < 64 && value >> mostBits != 0) throw TarvekError(kDamaged);
        return value;
    }
    std::int32_t Int() {
        const auto zigzag = static_cast<std::uint32_t>(Varint(32));
        const std::uint32_t magnitude = zigzag >> 1;
        return static_cast<std::int32_t>((zigzag & 1) != 0 ? ~magnitude : magnitude);
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// The value of one typed character, or -1 for a separator, -2 for anything
// else. The letters that look like digits read as those digits.
int DigitOf(char32_t c) {
    if (c == '-' || c == ' ' || c == '\t') return -1;
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    if (c == 'O') return 0;
    if (c == 'I' || c == 'L' || c == U'ı' || c == U'İ') return 1;
    const std::size_t at = kDigits.find(static_cast<char>(c));
    return c < 0x80 && at != std::string_view::npos ? static_cast<int>(at) : -2;
}

// The values of the typed characters, separators passed over. Raises
// kNotACode for a character that is none, and for more than a code holds.
std::vector<std::uint8_t> CodeDigits(std::string_view code) {
    std::vector<std::uint8_t> digits;
    for (const char32_t c : Utf8CodePoints(code)) {
        const int digit = DigitOf(c);
        if (digit == -1) continue;
        if (digit < 0 || (digits.size() + 1) * 5 / 8 > kMostBytes) throw TarvekError(kNotACode);
        digits.push_back(static_cast<std::uint8_t>(digit));
    }
    return digits;
}

// The bytes of the digits without their checksum, when they make a whole
// code: enough bytes, the bits that fill the last character zero (as in
// every code made) and the checksum right.
std::optional<std::vector<std::uint8_t>> CheckedBytes(const std::vector<std::uint8_t>& digits) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t pending = 0;
    int bits = 0;
    for (const std::uint8_t digit : digits) {
        pending = pending << 5 | digit;
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> bits));
        }
    }
    if (bytes.size() < kFewestBytes || (pending & ((1u << bits) - 1)) != 0) return std::nullopt;
    const std::uint16_t crc = static_cast<std::uint16_t>(bytes[bytes.size() - 2] << 8 | bytes.back());
    bytes.resize(bytes.size() - 2);
    if (Checksum(bytes) != crc) return std::nullopt;
    return bytes;
}

// The digits begin as a code does: its head byte, the version and the
// window, names a window of that version's codes (the compact form is the
// mixed sheets'). The first character holds the version and the window's
// top bit, which no window sets; the second the window's other three bits.
bool BeginsAsACode(const std::vector<std::uint8_t>& digits) {
    constexpr std::uint8_t kCompactHead = kCompactVersion << 1;
    if (digits.empty() || (digits[0] != kVersion << 1 && digits[0] != kCompactHead)) return false;
    if (digits.size() == 1) return true;
    const int window = digits[1] >> 2;  // the head's last three bits
    if (digits[0] == kCompactHead) return window == static_cast<int>(SheetWindow::Mixed);
    return window >= static_cast<int>(SheetWindow::SideBySide) && window <= static_cast<int>(SheetWindow::Number);
}

// One character typed wrong, two neighbours swapped, or one character too
// many: the kinds of error the checksum is made to catch.
bool OneSlipFromACode(const std::vector<std::uint8_t>& digits) {
    std::vector<std::uint8_t> tried = digits;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        for (std::uint8_t other = 0; other < kDigits.size(); ++other) {
            if (other == digits[at]) continue;
            tried[at] = other;
            if (CheckedBytes(tried)) return true;
        }
        tried[at] = digits[at];
        if (at + 1 < digits.size() && digits[at] != digits[at + 1]) {
            std::swap(tried[at], tried[at + 1]);
            if (CheckedBytes(tried)) return true;
            std::swap(tried[at], tried[at + 1]);
        }
        std::vector<std::uint8_t> shorter = digits;
        shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(at));
        if (CheckedBytes(shorter)) return true;
    }
    return false;
}

// Why digits that make no whole code are refused. Too few for a code, they
// are one cut short when they begin as a code does, and no code otherwise.
// Enough of them are a code with a slip when one slip away from a code;
// otherwise, beginning as a code, one with characters left out (or with
// more than one slip, which typing it again mends as well).
const char* WhyNotACode(const std::vector<std::uint8_t>& digits) {
    if (digits.size() * 5 / 8 < kFewestBytes) return BeginsAsACode(digits) ? kIncomplete : kNotACode;
    if (OneSlipFromACode(digits)) return kDamaged;
    return BeginsAsACode(digits) ? kIncomplete : kDamaged;
}

}  // namespace

namespace {
std::string EncodeCompactSheetCode(const SheetRecipe& recipe);
SheetRecipe DecodeCompactSheetCode(std::uint8_t head, Reader& reader);
}  // namespace

std::string EncodeSheetCode(const SheetRecipe& recipe) {
    if (recipe.window == SheetWindow::Mixed) return EncodeCompactSheetCode(recipe);
    std::vector<std::uint8_t> bytes;
    bytes.push_back(static_cast<std::uint8_t>(kVersion << 4 | static_cast<std::uint8_t>(recipe.window)));
    PutVarint(bytes, ZigZag(recipe.kind));
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(recipe.state >> shift));
    PutVarint(bytes, recipe.state >> 32);
    for (const std::int32_t value : recipe.values) PutVarint(bytes, ZigZag(value));
    const std::uint16_t crc = Checksum(bytes);
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    bytes.push_back(static_cast<std::uint8_t>(crc));
    if (bytes.size() > kMostBytes) throw TarvekError(kTooLong);

    std::string code;
    std::uint32_t pending = 0;
    int bits = 0;
    int written = 0;
    const auto emit = [&](unsigned digit) {
        if (written > 0 && written % kGroup == 0) code += '-';
        code += kDigits[digit];
        ++written;
    };
    for (const std::uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            emit((pending >> bits) & 31);
        }
    }
    if (bits > 0) emit((pending << (5 - bits)) & 31);
    return code;
}

SheetRecipe DecodeSheetCode(std::string_view code) {
    const std::vector<std::uint8_t> digits = CodeDigits(code);
    std::optional<std::vector<std::uint8_t>> bytes = CheckedBytes(digits);
    if (!bytes) throw TarvekError(WhyNotACode(digits));

    Reader reader(*bytes);
    const std::uint8_t head = reader.Byte();
    if (head >> 4 == kCompactVersion) return DecodeCompactSheetCode(head, reader);
    if (head >> 4 != kVersion) throw TarvekError(kOtherVersion);
    const int window = head & 0x0F;
    if (window < static_cast<int>(SheetWindow::SideBySide) || window > static_cast<int>(SheetWindow::Number)) {
        throw TarvekError(kDamaged);
    }
    SheetRecipe recipe;
    recipe.window = static_cast<SheetWindow>(window);
    recipe.kind = reader.Int();
    std::uint64_t low = 0;
    for (int shift = 0; shift < 32; shift += 8) low |= std::uint64_t{reader.Byte()} << shift;
    recipe.state = low | reader.Varint(32) << 32;
    while (!reader.AtEnd()) recipe.values.push_back(reader.Int());
    return recipe;
}

namespace {

// The compact form: the head byte (its version and the window), then the
// state's low and high 32 bits, the kind and every value, each as a number
// of four-bit groups, the lowest first, every group after
// a bit that says whether another follows; one bits up to the next byte
// (fewer than a number takes, and no number ends with them), and the
// checksum.
constexpr int kGroupBits = 4;
constexpr std::uint32_t kGroupMask = (1u << kGroupBits) - 1;
// A 32-bit number takes at most this many groups.
constexpr int kMostGroups = (32 + kGroupBits - 1) / kGroupBits;

class BitWriter {
public:
    void Put(std::uint32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            if (filled_ % 8 == 0) bytes_.push_back(0);
            if ((value >> bit & 1u) != 0) bytes_.back() |= static_cast<std::uint8_t>(0x80u >> filled_ % 8);
            ++filled_;
        }
    }
    void PutNumber(std::uint32_t value) {
        while (value > kGroupMask) {
            Put(1u << kGroupBits | (value & kGroupMask), kGroupBits + 1);
            value >>= kGroupBits;
        }
        Put(value, kGroupBits + 1);
    }
    // One bits up to the next byte.
    void Align() {
        while (filled_ % 8 != 0) Put(1, 1);
    }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t filled_ = 0;
};

// Reads the bits of bytes in order; past the end it reads zeros, as the
// last character of a code is filled.
class BitReader {
public:
    explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::size_t Left() const { return at_ < bytes_.size() * 8 ? bytes_.size() * 8 - at_ : 0; }
    std::uint32_t Take(int bits) {
        std::uint32_t value = 0;
        for (int bit = 0; bit < bits; ++bit, ++at_) {
            const std::size_t byte = at_ / 8;
            const bool one = byte < bytes_.size() && (bytes_[byte] >> (7 - at_ % 8) & 1u) != 0;
            value = value << 1 | (one ? 1u : 0u);
        }
        return value;
    }
    // A number as PutNumber writes it; raises kDamaged for one cut short or
    // of more than 32 bits.
    std::uint32_t TakeNumber() {
        std::uint64_t value = 0;
        for (int group = 0;; ++group) {
            if (group == kMostGroups || Left() < kGroupBits + 1) throw TarvekError(kDamaged);
            const std::uint32_t bits = Take(kGroupBits + 1);
            value |= std::uint64_t{bits & kGroupMask} << (group * kGroupBits);
            if ((bits >> kGroupBits) == 0) break;
        }
        if (value >> 32 != 0) throw TarvekError(kDamaged);
        return static_cast<std::uint32_t>(value);
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

std::string EncodeCompactSheetCode(const SheetRecipe& recipe) {
    BitWriter writer;
    writer.Put(kCompactVersion << 4 | static_cast<std::uint8_t>(recipe.window), 8);
    writer.PutNumber(static_cast<std::uint32_t>(recipe.state));
    writer.PutNumber(static_cast<std::uint32_t>(recipe.state >> 32));
    writer.PutNumber(static_cast<std::uint32_t>(recipe.kind));
    for (const std::int32_t value : recipe.values) writer.PutNumber(static_cast<std::uint32_t>(value));
    writer.Align();
    const std::uint16_t crc = Checksum(writer.Bytes());
    writer.Put(crc, 16);
    if (writer.Bytes().size() > kMostBytes) throw TarvekError(kTooLong);

    // Five bits a character, in groups of four characters.
    BitReader characters(writer.Bytes());
    std::string code;
    for (int written = 0; characters.Left() > 0; ++written) {
        if (written > 0 && written % kGroup == 0) code += '-';
        code += kDigits[characters.Take(5)];
    }
    return code;
}

SheetRecipe DecodeCompactSheetCode(std::uint8_t head, Reader& reader) {
    if ((head & 0x0F) != static_cast<int>(SheetWindow::Mixed)) throw TarvekError(kDamaged);
    std::vector<std::uint8_t> rest;
    while (!reader.AtEnd()) rest.push_back(reader.Byte());
    BitReader bits(rest);
    SheetRecipe recipe;
    recipe.window = SheetWindow::Mixed;
    recipe.state = bits.TakeNumber();
    recipe.state |= std::uint64_t{bits.TakeNumber()} << 32;
    recipe.kind = static_cast<std::int32_t>(bits.TakeNumber());
    for (;;) {
        const std::size_t left = bits.Left();
        if (left < 8 && BitReader(bits).Take(static_cast<int>(left)) == (1u << left) - 1) break;
        recipe.values.push_back(static_cast<std::int32_t>(bits.TakeNumber()));
    }
    return recipe;
}

}  // namespace

}  // namespace tarvek
