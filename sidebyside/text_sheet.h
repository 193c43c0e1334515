#pragma once
// The text sheet file "Tarvek.txt" and the frame every side-by-side kind
// shares: open and empty the file, convert A, then B, then N, write N lines,
// close. Lines stream through a fixed buffer, so memory stays flat whatever
// the count.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "app/random_source.h"

namespace tarvek {

inline constexpr const char* kTextSheetName = "Tarvek.txt";

// Windows-1254 bytes of the few texts beyond ASCII that the sheets write.
namespace cp1254 {
inline constexpr std::string_view kDivisionSign = "\xF7";  // ÷
inline constexpr std::string_view kGun = "g\xFCn";         // gün
inline constexpr std::string_view kYil = "y\xFDl";         // yıl
}  // namespace cp1254

// An open text sheet. Every write failure (disk full, folder not writable)
// raises an error carrying the system's reason.
class TextSheet {
public:
    explicit TextSheet(const std::filesystem::path& path);
    ~TextSheet();
    TextSheet(const TextSheet&) = delete;
    TextSheet& operator=(const TextSheet&) = delete;

    // Bytes as they go into the file (ASCII or Windows-1254).
    void Put(std::string_view bytes);
    void Put(char byte) {
        if (used_ == buffer_.size()) Flush();
        buffer_[used_++] = byte;
    }
    // One signed decimal integer, as "%d" writes it.
    void Int(std::int32_t value) {
        constexpr std::size_t kWidest = 11;  // "-2147483648"
        if (buffer_.size() - used_ < kWidest) Flush();
        // Most numbers of the sheets are single digits.
        if (static_cast<std::uint32_t>(value) < 10) {
            buffer_[used_++] = static_cast<char>('0' + value);
            return;
        }
        char* begin = buffer_.data() + used_;
        used_ += static_cast<std::size_t>(std::to_chars(begin, begin + kWidest, value).ptr - begin);
    }
    // The line end, CR LF.
    void EndLine() {
        if (buffer_.size() - used_ < 2) Flush();
        buffer_[used_++] = '\r';
        buffer_[used_++] = '\n';
    }
    // Flushes and closes; raises an error when the data did not reach the file.
    void Close();

private:
    void Flush();
    void Fail(const std::string& what, int error);

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::array<char, 1 << 16> buffer_;
    std::size_t used_ = 0;
};

// The texts of the window's fields as typed, and its check box.
struct SheetFields {
    std::string count;  // Edit1: N
    std::string a;      // ComboBox1: A
    std::string b;      // ComboBox2: B
    bool option = false;  // CheckBox1: Z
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

// A side-by-side kind's generator, in three steps.
struct TextGenerator {
    FieldUse use;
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
};

// How many lines are written between two calls of SheetProgress::Continue.
inline constexpr std::int64_t kLinesPerProgressStep = 4096;

// Told after every kLinesPerProgressStep lines; returns false to stop the
// preparation (the lines written so far stay in the file).
class SheetProgress {
public:
    virtual ~SheetProgress() = default;
    virtual bool Continue(std::int64_t linesWritten, std::int64_t lineCount) = 0;
};

// Raised when the person stops a preparation.
struct PreparationCancelled {};

// Runs the common frame for one kind and writes the sheet to path.
void WriteTextSheet(const TextGenerator& generator, const SheetFields& fields, RandomSource& random,
                    const std::filesystem::path& path, SheetProgress* progress = nullptr);

}  // namespace tarvek
