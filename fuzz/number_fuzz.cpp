// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// The six number sheets with any digit count, and the number page filled
// from them. Input: one byte choosing the sheet, one choosing one or two
// columns, then up to four bytes of the digit count; the rest seeds the
// random source.
//
// Found: a crash, a hang, undefined behaviour, an error that is not the
// program's own, a count outside 1 ... 9 taken without its one notice (or a
// notice for a count inside), or a finished sheet with an empty item.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/byte_widths.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzzed_seam.h"
#include "ground/app_context.h"
#include "ground/error.h"
#include "ground/random_source.h"
#include "numbers/number_generators.h"
#include "numbers/number_items.h"
#include "numbers/number_page.h"

namespace {

using tarvek::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const tarvek::NumberKind& kind = tarvek::kNumberKinds[data[0] % tarvek::kNumberKinds.size()];
    const char* columns = data[1] % 2 == 0 ? tarvek::kOneColumn : tarvek::kTwoColumns;
    std::int32_t d = 0;
    std::memcpy(&d, data + 2, std::min<std::size_t>(size - 2, sizeof d));

    tarvek::fuzz::FuzzedSeam seam({});
    tarvek::RandomSource random;
    random.SeedRand(tarvek::fuzz::InputSeed(data, size));
    tarvek::AppContext context{random, seam};
    tarvek::NumberItems items;
    tarvek::NumberSheet sheet;
    try {
        sheet = kind.make(d, items, context);
    } catch (const tarvek::TarvekError& error) {
        Check(*error.what() != '\0');
        Check(seam.notes == (d >= 1 && d <= 9 ? 0 : 1));
        return 0;
    }
    Check(seam.notes == (d >= 1 && d <= 9 ? 0 : 1));
    Check(seam.dialogs == 0);
    Check(!sheet.instruction.empty());
    for (int k = 1; k <= tarvek::NumberItems::kCount; ++k) Check(!items.Item(k).empty());

    tarvek::WorksheetPage page = tarvek::MakeNumberPage();
    tarvek::SetInstruction(page, sheet.instruction);
    if (sheet.leftCellWidth) tarvek::SetLeftCellWidth(page, *sheet.leftCellWidth);
    tarvek::FillNumberPage(page, items, columns);
    tarvek::FitItemFonts(page, tarvek::fuzz::ByteWidths());
    return 0;
}
