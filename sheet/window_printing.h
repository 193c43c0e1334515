// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a page window prints one copy of a document from its own buttons.

class QLabel;
class QWidget;

namespace tarvek {

class PageDocument;
class UserSeam;

// Prints the document once on the default printer, as one job named after
// it (see PrintDocument), and says so for a few seconds in the window's
// bottom panel: that one copy went to the printer (for a document of several
// pages, a class set, how many pages went), or that the teacher
// cancelled it. A printer that cannot take it raises the error, and the
// panel says nothing.
void PrintOneCopy(const PageDocument& document, UserSeam& seam, QLabel& panel, QWidget* owner);

}  // namespace tarvek
