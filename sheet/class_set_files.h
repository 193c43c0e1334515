// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of a side-by-side class set: for every pupil a sheet and its
// answers, side by side as "Tarvek.txt" and "Tarvek Cevap.txt" are:
// "Tarvek - Ayşe Yılmaz.txt" and "Tarvek - Ayşe Yılmaz Cevap.txt".
//
// The pupil's name is made safe for a file name, also on the FAT and NTFS
// disks a teacher carries to school: control characters and / \ : * ? " < > |
// become blanks, blanks are made single, and blanks and dots at either end
// are dropped; a name left empty becomes "Öğrenci". A name is cut on a whole
// character so that each file name takes at most kMostFileNameBytes bytes
// of UTF-8.
//
// No two files of a set have the same name, also where a disk does not tell
// capitals from small letters, in any alphabet, nor the ways of writing one
// letter (FileNameKey): pupils who share a name are told apart by
// their numbers, "Tarvek - Ayşe Yılmaz (125).txt", and pupils of one name
// without a number (or of one number) by a count, "Tarvek - Ayşe Yılmaz (2).txt",
// the first of them keeping the plain name. A name that only one pupil has
// stays as it is.

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ground/file_names.h"
#include "sheet/class_list.h"

namespace tarvek {

struct PupilFiles {
    std::string sheet;    // "Tarvek - Ayşe Yılmaz.txt"
    std::string answers;  // "Tarvek - Ayşe Yılmaz Cevap.txt"

    bool operator==(const PupilFiles&) const = default;
};

// The file names (UTF-8, no folder) of every pupil's sheet and answers, in
// the order of the pupils.
std::vector<PupilFiles> ClassSetFileNames(const std::vector<Pupil>& pupils);

// The files a set has written so far, so that it never writes over one of
// them: a disk that folds two of the set's names into one (in a way of its
// own) would put a pupil's file in the place of another's. A file is one the
// set wrote when the disk gives it the same identity, or, on a disk that
// gives each name an identity of its own (FUSE's exFAT), when the name is not
// in the folder as written and the file has the size and time of change of
// one the set wrote.
class SetFilesWritten {
public:
    // Notes the file just written at path, if it is there.
    void Add(const std::filesystem::path& path);
    // The name (UTF-8) of the file of the set that writing at path would
    // replace, if any.
    std::optional<std::string> Replaced(const std::filesystem::path& path) const;

private:
    struct Written {
        std::string name;
        dev_t device;
        ino_t inode;
        off_t size;
        timespec changed;
    };
    std::vector<Written> written_;
};

// What a set says when the disk does not tell the name of a file it was
// about to write from one it wrote (UTF-8 names).
std::string MergedNamesMessage(const std::string& name, const std::string& written);

}  // namespace tarvek
