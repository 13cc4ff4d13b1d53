// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "config_save/SaveOutcome.h"

#include <cstddef>

namespace config {

// The file-system calls of a save, so that their failures can be provoked.
struct FileOps {
    int (*unlink)(const char *path);
    int (*link)(const char *existing, const char *newPath);
    int (*rename)(const char *from, const char *to);
    // Swaps what the two names hold in one step (renameat2 with RENAME_EXCHANGE).
    int (*exchange)(const char *a, const char *b);
    // Makes `to` a copy of the file `from`: its bytes, owner, mode and extended attributes.
    int (*copy)(const char *from, const char *to);
    int (*setAttribute)(int fd, const char *name, const void *value, std::size_t size);
    int (*syncFolder)(int fd);
};

FileOps posixFileOps();

// Puts the complete new file in the configuration's place and keeps the previous configuration
// as the backup. The configuration's name always names a complete file, and the old backup is
// replaced only once the new file has taken the configuration's name:
//  - the new file and the configuration swap names in one step, and the previous
//    configuration, now under the new file's name, is renamed to the backup;
//  - where the file system cannot swap, the configuration is hard-linked (or, without hard
//    links, copied) to a temporary name, the new file renamed over the configuration, and the
//    temporary name renamed over the backup.
// A failure before the configuration is replaced leaves the configuration and the backup as
// they were, and the new file for the caller to remove. A failure after it is a save that
// did not finish: the outcome is Saved with the step that failed.
SaveOutcome swapIntoPlace(const ConfigPaths &paths, const FileOps &ops);

} // namespace config
