// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_save/Writeback.h"

#include <sys/types.h>

namespace config_save {

// Writes the new file from the configuration with a save's edits, in order: the bytes between
// them are copied by the kernel (copy_file_range) where the file system lets it, else read and
// written; every few MiB the kernel is asked to start writing the new file to the disk (see
// Writeback).
// Where the new file already holds the configuration's first `copied` bytes (see CopyAhead),
// those bytes are kept as they are until an edit changes the length: edits of the same length
// are written over them, and only what follows a longer or shorter one is copied again.
class EditedCopy {
public:
    EditedCopy(int configFd, int newFd, off_t copied = 0)
        : in_(configFd), out_(newFd), copied_(copied), writeback_(newFd) {}

    // Copies the configuration up to the edit, writes its text, and goes on after it.
    bool apply(const config_reader::Edit &edit);
    // Copies the rest of the configuration, up to `size`, and cuts off any copied byte past the
    // new file's end; the caller syncs the new file.
    bool finish(off_t size);

    // After a failure: the error number, and whether reading the configuration failed (rather
    // than writing the new file). A configuration that ended before `size` has changed.
    int error() const { return error_; }
    bool readFailed() const { return readFailed_; }
    bool configEndedEarly() const { return endedEarly_; }

private:
    bool copyTo(off_t end);
    bool keepCopied(off_t end);
    bool copyByReading(off_t end);
    bool write(const char *data, std::size_t size);
    bool failRead(int error);
    bool failWrite(int error);
    void startWriteback();

    int in_, out_;
    off_t at_ = 0;      // the next byte of the configuration to copy
    off_t written_ = 0; // bytes written to the new file
    off_t writebackFrom_ = 0;
    off_t copied_; // bytes already in the new file, as they are in the configuration
    bool kernelCopies_ = true;
    int error_ = 0;
    bool readFailed_ = false;
    bool endedEarly_ = false;
    Writeback writeback_;
};

} // namespace config_save
