// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows show of printing: while a job is on its way, a note with
// "İptal" once it takes longer than half a second; after it, a short
// confirmation that names the printer, or says that it was cancelled.

#include <string>

#include "page/print_job.h"

class QLabel;
class QWidget;

namespace tarvek {

// How long a print may take before the note shows.
inline constexpr int kPrintNoteDelayMs = 500;
// How long a window's bottom panel shows a confirmation.
inline constexpr int kPanelNoteMs = 5000;

// Runs SubmitPrintJob on a thread of its own and returns its outcome.
// Meanwhile this thread goes on painting and running timers, but takes no
// input; once the note shows, it is modal for the whole program, so that
// nothing else starts while a job is on its way. "İptal", Escape or
// closing the note cancel the job. The note is centred on the owner.
PrintJobOutcome SendPrintJob(const PrintJobRequest& request, QWidget* owner);

// A document of more pages than this is printed only when the teacher says
// so: a whole class's sheets are fewer.
inline constexpr int kManyPrintPages = 100;
// The question before such a document is printed, telling its count:
// "Yazdırılacak belge 1.250 sayfa. Hepsi yazdırılsın mı?"
std::string ManyPagesQuestion(int pages);

// "Sayfa "PDF" yazıcısına gönderildi." for one page, "3 sayfa ..." for more.
std::string PagesSentText(int pages, const std::string& printer);
// "Yazdırma iptal edildi." — what a window shows when the teacher cancelled.
std::string PrintCancelledText();

// The confirmation in a window's bottom panel for a few seconds, then the
// panel's own text again: "1 kopya "PDF" yazıcısına gönderildi.", or, when
// the printer's name makes that too wide, "1 kopya gönderildi: " and the
// name, shortened with "…" to fit; the whole sentence is the panel's tool
// tip meanwhile.
void ShowCopiesSent(QLabel& panel, int copies, const std::string& printer);
// The same for a document of several pages printed once, a class set:
// "30 sayfa "PDF" yazıcısına gönderildi.".
void ShowPagesSent(QLabel& panel, int pages, const std::string& printer);
// "Yazdırma iptal edildi." or, after some copies, "İptal edildi; 2 kopya
// gönderildi.", likewise.
void ShowPrintCancelled(QLabel& panel, int copiesSent);

// A short note in a window's bottom panel for a few seconds, then the
// panel's own text again.
void ShowBrieflyInPanel(QLabel& panel, const std::string& text);

// What an error about one of several copies ends with: how many of the
// copies asked for reached the printer.
std::string CopiesSentOfAsked(int sent, int asked);

}  // namespace tarvek
