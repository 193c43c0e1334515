// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_subject.h"

#include <string_view>
#include <utility>
#include <vector>

#include "ground/error.h"
#include "ground/safe_reader.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/prepared_sheet.h"

namespace tarvek {

namespace {

// The lines of a file one at a time, from a line kept every kStride lines:
// a sheet of any length takes the memory of its kept lines.
class FileLines {
public:
    static constexpr std::int64_t kStride = 1024;

    FileLines(const std::filesystem::path& path, std::int64_t skipLines) : file_(path) {
        std::int64_t offset = 0;
        for (std::int64_t skipped = 0; skipped < skipLines && offset < file_.Size(); ++skipped) {
            offset = EndOfLine(offset);
        }
        std::int64_t line = 0;
        while (offset < file_.Size()) {
            if (line % kStride == 0) starts_.push_back(offset);
            offset = EndOfLine(offset);
            ++line;
        }
        count_ = line;
    }

    std::int64_t Count() const { return count_; }

    // Line `index` without its line end.
    std::string At(std::int64_t index) const {
        std::int64_t offset = starts_.at(static_cast<std::size_t>(index / kStride));
        for (std::int64_t k = index / kStride * kStride; k < index; ++k) offset = EndOfLine(offset);
        std::string line;
        char buffer[4096];
        for (;;) {
            const std::size_t got = file_.ReadAt(offset, buffer, sizeof buffer);
            const std::string_view piece(buffer, got);
            const std::size_t end = piece.find('\n');
            line.append(piece.substr(0, end));
            if (end != std::string_view::npos || got == 0) break;
            offset += static_cast<std::int64_t>(got);
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

private:
    // Where the line after the one that begins at `offset` begins.
    std::int64_t EndOfLine(std::int64_t offset) const {
        char buffer[4096];
        for (;;) {
            const std::size_t got = file_.ReadAt(offset, buffer, sizeof buffer);
            if (got == 0) return file_.Size();
            const std::string_view piece(buffer, got);
            const std::size_t end = piece.find('\n');
            if (end != std::string_view::npos) return offset + static_cast<std::int64_t>(end) + 1;
            offset += static_cast<std::int64_t>(got);
        }
    }

    SafeReader file_;
    std::vector<std::int64_t> starts_;
    std::int64_t count_ = 0;
};

// A sheet's lines with their answers: an answer line is its sheet line
// followed by the answer. The answer file begins with the code line.
class TextProblems final : public ProblemList {
public:
    explicit TextProblems(const SheetFiles& files) : sheet_(files.sheet, 0), answers_(files.answers, 1) {}
    std::int64_t Count() const override { return sheet_.Count(); }
    Problem At(std::int64_t index) const override {
        const std::string line = sheet_.At(index);
        Problem problem{ShownText(line), ""};
        if (index < answers_.Count()) {
            const std::string answer = answers_.At(index);
            problem.answer = ShownText(answer.rfind(line, 0) == 0 ? answer.substr(line.size()) : answer);
        }
        return problem;
    }

private:
    FileLines sheet_;
    FileLines answers_;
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
    return std::make_shared<const TextMadeSheet>(std::move(recipe), files, advances_);
}

SharedSheet TextSubject::RemakeKind(const SheetRecipe& like, Making& making) const {
    SheetFields fields = TextSheetFields(like);
    fields.names = FieldNamesOf(EntryOf(like.kind));
    const SheetFiles& files = FilesOf(making);
    SheetRecipe recipe = PrepareTextSheet(like.kind, fields, making.random, files.sheet, files.answers, making.progress);
    return std::make_shared<const TextMadeSheet>(std::move(recipe), files, advances_);
}

SharedSheet TextSubject::Reopen(const SheetRecipe& recipe, const SheetFiles* files, DialogSeam&) const {
    if (files == nullptr) throw TarvekError(sidebyside_texts::kNoWorkingFolder);
    return std::make_shared<const TextMadeSheet>(recipe, *files, advances_);
}

TextMadeSheet::TextMadeSheet(SheetRecipe recipe, SheetFiles files, const ByteAdvances& advances)
    : recipe_(std::move(recipe)), files_(std::move(files)), advances_(advances) {}

std::string TextMadeSheet::Asked() const {
    const KindGroup group = EntryOf(recipe_.kind).group;
    for (const KindGroupEntry& entry : KindGroups()) {
        if (entry.group == group) return entry.caption;
    }
    return {};
}

bool TextMadeSheet::HasProblems() const { return !recipe_.values.empty() && recipe_.values[0] > 0; }

void TextMadeSheet::Open(Progress* progress) const {
    if (!documents_) documents_ = OpenTextSheetDocuments(files_.sheet, files_.answers, {}, advances_, progress);
}

SheetPages TextMadeSheet::Pages(SheetSide side) const {
    Open(nullptr);
    return {side == SheetSide::Sheet ? documents_->sheet : documents_->key, PageKind::TextSheet};
}

std::shared_ptr<const ProblemList> TextMadeSheet::Problems() const {
    return std::make_shared<const TextProblems>(files_);
}

}  // namespace tarvek
