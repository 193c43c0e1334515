// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_sheet_file.h"

#include <cstring>

namespace tarvek {

// A sheet is no more than a scratch file that the next preparation
// replaces: its bytes are not forced onto the disk before it takes the
// previous sheet's place, which on a sheet of some gigabytes would hold the
// window for seconds. A reader still sees the one sheet or the other whole.
TextSheet::TextSheet(const std::filesystem::path& path) { file_.emplace(path, SafeFile::Sync::kNone); }

// A sheet left without Close was given up: the new file goes and the
// previous sheet stays.
TextSheet::~TextSheet() = default;

namespace {

// A failure of the file itself, told apart from the errors of the sheet.
template <typename Step>
void Writing(Step step) {
    try {
        step();
    } catch (const SheetWriteError&) {
        throw;
    } catch (const TarvekError& error) {
        throw SheetWriteError(error.what());
    }
}

}  // namespace

// Writes the first chunk and moves what ran past it to the front.
void TextSheet::WriteChunk() {
    if (tap_ != nullptr) tap_->Bytes({buffer_.data(), kChunk});
    if (file_) Writing([&] { file_->Write(buffer_.data(), kChunk); });
    written_ += kChunk;
    used_ -= kChunk;
    std::memcpy(buffer_.data(), buffer_.data() + kChunk, used_);
}

void TextSheet::Flush() {
    if (used_ == 0) return;
    if (tap_ != nullptr) tap_->Bytes({buffer_.data(), used_});
    if (file_) Writing([&] { file_->Write(buffer_.data(), used_); });
    written_ += used_;
    used_ = 0;
}

// Bytes longer than one reserved piece go in through the chunks, piece by
// piece.
void TextSheet::PutLong(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, kMostReserved);
        Commit(sheet_text::BytesAt(Reserve<kMostReserved>(), piece));
        bytes.remove_prefix(piece.size());
    }
}

void TextSheet::Close() {
    if (closed_) return;
    closed_ = true;
    Flush();
    if (file_) Writing([&] { file_->Commit(); });
}

void TextSheet::CloseInOrder(TextSheet& first, TextSheet& second) {
    first.closed_ = second.closed_ = true;
    first.Flush();
    second.Flush();
    try {
        SafeFile::CommitInOrder(*first.file_, *second.file_);
    } catch (const SecondNotPlaced&) {
        throw;
    } catch (const TarvekError& error) {
        throw SheetWriteError(error.what());
    }
}

}  // namespace tarvek
