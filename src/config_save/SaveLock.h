// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/SaveOutcome.h"

#include <chrono>
#include <optional>
#include <string>

namespace config_save {

// An exclusive lock that saves of every instance take before they touch the new file, so only
// one writes it at a time; it ends with the process, however that ends. It is a flock on a lock
// file of mode 0600 that the save creates: for the system's configuration a file in /run,
// where only root may create or open one, so no other user can take the lock and delay a save.
class SaveLock {
public:
    // Waits up to `patience` for another save to finish, or until `interruption` tells of a
    // signal (see SaveInterruption.h). On failure `failure()` says why.
    SaveLock(const std::string &lockPath, std::chrono::milliseconds patience,
             int (*interruption)() = nullptr);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    const std::optional<SaveOutcome> &failure() const { return failure_; }

private:
    int fd_ = -1;
    std::optional<SaveOutcome> failure_;
};

} // namespace config_save
