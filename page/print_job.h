// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One print job on the default printer, through the CUPS API: a PDF handed
// to the print server, and the server asked what became of it, so that a
// job the server refuses, or one that would wait behind a stopped printer,
// is never taken for printed. Every wait on the server is bounded and looks
// at a cancel flag that another thread may set. No Qt here: the windows run
// this on a thread of their own.

#include <atomic>
#include <chrono>
#include <string>

namespace tarvek {

// An unnamed temporary file, open for reading and writing; it has no name
// in any folder, and it is gone when it is closed.
class ScratchFile {
public:
    // In the folder; raises an error when it cannot be made there.
    static ScratchFile Create(const std::string& folder);
    ScratchFile(ScratchFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ScratchFile& operator=(ScratchFile&&) = delete;
    ScratchFile(const ScratchFile&) = delete;
    ~ScratchFile();

    int Descriptor() const { return fd_; }

private:
    explicit ScratchFile(int fd) : fd_(fd) {}
    int fd_;
};

// Set from any thread; a submission that is waiting on the server stops
// within a quarter of a second.
class PrintCancel {
public:
    void Cancel() { std::atomic_ref<int>(flag_).store(1); }
    bool Cancelled() const { return std::atomic_ref<int>(flag_).load() != 0; }
    // What the CUPS connect call polls: it reads the flag through a plain
    // pointer, the way that call is made to be cancelled from elsewhere.
    int* ForConnect() { return &flag_; }

private:
    alignas(std::atomic_ref<int>::required_alignment) mutable int flag_ = 0;
};

// How long the print server may stay silent (not connect, not answer, not
// take the next bytes) before it counts as not answering.
inline constexpr std::chrono::seconds kPrintServerPatience{10};

struct PrintJobRequest {
    std::string title;  // the job's name
    std::string media;  // the paper of the sheets, "A4" or "A5"
    int pdf = -1;       // the document, read from its start; stays open
};

// A job the print server has taken: it holds the whole document and is
// waiting for, or at, a printer that is taking jobs.
struct PrintedJob {
    std::string printer;  // the destination's name
    int job = 0;          // the server's number of the job
};

struct PrintJobOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Failed;
    PrintedJob printed;  // when Printed
    std::string error;   // the Turkish text the teacher reads, when Failed
};

// Sends the PDF as one job to the default destination and checks it there.
// Cancelled: the cancel flag was set before the server had the whole
// document (a job it had already opened is withdrawn again). Blocks the
// calling thread until the outcome is known; never longer than the patience
// for each wait on the server. Raises nothing: it may run on a thread of its
// own.
PrintJobOutcome SubmitPrintJob(const PrintJobRequest& request, PrintCancel& cancel) noexcept;

}  // namespace tarvek
