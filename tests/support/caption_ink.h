// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the letters of a caption fall, for window tests that look for
// clipped accents and tails.

#include <QRect>

class QLabel;

namespace tarvek::testing {

// The ink of the label's plain text, drawn as the label draws it but on a
// canvas with room all round, in the label's own coordinates. Whatever of it
// lies outside the label's rectangle is cut off on the screen (the dot of an
// İ at the top, the tail of a ğ at the bottom). An empty rectangle for a
// label without text.
QRect CaptionInk(const QLabel& label);

}  // namespace tarvek::testing
