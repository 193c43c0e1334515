// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it is started: a broken pipe and a file grown past its size
// limit are write errors for it, not signals that end it.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_folders.h"

extern char** environ;

namespace tarvek {
namespace {

// The signals the process ignores, from the kernel's view of it; 0 once the
// process is gone.
unsigned long long IgnoredSignals(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
    }
    return 0;
}

constexpr unsigned long long Bit(int signal) { return 1ull << (signal - 1); }

TEST(Program, IgnoresTheSignalsOfABrokenPipeAndAFileSizeLimit) {
    const testing::TemporaryFolder folder;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    // The program's settings are the test's, not those of the one who runs it.
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);

    // Started with both signals at their defaults, whatever this test's own
    // process does with them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::string program = TARVEK_PROGRAM;
    std::vector<char*> arguments{program.data(), nullptr};
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, program.c_str(), nullptr, &attributes, arguments.data(), environ), 0);
    posix_spawnattr_destroy(&attributes);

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

}  // namespace
}  // namespace tarvek
