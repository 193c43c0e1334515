// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/class_choice.h"

#include <filesystem>

#include "ground/config.h"
#include "ground/error.h"
#include "ground/text_encoding.h"

namespace tarvek {

ClassChoice::ClassChoice(UserSeam& seam) : seam_(seam) { Refresh(); }

bool ClassChoice::Choose() {
    const std::string folder = HasList() ? std::filesystem::path(path_).parent_path().string() : std::string();
    const std::string path = seam_.AskOpenPath(class_texts::kChooseCaption, folder, class_texts::kListFilter);
    if (path.empty()) return false;
    const ClassList list = ReadClassList(path);
    const std::string name =
        Utf8Text(Tidied(Utf8CodePoints(seam_.AskText(config::kPublisherCaption, class_texts::kAskClassName, list.name))));
    path_ = path;
    className_ = name;
    pupils_ = list.pupils.size();
    seam_.WriteSetting(kClassListSetting, path_);
    seam_.WriteSetting(kClassNameSetting, className_);
    return true;
}

void ClassChoice::Clear() {
    path_.clear();
    className_.clear();
    pupils_.reset();
    seam_.WriteSetting(kClassListSetting, "");
    seam_.WriteSetting(kClassNameSetting, "");
}

void ClassChoice::Refresh() {
    const std::string path = seam_.ReadSetting(kClassListSetting);
    className_ = seam_.ReadSetting(kClassNameSetting);
    if (path == path_ && (pupils_ || path.empty())) return;
    path_ = path;
    pupils_.reset();
    if (HasList()) Read();
}

void ClassChoice::Read() {
    try {
        ReadList();
    } catch (const TarvekError&) {
        // The line says so; the set that needs the list tells why.
    }
}

ClassList ClassChoice::ReadList() {
    pupils_.reset();
    ClassList list = ReadClassList(path_);
    pupils_ = list.pupils.size();
    return list;
}

std::string ClassChoice::Line() const {
    if (!HasList()) return class_texts::kNoList;
    const std::string state = pupils_ ? std::to_string(*pupils_) + class_texts::kPupils : class_texts::kUnreadable;
    return className_.empty() ? state : className_ + ": " + state;
}

}  // namespace tarvek
