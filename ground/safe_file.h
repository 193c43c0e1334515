// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes a file. A new file is written beside the
// target under a hidden name of its own and put in the target's place when
// it is complete, so the previous file stays whole until then and no reader
// ever sees half a file. The writer never follows a link and never opens
// anything but a regular file: a link, a folder, a device, a named pipe or a
// socket with the target's name is left untouched and reported.
//
// The new file is held (locked) while it is written. A program killed on
// the way leaves its new file behind, held by nobody: the next writer in
// that folder removes it, and never a file another program is writing.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "ground/error.h"

namespace tarvek {

class SafeFile {
public:
    // Whether the new file's bytes are on the disk before it takes the
    // target's place, so that a power cut leaves the one file or the other.
    enum class Sync { kNone, kBeforeRename };
    // The new file's permissions: those the person's umask gives a new file,
    // narrowed to the previous file's when the person owns it, never with
    // execute bits; or the same without write permission (a copy to read).
    enum class Access { kAsBefore, kReadOnly };

    // Checks the target and makes the new file; raises an error with the
    // reason when the target may not or cannot be written.
    SafeFile(const std::filesystem::path& target, Sync sync, Access access = Access::kAsBefore);
    // Without a Commit the new file is removed and the target is as it was.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Appends the bytes; raises an error with the system's reason when they
    // cannot be written. After a failure every further call raises it again.
    void Write(const char* bytes, std::size_t size);
    // Ends the writing: the new file is closed with all its bytes (on the
    // disk, with kBeforeRename) and stays beside the target, held, until it
    // is committed. Raises an error when that fails; the target is as it was.
    void Complete();
    // Completes the new file and puts it in the target's place; raises an
    // error when that fails, and then the target is as it was.
    void Commit();

    // Puts two new files in their targets' places as one: the first (a
    // sheet), then the second (its answers). When the first cannot take its
    // place, neither does the second, and both targets are as they were.
    // Before the first is renamed, the second's previous file is set aside;
    // so when the second then fails, nothing is left at its target that
    // belonged with the first's previous file, and SecondNotPlaced is
    // raised.
    static void CommitInOrder(SafeFile& first, SafeFile& second);

    bool Failed() const { return !failure_.empty(); }
    const std::filesystem::path& Target() const { return target_; }

private:
    class PreviousSetAside;

    [[noreturn]] void Fail(const std::string& reason);
    [[noreturn]] void FailWith(int error);
    void Discard() noexcept;

    std::filesystem::path target_;
    std::string name_;  // the target's name in its folder
    std::string temporaryName_;
    Sync sync_;
    int folder_ = -1;  // the target's folder, held open
    int file_ = -1;
    int held_ = -1;  // the new file, completed: keeps it locked until the rename
    bool committed_ = false;
    std::string failure_;
};

// Raised by SafeFile::CommitInOrder when the first file has taken its place
// and the second could not: the message is the second's failure.
struct SecondNotPlaced : TarvekError {
    SecondNotPlaced(const std::string& text, bool previousRemoved)
        : TarvekError(text), previousRemoved(previousRemoved) {}
    // Whether a previous file of the second's name was there, and is gone.
    bool previousRemoved;
};

// Held while the program writes files that belong together in one folder (a
// sheet and its answers, the sheets of a class), so that two programs never
// write such files in one folder at the same time.
class FolderLock {
public:
    // Holds the folder unless another program does. A folder that cannot be
    // opened, or whose disk knows no locks, is held by nobody: its files'
    // writers report what they meet there.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another program holds the folder; this one holds nothing.
    bool Busy() const { return busy_; }

private:
    int folder_ = -1;
    bool busy_ = false;
};

// A broken pipe and a file grown past its size limit would end the program
// by a signal; after this they are ordinary write errors (EPIPE, EFBIG).
void IgnoreWriteSignals();

// The signals that end a desktop program from outside (SIGTERM at a logout,
// SIGINT from Ctrl+C, SIGHUP when its terminal goes) no longer end it at
// once, so that no half-written file is left: from now on they are noted,
// the long work stops at its next step (StopIfEnding), and the program ends
// when it returns to its event loop. A signal the program was started with
// ignored (nohup) stays ignored.
void CatchEndingSignals();
// The signal that asked the program to end; 0 while none has.
int EndingSignal();
// Becomes readable when such a signal comes, so that an idle event loop
// wakes up to end the program.
int EndingSignalNotice();
// Raised by work that stops because the program is ending. Unlike a stop by
// the person (Cancelled), it keeps nothing the work wrote: every new file
// is removed and the previous files stay.
struct ProgramEnding {};
// Raises ProgramEnding once a signal has asked the program to end.
void StopIfEnding();
// Ends the program by the signal that asked it to end, as that signal would
// have ended it; returns when none has.
void EndByEndingSignal();

}  // namespace tarvek
