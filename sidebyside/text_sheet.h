// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text sheet file "Tarvek.txt" and the frame every side-by-side kind
// shares: start a new, empty sheet, convert A, then B, then N, write N
// lines, close, and the new sheet takes the previous one's place. Lines
// stream through a fixed buffer, so memory stays flat whatever the count.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ground/error.h"
#include "ground/integer_text.h"
#include "ground/random_source.h"
#include "ground/safe_file.h"

namespace tarvek {

inline constexpr const char* kTextSheetName = "Tarvek.txt";

// Windows-1254 bytes of the few texts beyond ASCII that the sheets write.
namespace cp1254 {
inline constexpr std::string_view kDivisionSign = "\xF7";  // ÷
inline constexpr std::string_view kGun = "g\xFCn";         // gün
inline constexpr std::string_view kYil = "y\xFDl";         // yıl
}  // namespace cp1254

// Text formatted straight into a sheet's buffer, behind one room check for a
// whole piece of a line (TextSheet::Reserve). Each function writes at `out`
// and returns the end of what it wrote.
namespace sheet_text {

// The room one integer takes: "-2147483648". IntAt may store up to this many
// bytes from `out`, also past the end it returns.
inline constexpr std::size_t kIntRoom = 11;

namespace detail {

static_assert(std::endian::native == std::endian::little, "the digits are stored as little-endian words");

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The eight digits of value < 10^8, leading zeros kept, the first in the
// lowest byte: four pairs looked up side by side.
inline std::uint64_t EightDigits(std::uint32_t value) {
    const auto pair = [](std::uint32_t p) {
        std::uint16_t text;
        std::memcpy(&text, kDigitPairs + 2 * p, sizeof text);
        return std::uint64_t{text};
    };
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    return pair(high / 100) | pair(high % 100) << 16 | pair(low / 100) << 32 | pair(low % 100) << 48;
}

// The number of digits: the values from 2^bit on have the digits of 2^bit,
// or one more from the next power of ten on; the step adds that one in its
// high word.
inline constexpr auto kDigitCountSteps = [] {
    std::array<std::uint64_t, 32> steps{};
    for (int bit = 0; bit < 32; ++bit) {
        std::uint64_t power = 10;
        std::uint64_t digits = 1;
        while (power <= (std::uint64_t{1} << bit)) {
            power *= 10;
            ++digits;
        }
        const std::uint64_t carry = power <= 0xFFFFFFFFu ? (std::uint64_t{1} << 32) - power : 0;
        steps[static_cast<std::size_t>(bit)] = (digits << 32) + carry;
    }
    return steps;
}();

inline int DigitCount(std::uint32_t value) {
    const auto bit = static_cast<std::size_t>(31 - std::countl_zero(value | 1));
    return static_cast<int>((value + kDigitCountSteps[bit]) >> 32);
}

// value in decimal. Below 10^8 the length takes no branch: the lengths
// follow the random draws, and branching on them would miss the processor's
// prediction on most lines; the length is reckoned apart from the digits,
// so the place of what follows need not wait for them.
[[gnu::always_inline]] inline char* UnsignedAt(char* out, std::uint32_t value) {
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100000000) {
        const int digits = DigitCount(value);
        const std::uint64_t text = EightDigits(value) >> (8 * (8 - digits));
        std::memcpy(out, &text, sizeof text);
        return out + digits;
    }
    const std::uint32_t top = value / 100000000;  // 1 ... 42
    if (top < 10) {
        *out++ = static_cast<char>('0' + top);
    } else {
        std::memcpy(out, kDigitPairs + 2 * top, 2);
        out += 2;
    }
    const std::uint64_t text = EightDigits(value % 100000000);
    std::memcpy(out, &text, sizeof text);
    return out + 8;
}

}  // namespace detail

// One signed decimal integer, as "%d" writes it.
[[gnu::always_inline]] inline char* IntAt(char* out, std::int32_t value) {
    const auto magnitude = static_cast<std::uint32_t>(value);
    if (value >= 0) return detail::UnsignedAt(out, magnitude);
    *out = '-';
    return detail::UnsignedAt(out + 1, 0u - magnitude);
}

inline char* ByteAt(char* out, char byte) {
    *out = byte;
    return out + 1;
}

inline char* BytesAt(char* out, std::string_view bytes) {
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

// A short piece of a line put together once, before the lines, and then
// copied whole in one move: ShortTextAt stores all kShortTextRoom bytes
// and returns the end of the piece.
inline constexpr std::size_t kShortTextRoom = 16;
struct ShortText {
    std::array<char, kShortTextRoom> bytes{};
    std::size_t size = 0;

    constexpr ShortText& Append(std::string_view text) {
        // Too long a piece stops the build where the piece is made constexpr.
        if (text.size() > bytes.size() - size) throw "a short text holds at most 16 bytes";
        for (const char c : text) bytes[size++] = c;
        return *this;
    }
};

inline char* ShortTextAt(char* out, const ShortText& text) {
    std::memcpy(out, text.bytes.data(), text.bytes.size());
    return out + text.size;
}

// The line end, CR LF.
inline constexpr std::size_t kLineEndRoom = 2;
inline char* LineEndAt(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
}

}  // namespace sheet_text

// Shown the bytes of a sheet on their way to its file, in order.
class SheetTap {
public:
    virtual ~SheetTap() = default;
    virtual void Bytes(std::string_view bytes) = 0;
};

// Raised when a sheet's bytes do not reach its file.
struct SheetWriteError : TarvekError {
    using TarvekError::TarvekError;
};

// An open text sheet. It is written as a new file that takes the place of
// the previous sheet when it is closed; the previous sheet stays whole until
// then, and stays for good when the sheet is left without being closed.
// Every write failure (disk full, folder not writable) raises a
// SheetWriteError carrying the system's reason, and the previous sheet is
// kept.
class TextSheet {
public:
    explicit TextSheet(const std::filesystem::path& path);
    // Left by an error other than a write failure (a field that does not
    // convert, "Division by zero"), the lines written so far take the
    // previous sheet's place, as when the sheet is closed.
    ~TextSheet();
    TextSheet(const TextSheet&) = delete;
    TextSheet& operator=(const TextSheet&) = delete;

    // The most a piece written at one Reserve may take.
    static constexpr std::size_t kMostReserved = 256;

    // Room for the next `bytes` bytes, written with the sheet_text functions
    // at the place returned; Commit then takes the end of what was written.
    template <std::size_t bytes>
    char* Reserve() {
        static_assert(bytes <= kMostReserved, "a piece of a line takes at most kMostReserved bytes");
        if (used_ >= kChunk) WriteChunk();
        return buffer_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    // Bytes as they go into the file (ASCII or Windows-1254).
    void Put(std::string_view bytes) {
        if (bytes.size() > kMostReserved) return PutLong(bytes);
        Commit(sheet_text::BytesAt(Reserve<kMostReserved>(), bytes));
    }
    void Put(char byte) { Commit(sheet_text::ByteAt(Reserve<1>(), byte)); }
    // One signed decimal integer, as "%d" writes it.
    void Int(std::int32_t value) { Commit(sheet_text::IntAt(Reserve<sheet_text::kIntRoom>(), value)); }
    // The line end, CR LF.
    void EndLine() { Commit(sheet_text::LineEndAt(Reserve<sheet_text::kLineEndRoom>())); }
    // The bytes put in so far, in the file or on their way to it.
    std::uint64_t Size() const { return written_ + used_; }
    // From now on every byte is shown to the tap just before it goes to the
    // file.
    void SetTap(SheetTap* tap) { tap_ = tap; }
    // Sends the buffered bytes to the file.
    void Flush();
    // Writes the rest and puts the sheet in the previous one's place; raises
    // an error when the data did not reach the file.
    void Close();

private:
    // The file is written in whole chunks of 64 KiB, each at a multiple of
    // 64 KiB, which the system's page cache takes in far fewer steps than
    // writes of odd sizes at odd places; the buffer holds a chunk and the
    // piece of a line that runs past it.
    static constexpr std::size_t kChunk = std::size_t{1} << 16;

    void WriteChunk();
    void PutLong(std::string_view bytes);

    SafeFile file_;
    bool closed_ = false;
    SheetTap* tap_ = nullptr;
    std::array<char, kChunk + kMostReserved> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;
};

// The names a person knows the fields by, for the messages about what was
// typed into them: the captions beside them, each on one line. A field
// without a name gets messages that name none.
struct SheetFieldNames {
    std::string count;
    std::string a;
    std::string b;
};

// The texts of the window's fields as typed, and its check box.
struct SheetFields {
    std::string count;  // Edit1: N
    std::string a;      // ComboBox1: A
    std::string b;      // ComboBox2: B
    bool option = false;  // CheckBox1: Z
    SheetFieldNames names{};
};

// Which fields a kind reads.
struct FieldUse {
    bool a = false;
    bool b = false;
    bool option = false;
};

// The converted values.
struct SheetParams {
    std::int32_t n = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    bool z = false;
};

// A typed value that makes a bound of a kind's draws 0, and the values that
// work instead.
struct UnusableValue {
    enum class Field { A, B } field;
    WorkingValues works;
    // Said first when the value can be used with the option ticked; may be
    // nullptr.
    const char* condition = nullptr;
};

// A side-by-side kind's generator, in three steps.
struct TextGenerator {
    FieldUse use{};
    // The message that refuses input whose draws could never end or would
    // overrun; nullptr to accept. Called with the converted values before the
    // file is touched; may be nullptr when every input is sound.
    const char* (*refusal)(const SheetParams&) = nullptr;
    // Once after A and B are converted and before the count is (for example,
    // B becomes A when A < B); may raise an error; may be nullptr.
    void (*prepare)(SheetParams&) = nullptr;
    // Draws and writes one line.
    void (*line)(const SheetParams&, RandomSource&, TextSheet&) = nullptr;
    // For kinds whose lists hold words: reads the A and B texts as words
    // (compared, never converted) into the values, in the place of A and B's
    // conversion; may be nullptr.
    void (*words)(const SheetFields&, SheetParams&) = nullptr;
    // With words: the texts of A and B that read as the values; false when a
    // value is no word's.
    bool (*texts)(const SheetParams&, SheetFields&) = nullptr;
    // When a draw's bound has become 0 (or the preparing step divided by 0):
    // which of the values as converted (before the preparing step) made it
    // so. Values that can make a bound 0 only by chance count as well; A is
    // told before B. nullptr for a kind whose bounds never become 0.
    std::optional<UnusableValue> (*zeroBound)(const SheetParams&) = nullptr;
};

// How many bytes of lines are written between two calls of
// SheetProgress::Continue.
inline constexpr std::uint64_t kProgressStepBytes = std::uint64_t{1} << 16;

// What a preparation tells the one who started it.
class SheetProgress {
public:
    virtual ~SheetProgress() = default;
    // Told after the line that takes the sheet past each further
    // kProgressStepBytes bytes: by the bytes, not by the lines, so that it
    // is told as often while a sheet of thousand-digit lines is written as
    // while one of short lines is. Returns false to stop the preparation
    // (the lines written so far stay in the file).
    virtual bool Continue(std::int64_t linesWritten, std::int64_t lineCount) = 0;
    // Runs the closing of the files once the lines are written, or stopped:
    // a large sheet taking the place of another large one keeps the file
    // system busy for up to a second or more there. It touches nothing but
    // the files; an error it raises is raised here. This default runs it at
    // once.
    virtual void Finishing(const std::function<void()>& finish) { finish(); }
};

// Raised when the person stops a preparation.
struct PreparationCancelled {};

// A file kept line for line with a sheet (its answers). The frame opens it
// right after the sheet, tells it the values read before the first line,
// shows it every byte of the sheet, and closes it just before the sheet:
// also when an error or the person stops the sheet after some lines. When
// the sheet cannot be closed (it could not be written), neither is it.
class SheetCompanion : public SheetTap {
public:
    virtual void Open() = 0;
    // The values as the fields gave them: N, Z, and A and B as converted (or
    // as the words read), before any preparing step changed them.
    virtual void Begin(const SheetParams& read) = 0;
    virtual void Close() = 0;
};

// Runs the common frame for one kind and writes the sheet to path, and the
// companion, when there is one, beside it.
void WriteTextSheet(const TextGenerator& generator, const SheetFields& fields, RandomSource& random,
                    const std::filesystem::path& path, SheetProgress* progress = nullptr,
                    SheetCompanion* companion = nullptr);

}  // namespace tarvek
