// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text sheet's file as it is written: its lines stream through a fixed
// buffer into a new file, which takes the place of the previous sheet when
// it is closed, so memory stays flat whatever the count.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "ground/error.h"
#include "ground/safe_file.h"
#include "sidebyside/sheet_text.h"

namespace tarvek {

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
    // A sheet of no file: its bytes are only shown to the tap and counted,
    // as when a sheet's size is measured.
    TextSheet() = default;
    // A sheet left without Close is given up: its new file is removed and
    // the previous sheet stays.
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
    // Closes two sheets as one: the first takes its place, then the second
    // (SafeFile::CommitInOrder); SecondNotPlaced when only the first did.
    static void CloseInOrder(TextSheet& first, TextSheet& second);

private:
    // The file is written in whole chunks of 64 KiB, each at a multiple of
    // 64 KiB, which the system's page cache takes in far fewer steps than
    // writes of odd sizes at odd places; the buffer holds a chunk and the
    // piece of a line that runs past it.
    static constexpr std::size_t kChunk = std::size_t{1} << 16;

    void WriteChunk();
    void PutLong(std::string_view bytes);

    std::optional<SafeFile> file_;
    bool closed_ = false;
    SheetTap* tap_ = nullptr;
    std::array<char, kChunk + kMostReserved> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;
};

}  // namespace tarvek
