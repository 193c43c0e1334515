// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window that makes a sheet from its code shares: the seam that
// records the dialog answers a sheet is made with, the seam that gives them
// back from the sheet's recipe, the dialog that asks a code, and the texts
// of all of these.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ground/random_source.h"
#include "ground/user_seam.h"
#include "sheet/sheet_code.h"
#include "sheet/sheet_names.h"

namespace tarvek {

namespace sheet_code_texts {
// The refusal of a code whose sheet no sheet of its window is in this
// version: an unknown kind, or values the kind does not take.
inline constexpr const char* kUnknownSheetCode = "Bu sayfa kodundaki ödev bu sürümde hazırlanamıyor.";
// What the code dialog asks, in the side-by-side window and in the page
// windows.
inline constexpr const char* kAskTextSheetCode = "Yeniden hazırlanacak ödevin sayfa kodunu yazınız.\n"
                                                 "Kod, Tarvek Cevap.txt dosyasının ilk satırındadır.";
inline constexpr const char* kAskPageSheetCode = "Yeniden hazırlanacak sayfanın kodunu yazınız.\n"
                                                 "Kod, sayfanın ve cevap anahtarının altında, "
                                                 "\"Sayfa kodu:\" yazısının yanındadır.";
// The refusal, in the window `here`, of the code of a sheet of the window
// `code`, naming both.
std::string OtherWindowCode(SheetWindow code, SheetWindow here);
}  // namespace sheet_code_texts

// Passes every question to the seam it wraps and keeps the answers as a
// recipe keeps them: a number dialog's answer as the number its text
// converts to, a yes-or-no as 1 or 0. A text that is no number is not kept:
// the sheet refuses it with its own message, and no recipe comes of it.
// Keeps as well the state of the random source just before the sheet's
// first draw: a sheet asks all its questions before it draws, and the
// source may move on while a dialog is open (the side-by-side window's
// caption draws every three seconds), so it is the state after the last
// answer.
class RecordingSeam final : public DialogSeam {
public:
    RecordingSeam(DialogSeam& seam, const RandomSource& random);

    const std::vector<std::int32_t>& Answers() const { return answers_; }
    std::uint64_t StartState() const { return startState_; }

    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override;
    bool AskYesNo(const std::string& caption, const std::string& question) override;
    void ShowInformation(const std::string& text) override { seam_.ShowInformation(text); }
    void ShowError(const std::string& text) override { seam_.ShowError(text); }

private:
    DialogSeam& seam_;
    const RandomSource& random_;
    std::vector<std::int32_t> answers_;
    std::uint64_t startState_;
};

// Answers a sheet's questions from its recipe, in order, without showing
// anything: a number dialog gets its number as a decimal text, which the
// sheet reads, checks and falls back from as it did the first time; a
// yes-or-no gets Evet for 1 and Hayır for 0. The messages go to the seam it
// wraps. A sheet that asks more than the recipe holds, or a
// yes-or-no answered by another value, raises kUnknownSheetCode, and so
// does Finish() when answers are left over.
class ReplayingSeam final : public DialogSeam {
public:
    ReplayingSeam(DialogSeam& seam, std::span<const std::int32_t> answers);

    void Finish() const;

    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override;
    bool AskYesNo(const std::string& caption, const std::string& question) override;
    void ShowInformation(const std::string& text) override { seam_.ShowInformation(text); }
    void ShowError(const std::string& text) override { seam_.ShowError(text); }

private:
    std::int32_t Next();

    DialogSeam& seam_;
    std::span<const std::int32_t> answers_;
    std::size_t next_ = 0;
};

// Asks, in the window, the code of a sheet to make again, and reads it. A
// text that is no code, or a damaged code, is refused with a Turkish
// message, and the dialog comes again with the text as it was typed, to be
// corrected. Nothing when the teacher cancels, leaves the text as it was
// refused, or types only blanks. Whether the code is of a sheet of this
// window is the subject's to tell (Subject::Remake).
std::optional<SheetRecipe> AskSheetCode(DialogSeam& seam, SheetWindow window);

}  // namespace tarvek
