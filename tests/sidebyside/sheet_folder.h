#pragma once
// A folder of its own for a test that writes "Tarvek.txt", and the sheet's
// lines read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "sidebyside/text_sheet.h"

namespace tarvek::testing {

class SheetTestFolder {
public:
    SheetTestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tarvek_sheet_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SheetTestFolder() { std::filesystem::remove_all(folder_); }
    SheetTestFolder(const SheetTestFolder&) = delete;
    SheetTestFolder& operator=(const SheetTestFolder&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path Sheet() const { return folder_ / kTextSheetName; }

    std::string Bytes() const {
        std::ifstream in(Sheet(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Fill(const std::string& bytes) const { std::ofstream(Sheet(), std::ios::binary) << bytes; }

private:
    std::filesystem::path folder_;
};

// The lines without their CR LF; any other line end fails the test.
inline std::vector<std::string> SheetLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the sheet does not end with CR LF: " << bytes.substr(start);
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        if (lines.back().find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "stray line end";
        start = end + 2;
    }
    return lines;
}

}  // namespace tarvek::testing
