// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer key of a fraction sheet: the sheet's page as filled, with each
// problem's answer after its "=", written as the problems are, every
// fraction on two lines with a bar between numerator and denominator and a
// whole part at mid height before it.

#include <string>

#include "fraction/fraction_store.h"
#include "page/worksheet_page.h"

namespace tarvek {

// The cells of problem k's answer are named "Answer<k>.<n>", n = 1, 2, ...
// from left to right (a numerator before its denominator).
std::string FractionAnswerCellName(int k, int n);

// A copy of the sheet (MakeFractionPage filled from the store, its teacher
// and date line written) with the answers added and the pupil line saying
// "Cevap anahtarı" and the pupil's name, when there is one. A problem
// without an answer (AnswerFractionProblem) keeps its room empty.
WorksheetPage MakeFractionKeyPage(const WorksheetPage& sheet, const FractionProblemStore& store,
                                  const std::string& pupil);

}  // namespace tarvek
