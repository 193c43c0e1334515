// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that may hang or kill its process, run in a forked child under a time
// limit, so that the test sees a hang or a death as a failure and goes on;
// and the system's tools, run as a test sets up its scene.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::testing {

struct ChildOutcome {
    // What the work returned.
    std::string report;
    // How the child ended: empty when it finished its work and exited
    // normally; otherwise "hung", "killed by signal N" or "exit status N".
    std::string ending;
};

// Runs the work in a forked child and waits for it at most `limit`; a child
// that takes longer is killed. The work must not use test assertions (the
// child's failures would not reach the test): it reports what it found.
ChildOutcome RunInChild(const std::function<std::string()>& work,
                        std::chrono::seconds limit = std::chrono::seconds(60));

struct ToolOutcome {
    bool succeeded = false;  // it ran and exited with 0
    std::string output;      // what it wrote to its output and error, without the last line end
};

// Runs a tool found on the path, its arguments passed as they are, and
// waits for it to end.
ToolOutcome RunTool(const std::vector<std::string>& arguments);

}  // namespace tarvek::testing
