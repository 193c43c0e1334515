// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_subject.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "ground/error.h"
#include "ground/number_words.h"
#include "ground/safe_reader.h"
#include "page/page_skeletons.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"
#include "sidebyside/sheet_text.h"

namespace tarvek {

namespace {

// The lines of a file one at a time. The file is read through once for its
// lines, keeping where every kStride-th line begins; a line is read from
// the nearest kept beginning before it. So a sheet of any length takes the
// memory of its kept beginnings.
class FileLines {
public:
    static constexpr std::int64_t kStride = 1024;

    FileLines(const std::filesystem::path& path, std::int64_t skipLines) : file_(path) {
        std::vector<char> buffer(kChunkBytes);
        std::int64_t line = -skipLines;
        std::int64_t lineStart = 0;
        for (std::int64_t offset = 0; offset < file_.Size();) {
            const std::size_t got = file_.ReadAt(offset, buffer.data(), buffer.size());
            if (got == 0) break;
            for (const char* at = buffer.data(); at < buffer.data() + got;) {
                const void* end = std::memchr(at, '\n', static_cast<std::size_t>(buffer.data() + got - at));
                if (end == nullptr) break;
                at = static_cast<const char*>(end) + 1;
                Keep(line++, lineStart);
                lineStart = offset + (at - buffer.data());
            }
            offset += static_cast<std::int64_t>(got);
        }
        // A last line without its line end.
        if (lineStart < file_.Size()) Keep(line++, lineStart);
        count_ = std::max<std::int64_t>(line, 0);
    }

    std::int64_t Count() const { return count_; }

    // Line `index` without its line end.
    std::string At(std::int64_t index) const {
        std::int64_t offset = starts_.at(static_cast<std::size_t>(index / kStride));
        std::int64_t skip = index % kStride;
        std::string line;
        std::vector<char> buffer(kChunkBytes);
        while (offset < file_.Size()) {
            const std::size_t got = file_.ReadAt(offset, buffer.data(), buffer.size());
            if (got == 0) break;
            std::string_view piece(buffer.data(), got);
            for (; skip > 0; --skip) {
                const std::size_t end = piece.find('\n');
                if (end == std::string_view::npos) break;
                piece.remove_prefix(end + 1);
            }
            if (skip == 0) {
                const std::size_t end = piece.find('\n');
                line.append(piece.substr(0, end));
                if (end != std::string_view::npos) break;
            }
            offset += static_cast<std::int64_t>(got);
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

private:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

    void Keep(std::int64_t line, std::int64_t start) {
        if (line >= 0 && line % kStride == 0) starts_.push_back(start);
    }

    SafeReader file_;
    std::vector<std::int64_t> starts_;
    std::int64_t count_ = 0;
};

// A problem's line is set in rows as wide as the sheet's page, in the
// sheet's largest size: a line longer than that goes on in the rows below
// it, broken after a sign or a blank where it can be, as its page breaks it.
constexpr double kRowPitch = 40 * kTenthsPerPagePixel;
constexpr double kRowHeight = 60;
// A row is laid out a little wider than its letters' advances add up to.
constexpr double kRowRoom = 1.04;

double RowWidth() {
    static const double width = MakePageSkeleton(PageKind::TextSheet).BandWidth();
    return width;
}

bool BreaksAfter(char byte) {
    return byte == '+' || byte == '-' || byte == 'X' || byte == cp1254::kDivisionSign[0] || byte == '=' || byte == ' ' ||
           byte == ')';
}

// The rows of a line (Windows-1254 bytes) as cells "Row1", "Row2" ...
std::vector<PageElement> Rows(std::string_view bytes, const ByteAdvances& advances) {
    std::vector<PageElement> rows;
    while (!bytes.empty() || rows.empty()) {
        double width = 0;
        std::size_t length = 0;
        for (; length < bytes.size(); ++length) {
            const double next = width + advances[static_cast<unsigned char>(bytes[length])] * kRowRoom;
            if (next > RowWidth() && length > 0) break;
            width = next;
        }
        if (length < bytes.size()) {
            for (std::size_t at = length; at > length / 2; --at) {
                if (BreaksAfter(bytes[at - 1])) {
                    length = at;
                    break;
                }
            }
        }
        const std::string_view row = bytes.substr(0, length);
        double rowWidth = 0;
        for (const char byte : row) rowWidth += advances[static_cast<unsigned char>(byte)] * kRowRoom;
        PageTextCell cell;
        cell.text = ShownText(row);
        cell.font = TextSheetFont();
        rows.push_back({"Row" + std::to_string(rows.size() + 1),
                        Box{0, static_cast<double>(rows.size()) * kRowPitch, rowWidth, kRowHeight}, std::move(cell)});
        bytes.remove_prefix(length);
    }
    return rows;
}

// A number as the answers write it: "12", "-4", "3,75", "8,111111...".
bool IsWrittenNumber(std::string_view text) {
    if (text.ends_with("...")) text.remove_suffix(3);
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(text.substr(0, comma)) && (comma == std::string_view::npos || digits(text.substr(comma + 1)));
}

// The answer by value, from what the kind's answers write after the line:
// a number; a quotient with " (kalan r)" when it leaves a remainder; the
// words of a number; for a conversion, the number and its unit after "=".
RightAnswer RightAnswerOf(LineAnswer kind, std::string_view line, const std::string& answer) {
    if (kind == AnswerWholeQuotientLine) {
        constexpr std::string_view kRemainder = " (kalan ";
        const std::size_t at = answer.find(kRemainder);
        const std::string quotient = answer.substr(0, at);
        std::string remainder = "0";
        if (at != std::string::npos) {
            if (!answer.ends_with(')')) return {};
            remainder = answer.substr(at + kRemainder.size(), answer.size() - at - kRemainder.size() - 1);
        }
        if (!IsWrittenNumber(quotient) || !IsWrittenNumber(remainder)) return {};
        return {AnswerForm::Division, {quotient, remainder}, {}, ""};
    }
    if (kind == AnswerNaturalReadingLine) {
        if (!NumberFromWords(answer)) return {};
        return {AnswerForm::Words, {answer, std::string(line)}, {}, ""};
    }
    if (kind == AnswerDecimalReadingLine) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos || DecimalWords(line.substr(0, comma), line.substr(comma + 1)) != answer) {
            return {};
        }
        return {AnswerForm::Words, {answer}, {}, ""};
    }
    if (kind == AnswerMetricConversionLine || kind == AnswerSimpleConversionLine || kind == AnswerTimeConversionLine) {
        const std::size_t equals = answer.find('=');
        const std::size_t blank = answer.find(' ', equals);
        if (equals == std::string::npos || blank == std::string::npos) return {};
        const std::string number = answer.substr(equals + 1, blank - equals - 1);
        if (!IsWrittenNumber(number)) return {};
        return {AnswerForm::Number, {number}, {}, answer.substr(blank + 1)};
    }
    if (!IsWrittenNumber(answer)) return {};
    return {AnswerForm::Number, {answer}, {}, ""};
}

// A sheet's lines with their answers: an answer line is its sheet line
// followed by the answer (a reading's after "="), or, for a conversion, the
// line with the number in place of its dots. The answer file begins with the code line.
class TextProblems final : public ProblemList {
public:
    TextProblems(const SheetFiles& files, LineAnswer kind, const ByteAdvances& advances)
        : sheet_(files.sheet, 0), answers_(files.answers, 1), kind_(kind), advances_(advances) {}
    std::int64_t Count() const override { return sheet_.Count(); }
    Problem At(std::int64_t index) const override {
        const std::string line = sheet_.At(index);
        Problem problem;
        problem.text = ShownText(line);
        problem.elements = Rows(line, advances_);
        if (index < answers_.Count()) {
            const std::string answer = answers_.At(index);
            std::string_view after = answer;
            if (after.starts_with(line)) {
                after.remove_prefix(line.size());
                // A reading's words follow the number after "=".
                if (after.starts_with('=')) after.remove_prefix(1);
            }
            problem.answer = ShownText(after);
            problem.keySteps = {Rows(answer, advances_)};
            if (kind_ != nullptr) problem.right = RightAnswerOf(kind_, problem.text, problem.answer);
        }
        FitProblemBox(problem);
        return problem;
    }

private:
    FileLines sheet_;
    FileLines answers_;
    LineAnswer kind_;
    const ByteAdvances& advances_;
};

const KindEntry& EntryOf(int kind) {
    const KindEntry* entry = FindKindEntry(kind);
    if (entry == nullptr) throw TarvekError(sidebyside_texts::kNoGenerator);
    return *entry;
}

const SheetFiles& FilesOf(const Making& making) {
    if (making.files == nullptr) throw TarvekError(sidebyside_texts::kNoWorkingFolder);
    return *making.files;
}

}  // namespace

std::vector<SubjectKind> TextSubject::Kinds() const {
    std::vector<SubjectKind> kinds;
    for (const KindEntry& entry : KindEntries()) kinds.push_back({entry.code, entry.menuCaption});
    return kinds;
}

void TextSubject::CheckChoice(const SheetChoice& choice) const { EntryOf(choice.kind); }

SharedSheet TextSubject::Make(const SheetChoice& choice, Making& making) const {
    const KindEntry& entry = EntryOf(choice.kind);
    const SheetFiles& files = FilesOf(making);
    const SheetFields fields{choice.texts.at(0), choice.texts.at(1), choice.texts.at(2), choice.option,
                             FieldNamesOf(entry)};
    SheetRecipe recipe =
        PrepareTextSheet(choice.kind, fields, making.random, files.sheet, files.answers, making.progress);
    return std::make_shared<const TextMadeSheet>(std::move(recipe), files, measure_, advances_);
}

SharedSheet TextSubject::RemakeKind(const SheetRecipe& like, Making& making) const {
    SheetFields fields = TextSheetFields(like);
    fields.names = FieldNamesOf(EntryOf(like.kind));
    const SheetFiles& files = FilesOf(making);
    SheetRecipe recipe = PrepareTextSheet(like.kind, fields, making.random, files.sheet, files.answers, making.progress);
    return std::make_shared<const TextMadeSheet>(std::move(recipe), files, measure_, advances_);
}

SharedSheet TextSubject::Reopen(const SheetRecipe& recipe, const SheetFiles* files, DialogSeam&) const {
    if (files == nullptr) throw TarvekError(sidebyside_texts::kNoWorkingFolder);
    return std::make_shared<const TextMadeSheet>(recipe, *files, measure_, advances_);
}

TextMadeSheet::TextMadeSheet(SheetRecipe recipe, SheetFiles files, const TextMeasure& measure,
                             const ByteAdvances& advances)
    : recipe_(std::move(recipe)), files_(std::move(files)), measure_(measure), advances_(advances) {}

std::string TextMadeSheet::Asked() const {
    const KindGroup group = EntryOf(recipe_.kind).group;
    for (const KindGroupEntry& entry : KindGroups()) {
        if (entry.group == group) return entry.caption;
    }
    return {};
}

bool TextMadeSheet::HasProblems() const { return !recipe_.values.empty() && recipe_.values[0] > 0; }

void TextMadeSheet::Open(Progress* progress) const {
    if (!documents_) documents_ = OpenTextSheetDocuments(files_.sheet, files_.answers, measure_, progress);
}

SheetPages TextMadeSheet::Pages(SheetSide side) const {
    Open(nullptr);
    return {side == SheetSide::Sheet ? documents_->sheet : documents_->key, PageKind::TextSheet};
}

std::shared_ptr<const ProblemList> TextMadeSheet::Problems() const {
    return std::make_shared<const TextProblems>(files_, FindLineAnswer(recipe_.kind), advances_);
}

}  // namespace tarvek
