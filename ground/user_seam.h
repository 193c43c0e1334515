// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the program asks of the person and the machine goes through
// these small interfaces, so that window tests run without blocking and
// without a clock. The program uses the Qt implementation of all of them;
// tests pass a scripted one. Code that needs only one of them takes that
// one: a sheet's making takes the dialogs, the class list the settings.

#include <cstdint>
#include <string>
#include <vector>

#include "ground/release_date.h"

namespace tarvek {

// The message boxes and one-line questions a sheet's making may show.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // A one-line input dialog; the default text when the person cancels.
    virtual std::string AskText(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) = 0;
    // A question with the buttons Evet and Hayır; true for Evet.
    virtual bool AskYesNo(const std::string& caption, const std::string& question) = 0;
    // A message box with one button; returns when it is closed.
    virtual void ShowInformation(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
};

// The dialogs that choose files and folders.
class FileDialogSeam {
public:
    virtual ~FileDialogSeam() = default;
    // A save dialog; the empty text when the person cancels.
    virtual std::string AskSavePath(const std::string& caption, const std::string& suggestedName,
                                    const std::string& filter) = 0;
    // A dialog that chooses a file to read, opening in startFolder (the home
    // folder when it is empty); the empty text when the person cancels.
    virtual std::string AskOpenPath(const std::string& caption, const std::string& startFolder,
                                    const std::string& filter) = 0;
    // A dialog that chooses a folder, likewise.
    virtual std::string AskFolder(const std::string& caption, const std::string& startFolder) = 0;
};

// The desktop: its default applications and the programs installed.
class DesktopSeam {
public:
    virtual ~DesktopSeam() = default;
    // Opens a document with the desktop's default application.
    virtual bool OpenDocument(const std::string& absolutePath) = 0;
    // The absolute path of an installed program, found by its name as the
    // desktop finds it; empty when there is none.
    virtual std::string FindProgram(const std::string& name) = 0;
    // Starts the program with the arguments, each passed as it is, without
    // a shell, and does not wait for it; false when it could not start.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// What the program keeps between runs, by key: any bytes; the empty text
// for a key that holds nothing. Writing the empty text forgets the key.
class SettingsSeam {
public:
    virtual ~SettingsSeam() = default;
    virtual std::string ReadSetting(const std::string& key) = 0;
    virtual void WriteSetting(const std::string& key, const std::string& value) = 0;
};

class ClockSeam {
public:
    virtual ~ClockSeam() = default;
    virtual CalendarDate Today() = 0;
    // Calendar time in whole seconds since 1 January 1970 (UTC).
    virtual std::int64_t CalendarSeconds() = 0;
};

// All of them at once, as every window is handed them.
class UserSeam : public DialogSeam,
                 public FileDialogSeam,
                 public DesktopSeam,
                 public SettingsSeam,
                 public ClockSeam {};

}  // namespace tarvek
