// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace config_save {

// Reads a file from its start to its end in blocks, in a thread of its own, a few blocks ahead
// of the one taking them: the copy from the kernel into the blocks runs beside the work on the
// block before, so that a pass over a large file costs the longer of the two, not their sum.
class ReadAhead {
public:
    ReadAhead(int fd, std::size_t blockSize = 256 << 10, std::size_t blocks = 4);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The next block, in the file's order; it stays valid until the next call. Empty at the end
    // of the file, or where a read failed: error() then tells why.
    std::span<const char> next();
    int error() const { return error_; }

private:
    struct Block {
        std::vector<char> bytes;
        std::size_t size = 0;
        bool ready = false;
    };
    void readAll();

    int fd_;
    std::vector<Block> blocks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t taken_ = 0; // blocks handed out, counting from the first
    bool holding_ = false;  // the one handed out last is still in use
    bool stopping_ = false;
    int error_ = 0;
    std::thread reader_;
};

} // namespace config_save
