// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's practice on a sheet: each answer checked as it is given, two
// tries a problem, and at the end the count, the time and the problems
// missed; and the results file a teacher collects them in.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sheet/practice_check.h"
#include "sheet/subject.h"

namespace tarvek {

// A wrong answer may be tried again once; after the second the right one
// is shown.
inline constexpr int kTriesPerProblem = 2;

class Practice {
public:
    // The sheet's problems, of the subject whose rules check them.
    Practice(std::shared_ptr<const ProblemList> problems, SheetWindow subject);

    enum class State {
        Open,     // not answered yet, or answered wrong once
        Right,    // answered right
        Missed,   // answered wrong twice: the right answer is shown
        Unchecked,  // it has no answer to check
    };

    // What a pupil is told of an answer.
    struct Told {
        Verdict verdict;
        std::string text;  // "Doğru!", "Yanlış. Bir daha deneyin.", why it is refused, ...
    };

    // Checks the answer to problem `index` (the problem as the list gives
    // it). A refused answer leaves the problem as it was; a settled problem
    // (right, missed) takes no more answers and is told as it stands.
    Told Answer(std::int64_t index, const Problem& problem, const PupilAnswer& answer);
    // Marks a problem without an answer to check as such, when it is shown.
    void Seen(std::int64_t index, const Problem& problem);

    State StateOf(std::int64_t index) const;
    int WrongTries(std::int64_t index) const;
    // The last answer given to the problem (none: no fields).
    PupilAnswer LastAnswer(std::int64_t index) const;
    bool AnyAnswered() const;
    // Whether every problem is settled.
    bool AllSettled() const;

    std::int64_t Count() const { return list_->Count(); }
    std::int64_t RightCount() const;
    // The problems that count: all but those without an answer to check.
    std::int64_t CountedProblems() const;

    // A problem that was not answered right, as the summary lists it.
    struct MissedProblem {
        std::int64_t number;  // from 1, as the sheet numbers it
        std::string text;
        std::string given;  // "(boş)" when nothing was given
        std::string right;
    };
    struct Summary {
        std::int64_t right = 0;
        std::int64_t counted = 0;
        std::vector<MissedProblem> missed;  // in the sheet's order, at most `listed`
        std::int64_t moreMissed = 0;        // left out of the list
    };
    // Reads the problems left unanswered that the list shows, and no more;
    // one of them found to have no answer to check does not count either.
    Summary Summarise(std::size_t listed) const;

private:
    struct Answered {
        State state = State::Open;
        int wrong = 0;
        bool given = false;  // an answer that was not refused
        PupilAnswer last;
        AnswerForm form = AnswerForm::None;
        std::string text;
        std::string right;
    };

    std::shared_ptr<const ProblemList> list_;
    SheetWindow subject_;
    std::map<std::int64_t, Answered> problems_;  // those answered or seen
};

// "4 dk 12 sn", "45 sn".
std::string DurationText(std::int64_t seconds);

// A row of the results file.
struct ResultRow {
    std::string date;       // "22/12/2026"
    std::string className;  // may be empty
    std::string pupil;
    std::string number;     // the pupil's number in the class, may be empty
    std::string code;       // the sheet's code
    std::int64_t right = 0;
    std::int64_t wrong = 0;
    std::int64_t seconds = 0;
};

// The row as a line of the file, without its line end: the fields between
// semicolons (the list separator that a Turkish spreadsheet reads), a
// field with a semicolon, a quote or a line break quoted, and a field that
// a spreadsheet would take for a formula (beginning with =, +, -, @, a tab
// or a carriage return) led by an apostrophe, so that it stays text.
std::string ResultLine(const ResultRow& row);

// The name of the results file of a pupil: "Tarvek Sonuçlar - 4-B - Ayşe
// Yılmaz.csv", made safe for a file name.
std::string ResultsFileName(const ResultRow& row);

// Adds the row to its pupil's results file in the folder and returns the
// file's path. The file is written whole or not at all: its rows so far
// are read, the new one added, and the whole written anew through the safe
// writer. A new file begins with the header; a file of that name that does
// not begin with it is not the program's and is left as it is. Raises an
// error with the reason when the file cannot be read or written.
std::filesystem::path SaveResult(const std::filesystem::path& folder, const ResultRow& row);

}  // namespace tarvek
