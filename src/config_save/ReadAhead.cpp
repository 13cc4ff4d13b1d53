// SPDX-License-Identifier: MIT
#include "config_save/ReadAhead.h"

#include <cerrno>
#include <unistd.h>

namespace config_save {

ReadAhead::ReadAhead(int fd, std::size_t blockSize, std::size_t blocks) : fd_(fd), blocks_(blocks) {
    for (Block &block : blocks_)
        block.bytes.resize(blockSize);
    reader_ = std::thread(&ReadAhead::readAll, this);
}

ReadAhead::~ReadAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    reader_.join();
}

// Fills the blocks in turn, each once the taker has let it go; ends with an empty block at the
// end of the file or at a failed read.
void ReadAhead::readAll() {
    off_t at = 0;
    for (std::size_t index = 0;; ++index) {
        Block &block = blocks_[index % blocks_.size()];
        {
            std::unique_lock lock(mutex_);
            // A block is free again once the taker has moved past it.
            changed_.wait(lock, [&] { return stopping_ || !block.ready; });
            if (stopping_)
                return;
        }
        ssize_t got;
        do
            got = pread(fd_, block.bytes.data(), block.bytes.size(), at);
        while (got < 0 && errno == EINTR);
        const int error = got < 0 ? errno : 0;
        {
            const std::lock_guard lock(mutex_);
            block.size = got > 0 ? std::size_t(got) : 0;
            block.ready = true;
            if (got <= 0)
                error_ = error;
        }
        changed_.notify_all();
        if (got <= 0)
            return;
        at += got;
    }
}

std::span<const char> ReadAhead::next() {
    std::unique_lock lock(mutex_);
    if (holding_) {
        blocks_[(taken_ - 1) % blocks_.size()].ready = false;
        holding_ = false;
        changed_.notify_all();
    }
    Block &block = blocks_[taken_ % blocks_.size()];
    changed_.wait(lock, [&] { return block.ready; });
    if (block.size == 0)
        return {};
    ++taken_;
    holding_ = true;
    return {block.bytes.data(), block.size};
}

} // namespace config_save
