// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace gamma_keeper {

// Tells when the login entry at a path may have changed: made, written, replaced or removed.
// It watches the entry's folder, or, where that is not there yet, the nearest folder above it
// that is, and follows the folders as they are made and removed. Only what happens to the
// entry's own name (or to the next folder on its way) counts, each change once; the other files
// of the folder, and the events of a watch already given up, are passed over.
class EntryWatch {
public:
    explicit EntryWatch(std::string entry);
    ~EntryWatch();
    EntryWatch(const EntryWatch &) = delete;
    EntryWatch &operator=(const EntryWatch &) = delete;

    int fd() const { return inotify_; }
    // Reads what the kernel told, without waiting; true where the entry may have changed.
    bool take();

private:
    void arm();

    std::string entry_;
    int inotify_ = -1;
    int watch_ = -1;
    std::string folder_; // the folder watched
    std::string name_;   // the name in it that counts: the entry's, or the next folder's
};

} // namespace gamma_keeper
