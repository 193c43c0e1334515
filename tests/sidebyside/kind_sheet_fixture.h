// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes side-by-side sheets into a folder of their own and reads them back,
// with small helpers that take a line apart into its numbers and its shape.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ground/random_source.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/text_kinds.h"
#include "sidebyside/text_sheet.h"
#include "tests/support/test_folders.h"

namespace tarvek::testing {

// A folder of its own for the running test, removed afterwards.
class SheetFolder {
public:
    std::filesystem::path Sheet() const { return folder_.path() / kTextSheetName; }

    std::string Bytes() const {
        std::ifstream in(Sheet(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void Fill(const std::string& bytes) const { std::ofstream(Sheet(), std::ios::binary) << bytes; }

    // The sheet of the kind with the random source seeded by `seed`: its
    // bytes. The fields carry the names the window gives them.
    std::string Write(int code, const SheetFields& fields, std::uint32_t seed) const {
        RandomSource random;
        random.SeedRand(seed);
        const TextGenerator* generator = FindTextGenerator(code);
        const KindEntry* kind = FindKindEntry(code);
        if (generator == nullptr || kind == nullptr) {
            ADD_FAILURE() << "no generator for kind " << code;
            return {};
        }
        SheetFields named = fields;
        named.names = FieldNamesOf(*kind);
        WriteTextSheet(*generator, named, random, Sheet());
        return Bytes();
    }

private:
    TemporaryFolder folder_;
};

// The lines of a sheet without their line ends; a line end other than CR LF,
// or bytes after the last one, fail the test.
inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the sheet does not end with CR LF";
            break;
        }
        std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "a stray line end in: " << line;
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

inline bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The line with every run of digits replaced by one '#'.
inline std::string Shape(const std::string& line) {
    std::string shape;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsDigit(line[i])) {
            shape += line[i];
        } else if (i == 0 || !IsDigit(line[i - 1])) {
            shape += '#';
        }
    }
    return shape;
}

// The runs of digits of the line, in order.
inline std::vector<std::string> DigitRuns(const std::string& line) {
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsDigit(line[i])) continue;
        if (i == 0 || !IsDigit(line[i - 1])) runs.emplace_back();
        runs.back() += line[i];
    }
    return runs;
}

// The runs of digits as numbers; a run with a leading zero fails the test
// (numbers are written without them).
inline std::vector<std::int64_t> Numbers(const std::string& line) {
    std::vector<std::int64_t> numbers;
    for (const std::string& run : DigitRuns(line)) {
        if (run.size() > 1 && run[0] == '0') ADD_FAILURE() << "leading zero in: " << line;
        numbers.push_back(run.size() > 18 ? -1 : std::stoll(run));
    }
    return numbers;
}

// Text from one code page into another, through the system's iconv.
inline std::string Converted(const std::string& text, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no conversion from " << from << " to " << to;
        return {};
    }
    std::string in = text;
    std::string out(4 * text.size() + 4, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
        ADD_FAILURE() << "not convertible from " << from << ": " << text;
    }
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}
inline std::string Cp1254(const std::string& utf8) { return Converted(utf8, "UTF-8", "WINDOWS-1254"); }
inline std::string Utf8(const std::string& cp1254) { return Converted(cp1254, "WINDOWS-1254", "UTF-8"); }

}  // namespace tarvek::testing
