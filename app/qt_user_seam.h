// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam to the person and the machine, made of Qt's dialogs, the desktop
// services, the settings file and the system clock. Every dialog opens over
// the window it belongs to.

#include <map>
#include <string>

#include "ground/user_seam.h"

namespace tarvek {

class QtUserSeam final : public UserSeam {
public:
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
    bool OpenDocument(const std::string& absolutePath) override;
    std::string FindProgram(const std::string& name) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    std::string ReadSetting(const std::string& key) override;
    void WriteSetting(const std::string& key, const std::string& value) override;
    CalendarDate Today() override;
    std::int64_t CalendarSeconds() override;

private:
    // Whether the settings file may be read and written; told once when not.
    bool SettingsFileUsable();

    bool settingsRefused_ = false;
    // The settings of this run, when the file cannot be used.
    std::map<std::string, std::string> keptSettings_;
};

}  // namespace tarvek
