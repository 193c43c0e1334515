// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_class_set.h"

#include <optional>
#include <system_error>
#include <utility>

#include "ground/error.h"
#include "sidebyside/prepared_sheet.h"

namespace tarvek {

namespace {

constexpr const char* kWritten = "Yazılan ödev: ";
constexpr std::int64_t kWhole = 1'000'000;

}  // namespace

std::vector<std::string> ExistingClassSetFiles(const std::filesystem::path& folder,
                                               const std::vector<PupilFiles>& files) {
    std::vector<std::string> existing;
    for (const PupilFiles& pupil : files) {
        for (const std::string* name : {&pupil.sheet, &pupil.answers}) {
            std::error_code error;
            if (std::filesystem::exists(std::filesystem::symlink_status(folder / *name, error))) {
                existing.push_back(*name);
            }
        }
    }
    return existing;
}

TextSetOutcome WriteTextClassSet(int kind, const SheetFields& fields, RandomSource& random,
                                 const std::filesystem::path& folder, const std::vector<Pupil>& pupils,
                                 Progress* progress) {
    const std::vector<PupilFiles> files = ClassSetFileNames(pupils);
    // A first sheet refused after its file was begun (a field that is no
    // number empties a sheet) leaves no new file named after a pupil.
    const bool firstIsNew = !files.empty() && ExistingClassSetFiles(folder, {files[0]}).empty();
    TextSetOutcome outcome;
    // A disk that folds two of the set's names into one would put a
    // pupil's files in the place of another's: the set stops instead.
    SetFilesWritten setFiles;
    for (std::size_t k = 0; k < files.size(); ++k) {
        for (const std::string* name : {&files[k].sheet, &files[k].answers}) {
            if (const std::optional<std::string> other = setFiles.Replaced(folder / *name)) {
                throw TarvekError(MergedNamesMessage(*name, *other) + "\n\n" + SheetsWrittenText(k, files.size()));
            }
        }
        // The lines of the k-th of n sheets, told as a share of the whole set.
        const auto n = static_cast<std::int64_t>(files.size());
        const std::int64_t before = static_cast<std::int64_t>(k) * kWhole / n;
        std::optional<PartProgress> lines;
        if (progress != nullptr) lines.emplace(*progress, before, (static_cast<std::int64_t>(k) + 1) * kWhole / n - before, kWhole);
        const SheetFiles written{folder / files[k].sheet, folder / files[k].answers};
        SheetRecipe recipe;
        try {
            recipe = PrepareTextSheet(kind, fields, random, written.sheet, written.answers, lines ? &*lines : nullptr);
        } catch (const Cancelled&) {
            outcome.stoppedSheet = files[k].sheet;
            outcome.stopped = true;
            return outcome;
        } catch (const TarvekError& error) {
            if (k == 0) {
                std::error_code ignored;
                if (firstIsNew) {
                    std::filesystem::remove(folder / files[0].sheet, ignored);
                    std::filesystem::remove(folder / files[0].answers, ignored);
                }
                throw;
            }
            throw TarvekError(std::string(error.what()) + "\n\n" + SheetsWrittenText(k, files.size()));
        }
        setFiles.Add(written.sheet);
        setFiles.Add(written.answers);
        outcome.written = k + 1;
        outcome.sheets.push_back({pupils[k], std::move(recipe), written});
        if (progress != nullptr && !progress->Continue(static_cast<std::int64_t>(k + 1) * kWhole /
                                                           static_cast<std::int64_t>(files.size()),
                                                       kWhole)) {
            outcome.stopped = outcome.written < files.size();
            return outcome;
        }
    }
    return outcome;
}

std::string SheetsWrittenText(std::size_t written, std::size_t count) {
    return kWritten + std::to_string(written) + " / " + std::to_string(count);
}

}  // namespace tarvek
