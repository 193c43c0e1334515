// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scripted_seam.h"

namespace tarvek::testing {

namespace {

std::string Next(std::deque<std::string>& script) {
    if (script.empty()) return {};
    std::string answer = script.front();
    script.pop_front();
    return answer;
}

}  // namespace

std::string ScriptedSeam::AskText(const std::string& caption, const std::string& prompt,
                                  const std::string& defaultText) {
    askedTexts.push_back({caption, prompt, defaultText});
    if (textAnswers.empty()) return defaultText;
    const std::optional<std::string> answer = textAnswers.front();
    textAnswers.pop_front();
    return answer.value_or(defaultText);
}

bool ScriptedSeam::AskYesNo(const std::string& caption, const std::string& question) {
    askedYesNo.push_back({caption, question, {}});
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

void ScriptedSeam::ShowInformation(const std::string& text) { informations.push_back(text); }

void ScriptedSeam::ShowError(const std::string& text) { errors.push_back(text); }

std::string ScriptedSeam::AskSavePath(const std::string&, const std::string& suggestedName, const std::string&) {
    askedSavePaths.push_back(suggestedName);
    return Next(savePaths);
}

std::string ScriptedSeam::AskOpenPath(const std::string&, const std::string& startFolder, const std::string&) {
    askedOpenPaths.push_back(startFolder);
    return Next(openPaths);
}

std::string ScriptedSeam::AskFolder(const std::string&, const std::string& startFolder) {
    askedFolders.push_back(startFolder);
    return Next(folders);
}

std::string ScriptedSeam::ReadSetting(const std::string& key) {
    const auto found = settings.find(key);
    return found != settings.end() ? found->second : std::string();
}

void ScriptedSeam::WriteSetting(const std::string& key, const std::string& value) {
    if (value.empty()) {
        settings.erase(key);
    } else {
        settings[key] = value;
    }
}

bool ScriptedSeam::OpenDocument(const std::string& absolutePath) {
    opened.push_back(absolutePath);
    return openSucceeds;
}

std::string ScriptedSeam::FindProgram(const std::string& name) {
    const auto found = programs.find(name);
    return found != programs.end() ? found->second : std::string();
}

bool ScriptedSeam::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    started.push_back({program, arguments});
    return startSucceeds;
}

}  // namespace tarvek::testing
