// SPDX-License-Identifier: MIT
#pragma once

#include "config/ConfigPaths.h"
#include "config/SaveOutcome.h"

namespace config {

// The file-system calls of a swap, so that their failures can be provoked.
struct FileOps {
    int (*unlink)(const char *path);
    int (*link)(const char *existing, const char *newPath);
    int (*rename)(const char *from, const char *to);
};

FileOps posixFileOps();

// Puts the complete new file in the configuration's place and keeps the previous configuration
// as the backup, so that the configuration's name always names a complete file:
// the old backup goes, the configuration is hard-linked to the backup name, and the new file is
// renamed over the configuration in one step. Where the file system has no hard links, the
// configuration is renamed to the backup instead, and renamed back if the new file cannot take
// its place. Each step runs only when the one before succeeded; the first that fails is the
// outcome.
SaveOutcome swapIntoPlace(const ConfigPaths &paths, const FileOps &ops);

} // namespace config
