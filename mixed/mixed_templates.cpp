// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed/mixed_templates.h"

#include <algorithm>
#include <sstream>

#include "ground/error.h"
#include "ground/integer_text.h"
#include "mixed/mixed_texts.h"
#include "mixed/presets.h"
#include "sheet/sheet_names.h"

namespace tarvek {

namespace {

// The setting's text: a first line that says what it is, then for every
// template a line with its name, one with its heading and one for each
// section, its fields parted by tabs:
//   şablon	<name>
//   başlık	<heading>
//   bölüm	<window>	<kind>	<count>	<values, blank-separated>
//   hazır	<number>	<caption>	<count>
// A tab, a line break or a backslash in a text is written with a backslash.
constexpr const char* kFirstLine = "Tarvek karma ödev şablonları 1";
// These tags open the lines after the first one: Read looks for kTemplate to part the templates,
// and Open tells the other three apart. They are stored in the settings, so changing one makes
// templates already kept under it unreadable.
constexpr const char* kTemplate = "şablon";
constexpr const char* kHeading = "başlık";
constexpr const char* kSection = "bölüm";
constexpr const char* kPreset = "hazır";

// The backslash is escaped as well, so a name holding a backslash followed by the letter t comes
// back as those two characters and not as a tab. What is left has no raw tab or line break, which
// lets Read split at lines and Fields at tabs before anything is unescaped.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

TarvekError Unreadable() { return TarvekError(mixed_texts::kTemplatesUnreadable); }

std::string Unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            plain += text[at];
            continue;
        }
        // Steps onto the character after the backslash, which the loop's own increment then
        // passes. A backslash that ends the text has nothing after it and is refused.
        if (++at == text.size()) throw Unreadable();
        switch (text[at]) {
            case '\\': plain += '\\'; break;
            case 't': plain += '\t'; break;
            case 'n': plain += '\n'; break;
            case 'r': plain += '\r'; break;
            default: throw Unreadable();
        }
    }
    return plain;
}

// There is at least one field even for an empty line, so callers may look at fields[0] unchecked.
// Splitting comes before unescaping, so a tab within a text does not part it.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', begin);
        // For the last field tab is npos and the length far too great, which substr cuts to the
        // rest of the line. A tab at the end gives an empty last field.
        fields.push_back(Unescaped(line.substr(begin, tab - begin)));
        if (tab == std::string::npos) return fields;
        begin = tab + 1;
    }
}

// A tab is put in once the line holds something, so the first field must not be empty; the callers
// begin with a tag. Empty fields after it keep their tab: an empty heading is written as the tag
// and a tab, and read back as two fields.
std::string Line(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + Escaped(field);
    return line;
}

std::int32_t Number(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const TarvekError&) {
        throw Unreadable();
    }
}

}  // namespace

MixedTemplates::MixedTemplates(SettingsSeam& settings, const MixedSubject& subject)
    : settings_(settings), subject_(subject) {}

// Only the first line and the template lines are interpreted here; what a section names is looked
// up in Open. So one template this version cannot open does not keep the others from being listed,
// opened or saved. A broken escape in any line still refuses the whole setting.
std::vector<MixedTemplates::Kept> MixedTemplates::Read() const {
    const std::string text = settings_.ReadSetting(kTemplatesSetting);
    std::vector<Kept> kept;
    if (text.empty()) return kept;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFirstLine) throw Unreadable();
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields[0] == kTemplate && fields.size() == 2) {
            kept.push_back({fields[1], {}});
        } else if (kept.empty()) {
            throw Unreadable();
        } else {
            // The line is kept as it was written, still escaped, not as its fields.
            kept.back().lines.push_back(line);
        }
    }
    return kept;
}

void MixedTemplates::Write(const std::vector<Kept>& kept) {
    // No templates are written as an empty setting, which Read takes for an empty list.
    if (kept.empty()) return settings_.WriteSetting(kTemplatesSetting, "");
    std::string text = kFirstLine;
    for (const Kept& one : kept) {
        text += "\n" + Line({kTemplate, one.name});
        // These lines are escaped already; sending them through Line again would double their
        // backslashes at each save.
        for (const std::string& line : one.lines) text += "\n" + line;
    }
    settings_.WriteSetting(kTemplatesSetting, text + "\n");
}

std::vector<std::string> MixedTemplates::Names() const {
    std::vector<std::string> names;
    for (const Kept& one : Read()) names.push_back(one.name);
    return names;
}

bool MixedTemplates::Has(const std::string& name) const {
    const std::vector<std::string> names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void MixedTemplates::Save(const std::string& name, const Composition& composition) {
    Kept kept{name, {Line({kHeading, composition.heading})}};
    for (const Section& section : composition.sections) {
        // A ready-made section is kept by its number and count, without its values. The caption is
        // kept only so that Open can name the section when the number is no longer found.
        if (section.preset != 0) {
            kept.lines.push_back(Line(
                {kPreset, std::to_string(section.preset), subject_.CaptionOf(section), std::to_string(section.count)}));
            continue;
        }
        std::string kind;
        if (const Subject* subject = subject_.SubjectOf(section.window)) {
            for (const SubjectKind& k : subject->Kinds()) {
                if (k.kind == section.kind) kind = k.title;
            }
        }
        std::string values;
        // The values share one field: 3 and 20 become "3 20". A section without values leaves the
        // field empty but present, so Open still counts five fields.
        for (const std::int32_t value : section.values) values += (values.empty() ? "" : " ") + std::to_string(value);
        kept.lines.push_back(Line({kSection, WindowName(section.window), kind, std::to_string(section.count), values}));
    }
    std::vector<Kept> all = Read();
    // A template of the same name is replaced where it stands, so the order of first saving holds;
    // a new name goes to the end.
    const auto same = std::find_if(all.begin(), all.end(), [&name](const Kept& k) { return k.name == name; });
    if (same != all.end()) {
        *same = std::move(kept);
    } else {
        all.push_back(std::move(kept));
    }
    Write(all);
}

// Builds the composition in a local, so the caller gets the whole of it or an error. A line of an
// unknown form or a bad number is reported as unreadable; a window, kind or ready-made section not
// found, or a failed check, as a stale template with its name.
Composition MixedTemplates::Open(const std::string& name) const {
    const std::vector<Kept> all = Read();
    const auto kept = std::find_if(all.begin(), all.end(), [&name](const Kept& k) { return k.name == name; });
    if (kept == all.end()) throw Unreadable();
    const auto stale = [&name](const std::string& what) { return TarvekError(mixed_texts::StaleTemplate(name, what)); };

    Composition composition;
    for (const std::string& line : kept->lines) {
        const std::vector<std::string> fields = Fields(line);
        if (fields[0] == kHeading && fields.size() == 2) {
            composition.heading = fields[1];
            continue;
        }
        Section section;
        if (fields[0] == kPreset && fields.size() == 4) {
            const PresetSection* preset = FindPresetSection(Number(fields[1]));
            if (preset == nullptr) throw stale(mixed_texts::StalePresetSection(fields[2]));
            // Everything but the count comes from the ready-made section as the program has it
            // now.
            section = SectionOf(*preset);
            section.count = Number(fields[3]);
        } else if (fields[0] == kSection && fields.size() == 5) {
            const Subject* subject = nullptr;
            for (const Subject* s : subject_.Subjects()) {
                if (fields[1] == WindowName(s->Window())) subject = s;
            }
            const std::string staleKind = mixed_texts::StaleSection(fields[1], fields[2]);
            if (subject == nullptr) throw stale(staleKind);
            const std::vector<SubjectKind> kinds = subject->Kinds();
            // The kind is found by its title, so a kind given another title counts as one no
            // longer there.
            const auto kind =
                std::find_if(kinds.begin(), kinds.end(), [&](const SubjectKind& k) { return k.title == fields[2]; });
            if (kind == kinds.end()) throw stale(staleKind);
            section.window = subject->Window();
            section.kind = kind->kind;
            section.count = Number(fields[3]);
            std::istringstream values(fields[4]);
            for (std::string value; values >> value;) section.values.push_back(Number(value));
        } else {
            throw Unreadable();
        }
        try {
            // Checked before the section is added, against the sections opened so far.
            CheckNewSection(composition, section.count);
            subject_.CheckSection(section);
        } catch (const TarvekError& error) {
            throw stale(error.what());
        }
        composition.sections.push_back(std::move(section));
    }
    try {
        CheckCodeFits(composition.sections);
    } catch (const TarvekError& error) {
        throw stale(error.what());
    }
    return composition;
}

// A name that is not kept removes nothing, and the list is written back as it was.
void MixedTemplates::Remove(const std::string& name) {
    std::vector<Kept> all = Read();
    std::erase_if(all, [&name](const Kept& k) { return k.name == name; });
    Write(all);
}

}  // namespace tarvek
