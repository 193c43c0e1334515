// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/prepared_sheet.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/file_texts.h"
#include "ground/integer_text.h"
#include "ground/safe_file.h"
#include "ground/text_encoding.h"
#include "page/page_skeletons.h"
#include "sheet/sheet_recipes.h"
#include "sidebyside/catalogue.h"
#include "sidebyside/text_answers.h"
#include "sidebyside/text_kinds.h"

namespace tarvek {
namespace {

// The answer file, written line for line with the sheet as the sheet's bytes
// go to its file. A line that an error left unfinished is no exercise and
// gets no answer. Without a path the answers go to no file and are only
// counted.
class AnswerFile final : public SheetCompanion {
public:
    AnswerFile(int kind, std::uint64_t state, std::filesystem::path path)
        : kind_(kind), state_(state), answer_(FindLineAnswer(kind)), path_(std::move(path)) {}

    void Open() override {
        if (path_.empty()) {
            file_.emplace();
        } else {
            file_.emplace(path_);
        }
    }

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

    void Close(TextSheet& sheet) override {
        try {
            TextSheet::CloseInOrder(sheet, *file_);
        } catch (const SecondNotPlaced& failure) {
            namespace texts = sidebyside_texts;
            throw SecondNotPlaced(std::string(failure.what()) + "\n" +
                                           (failure.previousRemoved ? texts::kAnswersMissingPreviousRemoved
                                                                    : texts::kAnswersMissing),
                                       failure.previousRemoved);
        }
    }

    const SheetRecipe& Recipe() const { return recipe_; }
    // The bytes of the answers so far.
    std::uint64_t Size() const { return file_ ? file_->Size() : 0; }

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
    const std::filesystem::path folder = sheet.parent_path();
    const FolderLock held(folder);
    if (held.Busy()) throw TarvekError(sidebyside_texts::FolderBusy(folder.empty() ? "." : folder));
    AnswerFile answerFile(kind, random.State(), answers);
    WriteTextSheet(*generator, fields, random, sheet, progress, &answerFile);
    return answerFile.Recipe();
}

std::optional<SheetSizeEstimate> EstimateTextSheet(int kind, const SheetFields& fields, const RandomSource& random) {
    const TextGenerator* generator = FindTextGenerator(kind);
    if (generator == nullptr || FindLineAnswer(kind) == nullptr) return std::nullopt;
    AnswerFile answers(kind, random.State(), {});
    const std::optional<SheetSample> sample = SampleTextSheet(*generator, fields, random, &answers);
    if (!sample) return std::nullopt;
    __extension__ using Wide = unsigned __int128;
    const auto whole = [&](std::uint64_t bytes) {
        return static_cast<std::uint64_t>(Wide{bytes} * static_cast<std::uint64_t>(sample->count) /
                                          static_cast<std::uint64_t>(sample->lines));
    };
    return SheetSizeEstimate{sample->count, whole(sample->bytes), whole(answers.Size())};
}

bool AskBeforeLargeSheet(DialogSeam& seam, int kind, const SheetFields& fields, const RandomSource& random,
                         const std::filesystem::path& folder) {
    // Most sheets are far smaller: they are not drawn twice.
    std::int32_t count = 0;
    try {
        count = StrToInt(fields.count);
    } catch (const TarvekError&) {
        return true;
    }
    if (count <= kAskAboveLines) return true;
    const std::optional<SheetSizeEstimate> estimate = EstimateTextSheet(kind, fields, random);
    if (!estimate) return true;
    const std::uint64_t total = estimate->sheetBytes + estimate->answerBytes;
    std::string room;
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0) {
        const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize;
        if (free < total) room = RoughSizeText(free);
    }
    return seam.AskYesNo(config::kPublisherCaption,
                         sidebyside_texts::RunawaySheetQuestion(RoughSizeText(total), GroupedCount(estimate->lines),
                                                                  RoughSizeText(estimate->sheetBytes),
                                                                  RoughSizeText(estimate->answerBytes), room));
}

bool OfferToRemoveUnfinished(DialogSeam& seam, const std::filesystem::path& folder) {
    const std::filesystem::path files[] = {folder / kTextSheetName, folder / kAnswerSheetName};
    std::uint64_t size = 0;
    bool any = false;
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) continue;
        any = true;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        if (!error) size += bytes;
    }
    if (!any || !seam.AskYesNo(config::kPublisherCaption,
                               sidebyside_texts::RemoveUnfinishedQuestion(RoughSizeText(size)))) {
        return false;
    }
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) continue;
        std::filesystem::remove(file, error);
        if (error) throw TarvekError(FileFailureText(file, FileErrorReason(error.value(), FileUse::Remove), FileUse::Remove));
    }
    return true;
}

std::string RoughSizeText(std::uint64_t bytes) {
    // Tenths of the unit below ten units, whole units from ten on.
    const bool thousands = bytes >= 999'500'000;
    const std::uint64_t unit = thousands ? 1'000'000'000 : 1'000'000;
    const std::uint64_t tenths = (bytes + unit / 20) / (unit / 10);
    const char* name = thousands ? " GB" : " MB";
    if (tenths >= 100) return std::to_string((bytes + unit / 2) / unit) + name;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + name;
}

std::string GroupedCount(std::int64_t count) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ".");
    return count < 0 ? "-" + digits : digits;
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
