// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace config_save {

// How many bytes of a new file are written before the kernel is asked to start writing them.
inline constexpr off_t kWritebackChunk = 8 << 20;

// Asks the kernel to start writing ranges of a new file to the disk (sync_file_range), so that
// the sync at the end of a large save finds little left to do. The asking submits the writes,
// and on most file systems places the blocks, in the thread that asks: here that is a thread of
// its own, started at the first range, so that the copy goes on meanwhile. Where no thread can
// be started, the caller asks itself.
class Writeback {
public:
    explicit Writeback(int fd) : fd_(fd) {}
    // Waits for the request under way and drops the rest: the file's sync writes them.
    ~Writeback() { stop(); }
    Writeback(const Writeback &) = delete;
    Writeback &operator=(const Writeback &) = delete;

    // The `length` bytes at `from` are written.
    void start(off_t from, off_t length);
    // As the destructor; the file may be handed on after it.
    void stop();

private:
    struct Range {
        off_t from, length;
    };
    void run();

    int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Range> ranges_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace config_save
