// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The mixed sheet from what comes from outside: a code typed in, or the
// templates read from the settings. Input: one byte choosing which, then
// the code's text, or the setting's text.
//
// Found: a crash, a hang, undefined behaviour, an error that is not the
// program's own or has no text; a sheet made with a section of no problem,
// or with a problem outside its page; a template opened whose composition
// a sheet cannot hold.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/byte_widths.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzzed_seam.h"
#include "ground/error.h"
#include "mixed/mixed_subject.h"
#include "mixed/mixed_templates.h"

namespace {

using tarvek::fuzz::Check;

// The settings seam holds the fuzzed templates.
class Settings : public tarvek::fuzz::FuzzedSeam {
public:
    explicit Settings(std::string text) : FuzzedSeam({}), text_(std::move(text)) {}
    std::string ReadSetting(const std::string&) override { return text_; }
    void WriteSetting(const std::string&, const std::string& value) override { text_ = value; }

private:
    std::string text_;
};

struct Subjects {
    tarvek::fuzz::ByteWidths measure;
    tarvek::EverySubject every{measure};
    const tarvek::MixedSubject& mixed = every.mixed;
};

void Code(const Subjects& subjects, std::string_view typed) {
    tarvek::fuzz::FuzzedSeam seam({});
    tarvek::SharedSheet sheet;
    try {
        const tarvek::SheetRecipe recipe = tarvek::DecodeSheetCode(typed);
        if (recipe.window != tarvek::SheetWindow::Mixed) return;
        sheet = tarvek::RemakeFromCode(subjects.mixed, recipe, seam);
    } catch (const tarvek::TarvekError& error) {
        Check(*error.what() != '\0');
        return;
    }
    const auto& made = dynamic_cast<const tarvek::MixedMadeSheet&>(*sheet);
    for (const tarvek::DrawnSection& section : made.Sections()) {
        Check(static_cast<int>(section.problems.size()) == section.section.count);
    }
    const tarvek::MixedContent content = tarvek::MixedContentArea();
    for (const tarvek::MixedPagePlan& plan : made.Plans()) {
        for (const tarvek::PlacedProblem& placed : plan.problems) {
            Check(placed.left >= 0 && placed.left < content.width);
            Check(placed.top >= content.top && placed.top < content.bottom);
        }
    }
}

void Templates(const Subjects& subjects, std::string text) {
    Settings settings(std::move(text));
    tarvek::MixedTemplates templates(settings, subjects.mixed);
    try {
        for (const std::string& name : templates.Names()) {
            try {
                const tarvek::Composition opened = templates.Open(name);
                tarvek::Composition held;
                for (const tarvek::Section& section : opened.sections) {
                    tarvek::CheckNewSection(held, section.count);
                    held.sections.push_back(section);
                }
            } catch (const tarvek::TarvekError& error) {
                Check(*error.what() != '\0');
            }
        }
    } catch (const tarvek::TarvekError& error) {
        Check(*error.what() != '\0');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const Subjects subjects;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        Code(subjects, rest);
    } else {
        Templates(subjects, rest);
    }
    return 0;
}
