// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/page/test_printer.h"

#include <cups/cups.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "page/print_notes.h"
#include "tests/page/pdf_tools.h"

namespace tarvek::testing {

namespace {

const std::filesystem::path kServerFolder = TARVEK_TEST_CUPS_DIR;
const std::filesystem::path kServerScript = TARVEK_TEST_CUPS_SCRIPT;

// Before main, so that the printing system meets the test server first.
const bool kUsesTestServer = [] { return setenv("CUPS_SERVER", (kServerFolder / "cups.sock").c_str(), 1) == 0; }();

// Where cups-pdf writes the jobs of this user ("Out ${HOME}/PDF").
std::filesystem::path OutputFolder() {
    const passwd* user = getpwuid(getuid());
    return std::filesystem::path(user ? user->pw_dir : "/root") / "PDF";
}

// The jobs of every queue in the listing, only those printed to the end
// when `printedOnly`.
std::set<int> Jobs(int which, bool printedOnly) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, which);
    std::set<int> numbers;
    for (int i = 0; i < count; ++i) {
        if (!printedOnly || jobs[i].state == IPP_JSTATE_COMPLETED) numbers.insert(jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    return numbers;
}

pid_t ServerProcess() {
    std::ifstream file(kServerFolder / "cupsd.pid");
    pid_t pid = 0;
    file >> pid;
    EXPECT_GT(pid, 0) << "no test server process";
    return pid > 0 ? pid : -1;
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

std::set<int> FinishedJobs() { return Jobs(CUPS_WHICHJOBS_COMPLETED, true); }

std::set<int> AllJobs() { return Jobs(CUPS_WHICHJOBS_ALL, false); }

std::set<int> JobsSince(const std::set<int>& before) {
    std::set<int> since;
    for (const int job : AllJobs()) {
        if (!before.contains(job)) since.insert(job);
    }
    return since;
}

namespace {

struct KnownJob {
    std::string title;
    int state = 0;
};

KnownJob FindJob(int job) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    KnownJob found;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id != job) continue;
        if (jobs[i].title != nullptr) found.title = jobs[i].title;
        found.state = jobs[i].state;
    }
    cupsFreeJobs(count, jobs);
    return found;
}

// Adds a cups-pdf queue with one of the drivers the server script leaves,
// and makes it the default.
void UsePrinter(const std::string& name, const std::string& driver) {
    OnTestServer("lpadmin -p " + name + " -E -v cups-pdf:/ -P " + ShellQuoted(kServerFolder / "ppd" / driver));
    OnTestServer("lpadmin -d " + name);
}

}  // namespace

std::string JobTitle(int job) { return FindJob(job).title; }

int JobState(int job) { return FindJob(job).state; }

void UseAbortingPrinter() { UsePrinter("Sinirli", "aborts-every-job.ppd"); }

void UseStoppingPrinter() { UsePrinter("Surucusuz", "stops-every-job.ppd"); }

void OnTestServer(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(status, 0) << command;
}

ServerRestoredAtEnd::~ServerRestoredAtEnd() {
    const std::string reset = ShellQuoted(kServerScript) + " reset " + ShellQuoted(kServerFolder);
    EXPECT_EQ(std::system((reset + " >/dev/null 2>&1").c_str()), 0) << "the test server was not put back";
}

void StopTestServer() {
    const std::string stop = ShellQuoted(kServerScript) + " stop " + ShellQuoted(kServerFolder);
    EXPECT_EQ(std::system((stop + " >/dev/null 2>&1").c_str()), 0);
}

void FreezeTestServer() { EXPECT_EQ(kill(ServerProcess(), SIGSTOP), 0); }

void ThawTestServer() {
    EXPECT_EQ(kill(ServerProcess(), SIGCONT), 0);
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::system("lpstat -r >/dev/null 2>&1") != 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the test server does not answer again";
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
}

NoteWatch::NoteWatch() {
    QObject::connect(&ticker_, &QTimer::timeout, [this] { ++ticks; });
    ticker_.start(50);
    QTimer::singleShot(kPrintNoteDelayMs - 200, &ticker_,
                       [this] { noteTooEarly = QApplication::activeModalWidget() != nullptr; });
    QTimer::singleShot(kPrintNoteDelayMs + 500, &ticker_, [this] {
        QWidget* note = QApplication::activeModalWidget();
        if (note == nullptr || note->objectName() != "PrintNote") return;
        noteText = note->findChild<QLabel*>("PrintNoteText")->text().toStdString();
        QPushButton* cancel = note->findChild<QPushButton*>("ButtonIptal");
        cancelText = cancel->text().toStdString();
        cancelled = std::chrono::steady_clock::now();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
}

std::vector<std::filesystem::path> PrintedSince(const std::set<int>& before) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
        if (!CommandOutput("lpstat -o 2>/dev/null").empty()) continue;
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
