// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every user action (button, menu entry, list change, timer tick) runs through
// this guard: an error stops the action and is shown in an error box.

#include <exception>
#include <string>
#include <utility>

#include "ground/user_seam.h"

namespace tarvek {

// The text shown for an exception: its message, or the empty text for an
// object that is not an exception.
std::string ErrorText(const std::exception_ptr& error);

template <typename Action>
void RunGuarded(UserSeam& seam, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        seam.ShowError(ErrorText(std::current_exception()));
    }
}

}  // namespace tarvek
