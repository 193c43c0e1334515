// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/sheet_opening.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/file_texts.h"
#include "ground/safe_file.h"
#include "ground/safe_reader.h"
#include "ground/text_encoding.h"
#include "sidebyside/catalogue.h"

namespace tarvek {

namespace {

// Installed with LibreOffice Writer; LibreOffice's own starter is `soffice`.
constexpr const char* kWriterProgram = "lowriter";
constexpr const char* kOfficeProgram = "soffice";

constexpr const char* kCopiesFolder = "tarvek/açılan ödevler";
// The copy is read and written in pieces of this size.
constexpr std::size_t kCopyPiece = std::size_t{1} << 20;

// The number of a copy of the sheet, "Tarvek 7.txt" for "Tarvek.txt"; 0 for
// a name that is no copy's.
std::int64_t CopyNumber(const std::string& name, const std::string& stem, const std::string& extension) {
    const std::string before = stem + " ";
    if (name.size() <= before.size() + extension.size() || !name.starts_with(before) || !name.ends_with(extension)) {
        return 0;
    }
    const std::string digits = name.substr(before.size(), name.size() - before.size() - extension.size());
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') return 0;
    return std::stoll(digits);
}

bool Unreserved(unsigned char byte) {
    return std::isalnum(byte) != 0 || byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
}

}  // namespace

std::string FileAddress(const std::filesystem::path& absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : absolutePath.native()) {
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte)) {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0x0F];
        }
    }
    return address;
}

ProgramCall WriterCall(const std::string& soffice, const std::filesystem::path& sheet) {
    return {soffice, {kWriterTextFilter, FileAddress(sheet)}};
}

std::string SizeText(std::int64_t bytes) {
    const std::int64_t tenths = (bytes + 50'000) / 100'000;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " MB";
}

std::filesystem::path OpenedCopiesFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') return std::filesystem::path(cache) / kCopiesFolder;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".cache" / kCopiesFolder;
    return {};
}

std::filesystem::path MakeOpenedCopy(const std::filesystem::path& sheet, const std::filesystem::path& copies) {
    namespace fs = std::filesystem;
    const std::string stem = sheet.stem().string();
    const std::string extension = sheet.extension().string();
    std::error_code error;
    fs::create_directories(copies, error);
    if (!error) fs::permissions(copies, fs::perms::owner_all, error);
    if (error) throw TarvekError(FileFailureText(copies / sheet.filename(), FileErrorReason(error.value())));

    // Numbered on from the last copy, so that no name comes back while a
    // program may still have it open.
    std::int64_t last = 0;
    std::vector<fs::path> earlier;
    for (auto entry = fs::directory_iterator(copies, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::int64_t number = CopyNumber(entry->path().filename().string(), stem, extension);
        if (number == 0 || !entry->is_regular_file(error)) continue;
        last = std::max(last, number);
        earlier.push_back(entry->path());
    }
    const fs::path copy = copies / (stem + " " + std::to_string(last + 1) + extension);

    const SafeReader reader(sheet);
    SafeFile file(copy, SafeFile::Sync::kNone, SafeFile::Access::kReadOnly);
    std::vector<char> piece(kCopyPiece);
    for (std::int64_t at = 0; at < reader.Size();) {
        const std::size_t got = reader.ReadAt(at, piece.data(), piece.size());
        if (got == 0) break;
        file.Write(piece.data(), got);
        at += static_cast<std::int64_t>(got);
    }
    file.Commit();
    for (const fs::path& old : earlier) fs::remove(old, error);
    return copy;
}

void OpenTextSheet(UserSeam& seam, const std::filesystem::path& sheet, std::int64_t bytes,
                   const std::filesystem::path& copies) {
    namespace texts = sidebyside_texts;
    const std::string name = TextOfFileName(sheet.filename().native());
    if (bytes > kAskBeforeOpeningBytes &&
        !seam.AskYesNo(config::kPublisherCaption, texts::LargeSheetQuestion(name, SizeText(bytes)))) {
        return;
    }
    std::filesystem::path opened = sheet;
    if (!copies.empty()) {
        try {
            opened = MakeOpenedCopy(sheet, copies);
        } catch (const TarvekError&) {
            // The sheet itself, as before: right unless another program has
            // an earlier sheet open under its name.
        }
    }
    const std::string writer = seam.FindProgram(kWriterProgram);
    const std::string office = seam.FindProgram(kOfficeProgram);
    if (!writer.empty() && !office.empty()) {
        const ProgramCall call = WriterCall(office, opened);
        if (seam.StartProgram(call.program, call.arguments)) return;
    }
    seam.ShowInformation(texts::CodePageNote(name));
    if (!seam.OpenDocument(opened.string())) {
        throw TarvekError(texts::NoViewer(name, TextOfFileName(sheet.parent_path().native())));
    }
}

}  // namespace tarvek
