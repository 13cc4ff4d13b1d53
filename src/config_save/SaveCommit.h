// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ChangeWatch.h"
#include "config_save/FileOps.h"
#include "config_save/SaveOutcome.h"
#include "config_save/SaveTransaction.h"

#include <functional>
#include <vector>

namespace config_save {

// What the files of a save came to: the outcome of each file written, in the order of the
// writes, then, where one was not, why (the files after it were not written either).
// `startOver`: a change was seen before anything was written; nothing was, and the save may
// read the files again and start over.
struct Committed {
    std::vector<SaveOutcome> outcomes;
    bool startOver = false;
};

// Writes the files of one save, as one transaction under its lock: first every file is checked
// and its new file made ready (prepareWrite), then `sameFiles` tells whether the server would
// still read the files the save read (its folders are listed again), and only then is each put
// in place (commitWrite), one after the other. So a refusal, a failure or a change found before
// the first is in place leaves every file as it was, and each file is written, and backed up,
// once. A change found once a file is in place is told as it is, never retried over: the files
// written are saved, the one that changed was not, nor any after it. A signal (see
// SaveInterruption.h) stops it before the next file is put in place.
Committed commitFiles(std::vector<FileWrite> &writes, const ChangeWatch &watch, const FileOps &ops,
                      const std::function<bool()> &sameFiles);

} // namespace config_save
