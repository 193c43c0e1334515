// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/page/pdf_tools.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace tarvek::testing {

std::string CommandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), n);
    return output;
}

std::string ShellQuoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
    std::istringstream html(CommandOutput("pdftotext -bbox " + ShellQuoted(pdf) + " - 2>/dev/null"));
    std::vector<PdfWord> words;
    for (std::string line; std::getline(html, line);) {
        PdfWord word{};
        int start = 0;
        if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n", &word.xMin,
                        &word.yMin, &word.xMax, &word.yMax, &start) < 4 || start == 0) {
            continue;
        }
        const std::size_t end = line.find("</word>", static_cast<std::size_t>(start));
        if (end == std::string::npos) continue;
        word.text = line.substr(static_cast<std::size_t>(start), end - static_cast<std::size_t>(start));
        words.push_back(word);
    }
    return words;
}

PdfPages PdfPageInfo(const std::filesystem::path& pdf) {
    std::istringstream info(CommandOutput("pdfinfo " + ShellQuoted(pdf) + " 2>/dev/null"));
    PdfPages pages;
    for (std::string line; std::getline(info, line);) {
        std::sscanf(line.c_str(), "Pages: %d", &pages.count);
        std::sscanf(line.c_str(), "Page size: %lf x %lf", &pages.width, &pages.height);
    }
    return pages;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvek-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace tarvek::testing
