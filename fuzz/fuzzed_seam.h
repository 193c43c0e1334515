// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seam whose answers come from the fuzz input: one line per dialog, in
// the order the dialogs are asked. A number dialog takes its line as the
// typed text, or is cancelled by a line holding only ESC (0x1B); a yes-or-no
// question is answered Evet by a line that begins with "E" or "e". Once the
// lines run out every dialog is cancelled and every question answered Hayır.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ground/user_seam.h"

namespace tarvek::fuzz {

class FuzzedSeam : public UserSeam {
public:
    explicit FuzzedSeam(std::vector<std::string> answers) : answers_(std::move(answers)) {}

    std::string AskText(const std::string&, const std::string&, const std::string& defaultText) override {
        ++dialogs;
        const std::string* answer = Next();
        return answer == nullptr || *answer == "\x1B" ? defaultText : *answer;
    }
    bool AskYesNo(const std::string&, const std::string&) override {
        ++dialogs;
        const std::string* answer = Next();
        return answer != nullptr && !answer->empty() && (answer->front() == 'E' || answer->front() == 'e');
    }
    void ShowInformation(const std::string&) override { ++notes; }
    void ShowError(const std::string&) override { ++notes; }
    std::string AskSavePath(const std::string&, const std::string&, const std::string&) override {
        ++dialogs;
        return "";
    }
    std::string AskOpenPath(const std::string&, const std::string&, const std::string&) override {
        ++dialogs;
        return "";
    }
    std::string AskFolder(const std::string&, const std::string&) override {
        ++dialogs;
        return "";
    }
    std::string ReadSetting(const std::string&) override { return {}; }
    void WriteSetting(const std::string&, const std::string&) override {}
    bool OpenDocument(const std::string&) override { return false; }
    std::string FindProgram(const std::string&) override { return {}; }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    CalendarDate Today() override { return {2026, 12, 22}; }
    std::int64_t CalendarSeconds() override { return 1766400000; }

    int dialogs = 0;  // every dialog and question asked
    int notes = 0;    // every message shown

private:
    const std::string* Next() { return next_ < answers_.size() ? &answers_[next_++] : nullptr; }

    std::vector<std::string> answers_;
    std::size_t next_ = 0;
};

}  // namespace tarvek::fuzz
