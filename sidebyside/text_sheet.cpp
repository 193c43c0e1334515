// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_sheet.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "app/error.h"
#include "app/integer_text.h"

namespace tarvek {

TextSheet::TextSheet(const std::filesystem::path& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) Fail("açılamadı", errno);
    // The sheet keeps its own buffer; each chunk goes to the file as it is.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

TextSheet::~TextSheet() {
    // Left by an error: the lines written so far stay in the file.
    if (file_ == nullptr) return;
    std::fwrite(buffer_.data(), 1, used_, file_);
    std::fclose(file_);
}

namespace {

// The system's reason for a failed file operation, in Turkish for the
// failures a teacher can meet.
std::string SystemReason(int error) {
    switch (error) {
        case ENOSPC: return "Diskte yer kalmadı.";
        case EDQUOT: return "Disk kotası doldu.";
        case EFBIG: return "Dosya izin verilen boyutu aştı.";
        case EACCES:
        case EPERM: return "Erişim izni yok.";
        case EROFS: return "Disk yalnızca okunabilir.";
        case ENOENT: return "Klasör bulunamadı.";
        case ENOTDIR: return "Yolun bir parçası klasör değil.";
        case EISDIR: return "Bu adda bir klasör var.";
        case EIO: return "Giriş/çıkış hatası.";
        default: return std::strerror(error);
    }
}

}  // namespace

void TextSheet::Fail(const std::string& what, int error) {
    throw TarvekError("\"" + path_.filename().string() + "\" dosyası " + what + ": " + SystemReason(error));
}

// Writes the first chunk and moves what ran past it to the front.
void TextSheet::WriteChunk() {
    if (std::fwrite(buffer_.data(), 1, kChunk, file_) != kChunk) Fail("yazılamadı", errno);
    written_ += kChunk;
    used_ -= kChunk;
    std::memcpy(buffer_.data(), buffer_.data() + kChunk, used_);
}

void TextSheet::Flush() {
    if (used_ == 0) return;
    if (std::fwrite(buffer_.data(), 1, used_, file_) != used_) Fail("yazılamadı", errno);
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
    if (file_ == nullptr) return;
    Flush();
    std::FILE* file = file_;
    file_ = nullptr;
    const bool flushed = std::fflush(file) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!flushed) Fail("yazılamadı", flushError);
    if (!closed) Fail("kapatılamadı", errno);
}

namespace {

std::optional<std::int32_t> TryParse(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const TarvekError&) {
        return std::nullopt;
    }
}

}  // namespace

void WriteTextSheet(const TextGenerator& generator, const SheetFields& fields, RandomSource& random,
                    const std::filesystem::path& path, SheetProgress* progress) {
    const FieldUse& use = generator.use;

    // Input that parses but could never give a sheet is refused before the
    // file is touched.
    if (generator.refusal != nullptr) {
        const auto a = use.a ? TryParse(fields.a) : std::optional<std::int32_t>(0);
        const auto b = use.b ? TryParse(fields.b) : std::optional<std::int32_t>(0);
        const auto n = TryParse(fields.count);
        if (a && b && n) {
            SheetParams probe{*n, *a, *b, use.option && fields.option};
            if (generator.words != nullptr) generator.words(fields, probe);
            // Values the preparing step itself fails on are not refused
            // here: they raise their error below, with the file emptied.
            bool prepared = true;
            try {
                if (generator.prepare != nullptr) generator.prepare(probe);
            } catch (const TarvekError&) {
                prepared = false;
            }
            if (prepared) {
                if (const char* message = generator.refusal(probe)) throw TarvekError(message);
            }
        }
    }

    TextSheet sheet(path);
    SheetParams params;
    if (use.a) params.a = StrToInt(fields.a);
    if (use.b) params.b = StrToInt(fields.b);
    if (generator.words != nullptr) generator.words(fields, params);
    if (generator.prepare != nullptr) generator.prepare(params);
    params.n = StrToInt(fields.count);
    params.z = use.option && fields.option;

    std::uint64_t nextStep = kProgressStepBytes;
    for (std::int64_t i = 1; i <= params.n; ++i) {
        generator.line(params, random, sheet);
        if (progress == nullptr || sheet.Size() < nextStep) continue;
        nextStep = (sheet.Size() / kProgressStepBytes + 1) * kProgressStepBytes;
        if (!progress->Continue(i, params.n)) {
            sheet.Close();
            throw PreparationCancelled{};
        }
    }
    sheet.Close();
}

}  // namespace tarvek
