// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fraction page: 26 problems in 13 rows of two, each written as a pupil
// writes it, seven text cells a problem. Problem k uses the cells
// QRRichText(7k - 6) ... QRRichText(7k); the numerator cells' bottom frame
// lines are the fraction bars.

#include <string>

#include "fraction/fraction_store.h"
#include "page/worksheet_page.h"

namespace tarvek {

// "QRRichText" followed by the number, 1 ... 182.
std::string FractionCellName(int number);

// The window's page QuickRep1 with its furniture and the 182 cells.
WorksheetPage MakeFractionPage();

// Copies the store into the problem cells; the "=" cells, pictures and
// labels are left as they are.
void FillFractionPage(WorksheetPage& page, const FractionProblemStore& store);

}  // namespace tarvek
