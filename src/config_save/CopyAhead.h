// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/Writeback.h"

#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>

namespace config_save {

// Copies a large configuration into the save's new file, byte for byte, in a thread of its own,
// while the save is still reading it to learn where its edits go: the edits are then made on the
// copy, and only what follows an edit that changes the length is copied again. A save of a
// Gamma line as long as the one it replaces costs about one copy of the file, not a read and a
// copy after it.
class CopyAhead {
public:
    // Below this size the copy ahead would cost more than it saves.
    static constexpr off_t kFrom = 8 << 20;

    // Starts copying `size` bytes of `configFd` into the new file `newFd`, just made at `newPath`;
    // the copy owns it from here on.
    CopyAhead(int configFd, int newFd, std::string newPath, off_t size);
    // Stops the copy; the new file is removed, unless it was taken.
    ~CopyAhead();
    CopyAhead(const CopyAhead &) = delete;
    CopyAhead &operator=(const CopyAhead &) = delete;

    // Waits for the copy and hands over the new file: its descriptor and how many bytes from the
    // start were copied; the save then owns the file.
    struct Copy {
        int fd = -1;
        off_t bytes = 0;
    };
    Copy take();

private:
    void copyAll(off_t size);

    int in_;
    int out_;
    std::string newPath_;
    std::atomic<bool> stopping_{false};
    off_t copied_ = 0; // written by the copying thread alone, read after it has ended
    Writeback writeback_;
    std::thread copier_; // last: it starts the copy, which uses all of the above
};

} // namespace config_save
