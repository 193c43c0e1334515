// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen problem generators of a column window. Each asks its
// parameters through the seam, draws its problems from the random source,
// writes the store and, for addition, subtraction and multiplication, sets
// the sign and answer-line width of the column page.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "column/column_layouts.h"
#include "column/column_store.h"
#include "ground/random_source.h"
#include "ground/user_seam.h"

namespace tarvek {

// One number dialog: the prompt, the text in the edit field, the accepted
// range and the value that stands in for anything outside it.
struct NumberQuestion {
    const char* prompt;
    const char* defaultText;
    int low;
    int high;
    int fallback;
};

// What differs between the full-page and the half-page window.
struct ColumnConstants {
    ColumnSheet sheet;
    NumberQuestion addOneDigitLargest, addNoCarryDigits, addMixedCarryDigits;
    NumberQuestion subOneDigitLargest, subNoBorrowDigits, subBorrowDigits;
    NumberQuestion mulOneDigitLargest, mulTableLargest, mulNoCarryDigits;
    NumberQuestion mulByOneDigitFirst, mulByOneDigitSecond;
    NumberQuestion mulSimpleFirst, mulSimpleSecond, mulSimpleLargestDigit;
    NumberQuestion mulCarryFirst, mulCarrySecond;
    NumberQuestion divBasicDivisor, divBasicQuotient, divAdvancedDividend, divAdvancedDivisor;
    // Answer-line widths in page pixels; N is a digit count.
    int addOneDigitWidth;
    int addCarrySimpleWidth;
    int subBelowTwentyWidth;
    int oneDigitWidth;       // one-digit subtraction and multiplication, times table
    int digitsWidthBase;     // 10 N + base
    int mulSimpleWidthBase;  // 10 max(L1, L2) + base
    int mulCarryWidthBase;   // 10 max(L1, L2) + base
};

const ColumnConstants& ColumnConstantsOf(ColumnSheet sheet);

// Everything a generator works with.
struct ColumnRun {
    DialogSeam& seam;
    RandomSource& random;
    const ColumnConstants& constants;
    ColumnProblemStore& store;
    // What the sheet's page shows: set by every generator but those of the
    // divisions, whose page has no sign.
    std::optional<ColumnSign>& sign;
    // When given, what tells the teacher of every answer that was not used
    // (ReplacedAnswerNote), in the order asked.
    std::vector<std::string>* replaced = nullptr;
};

// The number dialog: the default text when cancelled; a text that is not an
// integer raises the conversion error; a value outside the range gives the
// fall-back, and, when `replaced` is given, the sentence that says so is
// added to it.
int AskNumber(DialogSeam& seam, const NumberQuestion& question, std::vector<std::string>* replaced = nullptr);

// What the teacher is told when the answer `typed` to the question was
// outside its range and its fall-back was used instead: "Bölünen en çok 6
// basamaklı olabilir; 7 yerine 2 kullanıldı."
std::string ReplacedAnswerNote(const NumberQuestion& question, int typed);
// The yes-or-no question; true for Evet.
bool AskYesNo(DialogSeam& seam, const char* question);

void GenerateAddOneDigit(ColumnRun& run);
void GenerateAddNoCarry(ColumnRun& run);
void GenerateAddCarrySimple(ColumnRun& run);
void GenerateAddMixedCarry(ColumnRun& run);
void GenerateSubOneDigit(ColumnRun& run);
void GenerateSubBelowTwenty(ColumnRun& run);
void GenerateSubNoBorrow(ColumnRun& run);
void GenerateSubBorrow(ColumnRun& run);
void GenerateMulOneDigit(ColumnRun& run);
void GenerateMulTable(ColumnRun& run);
void GenerateMulNoCarry(ColumnRun& run);
void GenerateMulByOneDigit(ColumnRun& run);
void GenerateMulManyDigitsSimple(ColumnRun& run);
void GenerateMulManyDigitsCarry(ColumnRun& run);
void GenerateDivBasic(ColumnRun& run);
void GenerateDivAdvanced(ColumnRun& run);

// The operations of the İşlem list, in their order.
inline constexpr const char* kColumnOperations[] = {"Toplama", "Çıkarma", "Çarpma", "Bölme"};
inline constexpr const char* kDivisionOperation = "Bölme";

// One feature of an operation and its generator, in the order of the
// Özellik list.
struct ColumnFeature {
    const char* operation;
    const char* feature;
    void (*generate)(ColumnRun& run);
};
std::span<const ColumnFeature> ColumnFeatures();

// The generator of the pair, or nullptr; both texts compared exactly.
const ColumnFeature* FindColumnFeature(const std::string& operation, const std::string& feature);

}  // namespace tarvek
