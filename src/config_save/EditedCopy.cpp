// SPDX-License-Identifier: MIT
#include "config_save/EditedCopy.h"

#include "safe_file/WriteFully.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace config_save {

namespace {
// Builds the new file by moving two positions forward: at_ in the configuration and written_ in
// the new file. Each apply() copies up to its edit, writes the text and skips the bytes replaced;
// finish() copies the tail. Edits must come in ascending order without overlap, since copyTo()
// does not step back. A failure returns false up the chain, with its cause kept for the caller.
constexpr std::size_t kBlock = 1 << 20;

} // namespace

bool EditedCopy::failRead(int error) {
    error_ = error;
    readFailed_ = true;
    return false;
}

bool EditedCopy::failWrite(int error) {
    error_ = error;
    return false;
}

void EditedCopy::startWriteback() {
    if (written_ - writebackFrom_ >= kWritebackChunk) {
        writeback_.start(writebackFrom_, written_ - writebackFrom_);
        writebackFrom_ = written_;
    }
}

bool EditedCopy::write(const char *data, std::size_t size) {
    const std::size_t done = safe_file::writeFully(out_, data, size);
    written_ += off_t(done);
    if (done < size)
        return failWrite(errno);
    startWriteback();
    return true;
}

bool EditedCopy::copyByReading(off_t end) {
    std::vector<char> block(std::size_t(std::min<off_t>(end - at_, off_t(kBlock))));
    while (at_ < end) {
        const std::size_t want = std::size_t(std::min<off_t>(end - at_, off_t(block.size())));
        const ssize_t got = pread(in_, block.data(), want, at_);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failRead(errno);
        // End of file before `end`: no errno applies, so the error is 0 and endedEarly_ tells the
        // cause.
        if (got == 0) {
            endedEarly_ = true;
            return failRead(0);
        }
        if (!write(block.data(), std::size_t(got)))
            return false;
        at_ += got;
    }
    return true;
}

// Steps over the bytes up to `end` that the new file already holds in their place.
bool EditedCopy::keepCopied(off_t end) {
    // The copied bytes are in place only while both positions agree: after 5 bytes are replaced by
    // 7, written_ is 2 ahead of at_, and what follows is copied again.
    if (at_ >= end || written_ != at_ || at_ >= copied_)
        return true;
    const off_t kept = std::min(end, copied_);
    // Later writes go to the descriptor's own offset, so it must move past the kept bytes too.
    if (lseek(out_, kept, SEEK_SET) != kept)
        return failWrite(errno);
    at_ = written_ = writebackFrom_ = kept;
    return true;
}

bool EditedCopy::copyTo(off_t end) {
    if (!keepCopied(end))
        return false;
    while (kernelCopies_ && at_ < end) {
        const std::size_t want = std::size_t(std::min<off_t>(end - at_, kWritebackChunk));
        // The kernel advances at_ through the pointer, and out_ by its own offset; only written_
        // is left to add.
        const ssize_t copied = copy_file_range(in_, &at_, out_, nullptr, want, 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0) {
            // The file system cannot copy these files, or one of them failed: reading and
            // writing goes on, and tells which.
            kernelCopies_ = false;
            break;
        }
        if (copied == 0) {
            endedEarly_ = true;
            return failRead(0);
        }
        written_ += copied;
        startWriteback();
    }
    return at_ >= end || copyByReading(end);
}

bool EditedCopy::apply(const config_reader::Edit &edit) {
    if (!copyTo(edit.begin) || !write(edit.text.data(), edit.text.size()))
        return false;
    at_ = edit.end;
    return true;
}

bool EditedCopy::finish(off_t size) {
    if (!copyTo(size))
        return false;
    // With 100 bytes copied and an edit 3 shorter, written_ ends at 97, and the 3 stale bytes
    // after it are cut off.
    if (copied_ > written_ && ftruncate(out_, written_) != 0)
        return failWrite(errno);
    return true;
}

} // namespace config_save
