// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/text_sheet_measure.h"

#include <string>

#include "page/page_renderer.h"

namespace tarvek {

namespace {

ByteAdvances Measured() {
    const QFont font = ToQFont(TextSheetFont());
    ByteAdvances advances{};
    for (int byte = 0; byte < 256; ++byte) {
        const char bytes[] = {static_cast<char>(byte)};
        const QString text = TextForFont(ShownText(std::string_view(bytes, 1)), font);
        advances[static_cast<std::size_t>(byte)] = LaidOutWidth(text, font);
    }
    return advances;
}

}  // namespace

const ByteAdvances& MeasureTextSheetFont() {
    static const ByteAdvances advances = Measured();
    return advances;
}

}  // namespace tarvek
