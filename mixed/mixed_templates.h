// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's own templates: a composition (its heading and sections, not
// the problems drawn) kept under a name between runs, in the program's
// settings. A section is kept by the names of its window and kind, so that
// a template whose kind this version no longer has, or whose choices it no
// longer takes, is refused by name rather than opened as something else.

#include <string>
#include <vector>

#include "ground/user_seam.h"
#include "mixed/composition.h"
#include "mixed/mixed_subject.h"

namespace tarvek {

// The key of the setting that holds them all.
inline constexpr const char* kTemplatesSetting = "mixedSheet/templates";

class MixedTemplates {
public:
    // The subject names the sections' windows and kinds; both outlive this.
    MixedTemplates(SettingsSeam& settings, const MixedSubject& subject);

    // In the order they were first saved. Raises an error with a Turkish
    // message when the setting cannot be read as templates.
    std::vector<std::string> Names() const;
    bool Has(const std::string& name) const;
    // Keeps the composition under the name, in the place of one of that
    // name.
    void Save(const std::string& name, const Composition& composition);
    // The composition kept under the name. Raises an error with a Turkish
    // message naming the template and what in it this version does not
    // have.
    Composition Open(const std::string& name) const;
    void Remove(const std::string& name);

private:
    struct Kept {
        std::string name;
        std::vector<std::string> lines;  // its heading and sections, as written
    };
    std::vector<Kept> Read() const;
    void Write(const std::vector<Kept>& kept);

    SettingsSeam& settings_;
    const MixedSubject& subject_;
};

}  // namespace tarvek
