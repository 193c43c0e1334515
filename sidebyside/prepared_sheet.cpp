// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/prepared_sheet.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "ground/error.h"
#include "ground/integer_text.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_recipes.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/text_answers.h"
#include "sidebyside/text_kinds.h"

namespace tarvek {
namespace {

// The answer file, written line for line with the sheet as the sheet's bytes
// go to its file. A line that an error left unfinished is no exercise and
// gets no answer.
class AnswerFile final : public SheetCompanion {
public:
    AnswerFile(int kind, std::uint64_t state, std::filesystem::path path)
        : kind_(kind), state_(state), answer_(FindLineAnswer(kind)), path_(std::move(path)) {}

    void Open() override { file_.emplace(path_); }

    void Begin(const SheetParams& read) override {
        recipe_ = TextSheetRecipe(kind_, state_, read);
        file_->Put(SheetCodeLine(EncodeSheetCode(recipe_)));
        file_->EndLine();
    }

    void Bytes(std::string_view bytes) override {
        while (!bytes.empty()) {
            const std::size_t end = bytes.find('\n');
            if (end == std::string_view::npos) {
                begun_.append(bytes);
                return;
            }
            if (begun_.empty()) {
                Answer(bytes.substr(0, end));
            } else {
                begun_.append(bytes.substr(0, end));
                Answer(begun_);
                begun_.clear();
            }
            bytes.remove_prefix(end + 1);
        }
    }

    void Close() override { file_->Close(); }

    const SheetRecipe& Recipe() const { return recipe_; }

private:
    // One line without its CR LF.
    void Answer(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        text_.clear();
        answer_(line, text_);
        file_->Put(text_);
        file_->EndLine();
    }

    int kind_;
    std::uint64_t state_;
    LineAnswer answer_;
    std::filesystem::path path_;
    std::optional<TextSheet> file_;
    SheetRecipe recipe_;
    std::string begun_;  // a line whose end is still to come
    std::string text_;   // the answer line being made
};

// The count as a text that fits its field: one typed in hexadecimal to fit
// the nine characters is given back that way.
std::string CountText(std::int32_t count) {
    std::string text = std::to_string(count);
    if (text.size() <= static_cast<std::size_t>(kCountFieldLength)) return text;
    const std::uint32_t magnitude = count < 0 ? 0u - static_cast<std::uint32_t>(count) : count;
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude, 16).ptr;
    return std::string(count < 0 ? "-$" : "$") + std::string(digits, end);
}

}  // namespace

SheetRecipe PrepareTextSheet(int kind, const SheetFields& fields, RandomSource& random,
                             const std::filesystem::path& folder, Progress* progress) {
    return PrepareTextSheet(kind, fields, random, folder / kTextSheetName, folder / kAnswerSheetName, progress);
}

SheetRecipe PrepareTextSheet(int kind, const SheetFields& fields, RandomSource& random,
                             const std::filesystem::path& sheet, const std::filesystem::path& answers,
                             Progress* progress) {
    const TextGenerator* generator = FindTextGenerator(kind);
    if (generator == nullptr || FindLineAnswer(kind) == nullptr) throw TarvekError(sidebyside_texts::kNoGenerator);
    AnswerFile answerFile(kind, random.State(), answers);
    WriteTextSheet(*generator, fields, random, sheet, progress, &answerFile);
    return answerFile.Recipe();
}

SheetRecipe TextSheetRecipe(int kind, std::uint64_t state, const SheetParams& read) {
    return {SheetWindow::SideBySide, kind, state, {read.n, read.a, read.b, read.z ? 1 : 0}};
}

SheetFields TextSheetFields(const SheetRecipe& recipe) {
    if (recipe.window != SheetWindow::SideBySide) {
        throw TarvekError(sheet_code_texts::OtherWindowCode(recipe.window, SheetWindow::SideBySide));
    }
    const TextGenerator* generator = FindTextGenerator(recipe.kind);
    if (generator == nullptr || recipe.values.size() != 4) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    const SheetParams values{recipe.values[0], recipe.values[1], recipe.values[2], recipe.values[3] != 0};
    const FieldUse& use = generator->use;

    SheetFields fields;
    fields.count = CountText(values.n);
    if (use.a) fields.a = std::to_string(values.a);
    if (use.b) fields.b = std::to_string(values.b);
    fields.option = values.z;
    const bool worded = generator->texts == nullptr || generator->texts(values, fields);
    if (!worded || fields.count.size() > static_cast<std::size_t>(kCountFieldLength)) {
        throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    }

    // The fields must read as the values again, as the sheet reads them.
    SheetParams read;
    read.n = StrToInt(fields.count);
    if (use.a) read.a = StrToInt(fields.a);
    if (use.b) read.b = StrToInt(fields.b);
    if (generator->words != nullptr) generator->words(fields, read);
    read.z = use.option && fields.option;
    if (TextSheetRecipe(recipe.kind, recipe.state, read) != recipe) {
        throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    }
    return fields;
}

}  // namespace tarvek
