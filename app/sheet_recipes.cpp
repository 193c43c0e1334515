// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet_recipes.h"

#include "app/config.h"
#include "app/error.h"
#include "app/integer_text.h"
#include "app/launcher_texts.h"

namespace tarvek {

std::string sheet_code_texts::OtherWindowCode(SheetWindow code, SheetWindow here) {
    return std::string("Bu kod, \"") + WindowName(code) + "\" penceresinde hazırlanmış bir sayfanın kodu. " +
           "Burada yalnızca \"" + WindowName(here) + "\" sayfalarının kodları kullanılabilir.";
}

const char* WindowName(SheetWindow window) {
    switch (window) {
        case SheetWindow::SideBySide: return launcher_texts::kEski;
        case SheetWindow::FullColumn: return launcher_texts::kTamSayfa;
        case SheetWindow::HalfColumn: return launcher_texts::kYarimSayfa;
        case SheetWindow::Fraction: return launcher_texts::kKesir;
        case SheetWindow::Number: return launcher_texts::kSayilar;
    }
    return launcher_texts::kEski;
}

std::string SheetTitle(SheetWindow window, std::string_view asked) {
    const std::string start = "Tarvek - ";
    if (asked.empty()) return start + WindowName(window);
    return start + std::string(asked) + " (" + WindowName(window) + ")";
}

std::string KeyTitle(const std::string& sheetTitle) { return sheetTitle + sheet_code_texts::kKeyTitleEnd; }

RecordingSeam::RecordingSeam(UserSeam& seam, const RandomSource& random)
    : ForwardingSeam(seam), random_(random), startState_(random.State()) {}

std::string RecordingSeam::AskText(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) {
    std::string answer = ForwardingSeam::AskText(caption, prompt, defaultText);
    startState_ = random_.State();
    try {
        answers_.push_back(StrToInt(answer));
    } catch (const TarvekError&) {
        // The sheet reads the text itself and says what is wrong with it.
    }
    return answer;
}

bool RecordingSeam::AskYesNo(const std::string& caption, const std::string& question) {
    const bool yes = ForwardingSeam::AskYesNo(caption, question);
    startState_ = random_.State();
    answers_.push_back(yes ? 1 : 0);
    return yes;
}

ReplayingSeam::ReplayingSeam(UserSeam& seam, std::span<const std::int32_t> answers)
    : ForwardingSeam(seam), answers_(answers) {}

std::int32_t ReplayingSeam::Next() {
    if (next_ == answers_.size()) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    return answers_[next_++];
}

void ReplayingSeam::Finish() const {
    if (next_ != answers_.size()) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
}

std::string ReplayingSeam::AskText(const std::string&, const std::string&, const std::string&) {
    return std::to_string(Next());
}

bool ReplayingSeam::AskYesNo(const std::string&, const std::string&) {
    const std::int32_t answer = Next();
    if (answer != 0 && answer != 1) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    return answer == 1;
}

std::optional<SheetRecipe> AskSheetCode(UserSeam& seam, SheetWindow window) {
    const char* prompt = window == SheetWindow::SideBySide ? sheet_code_texts::kAskTextSheetCode
                                                           : sheet_code_texts::kAskPageSheetCode;
    const std::string code = seam.AskText(config::kPublisherCaption, prompt, "");
    if (code.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    SheetRecipe recipe = DecodeSheetCode(code);
    if (recipe.window != window) throw TarvekError(sheet_code_texts::OtherWindowCode(recipe.window, window));
    return recipe;
}

}  // namespace tarvek
