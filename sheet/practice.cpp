// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/practice.h"

#include <utility>

#include "ground/error.h"
#include "ground/file_names.h"
#include "ground/safe_file.h"
#include "ground/safe_reader.h"
#include "sheet/board_texts.h"

namespace tarvek {

namespace {

namespace texts = board_texts;

// What a spreadsheet's file begins with to be read as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
// A results file grows by a line a sheet: a larger one is none of ours.
constexpr std::size_t kMostResultsBytes = std::size_t{16} << 20;

// The apostrophe goes in before the quoting test, so a field that needs both gets it inside the
// quotes: =1;2 becomes "'=1;2". A quote within a quoted field is doubled, so a"b becomes "a""b".
std::string Field(const std::string& text) {
    std::string field = text;
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
        field.insert(field.begin(), '\'');
    }
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

Practice::Practice(std::shared_ptr<const ProblemList> problems, SheetWindow subject)
    : list_(std::move(problems)), subject_(subject) {}

// Works on the entry of problems_ that operator[] finds or makes, so a first call creates one even
// if the answer is then refused; the refusal branch takes it out again. The text and the right
// answer are copied into the entry because Summarise lists answered problems from there, without
// reading them from the list again.
Practice::Told Practice::Answer(std::int64_t index, const Problem& problem, const PupilAnswer& answer) {
    Answered& answered = problems_[index];
    answered.text = problem.text;
    answered.form = problem.right.form;
    answered.right = RightAnswerText(problem.right);
    if (problem.right.form == AnswerForm::None) {
        answered.state = State::Unchecked;
        return {Verdict::Refused, texts::kNotChecked};
    }
    // A settled problem returns before CheckAnswer, so a later answer can't change its state, its
    // count of wrong tries or the answer kept as last.
    if (answered.state == State::Right) return {Verdict::Right, texts::kRight};
    if (answered.state == State::Missed) return {Verdict::Wrong, texts::kWrongShown + answered.right};
    const Checked checked = CheckAnswer(subject_, problem.right, answer);
    if (checked.verdict == Verdict::Refused) {
        // Nothing given yet: the problem stays as if it had not been met.
        if (!answered.given) problems_.erase(index);
        // After the erase, `answered` refers to nothing; only `checked` may be used from here on.
        return {Verdict::Refused, checked.reason};
    }
    answered.last = answer;
    answered.given = true;
    if (checked.verdict == Verdict::Right) {
        answered.state = State::Right;
        return {Verdict::Right, texts::kRight};
    }
    // With two tries, the first wrong answer brings the count to 1 and the problem stays Open; the
    // second brings it to 2, which is not below the limit, and the problem becomes Missed.
    if (++answered.wrong < kTriesPerProblem) return {Verdict::Wrong, texts::kWrongTryAgain};
    answered.state = State::Missed;
    return {Verdict::Wrong, texts::kWrongShown + answered.right};
}

// Problems that can be checked get no entry here: showing one must not make it look answered.
// Those without an answer need the entry, since AllSettled and CountedProblems learn of them only
// through it.
void Practice::Seen(std::int64_t index, const Problem& problem) {
    if (problem.right.form != AnswerForm::None) return;
    Answered& answered = problems_[index];
    answered.state = State::Unchecked;
    answered.text = problem.text;
}

Practice::State Practice::StateOf(std::int64_t index) const {
    const auto found = problems_.find(index);
    return found == problems_.end() ? State::Open : found->second.state;
}

int Practice::WrongTries(std::int64_t index) const {
    const auto found = problems_.find(index);
    return found == problems_.end() ? 0 : found->second.wrong;
}

PupilAnswer Practice::LastAnswer(std::int64_t index) const {
    const auto found = problems_.find(index);
    return found == problems_.end() ? PupilAnswer{} : found->second.last;
}

bool Practice::AnyAnswered() const {
    for (const auto& [index, answered] : problems_) {
        if (answered.given) return true;
    }
    return false;
}

// Compares with the length of the whole list, so a problem without an entry keeps the result
// false. Of ten problems with nine right, the tenth must be settled too, or marked by Seen if it
// has no answer to check.
bool Practice::AllSettled() const {
    std::int64_t settled = 0;
    for (const auto& [index, answered] : problems_) {
        if (answered.state != State::Open) ++settled;
    }
    return settled == list_->Count();
}

std::int64_t Practice::RightCount() const {
    std::int64_t right = 0;
    for (const auto& [index, answered] : problems_) {
        if (answered.state == State::Right) ++right;
    }
    return right;
}

// Takes away only the unchecked problems met so far; one that was neither shown nor answered is
// still counted.
std::int64_t Practice::CountedProblems() const {
    std::int64_t unchecked = 0;
    for (const auto& [index, answered] : problems_) {
        if (answered.state == State::Unchecked) ++unchecked;
    }
    return list_->Count() - unchecked;
}

// Walks the sheet in order and stops once `listed` problems are collected, so the rest of the list
// is not read. What was left out is worked out from the counts: with 9 counted, 6 right and 2
// listed, moreMissed is 1.
Practice::Summary Practice::Summarise(std::size_t listed) const {
    Summary summary{RightCount(), CountedProblems(), {}, 0};
    for (std::int64_t index = 0; index < list_->Count() && summary.missed.size() < listed; ++index) {
        const auto found = problems_.find(index);
        if (found == problems_.end()) {
            const Problem problem = list_->At(index);
            // Met only now: it does not count.
            if (problem.right.form == AnswerForm::None) {
                --summary.counted;
                continue;
            }
            summary.missed.push_back({index + 1, problem.text, texts::kBlank, RightAnswerText(problem.right)});
            continue;
        }
        const Answered& answered = found->second;
        if (answered.state == State::Right || answered.state == State::Unchecked) continue;
        // A problem answered wrong once is still Open and is listed here with that answer, beside
        // those missed twice.
        const std::string given = answered.given ? PupilAnswerText(answered.form, answered.last) : texts::kBlank;
        summary.missed.push_back({index + 1, answered.text, given, answered.right});
    }
    summary.moreMissed = summary.counted - summary.right - static_cast<std::int64_t>(summary.missed.size());
    return summary;
}

// 252 seconds give 4 minutes and 12 seconds; exactly 60 give 1 minute and 0 seconds, as the
// seconds are written even when they are zero.
std::string DurationText(std::int64_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + texts::kSeconds;
    return std::to_string(seconds / 60) + texts::kMinutes + std::to_string(seconds % 60) + texts::kSeconds;
}

std::string ResultLine(const ResultRow& row) {
    std::string line;
    // SaveResult adds rows to files that already hold some, so changing this order would put new
    // rows out of step with the old ones and with the header.
    for (const std::string& field : {row.date, row.className, row.pupil, row.number, row.code, std::to_string(row.right),
                                     std::to_string(row.wrong), std::to_string(row.seconds)}) {
        if (!line.empty()) line += ';';
        line += Field(field);
    }
    return line;
}

std::string ResultsFileName(const ResultRow& row) {
    std::string name = texts::kResultsFileStem;
    // An empty part, or one of which SafeFileNamePart leaves nothing, drops out together with its
    // dash.
    for (const std::string& part : {row.className, row.pupil}) {
        const std::string safe = SafeFileNamePart(part);
        if (!safe.empty()) name += " - " + safe;
    }
    return name + ".csv";
}

std::filesystem::path SaveResult(const std::filesystem::path& folder, const ResultRow& row) {
    const std::filesystem::path path = folder / ResultsFileName(row);
    const std::string header = std::string(kByteOrderMark) + texts::kResultsHeader + std::string(kLineEnd);
    std::string bytes = header;
    if (const std::shared_ptr<const SafeReader> existing = SafeReader::OpenIfPresent(path)) {
        const SafeReader::Whole whole = existing->ReadWhole(kMostResultsBytes);
        // The header must match byte for byte, mark and line end included. Changing its text would
        // make this test turn away the results files saved before the change.
        if (!whole.fits || !whole.bytes.starts_with(header)) {
            throw TarvekError("\"" + path.filename().string() + "\"" + texts::kNotOurs);
        }
        bytes = whole.bytes;
        // A file whose last line end was lost, for instance in an editor, gets it back; without it
        // the new row would run on from the last one.
        if (!bytes.ends_with(kLineEnd)) bytes += kLineEnd;
    }
    bytes += ResultLine(row) + std::string(kLineEnd);
    SafeFile file(path, SafeFile::Sync::kBeforeRename);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
    return path;
}

}  // namespace tarvek
