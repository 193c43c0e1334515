// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A side-by-side class set: for every pupil a sheet of the kind, drawn in
// turn from the random source as "Ödev Hazırla >>" pressed again would, and
// its answers beside it, in a folder, each pair named after its pupil
// (ClassSetFileNames): "Tarvek - Ayşe Yılmaz.txt" with "Tarvek - Ayşe
// Yılmaz Cevap.txt", in the encoding and line ends of "Tarvek.txt".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ground/random_source.h"
#include "sheet/class_list.h"
#include "sheet/class_set.h"
#include "sheet/class_set_files.h"
#include "sidebyside/text_sheet.h"

namespace tarvek {

// The files of the pupils' sheets and answers that the folder holds
// already (links and other kinds of file included), in the pupils' order.
std::vector<std::string> ExistingClassSetFiles(const std::filesystem::path& folder,
                                               const std::vector<PupilFiles>& files);

struct TextSetOutcome {
    std::size_t written = 0;  // the sheets written whole, the first ones
    std::vector<SetSheet> sheets;  // those sheets, with their recipes and files
    // The sheet whose file the teacher stopped halfway (it holds the lines
    // written so far, its answers beside it); empty when none was.
    std::string stoppedSheet;
    bool stopped = false;
};

// Writes the sheets of the set into the folder (see PrepareTextSheet). An
// error of the first sheet (a field that is no number) raises as it comes,
// and leaves no file that was not there before; an error of a later one
// (the disk is full) raises with how many sheets were written whole before
// it. The files of the sheets written stay. The progress is told how far
// the set is, in millionths of the whole.
TextSetOutcome WriteTextClassSet(int kind, const SheetFields& fields, RandomSource& random,
                                 const std::filesystem::path& folder, const std::vector<Pupil>& pupils,
                                 Progress* progress = nullptr);

// "Yazılan ödev: 12 / 28": how far a set came.
std::string SheetsWrittenText(std::size_t written, std::size_t count);

}  // namespace tarvek
