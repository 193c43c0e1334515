// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places a file of the program may have to go: a new file, a previous
// one (the person's or another user's, with odd permissions, under the
// umasks 022 and 077), links, a folder, named pipes, a socket, a device, a
// read-only file, an unwritable folder, a full or read-only disk, a
// file-size limit, missing or odd folders, Turkish and non-UTF-8 folder
// names. Each scene says what must be there after one of the program's
// writers has written the file, and which Turkish reason the message gives
// when it could not.
//
// For scenes of their own (files written together, programs stopped or
// meeting in one folder), the tests play them in a forked child with
// PlayInChild, pausing the program before its renames with BeforeEachRename.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvek::testing {

// Writes the file at the target, as one of the program's writers does;
// raises TarvekError when it cannot.
using FileWriter = std::function<void(const std::filesystem::path& target)>;

// Where a scene is set up: the case's own folder, the target in it, and
// what else the scene tells after the write (filled in by the scene).
struct SceneFolder {
    std::filesystem::path folder;
    std::filesystem::path target;
    std::function<std::string()> afterwards;
};

struct FileScene {
    const char* name;
    // The target, from the case's folder; "{name}" is the file's name.
    std::string place;
    // Sets the scene up, in the child that then writes; returns why it
    // cannot be set up on this machine, or the empty text.
    std::string (*build)(SceneFolder& scene);
    // The Turkish reason of the message; nullptr when the file is written.
    const char* reason;
    // Everything in the folder afterwards, as DescribeFolder writes it;
    // "{name}" is the file's name and "{new}" the file as the writer writes it.
    std::vector<std::string> after;
    // The umask the writer runs under.
    mode_t umask = 022;
};

const std::vector<FileScene>& FileScenes();
const FileScene& SceneNamed(const std::string& name);
// A scene's name in the names of parameterised tests.
void PrintTo(const FileScene& scene, std::ostream* out);

// A file's bytes as DescribeFolder shows them: a short text quoted, with
// control characters escaped; a PDF as "PDF" (or "cut PDF" without its end
// marker); anything longer by its size and a hash of its bytes.
std::string DescribeBytes(const std::string& bytes);

// One line for everything in the folder and below it, in the order of the
// names: "name/" for a folder, "name -> target" for a link, "name |" for a
// named pipe, "name =" for a socket, "name device", and "name 644 bytes"
// (the permissions in octal) for a regular file. A new file of a writer,
// hidden under its random name, shows as ".tarvek-*".
std::vector<std::string> DescribeFolder(const std::filesystem::path& folder);

// Sets the scene up in a fresh folder of a forked child that takes the
// program's signal settings, writes with the writer under a time limit, and
// checks the message, everything in the folder afterwards (the previous
// file's bytes, no new file left behind) and that the child lived on. A
// scene that cannot be set up here skips the test with its reason. A
// message other than the scene's may be expected instead, as when the
// writer raises an error of its own.
void CheckScene(const FileScene& scene, const std::string& fileName, const FileWriter& write,
                const std::string& newFile, const char* message = nullptr);

// A scene of its own played in a fresh folder of a forked child, which
// takes the program's signal settings and the umask 022. `play` sets the
// scene up in the folder, writes, and returns what it saw; "SKIP: why" when
// it cannot be set up on this machine.
struct PlayedScene {
    // How the child ended: empty when it lived on (see ChildOutcome).
    std::string ending;
    std::string skipped;  // why the scene could not be played
    // What `play` returned, then everything in the folder (DescribeFolder).
    std::vector<std::string> lines;
};
PlayedScene PlayInChild(const std::function<std::string(const std::filesystem::path& folder)>& play);

// In a scene's child: the hook runs before every rename the program makes
// (renameat, renameat2), told its count from 1; the rename happens when it
// returns. Nothing else is changed about the renames.
void BeforeEachRename(std::function<void(int count)> hook);

// Root passes every permission check: in a scene's child, a scene about
// permissions runs as "nobody", in a folder that nobody owns, when the test
// runs as root. Returns why not, or the empty text.
std::string AsAnotherUserIfRoot(const std::filesystem::path& folder);

}  // namespace tarvek::testing
