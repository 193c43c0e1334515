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
// No two files of a set have the same name, also when capitals and small
// letters are not told apart: pupils who share a name are told apart by
// their numbers, "Tarvek - Ayşe Yılmaz (125).txt", and pupils of one name
// without a number (or of one number) by a count, "Tarvek - Ayşe Yılmaz (2).txt",
// the first of them keeping the plain name. A name that only one pupil has
// stays as it is.

#include <cstddef>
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

}  // namespace tarvek
