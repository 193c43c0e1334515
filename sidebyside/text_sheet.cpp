// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_sheet.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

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

// The values as the frame reads them: A, then B (or the words in their
// place), the preparing step, then N. `read` holds the values as the fields
// gave them, as far as they were read when an error ends the reading.
void ReadValues(const TextGenerator& generator, const SheetFields& fields, SheetParams& params, SheetParams& read) {
    const FieldUse& use = generator.use;
    read.z = use.option && fields.option;
    if (use.a) read.a = StrToInt(fields.a, fields.names.a);
    if (use.b) read.b = StrToInt(fields.b, fields.names.b);
    if (generator.words != nullptr) generator.words(fields, read);
    params = read;
    params.n = 0;
    if (generator.prepare != nullptr) generator.prepare(params);
    params.n = read.n = StrToInt(fields.count, fields.names.count);
    params.z = read.z;
}

// Input that parses but could never give a sheet is refused before the file
// is touched.
void RefuseUnsound(const TextGenerator& generator, const SheetFields& fields) {
    if (generator.refusal == nullptr) return;
    const FieldUse& use = generator.use;
    const auto a = use.a ? TryParse(fields.a) : std::optional<std::int32_t>(0);
    const auto b = use.b ? TryParse(fields.b) : std::optional<std::int32_t>(0);
    const auto n = TryParse(fields.count);
    if (!a || !b || !n) return;
    SheetParams probe{*n, *a, *b, use.option && fields.option};
    if (generator.words != nullptr) generator.words(fields, probe);
    // Values the preparing step itself fails on are not refused here: they
    // raise their error below, with the file emptied.
    try {
        if (generator.prepare != nullptr) generator.prepare(probe);
    } catch (const TarvekError&) {
        return;
    }
    if (const char* message = generator.refusal(probe)) throw TarvekError(message);
}

// The sheet and its companion take their places together.
void Finish(TextSheet& sheet, SheetCompanion* companion) {
    if (companion != nullptr) {
        companion->Close(sheet);
    } else {
        sheet.Close();
    }
}

// After an error of the sheet's own the lines before it are kept; when they
// cannot be written either, the error of the sheet is still the one the
// teacher reads, and the previous files stay as they were. When the sheet
// took its place and its companion could not, that is told after the
// sheet's error: its text is returned.
std::string FinishAfterError(TextSheet& sheet, SheetCompanion* companion) {
    try {
        Finish(sheet, companion);
    } catch (const SecondNotPlaced& failure) {
        return failure.what();
    } catch (const SheetWriteError&) {
    }
    return "";
}

// The closing of the files, through the progress when there is one.
void Closing(Progress* progress, const std::function<void()>& finish) {
    if (progress != nullptr) {
        progress->Wait(finish);
    } else {
        finish();
    }
}

// The error of the sheet, with what the closing of its files had to say.
[[noreturn]] void Raise(const std::string& message, const std::string& closing) {
    throw TarvekError(message + "\n\n" + closing);
}

}  // namespace

void WriteTextSheet(const TextGenerator& generator, const SheetFields& fields, RandomSource& random,
                    const std::filesystem::path& path, Progress* progress, SheetCompanion* companion) {
    RefuseUnsound(generator, fields);

    TextSheet sheet(path);
    if (companion != nullptr) {
        companion->Open();
        sheet.SetTap(companion);
    }
    SheetParams params;
    SheetParams read;
    bool begun = false;
    // An error before the first line leaves the sheet empty, and its
    // companion told the values read so far.
    const auto beginOnce = [&] {
        if (companion == nullptr || begun) return;
        begun = true;
        companion->Begin(read);
    };
    try {
        ReadValues(generator, fields, params, read);
        beginOnce();

        std::uint64_t nextStep = kProgressStepBytes;
        for (std::int64_t i = 1; i <= params.n; ++i) {
            generator.line(params, random, sheet);
            if (progress == nullptr || sheet.Size() < nextStep) continue;
            nextStep = (sheet.Size() / kProgressStepBytes + 1) * kProgressStepBytes;
            if (!progress->Continue(i, params.n)) throw Cancelled{};
        }
    } catch (const SheetWriteError&) {
        throw;
    } catch (const ZeroBoundError& error) {
        // The lines written before stay in the file, and so do their answers.
        beginOnce();
        std::string closing;
        Closing(progress, [&] { closing = FinishAfterError(sheet, companion); });
        const std::optional<std::string> message = ZeroBoundMessage(generator, read, fields.names);
        if (!closing.empty()) Raise(message ? *message : error.what(), closing);
        if (message) throw TarvekError(*message);
        throw;
    } catch (const TarvekError& error) {
        // A field that is no number, or any other error of the sheet's own:
        // what was written before it stays, with its answers.
        beginOnce();
        std::string closing;
        Closing(progress, [&] { closing = FinishAfterError(sheet, companion); });
        if (!closing.empty()) Raise(error.what(), closing);
        throw;
    } catch (const Cancelled&) {
        Closing(progress, [&] { Finish(sheet, companion); });
        throw;
    }
    Closing(progress, [&] { Finish(sheet, companion); });
}

std::optional<SheetSample> SampleTextSheet(const TextGenerator& generator, const SheetFields& fields,
                                           RandomSource random, SheetCompanion* companion) {
    TextSheet sheet;
    if (companion != nullptr) {
        companion->Open();
        sheet.SetTap(companion);
    }
    SheetSample sample;
    try {
        RefuseUnsound(generator, fields);
        SheetParams params;
        SheetParams read;
        ReadValues(generator, fields, params, read);
        if (companion != nullptr) companion->Begin(read);
        sample.count = params.n;
        while (sample.lines < std::min<std::int64_t>(params.n, kSampleLines) && sheet.Size() < kSampleBytes) {
            generator.line(params, random, sheet);
            ++sample.lines;
        }
        sheet.Flush();
    } catch (const TarvekError&) {
        return std::nullopt;
    }
    if (sample.lines == 0) return std::nullopt;
    sample.bytes = sheet.Size();
    return sample;
}

}  // namespace tarvek
