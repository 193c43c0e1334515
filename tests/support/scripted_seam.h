// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seam for tests: answers come from scripts, and everything shown or asked
// is recorded.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ground/user_seam.h"

namespace tarvek::testing {

class ScriptedSeam : public UserSeam {
public:
    struct Asked {
        std::string caption;
        std::string prompt;
        std::string defaultText;
    };

    // Answers for AskText, in order; std::nullopt cancels (the default text
    // is returned). With the script empty every dialog is cancelled.
    std::deque<std::optional<std::string>> textAnswers;
    // Answers for AskYesNo, in order; with the script empty the answer is no.
    std::deque<bool> yesNoAnswers;
    // Answers for AskSavePath, in order; with the script empty it is cancelled.
    std::deque<std::string> savePaths;
    // Answers for AskOpenPath and AskFolder, likewise.
    std::deque<std::string> openPaths;
    std::deque<std::string> folders;
    // The settings, as the program would keep them between runs.
    std::map<std::string, std::string> settings;
    CalendarDate today{2026, 12, 22};
    std::int64_t seconds = 1766400000;
    bool openSucceeds = false;
    // The programs installed, by name, with their paths.
    std::map<std::string, std::string> programs;
    bool startSucceeds = true;

    std::vector<Asked> askedTexts;
    std::vector<Asked> askedYesNo;  // prompt holds the question
    std::vector<std::string> informations;
    std::vector<std::string> errors;
    std::vector<std::string> opened;
    std::vector<std::string> askedSavePaths;  // the names suggested
    std::vector<std::string> askedOpenPaths;  // the folders they opened in
    std::vector<std::string> askedFolders;    // likewise
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const Started&) const = default;
    };
    std::vector<Started> started;

    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override;
    bool AskYesNo(const std::string& caption, const std::string& question) override;
    void ShowInformation(const std::string& text) override;
    void ShowError(const std::string& text) override;
    std::string AskSavePath(const std::string& caption, const std::string& suggestedName,
                            const std::string& filter) override;
    std::string AskOpenPath(const std::string& caption, const std::string& startFolder,
                            const std::string& filter) override;
    std::string AskFolder(const std::string& caption, const std::string& startFolder) override;
    std::string ReadSetting(const std::string& key) override;
    void WriteSetting(const std::string& key, const std::string& value) override;
    bool OpenDocument(const std::string& absolutePath) override;
    std::string FindProgram(const std::string& name) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    CalendarDate Today() override { return today; }
    std::int64_t CalendarSeconds() override { return seconds; }
};

}  // namespace tarvek::testing
