// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_recipes.h"

#include "ground/config.h"
#include "ground/error.h"
#include "ground/integer_text.h"

namespace tarvek {

// Carries the dialog answers of one making of a sheet over to another. RecordingSeam forwards the
// questions to the seam it wraps and notes the answers as integers, with the random state after
// the latest one. ReplayingSeam hands such a list back in the same order; Finish belongs after the
// sheet is made, as it is what notices answers nobody asked for. AskSheetCode turns a typed code
// into the recipe to start from.
std::string sheet_code_texts::OtherWindowCode(SheetWindow code, SheetWindow here) {
    return std::string("Bu kod, \"") + WindowName(code) + "\" penceresinde hazırlanmış bir sayfanın kodu. " +
           "Burada yalnızca \"" + WindowName(here) + "\" sayfalarının kodları kullanılabilir.";
}

// The state is taken here too, so a sheet that asks nothing still has one.
RecordingSeam::RecordingSeam(DialogSeam& seam, const RandomSource& random)
    : seam_(seam), random_(random), startState_(random.State()) {}

std::string RecordingSeam::AskText(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) {
    std::string answer = seam_.AskText(caption, prompt, defaultText);
    startState_ = random_.State();
    try {
        // StrToInt throws before push_back runs, so a text it refuses leaves answers_ as it was
        // and is still returned below.
        answers_.push_back(StrToInt(answer));
    } catch (const TarvekError&) {
        // The sheet reads the text itself and says what is wrong with it.
    }
    return answer;
}

bool RecordingSeam::AskYesNo(const std::string& caption, const std::string& question) {
    const bool yes = seam_.AskYesNo(caption, question);
    startState_ = random_.State();
    answers_.push_back(yes ? 1 : 0);
    return yes;
}

// The span only views the answers: their storage must outlive this seam.
ReplayingSeam::ReplayingSeam(DialogSeam& seam, std::span<const std::int32_t> answers)
    : seam_(seam), answers_(answers) {}

std::int32_t ReplayingSeam::Next() {
    // With two answers next_ goes 0, 1, 2, and the third question is refused before anything is
    // read past the end.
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

std::optional<SheetRecipe> AskSheetCode(DialogSeam& seam, SheetWindow window) {
    const char* prompt = window == SheetWindow::SideBySide ? sheet_code_texts::kAskTextSheetCode
                                                           : sheet_code_texts::kAskPageSheetCode;
    std::string typed;
    for (;;) {
        // A cancelled dialog gives back the text it was opened with.
        const std::string code = seam.AskText(config::kPublisherCaption, prompt, typed);
        // The first test catches a cancel of the first dialog, which opens empty; the second a
        // cancel after a refusal, when typed holds the refused code.
        if (code.find_first_not_of(" \t") == std::string::npos || (!typed.empty() && code == typed)) {
            return std::nullopt;
        }
        try {
            return DecodeSheetCode(code);
        } catch (const TarvekError& error) {
            seam.ShowError(error.what());
            typed = code;
        }
    }
}

}  // namespace tarvek
