// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace gamma_keeper {

// Tells when the login entry at a path may have changed: made, written, replaced or removed.
// It watches the entry's folder, or, where that is not there yet, the nearest folder above it
// that is, and follows the folders as they are made.
class EntryWatch {
public:
    explicit EntryWatch(std::string entry);
    ~EntryWatch();
    EntryWatch(const EntryWatch &) = delete;
    EntryWatch &operator=(const EntryWatch &) = delete;

    int fd() const { return inotify_; }
    // Reads what the kernel told; true where the entry may have changed.
    bool take();

private:
    void arm();

    std::string entry_;
    int inotify_ = -1;
    int watch_ = -1;
};

} // namespace gamma_keeper
