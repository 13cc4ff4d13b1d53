// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_reader/ConfigScanner.h"
#include "config_reader/RewritePlan.h"
#include "config_save/ChangeWatch.h"
#include "config_save/ConfigPaths.h"
#include "config_save/CopyAhead.h"
#include "config_save/FileIdentity.h"
#include "config_save/FileOps.h"
#include "config_save/SaveOutcome.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace config_save {

// One file the X server reads, read once for a save: open, what it was when read, its watch
// (see ChangeWatch) and what it holds. A save that writes it writes from this reading alone.
struct ReadConfig {
    ReadConfig() = default;
    ReadConfig(ReadConfig &&other) noexcept;
    ReadConfig &operator=(ReadConfig &&) = delete;
    ~ReadConfig();

    std::string path;
    int fd = -1;
    struct stat status {};
    FileIdentity identity;
    int watched = -1; // its number in the save's watch
    config_reader::ConfigIndex index;
    // For a large file a save writes: the new file, copied while the file was read.
    std::unique_ptr<CopyAhead> ahead;
};

// What reading a file came to: read, or why not; `changed` where it changed while being read,
// and the save is to start over.
struct Reading {
    std::optional<SaveOutcome> failure;
    bool changed = false;
};

// Reads the file at `path` through any link, as the server opens it, fed whole to a scanner
// with `options`, and watches it from its opening on. With `paths` given, the file is the one
// configuration a save has always written (XF86Config-4): it must then be a regular file of one
// name, not a symbolic link, and where it cannot be opened, the empty new file is left as it
// always was. A large file the save may write (`paths`, or `mayWrite`, its companions) is
// copied into its new file meanwhile (see CopyAhead), so that a save into it costs about one
// copy, not a read and then a copy.
Reading readConfig(const std::string &path, const config_reader::ScanOptions &options,
                   ChangeWatch &watch, const FileOps &ops, ReadConfig &into,
                   const ConfigPaths *paths = nullptr, const ConfigPaths *mayWrite = nullptr);

// Why a save would not replace the file at `path` that it read: the check it makes of each such
// file before it writes it (a symbolic link, anything but a regular file, a file of more than one
// name is refused). None where it may, or where the file cannot be opened, which the save tells
// itself.
std::optional<SaveOutcome> refusalToReplace(const std::string &path);

// Feeds the whole file open at `fd` to the scanner, a large one read ahead in a thread of its
// own, a small one in one block: the error number of a failed read, or 0. Where `stop` is given and
// tells of a signal, the rest is not read, and it gives -1.
int feedWhole(int fd, config_reader::ConfigScanner &scanner, int (*stop)() = nullptr);

// What a save makes of one file, decided on what the file held as the save read it.
struct FilePlan {
    std::vector<config_reader::RewritePlan> plans; // its edits, section by section, in order
    bool changed = false;    // the file no longer holds what the save was decided on
    bool removeFile = false; // the edits would leave it no section: it becomes the backup instead
};

// What a step of a file's save came to: its outcome (Saved where it went well), or that the file
// changed meanwhile.
struct Attempt {
    SaveOutcome outcome;
    bool changed = false;
};

// One file a save writes, as planned: the file read and its edits, or, for a file that is not
// there, all the text it is made with.
struct FileWrite {
    ConfigPaths paths;
    ReadConfig *read = nullptr; // none: the save makes the file
    FilePlan plan;              // for a file read
    std::string text;           // for a file made
    // Made ready: its new file waits beside it (none where it goes to the backup whole).
    bool ready = false;
    bool madeFolder = false; // its folder was made for it
};

// Checks the file and makes its new file ready beside it, under the save's lock, changing
// nothing the server reads. A file read: its name must still lead to that file, unchanged (a
// symbolic link, a file that is not regular and one with several names are refused); the new
// file is written from what was read with the edits, checked to read as the edits mean, given
// the file's rights and synced. A file made: its name must still be free (a link there, even one
// that leads nowhere, is refused, as is anything but a regular file; a regular file is a change);
// its folder is made where it is missing, and the new file written and synced, mode 0644. A
// signal (see SaveInterruption.h) stops it. Where it does not end Saved, nothing is left behind.
Attempt prepareWrite(FileWrite &write, const ChangeWatch &watch, const FileOps &ops);

// Puts the file made ready in place: the new file swapped into the file's place, the previous
// file becoming the backup (see swapIntoPlace), after a last look that it is the file read,
// unchanged; or the file read goes to the backup whole; or the file made takes its name, which
// fails where a file took the name meanwhile (a change). Where it changed, nothing is left
// behind.
Attempt commitWrite(FileWrite &write, const ChangeWatch &watch, const FileOps &ops);

// Removes what prepareWrite left for a file that is not to be committed.
void discardWrite(FileWrite &write, const FileOps &ops);

} // namespace config_save
