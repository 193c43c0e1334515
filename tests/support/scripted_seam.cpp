// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scripted_seam.h"

namespace tarvek::testing {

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
    if (savePaths.empty()) return {};
    std::string path = savePaths.front();
    savePaths.pop_front();
    return path;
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
