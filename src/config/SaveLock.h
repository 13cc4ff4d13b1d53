// SPDX-License-Identifier: MIT
#pragma once

#include "config/SaveOutcome.h"

#include <chrono>
#include <optional>
#include <string>

namespace config {

// An exclusive advisory lock on the configuration's folder, held while it lives: saves of every
// instance take it before they touch the new file, so only one writes it at a time. The lock
// is the folder's own (flock on the folder opened read-only), so it needs no file of its own
// and ends with the process, however that ends.
class SaveLock {
public:
    // Waits up to `patience` for another save to finish. On failure `failure()` says why.
    SaveLock(const std::string &folder, std::chrono::milliseconds patience);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    const std::optional<SaveOutcome> &failure() const { return failure_; }
    // The folder, open for syncing after the swap.
    int folderFd() const { return fd_; }

private:
    int fd_ = -1;
    std::optional<SaveOutcome> failure_;
};

} // namespace config
