// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class list the teacher has chosen, and the class's name: kept between
// runs in the program's settings, shared by every window. The list is the
// file; it is read again whenever a class set is made, so that a list the
// teacher has since changed gives the pupils it holds now.

#include <cstddef>
#include <optional>
#include <string>

#include "ground/user_seam.h"
#include "sheet/class_list.h"

namespace tarvek {

namespace class_texts {
inline constexpr const char* kChooseCaption = "Sınıf listesini seçiniz";
inline constexpr const char* kListFilter = "Sınıf listeleri (*.txt *.csv);;Bütün dosyalar (*)";
// Asked once the list is read, with the file's name as the answer given.
inline constexpr const char* kAskClassName = "Sınıfın adı nedir?\n"
                                             "Ad, sayfalarda \"Sınıfı:\" yazısının yanına yazılır.";
inline constexpr const char* kNoList = "Sınıf listesi seçilmedi";
// After the class's name, when the list cannot be read now.
inline constexpr const char* kUnreadable = "liste okunamıyor";
inline constexpr const char* kPupils = " öğrenci";
}  // namespace class_texts

// The keys of the settings.
inline constexpr const char* kClassListSetting = "classList/path";
inline constexpr const char* kClassNameSetting = "classList/name";

class ClassChoice {
public:
    // Takes up the choice the settings keep.
    explicit ClassChoice(UserSeam& seam);

    // Asks for a list file, reads it and asks the class's name, the list's
    // own name ("4-B" of "4-B.txt") given as the answer; then keeps both.
    // False when the teacher cancels the file dialog. A file that is no list
    // (see ReadClassList) raises its error and changes nothing.
    bool Choose();
    // Forgets the list and the class's name.
    void Clear();
    // Takes up a choice made in another window since, reading its list.
    void Refresh();

    bool HasList() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    const std::string& ClassName() const { return className_; }
    // What the window shows of the choice: "4-B: 28 öğrenci", "28 öğrenci"
    // for a class without a name, "4-B: liste okunamıyor", or
    // "Sınıf listesi seçilmedi".
    std::string Line() const;

    // The list read again now. Raises ReadClassList's error when it cannot
    // be read; the line says so then.
    ClassList ReadList();

private:
    void Read();

    UserSeam& seam_;
    std::string path_;
    std::string className_;
    // The pupils the list held when it was last read; none when it could
    // not be read.
    std::optional<std::size_t> pupils_;
};

}  // namespace tarvek
