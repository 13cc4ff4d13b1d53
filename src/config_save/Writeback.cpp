// SPDX-License-Identifier: MIT
#include "config_save/Writeback.h"

#include <fcntl.h>
#include <system_error>

namespace config_save {

// Queues byte ranges under mutex_ for one worker thread, which takes them oldest first and passes
// them to sync_file_range. stop() sets stopping_, wakes the worker and joins it; ranges given to
// start() after that are dropped.
void Writeback::start(off_t from, off_t length) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        ranges_.push_back({from, length});
    }
    if (thread_.joinable()) {
        changed_.notify_one();
        return;
    }
    try {
        thread_ = std::thread(&Writeback::run, this);
    } catch (const std::system_error &) {
        const std::lock_guard lock(mutex_);
        // Includes the range just queued. thread_ stays unjoinable, so the next start() tries
        // again to create the worker.
        for (const Range &range : ranges_)
            sync_file_range(fd_, range.from, range.length, SYNC_FILE_RANGE_WRITE);
        ranges_.clear();
    }
}

void Writeback::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void Writeback::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !ranges_.empty(); });
        if (stopping_)
            return;
        const Range range = ranges_.front();
        ranges_.erase(ranges_.begin());
        // Unlocked during the call, so that start() can queue further ranges without waiting for
        // it.
        lock.unlock();
        sync_file_range(fd_, range.from, range.length, SYNC_FILE_RANGE_WRITE);
        lock.lock();
    }
}

} // namespace config_save
