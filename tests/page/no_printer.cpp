// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into tests that must see a machine where nothing can print: the
// printing system is pointed at a print server that does not exist before
// anything asks it.

#include <cstdlib>

namespace {

const bool kNoPrintServer = [] { return setenv("CUPS_SERVER", "/nonexistent/tarvek-no-printer.sock", 1) == 0; }();

}  // namespace
