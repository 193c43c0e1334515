// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading PDF files back in tests, through poppler's command-line tools.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::testing {

// The standard output of a shell command; fails the test when it cannot run.
std::string CommandOutput(const std::string& command);

// A path quoted for the shell.
std::string ShellQuoted(const std::filesystem::path& path);

// A word as pdftotext -bbox places it, in points from the page's top-left.
struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
};
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

struct PdfPages {
    int count = 0;
    double width = 0, height = 0;  // points, of the first page
};
PdfPages PdfPageInfo(const std::filesystem::path& pdf);

// Tenths of a millimetre in PDF points.
inline double TenthsToPoints(double tenths) { return tenths / 254.0 * 72.0; }

// A fresh, empty folder for one test.
std::filesystem::path FreshFolder(const std::string& name);

}  // namespace tarvek::testing
