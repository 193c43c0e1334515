// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/page/test_printer.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <cstdio>
#include <sstream>
#include <thread>

#include "tests/page/pdf_tools.h"

namespace tarvek::testing {

namespace {

const std::filesystem::path kServerFolder = TARVEK_TEST_CUPS_DIR;

// Before main, so that the printing system meets the test server first.
const bool kUsesTestServer = [] { return setenv("CUPS_SERVER", (kServerFolder / "cups.sock").c_str(), 1) == 0; }();

// Where cups-pdf writes the jobs of this user ("Out ${HOME}/PDF").
std::filesystem::path OutputFolder() {
    const passwd* user = getpwuid(getuid());
    return std::filesystem::path(user ? user->pw_dir : "/root") / "PDF";
}

std::filesystem::path JobFile(int job) {
    const std::string suffix = "-job_" + std::to_string(job) + ".pdf";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(OutputFolder(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > suffix.size() && name.ends_with(suffix)) return entry.path();
    }
    return {};
}

}  // namespace

std::string TestPrinterUnavailable() {
    std::ifstream reason(kServerFolder / "unavailable");
    if (reason) return std::string(std::istreambuf_iterator<char>(reason), {});
    if (!std::filesystem::exists(kServerFolder / "cupsd.pid")) return "the test CUPS server is not running";
    return {};
}

std::set<int> FinishedJobs() {
    const std::string listing = CommandOutput("lpstat -W completed -o PDF 2>/dev/null");
    std::set<int> jobs;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        int job = 0;
        if (std::sscanf(line.c_str(), "PDF-%d ", &job) == 1) jobs.insert(job);
    }
    return jobs;
}

std::vector<std::filesystem::path> PrintedSince(const std::set<int>& before) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
        if (!CommandOutput("lpstat -o PDF 2>/dev/null").empty()) continue;
        std::vector<std::filesystem::path> files;
        bool complete = true;
        for (const int job : FinishedJobs()) {
            if (before.contains(job)) continue;
            const std::filesystem::path file = JobFile(job);
            std::error_code error;
            complete = complete && !file.empty() && std::filesystem::file_size(file, error) > 0 && !error;
            files.push_back(file);
        }
        if (complete) return files;
    }
    ADD_FAILURE() << "the print jobs did not finish within a minute";
    return {};
}

}  // namespace tarvek::testing
