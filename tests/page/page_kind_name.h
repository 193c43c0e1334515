// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages by name, for the names and messages of tests.

#include <ostream>

#include "page/page_skeletons.h"

namespace tarvek {

inline const char* PageKindName(PageKind kind) {
    switch (kind) {
        case PageKind::FullColumn: return "FullColumn";
        case PageKind::FullDivision: return "FullDivision";
        case PageKind::HalfColumn: return "HalfColumn";
        case PageKind::HalfDivision: return "HalfDivision";
        case PageKind::Fraction: return "Fraction";
        case PageKind::Number: return "Number";
        case PageKind::TextSheet: return "TextSheet";
        case PageKind::Mixed: return "Mixed";
    }
    return "?";
}

inline void PrintTo(PageKind kind, std::ostream* os) { *os << PageKindName(kind); }

}  // namespace tarvek
