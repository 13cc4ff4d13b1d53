// SPDX-License-Identifier: MIT
#include "config_save/CopyAhead.h"

#include "config_save/EditedCopy.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace config_save {

CopyAhead::CopyAhead(int configFd, int newFd, std::string newPath, off_t size)
    : in_(configFd), out_(newFd), newPath_(std::move(newPath)), writeback_(newFd),
      copier_(&CopyAhead::copyAll, this, size) {}

CopyAhead::~CopyAhead() {
    stopping_ = true;
    if (copier_.joinable())
        copier_.join();
    writeback_.stop();
    if (out_ >= 0) {
        close(out_);
        ::unlink(newPath_.c_str());
    }
}

// Copies in chunks, each handed to the disk as soon as it is in (see Writeback), as the save's
// own copy does; a copy the file system refuses ends where it is, and the save copies the rest
// itself.
void CopyAhead::copyAll(off_t size) {
    off_t inAt = 0, outAt = 0;
    while (!stopping_ && inAt < size) {
        const std::size_t want = std::size_t(std::min(size - inAt, kWritebackChunk));
        const ssize_t copied = copy_file_range(in_, &inAt, out_, &outAt, want, 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            break;
        writeback_.start(outAt - copied, copied);
    }
    copied_ = outAt;
}

CopyAhead::Copy CopyAhead::take() {
    if (copier_.joinable())
        copier_.join();
    writeback_.stop();
    Copy copy{out_, copied_};
    out_ = -1;
    return copy;
}

} // namespace config_save
