// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace config_save {

// The moments of a save at which another program may change the configuration: after it is
// opened, between reading it and writing the new file from it, while the new file is written,
// and right before the new file takes its name; and those at which a signal may come once it
// has: right after, and once the previous file has the backup's name.
enum class SaveMoment { Opened, Read, Copying, Swapping, Swapped, BackedUp };

// The file-system calls of a save, so that their failures can be provoked, and a call at each
// moment above, so that a change of the configuration meanwhile can be.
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
    void (*reached)(SaveMoment moment);
    // The signal that asked the save to stop (see SaveInterruption.h), or 0.
    int (*interruption)();
};

FileOps posixFileOps();

} // namespace config_save
