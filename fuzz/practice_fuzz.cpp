// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's answers, any bytes typed into any form's fields, checked by
// every subject's rules: each is right, wrong or refused with a reason and
// never anything else; blanks around a field change nothing; the letters
// folded by the Turkish rules stay folded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "sheet/practice_check.h"

namespace {

using tarvek::fuzz::Check;
using namespace tarvek;

struct Row {
    SheetWindow subject;
    RightAnswer right;
};

const Row kRows[] = {
    {SheetWindow::FullColumn, {AnswerForm::Number, {"1250"}, {}, ""}},
    {SheetWindow::HalfColumn, {AnswerForm::Division, {"120", "5"}, {}, ""}},
    {SheetWindow::Fraction, {AnswerForm::Fraction, {"7", "4"}, {}, ""}},
    {SheetWindow::Number, {AnswerForm::Words, {"iki yüz altı", "206"}, {}, ""}},
    {SheetWindow::Number, {AnswerForm::Sign, {"<"}, {}, ""}},
    {SheetWindow::Number, {AnswerForm::Ordered, {"30", "12", "7", "7", "5"}, {}, ""}},
    {SheetWindow::Number, {AnswerForm::Marked, {"12", "8"}, {"5", "12", "8", "3", "7"}, ""}},
    {SheetWindow::SideBySide, {AnswerForm::Number, {"3,75"}, {}, ""}},
    {SheetWindow::SideBySide, {AnswerForm::Number, {"0,666666..."}, {}, ""}},
    {SheetWindow::SideBySide, {AnswerForm::Number, {"2500"}, {}, "hm"}},
    {SheetWindow::SideBySide, {AnswerForm::Words, {"kırk bir tam yüzde üç"}, {}, ""}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = fuzz::InputLines(data, size, 3);
    const PupilAnswer answer{lines};
    PupilAnswer padded = answer;
    for (std::string& field : padded.fields) field = "  " + field + " ";
    for (const Row& row : kRows) {
        const Checked checked = CheckAnswer(row.subject, row.right, answer);
        Check((checked.verdict == Verdict::Refused) != checked.reason.empty());
        if (row.right.form != AnswerForm::Marked) {
            const Checked blanks = CheckAnswer(row.subject, row.right, padded);
            Check(blanks.verdict == checked.verdict);
        }
        PupilAnswerText(row.right.form, answer);
    }
    const std::string folded = TurkishFolded(lines[0]);
    Check(TurkishFolded(folded) == folded);
    return 0;
}
