// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/mixed_subject.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "ground/error.h"
#include "ground/integer_text.h"
#include "mixed/mixed_texts.h"
#include "mixed/presets.h"
#include "mixed/problem_limits.h"
#include "mixed/section_choices.h"
#include "sheet/sheet_names.h"
#include "sheet/sheet_recipes.h"

namespace tarvek {

namespace {

// A section whose limit so many sheets of its kind do not give enough
// problems for is refused: its kind's choices hardly ever keep it.
constexpr int kMostSheetsASection = 200;
// The dots a problem leaves for its answer ("60 ay=.....yıl").
constexpr const char* kBlank = ".....";

// Says nothing and answers nothing: for sheets made only to see that they
// can be.
class QuietDialogs final : public DialogSeam {
public:
    // Gives back the proposed text, as if the user had accepted it unchanged.
    std::string AskText(const std::string&, const std::string&, const std::string& defaultText) override {
        return defaultText;
    }
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowInformation(const std::string&) override {}
    void ShowError(const std::string&) override {}
};

// The files of a section's sheet are removed once its problems are read.
class FilesRemoved {
public:
    // Keeps a reference, so the SheetFiles must outlive this object. Its users declare it right
    // after the files, and it is therefore destroyed before them.
    explicit FilesRemoved(const SheetFiles& files) : files_(files) {}
    ~FilesRemoved() {
        // The overloads with an error code do not throw, which matters in a destructor that may
        // run while an exception is under way. A file that was not written is no error either.
        std::error_code ignored;
        std::filesystem::remove(files_.sheet, ignored);
        std::filesystem::remove(files_.answers, ignored);
    }
    FilesRemoved(const FilesRemoved&) = delete;
    FilesRemoved& operator=(const FilesRemoved&) = delete;

private:
    const SheetFiles& files_;
};

class MixedProblems final : public ProblemList {
public:
    explicit MixedProblems(std::shared_ptr<const MixedMadeSheet> sheet) : sheet_(std::move(sheet)) {
        // Flattens the sections into one run of places. With sections of 3 and 2 problems, index 2
        // is {0, 2} and index 3 is {1, 0}, so At() need not count through the sections.
        for (std::size_t s = 0; s < sheet_->Sections().size(); ++s) {
            for (std::size_t p = 0; p < sheet_->Sections()[s].problems.size(); ++p) places_.push_back({s, p});
        }
    }
    std::int64_t Count() const override { return static_cast<std::int64_t>(places_.size()); }
    Problem At(std::int64_t index) const override {
        const auto [s, p] = places_.at(static_cast<std::size_t>(index));
        return sheet_->Sections()[s].problems[p];
    }

private:
    std::shared_ptr<const MixedMadeSheet> sheet_;
    std::vector<std::pair<std::size_t, std::size_t>> places_;
};

const ProblemLimit& LimitOf(const Section& section) {
    // The function returns a reference, so the empty limit for sections without a known preset has
    // to be static.
    static const ProblemLimit kNone{};
    const PresetSection* preset = section.preset != 0 ? FindPresetSection(section.preset) : nullptr;
    return preset != nullptr ? preset->limit : kNone;
}

// What the section's page asks of its problems: what their own sheet's
// page asks, or, where it says nothing, what the problems' answers are.
std::string InstructionOf(const std::string& asked, const std::vector<Problem>& problems) {
    // The first problem speaks for all of them in the two tests below. The form of the answer is
    // looked at before the blanks, so a problem to be answered in words keeps that instruction
    // even if its text contains the dots.
    if (!asked.empty()) return asked;
    if (!problems.empty() && problems.front().right.form == AnswerForm::Words) return mixed_texts::kWriteTheWords;
    if (!problems.empty() && problems.front().text.find(kBlank) != std::string::npos)
        return mixed_texts::kFillTheBlanks;
    return mixed_texts::kDoTheProblems;
}

// A mixed sheet begins from a state below kShortStates, which its code
// writes in few characters: when the source stands elsewhere, a state is
// drawn from it and the source set to it. A sheet made again from its code
// begins where it began.
void StartShort(RandomSource& random) {
    // Leaves a short state untouched and draws nothing, which is what lets a sheet made again from
    // its code start from the same state.
    if (random.State() < kShortStates) return;
    // Two draws of 15 bits make one number of 30 bits: high 1 and low 5 give 32768 + 5 = 32773,
    // which is then reduced below kShortStates. The separate statements fix the order of the
    // draws; within one expression it would be open.
    const auto high = static_cast<std::uint64_t>(random.Rand15());
    const auto low = static_cast<std::uint64_t>(random.Rand15());
    random.SetState((high << 15 | low) % kShortStates);
}

// Turns the texts ChoiceOf() wrote back into sections: each text is one number of the recipe's
// values, not a whole section.
std::vector<Section> SectionsOfTexts(const std::vector<std::string>& texts) {
    std::vector<std::int32_t> values;
    for (const std::string& text : texts) values.push_back(StrToInt(text));
    return SectionsOf(values);
}

}  // namespace

MixedSubject::MixedSubject(std::vector<const Subject*> subjects, const TextMeasure& measure)
    : subjects_(std::move(subjects)), measure_(measure) {}

// A folder exists only if a section was drawn or checked. The error code overload keeps a failed
// removal from throwing out of the destructor.
MixedSubject::~MixedSubject() {
    if (!scratch_) return;
    std::error_code ignored;
    std::filesystem::remove_all(*scratch_, ignored);
}

std::vector<SubjectKind> MixedSubject::Kinds() const { return {{0, mixed_texts::kCaption}}; }

// Gives null for a window none of the subjects has. Draw(), MakeSection() and CheckSection() turn
// that into an error, while CaptionOf() falls back to the kind's number.
const Subject* MixedSubject::SubjectOf(SheetWindow window) const {
    for (const Subject* subject : subjects_) {
        if (subject->Window() == window) return subject;
    }
    return nullptr;
}

// Packs the sections into the form of an ordinary choice: kind 0, the recipe values as decimal
// texts, the check box off. Make() reads the same texts back.
SheetChoice MixedSubject::ChoiceOf(const std::vector<Section>& sections) {
    SheetChoice choice{0, {}, false};
    for (const std::int32_t value : RecipeValues(sections)) choice.texts.push_back(std::to_string(value));
    return choice;
}

void MixedSubject::CheckChoice(const SheetChoice& choice) const {
    if (choice.texts.empty()) throw TarvekError(mixed_texts::kNoSection);
}

SharedSheet MixedSubject::Make(const SheetChoice& choice, Making& making) const {
    CheckChoice(choice);
    return Draw(SectionsOfTexts(choice.texts), making);
}

// Does the work of Make() from a recipe's numbers instead of a choice's texts. Kind 0 is the one
// kind Kinds() offers, so another kind, or a recipe without values, is refused as an unknown code.
SharedSheet MixedSubject::RemakeKind(const SheetRecipe& like, Making& making) const {
    if (like.kind != 0 || like.values.empty()) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
    return Draw(SectionsOf(like.values), making);
}

// A folder of the subject's own, which only its user may enter, made the
// first time a section is drawn.
SheetFiles MixedSubject::ScratchFiles() const {
    if (!scratch_) {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) base = "/tmp";
        std::string pattern = (base / "tarvek-karma-XXXXXX").string();
        // mkdtemp() replaces the six X in place, so the pattern has to be a writable string and
        // holds the real path afterwards. scratch_ is set only on success, so a later call tries
        // again after a failure.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw TarvekError(std::string(mixed_texts::kNoScratchFolder) + " (" + std::strerror(errno) + ").");
        }
        scratch_ = pattern;
    }
    // Every call gives the same two paths, so one sheet's files have to be gone before the next is
    // made. FilesRemoved sees to that at the end of each use.
    return {*scratch_ / "Bölüm.txt", *scratch_ / "Bölüm Cevap.txt"};
}

SharedSheet MixedSubject::Draw(const std::vector<Section>& sections, Making& making) const {
    StartShort(making.random);
    // Taken after StartShort() and before the first section draws anything. This state goes into
    // the recipe; taken later, it would not lead back to the same problems.
    const std::uint64_t state = making.random.State();
    std::vector<DrawnSection> drawn;
    for (const Section& section : sections) {
        const Subject* subject = SubjectOf(section.window);
        if (subject == nullptr) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
        const ProblemLimit& limit = LimitOf(section);
        const SheetRecipe like{section.window, section.kind, 0, section.values};
        DrawnSection made{section, CaptionOf(section), {}, {}};
        // Stays empty until the first sheet of the section is made, whose instruction then sets
        // the measure for the further ones.
        std::optional<std::string> asks;
        // Makes sheet after sheet until the section has its count. If each gives 4 problems that
        // keep the limit and 10 are wanted, the third sheet supplies the last 2 and the rest of it
        // is left. Sheets passed over for their instruction count towards kMostSheetsASection too,
        // so the loop ends in any case.
        for (int sheets = 0; static_cast<int>(made.problems.size()) < section.count; ++sheets) {
            if (sheets == kMostSheetsASection) throw TarvekError(mixed_texts::LimitNotKept(made.caption));
            const SheetFiles files = ScratchFiles();
            // The files go at the end of every pass, also when continue or an exception leaves it
            // early. problems is declared later and is therefore destroyed first, so the list does
            // not outlive the files it came from.
            const FilesRemoved removed(files);
            Making inner{making.random, making.dialogs, nullptr, &files};
            const std::shared_ptr<const ProblemList> problems = subject->Remake(like, inner)->Problems();
            // Every problem of a section is asked alike: a further sheet that
            // asks otherwise (the other way round) is drawn again.
            if (!asks) asks = problems->Instruction();
            if (problems->Instruction() != *asks) continue;
            for (std::int64_t k = 0; k < problems->Count() && static_cast<int>(made.problems.size()) < section.count;
                 ++k) {
                Problem problem = problems->At(k);
                // Problems outside the preset's limit are dropped one by one, and the rest of
                // their sheet is still used.
                if (Keeps(limit, problem)) made.problems.push_back(std::move(problem));
            }
        }
        made.instruction = InstructionOf(*asks, made.problems);
        drawn.push_back(std::move(made));
    }
    // The recipe holds the starting state and the sections' values. The heading is handed over
    // beside it and is not part of the recipe.
    return std::make_shared<const MixedMadeSheet>(SheetRecipe{SheetWindow::Mixed, 0, state, RecipeValues(sections)},
                                                  heading_, std::move(drawn), measure_);
}

MixedSubject::NewSection MixedSubject::MakeSection(SheetWindow window, const SheetChoice& choice, int count,
                                                   DialogSeam& dialogs, const RandomSource& random) const {
    // Makes one trial sheet to have the subject judge the choice and turn it into recipe values.
    // The values and the sheet's notes are kept, the sheet itself is not.
    const Subject* subject = SubjectOf(window);
    if (subject == nullptr) throw TarvekError(mixed_texts::kChooseKind);
    subject->CheckChoice(choice);
    // Drawing from a copy leaves the caller's source where it was, so adding a section does not
    // change what is drawn next.
    RandomSource copy = random;
    const SheetFiles files = ScratchFiles();
    const FilesRemoved removed(files);
    Making making{copy, dialogs, nullptr, &files};
    const SharedSheet sheet = subject->Make(choice, making);
    // The last value is the preset, and 0 marks a section put together by hand.
    return {Section{window, choice.kind, sheet->Recipe().values, count, 0}, sheet->Notes()};
}

void MixedSubject::CheckSection(const Section& section) const {
    if (section.preset != 0) {
        const PresetSection* preset = FindPresetSection(section.preset);
        // A section remembers the values it was made with. If its preset is gone or now gives
        // other values, the section is refused instead of being drawn by values the preset no
        // longer has.
        if (preset == nullptr || SectionOf(*preset).values != section.values) {
            throw TarvekError(mixed_texts::StalePresetSection(CaptionOf(section)));
        }
    }
    const Subject* subject = SubjectOf(section.window);
    try {
        // Thrown inside the try on purpose: a missing subject then ends in the same message as a
        // recipe its subject refuses, with the window and the section named.
        if (subject == nullptr) throw TarvekError(sheet_code_texts::kUnknownSheetCode);
        QuietDialogs quiet;
        const SheetFiles files = ScratchFiles();
        const FilesRemoved removed(files);
        // Only whether the sheet can be made matters here, so a source of its own will do and the
        // outcome is dropped.
        RandomSource random;
        Making making{random, quiet, nullptr, &files};
        subject->Remake(SheetRecipe{section.window, section.kind, 0, section.values}, making);
    } catch (const TarvekError&) {
        // Only a TarvekError is reworded; other exceptions pass through as they are.
        throw TarvekError(mixed_texts::StaleSection(WindowName(section.window), CaptionOf(section)));
    }
}

// Looks for a caption in three steps: the preset's, the kind's as its subject gives it, then the
// bare kind number. It gives a text even for a section whose preset or subject is not found, which
// the error messages of CheckSection() rely on.
std::string MixedSubject::CaptionOf(const Section& section) const {
    if (section.preset != 0) {
        if (const PresetSection* preset = FindPresetSection(section.preset)) return preset->caption;
    }
    if (const Subject* subject = SubjectOf(section.window)) {
        for (const SubjectKind& kind : subject->Kinds()) {
            if (kind.kind == section.kind) return KindCaption(section.window, kind);
        }
    }
    return std::to_string(section.kind);
}

std::string MixedSubject::LineOf(const Section& section) const {
    const PresetSection* preset = section.preset != 0 ? FindPresetSection(section.preset) : nullptr;
    return mixed_texts::SectionLine(CaptionOf(section), section.count, WindowName(section.window),
                                    preset != nullptr ? preset->limitText : "");
}

// Lays out the pages once, when the sheet is made. Both sides are later drawn from this plan, so a
// problem stands at the same place on the same page in the sheet and in the key.
MixedMadeSheet::MixedMadeSheet(SheetRecipe recipe, std::string heading, std::vector<DrawnSection> sections,
                               const TextMeasure& measure)
    : recipe_(std::move(recipe)), heading_(std::move(heading)), sections_(std::move(sections)), measure_(measure) {
    auto pages = std::make_shared<MixedPagesDocument::Sheet>();
    pages->heading = heading_;
    for (const DrawnSection& section : sections_) {
        PagedSection paged{section.caption, section.instruction, {}};
        for (const Problem& problem : section.problems) paged.problems.push_back(ViewOf(problem));
        pages->sections.push_back(std::move(paged));
    }
    pages->pages = LayOutMixedPages(!heading_.empty(), pages->sections);
    // Filled through a non-const pointer and then handed to pages_, which the documents of both
    // sides share.
    pages_ = std::move(pages);
}

bool MixedMadeSheet::HasProblems() const {
    for (const DrawnSection& section : sections_) {
        if (!section.problems.empty()) return true;
    }
    return false;
}

SheetPages MixedMadeSheet::Pages(SheetSide side) const {
    return {std::make_shared<MixedPagesDocument>(pages_, side, measure_), PageKind::Mixed};
}

std::shared_ptr<const ProblemList> MixedMadeSheet::Problems() const {
    // The list gets a copy of the sheet, so it stays usable after this sheet is gone. Draw() needs
    // this of a list, as it keeps one while the sheet it came from is a temporary. The laid-out
    // pages are shared by the copy, not copied.
    return std::make_shared<const MixedProblems>(std::make_shared<const MixedMadeSheet>(*this));
}

// The mixed subject keeps pointers to the other members of this same object. They must live as
// long as it does, and a copied or moved object would have its mixed subject pointing into the old
// one.
EverySubject::EverySubject(const TextMeasure& measure)
    : fullColumn(ColumnSheet::Full, measure),
      halfColumn(ColumnSheet::Half, measure),
      number(measure),
      text(measure),
      mixed({&fullColumn, &halfColumn, &fraction, &number, &text}, measure) {}

}  // namespace tarvek
