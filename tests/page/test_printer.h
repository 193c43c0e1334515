// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer of the printing tests: the cups-pdf printer "PDF" of the test
// CUPS server (the CTest fixture "cups"). Linking this makes the program's
// printing reach that server. Every finished job becomes a PDF file.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::testing {

// Why the test printer cannot be used on this machine; empty when it can.
std::string TestPrinterUnavailable();

// Skips the test, saying why, when the test printer cannot be used.
#define TARVEK_REQUIRE_TEST_PRINTER()                                                              \
    do {                                                                                           \
        if (const std::string why = ::tarvek::testing::TestPrinterUnavailable(); !why.empty()) {   \
            GTEST_SKIP() << "No test printer: " << why;                                            \
        }                                                                                          \
    } while (false)

// The numbers of the jobs the test server has finished.
std::set<int> FinishedJobs();

// Waits until no job is pending and every job finished since `before` has
// left its PDF file; returns those files in job order (as many as there
// were jobs, whatever the count the test expects).
std::vector<std::filesystem::path> PrintedSince(const std::set<int>& before);

// Removes the printed files when the test ends, also when it fails early.
class RemovedAtEnd {
public:
    explicit RemovedAtEnd(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;
    ~RemovedAtEnd() {
        std::error_code ignored;
        for (const auto& file : files_) std::filesystem::remove(file, ignored);
    }

private:
    std::vector<std::filesystem::path> files_;
};

}  // namespace tarvek::testing
