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

}  // namespace tarvek
