// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmark programs share besides their report: a seam that
// answers every question without a person, and the program's memory.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ground/progress.h"
#include "ground/user_seam.h"

namespace tarvek::bench {

// Answers every text question with `answer` (the question's own suggestion
// when there is none) and every yes-or-no question with `yes`; shows
// nothing, keeps no setting, opens and starts nothing.
class AnsweringSeam final : public UserSeam {
public:
    AnsweringSeam(std::optional<std::string> answer, bool yes, CalendarDate today)
        : answer_(std::move(answer)), yes_(yes), today_(today) {}

    std::string AskText(const std::string&, const std::string&, const std::string& suggested) override {
        return answer_.value_or(suggested);
    }
    bool AskYesNo(const std::string&, const std::string&) override { return yes_; }
    void ShowInformation(const std::string&) override {}
    void ShowError(const std::string&) override {}
    std::string AskSavePath(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string AskOpenPath(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string AskFolder(const std::string&, const std::string&) override { return {}; }
    std::string ReadSetting(const std::string&) override { return {}; }
    void WriteSetting(const std::string&, const std::string&) override {}
    bool OpenDocument(const std::string&) override { return false; }
    std::string FindProgram(const std::string&) override { return {}; }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    CalendarDate Today() override { return today_; }
    std::int64_t CalendarSeconds() override { return 0; }

private:
    std::optional<std::string> answer_;
    bool yes_;
    CalendarDate today_;
};

// The resident memory of the program, in KiB.
inline double ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    }
    return 0;
}

// Follows a drawing: the highest memory seen after any page drawn.
class MemoryWatch final : public Progress {
public:
    bool Continue(std::int64_t, std::int64_t) override {
        highest = std::max(highest, ResidentKiB());
        return true;
    }
    double highest = 0;
};

}  // namespace tarvek::bench
