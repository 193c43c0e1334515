// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class list the teacher has chosen, the class's name and the count of
// pupils the list held when it was last read: kept between runs in the
// program's settings, shared by every window. The list is the file; it is
// read when it is chosen and again whenever a class set is made, so that a
// list the teacher has since changed gives the pupils it holds now, and
// never when a window only shows the choice: a list on a network folder
// that does not answer keeps no window waiting.
//
// A list is read on a thread of its own, while a progress says how long it
// has taken and can stop it, and no longer than a time limit: a read that
// never returns is given up, and the window goes on.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "ground/progress.h"
#include "ground/user_seam.h"
#include "sheet/class_list.h"

namespace tarvek {

namespace class_texts {
inline constexpr const char* kChooseCaption = "Sınıf listesini seçiniz";
inline constexpr const char* kListFilter =
    "Sınıf listeleri (*.txt *.csv *.xls *.xlsx *.ods);;Bütün dosyalar (*)";
// Asked once the list is read, with the file's name as the answer given.
inline constexpr const char* kAskClassName = "Sınıfın adı nedir?\n"
                                             "Ad, sayfalarda \"Sınıfı:\" yazısının yanına yazılır.";
inline constexpr const char* kNoList = "Sınıf listesi seçilmedi";
// After the class's name, when the list could not be read when it was
// last read.
inline constexpr const char* kUnreadable = "liste okunamıyor";
inline constexpr const char* kPupils = " öğrenci";
// The progress while a list is read.
inline constexpr const char* kReadingList = "Sınıf listesi okunuyor…";
}  // namespace class_texts

// The keys of the settings.
inline constexpr const char* kClassListSetting = "classList/path";
inline constexpr const char* kClassNameSetting = "classList/name";
// The pupils the list held when it was last read, or kUnreadableSetting.
inline constexpr const char* kClassPupilsSetting = "classList/pupils";
inline constexpr const char* kUnreadableSetting = "-";

// A list is read for at most this long.
inline constexpr std::chrono::milliseconds kClassListTimeLimit{60'000};

// What reads a list: ReadClassList with the spreadsheet reader installed,
// and asked to stop with the token. Tests give readers that never return.
using ClassListReader = std::function<ClassList(const std::filesystem::path&, std::stop_token)>;
// The progress shown while a list is read, made as the read begins; none
// for a read that no one follows.
using ProgressMaker = std::function<std::unique_ptr<Progress>()>;

class ClassChoice {
public:
    // Takes up the choice the settings keep, without reading the list.
    // Without a reader the list is read by ReadClassList, spreadsheets
    // through the reader the seam finds.
    explicit ClassChoice(UserSeam& seam, ProgressMaker progress = {}, ClassListReader reader = {},
                         std::chrono::milliseconds limit = kClassListTimeLimit);

    // Asks for a list file, reads it and asks the class's name, the list's
    // own name ("4-B" of "4-B.txt") given as the answer; then keeps both,
    // and says which names of pupils were cut, and whether the class's name
    // was. False when the teacher cancels the file dialog or stops the
    // reading. A file that is no list (see ReadClassList), or one whose
    // reading took longer than the limit, raises its error and changes
    // nothing.
    bool Choose();
    // Forgets the list and the class's name.
    void Clear();
    // Takes up the choice as the settings keep it now (one made in another
    // window since), without reading the list.
    void Refresh();

    bool HasList() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    const std::string& ClassName() const { return className_; }
    // What the window shows of the choice: "4-B: 28 öğrenci", "28 öğrenci"
    // for a class without a name, "4-B: liste okunamıyor", "4-B" (or the
    // file's name) while the list has not been read, or "Sınıf listesi
    // seçilmedi".
    std::string Line() const;

    // The list read again now; no pupils when the teacher stops the
    // reading. Raises the reader's error when it cannot be read, and one
    // when it takes longer than the limit; the line says so then.
    ClassList ReadList();

private:
    // The list at path, read on a thread of its own while the progress is
    // told; nullopt when the teacher stops it.
    std::optional<ClassList> Read(const std::string& path);
    void KeepPupils(std::optional<std::size_t> pupils);

    UserSeam& seam_;
    ProgressMaker progress_;
    ClassListReader reader_;
    std::chrono::milliseconds limit_;
    std::string path_;
    std::string className_;
    // The pupils the list held when it was last read; none when it could
    // not be read, and unknown before it has been.
    std::optional<std::size_t> pupils_;
    bool unreadable_ = false;
};

// A class's name as the pages take it: without blanks around it, invisible
// characters (see IsInvisible) and more than kMostNameCharacters.
std::string ClassNameText(std::string_view typed);

}  // namespace tarvek
