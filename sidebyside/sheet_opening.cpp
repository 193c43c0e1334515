// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/sheet_opening.h"

#include <cctype>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/text_encoding.h"
#include "sidebyside/catalogue.h"

namespace tarvek {

namespace {

// Installed with LibreOffice Writer; LibreOffice's own starter is `soffice`.
constexpr const char* kWriterProgram = "lowriter";
constexpr const char* kOfficeProgram = "soffice";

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

void OpenTextSheet(UserSeam& seam, const std::filesystem::path& sheet, std::int64_t bytes) {
    namespace texts = sidebyside_texts;
    const std::string name = TextOfFileName(sheet.filename().native());
    if (bytes > kAskBeforeOpeningBytes &&
        !seam.AskYesNo(config::kPublisherCaption, texts::LargeSheetQuestion(name, SizeText(bytes)))) {
        return;
    }
    const std::string writer = seam.FindProgram(kWriterProgram);
    const std::string office = seam.FindProgram(kOfficeProgram);
    if (!writer.empty() && !office.empty()) {
        const ProgramCall call = WriterCall(office, sheet);
        if (seam.StartProgram(call.program, call.arguments)) return;
    }
    seam.ShowInformation(texts::CodePageNote(name));
    if (!seam.OpenDocument(sheet.string())) {
        throw TarvekError(texts::NoViewer(name, TextOfFileName(sheet.parent_path().native())));
    }
}

}  // namespace tarvek
