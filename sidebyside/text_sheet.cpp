// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_sheet.h"

#include <cstring>
#include <functional>
#include <optional>

#include "ground/error.h"
#include "ground/integer_text.h"

namespace tarvek {

namespace {

std::optional<std::int32_t> TryParse(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const TarvekError&) {
        return std::nullopt;
    }
}

// The sentence that names the typed value that made a bound 0; none when the
// kind's rule names no value or its field has no name.
std::optional<std::string> ZeroBoundMessage(const TextGenerator& generator, const SheetParams& typed,
                                            const SheetFieldNames& names) {
    if (generator.zeroBound == nullptr) return std::nullopt;
    const std::optional<UnusableValue> unusable = generator.zeroBound(typed);
    if (!unusable) return std::nullopt;
    const bool isA = unusable->field == UnusableValue::Field::A;
    const std::string& name = isA ? names.a : names.b;
    if (name.empty()) return std::nullopt;
    return UnusableValueMessage(name, isA ? typed.a : typed.b, unusable->works,
                                unusable->condition != nullptr ? unusable->condition : "");
}

// The companion is closed before the sheet: a sheet whose companion could
// not be written is not closed either.
void Finish(TextSheet& sheet, SheetCompanion* companion) {
    if (companion != nullptr) {
        sheet.Flush();
        companion->Close();
    }
    sheet.Close();
}

// After an error of the sheet's own the lines before it are kept; when they
// cannot be written either, the error of the sheet is still the one the
// teacher reads, and the previous files stay as they were.
void FinishAfterError(TextSheet& sheet, SheetCompanion* companion) {
    try {
        Finish(sheet, companion);
    } catch (const SheetWriteError&) {
    }
}

// The closing of the files, through the progress when there is one.
void Closing(Progress* progress, const std::function<void()>& finish) {
    if (progress != nullptr) {
        progress->Wait(finish);
    } else {
        finish();
    }
}

}  // namespace

void WriteTextSheet(const TextGenerator& generator, const SheetFields& fields, RandomSource& random,
                    const std::filesystem::path& path, Progress* progress, SheetCompanion* companion) {
    const FieldUse& use = generator.use;

    // Input that parses but could never give a sheet is refused before the
    // file is touched.
    if (generator.refusal != nullptr) {
        const auto a = use.a ? TryParse(fields.a) : std::optional<std::int32_t>(0);
        const auto b = use.b ? TryParse(fields.b) : std::optional<std::int32_t>(0);
        const auto n = TryParse(fields.count);
        if (a && b && n) {
            SheetParams probe{*n, *a, *b, use.option && fields.option};
            if (generator.words != nullptr) generator.words(fields, probe);
            // Values the preparing step itself fails on are not refused
            // here: they raise their error below, with the file emptied.
            bool prepared = true;
            try {
                if (generator.prepare != nullptr) generator.prepare(probe);
            } catch (const TarvekError&) {
                prepared = false;
            }
            if (prepared) {
                if (const char* message = generator.refusal(probe)) throw TarvekError(message);
            }
        }
    }

    TextSheet sheet(path);
    if (companion != nullptr) {
        companion->Open();
        sheet.SetTap(companion);
    }
    SheetParams params;
    SheetParams typed;
    try {
        if (use.a) params.a = StrToInt(fields.a, fields.names.a);
        if (use.b) params.b = StrToInt(fields.b, fields.names.b);
        if (generator.words != nullptr) generator.words(fields, params);
        typed = params;
        typed.z = use.option && fields.option;
        if (generator.prepare != nullptr) generator.prepare(params);
        params.n = StrToInt(fields.count, fields.names.count);
        params.z = typed.z;
        if (companion != nullptr) companion->Begin({params.n, typed.a, typed.b, typed.z});

        std::uint64_t nextStep = kProgressStepBytes;
        for (std::int64_t i = 1; i <= params.n; ++i) {
            generator.line(params, random, sheet);
            if (progress == nullptr || sheet.Size() < nextStep) continue;
            nextStep = (sheet.Size() / kProgressStepBytes + 1) * kProgressStepBytes;
            if (!progress->Continue(i, params.n)) throw Cancelled{};
        }
    } catch (const SheetWriteError&) {
        throw;
    } catch (const ZeroBoundError&) {
        // The lines written before stay in the file, and so do their answers.
        Closing(progress, [&] { FinishAfterError(sheet, companion); });
        if (const auto message = ZeroBoundMessage(generator, typed, fields.names)) throw TarvekError(*message);
        throw;
    } catch (const TarvekError&) {
        // A field that is no number, or any other error of the sheet's own:
        // what was written before it stays, with its answers.
        Closing(progress, [&] { FinishAfterError(sheet, companion); });
        throw;
    } catch (const Cancelled&) {
        Closing(progress, [&] { Finish(sheet, companion); });
        throw;
    }
    Closing(progress, [&] { Finish(sheet, companion); });
}

}  // namespace tarvek
