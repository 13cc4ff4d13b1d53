// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_reader/ConfigScanner.h"
#include "config_reader/RewritePlan.h"
#include "config_save/ConfigPaths.h"
#include "config_save/FileOps.h"
#include "config_save/SaveOutcome.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace config_save {

// What a save makes of one file, decided on what the file holds as the save reads it.
struct FilePlan {
    std::optional<SaveOutcome> refusal;            // the save does not write it: why
    std::vector<config_reader::RewritePlan> plans; // its edits, section by section, in order
    bool changed = false;    // the file no longer holds what the save was decided on
    bool removeFile = false; // the edits would leave it no section: it becomes the backup instead
};
using FilePlanner = std::function<FilePlan(const config_reader::ConfigIndex &)>;

// What one attempt at a file came to: its outcome, or that the file changed meanwhile and the
// save is to start over.
struct Attempt {
    SaveOutcome outcome;
    bool changed = false;
};

// Feeds the whole file open at `fd` to the scanner, read ahead in a thread of its own: the error
// number of a failed read, or 0.
int feedWhole(int fd, config_reader::ConfigScanner &scanner);

// One attempt at saving into the file at paths.config, under the save's lock: the file is
// opened (a symbolic link, a file that is not regular and one with several names are refused),
// read with `options`, handed to the planner, written anew with the edits beside it, checked to
// read as the edits mean, given the file's rights, synced, and swapped into its place, the
// previous file becoming the backup (see saveGamma).
Attempt attemptFileSave(const ConfigPaths &paths, const config_reader::ScanOptions &options,
                        const FilePlanner &planner, const FileOps &ops);

// Makes the file at paths.config, which is not there yet, with the text: written beside it,
// synced, mode 0644, then linked to its name, which fails where a file took the name meanwhile
// (the attempt then counts as changed). Its folder is made first where it is missing.
Attempt createFile(const ConfigPaths &paths, const std::string &text, const FileOps &ops);

} // namespace config_save
