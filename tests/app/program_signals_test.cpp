// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it is started: a broken pipe and a file grown past its size
// limit are write errors for it, not signals that end it; a logout, Ctrl+C
// or a closed terminal ends it through its event loop, and a signal it was
// started with ignored stays ignored.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_folders.h"

extern char** environ;

namespace tarvek {
namespace {

// A line of the kernel's view of the process ("SigIgn", "SigCgt"): the
// signals it ignores or catches; 0 once the process is gone.
unsigned long long SignalMask(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1), nullptr, 16);
    }
    return 0;
}

unsigned long long IgnoredSignals(pid_t process) { return SignalMask(process, "SigIgn"); }

constexpr unsigned long long Bit(int signal) { return 1ull << (signal - 1); }

// Started as from the menu, with the signals it handles given their
// defaults, whatever this test's own process does with them, and `ignored`
// ignored; its settings and cache are the test's, not those of the one who
// runs it.
pid_t StartProgram(const testing::TemporaryFolder& folder, const std::vector<int>& ignored) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    setenv("XDG_CACHE_HOME", folder.path().c_str(), 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGTERM, SIGINT, SIGHUP}) {
        if (std::find(ignored.begin(), ignored.end(), signal) == ignored.end()) sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // A signal ignored here stays ignored in the program it starts.
    std::vector<void (*)(int)> before;
    for (const int signal : ignored) before.push_back(std::signal(signal, SIG_IGN));
    std::string program = TARVEK_PROGRAM;
    std::vector<char*> arguments{program.data(), nullptr};
    pid_t process = 0;
    if (posix_spawn(&process, program.c_str(), nullptr, &attributes, arguments.data(), environ) != 0) process = 0;
    for (std::size_t k = 0; k < ignored.size(); ++k) std::signal(ignored[k], before[k]);
    posix_spawnattr_destroy(&attributes);
    return process;
}

TEST(Program, IgnoresTheSignalsOfABrokenPipeAndAFileSizeLimit) {
    const testing::TemporaryFolder folder;
    pid_t process = StartProgram(folder, {});
    ASSERT_NE(process, 0);

    const unsigned long long wanted = Bit(SIGPIPE) | Bit(SIGXFSZ);
    unsigned long long ignored = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((ignored & wanted) != wanted && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(process, nullptr, WNOHANG) == process) {
            process = 0;
            break;
        }
        ignored = IgnoredSignals(process);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (process != 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    EXPECT_NE(process, 0) << "the program ended by itself";
    EXPECT_EQ(ignored & wanted, wanted) << std::hex << "ignored signals: " << ignored;
}

// Waits until the program catches the signals; false when it ended first or
// took too long.
bool WaitUntilItCatches(pid_t process, unsigned long long signals) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if ((SignalMask(process, "SigCgt") & signals) == signals) return true;
        if (waitpid(process, nullptr, WNOHANG) == process) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// How the program ended within the time limit: "killed by signal N",
// "exit status N", or "still running" (and then it is killed).
std::string EndingOf(pid_t process) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(process, &status, WNOHANG) == process) {
            return WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                       : "exit status " + std::to_string(WEXITSTATUS(status));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return "still running";
}

// Each signal that ends a desktop program ends it, through its event loop,
// as that signal: the one who sent it sees it so.
TEST(Program, EndsByTheSignalsOfALogoutCtrlCAndAClosedTerminal) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const testing::TemporaryFolder folder;
        const pid_t process = StartProgram(folder, {});
        ASSERT_NE(process, 0);
        const unsigned long long ending = Bit(SIGTERM) | Bit(SIGINT) | Bit(SIGHUP);
        if (!WaitUntilItCatches(process, ending)) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
            FAIL() << "the program does not catch the signals that end it";
        }
        kill(process, signal);
        EXPECT_EQ(EndingOf(process), "killed by signal " + std::to_string(signal));
    }
}

// Started under nohup, the program stays deaf to its terminal's closing.
TEST(Program, ASignalIgnoredFromTheStartStaysIgnored) {
    const testing::TemporaryFolder folder;
    const pid_t process = StartProgram(folder, {SIGHUP});
    ASSERT_NE(process, 0);
    const bool catches = WaitUntilItCatches(process, Bit(SIGTERM) | Bit(SIGINT));
    const unsigned long long ignored = IgnoredSignals(process);
    kill(process, SIGTERM);
    EXPECT_EQ(EndingOf(process), "killed by signal " + std::to_string(SIGTERM));
    EXPECT_TRUE(catches);
    EXPECT_NE(ignored & Bit(SIGHUP), 0u) << std::hex << ignored;
}

}  // namespace
}  // namespace tarvek
