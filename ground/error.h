// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error type of the program: it carries the text the person sees.

#include <stdexcept>
#include <string>

namespace tarvek {

class TarvekError : public std::runtime_error {
public:
    explicit TarvekError(const std::string& text) : std::runtime_error(text) {}
};

// A draw whose bound has become 0 (RandomSource::RandomBelow(0)), or another
// division by a typed value of 0. The frame that read the typed values turns
// it into a sentence that names the value; its own text says only that the
// values give no sheet.
class ZeroBoundError : public TarvekError {
public:
    ZeroBoundError() : TarvekError("Girilen değerlerle alıştırma hazırlanamıyor.") {}
};

}  // namespace tarvek
