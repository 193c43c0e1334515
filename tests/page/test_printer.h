// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer of the printing tests: the cups-pdf printer "PDF" of the test
// CUPS server (the CTest fixture "cups"). Linking this makes the program's
// printing reach that server. Every finished job becomes a PDF file.

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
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

// The numbers of the jobs the test server has printed to the end.
std::set<int> FinishedJobs();
// The numbers of every job the test server knows, in any state.
std::set<int> AllJobs();
// The jobs, in any state, that the server has now and had not in `before`.
std::set<int> JobsSince(const std::set<int>& before);
// The name a job was given; empty when the server does not know the job.
std::string JobTitle(int job);
// The job's state (IPP's job-state: 3 pending ... 9 completed); 0 when the
// server does not know the job.
int JobState(int job);

// Runs an administration command (cupsreject, lpadmin ...) on the test
// server; fails the test when it fails.
void OnTestServer(const std::string& command);

// The test server is put back as it was when this ends, also when the test
// fails early: running and answering, "PDF" its only queue and its
// default, taking jobs and enabled, no job pending.
class ServerRestoredAtEnd {
public:
    ServerRestoredAtEnd() = default;
    ServerRestoredAtEnd(const ServerRestoredAtEnd&) = delete;
    ServerRestoredAtEnd& operator=(const ServerRestoredAtEnd&) = delete;
    ~ServerRestoredAtEnd();
};

// Printers whose every job ends before anything prints, as soon as the
// server has the whole document: "Sinirli" aborts it, "Surucusuz" stops it
// (its driver cannot be run). Each is added as the test server's default
// queue, which the ServerRestoredAtEnd removes again.
void UseAbortingPrinter();
void UseStoppingPrinter();

// The server stopped (not running at all) and frozen (SIGSTOP: its socket
// takes connections, it answers nothing); both last until the
// ServerRestoredAtEnd ends.
void StopTestServer();
void FreezeTestServer();
// Wakes a frozen server and waits until it answers again.
void ThawTestServer();

// Waits until no job is pending and every job finished since `before` has
// left its PDF file; returns those files in job order (as many as there
// were jobs, whatever the count the test expects).
std::vector<std::filesystem::path> PrintedSince(const std::set<int>& before);

// Watches a print that is held up, from the event loop it runs: counts the
// loop's turns (a timer of 50 ms), looks for the note shortly before it is
// due (there must be none yet), and half a second after it is due reads
// the note and clicks its "İptal". Made just before the print starts.
class NoteWatch {
public:
    NoteWatch();
    NoteWatch(const NoteWatch&) = delete;
    NoteWatch& operator=(const NoteWatch&) = delete;

    int ticks = 0;
    bool noteTooEarly = true;
    std::string noteText;    // empty when no note showed
    std::string cancelText;  // the text of its button
    std::chrono::steady_clock::time_point cancelled;  // when İptal was clicked

private:
    QTimer ticker_;
};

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
