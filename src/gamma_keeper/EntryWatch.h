// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace gamma_keeper {

// Tells when the login entry at a path may have changed: made, written, replaced or removed.
// It watches the entry's folder, or, where that is not there yet, the nearest folder above it
// that is, and follows the folders as they are made and removed; where the entry is a link, the
// folder of the file it leads to too (a dotfile manager edits that one). Only what happens to
// the entry's own name (or to the next folder on its way, or to the linked file's name) counts,
// each change once; the other files of the folders, and the events of a watch already given
// up, are passed over.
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
    // A folder watched, and the name in it that counts.
    struct Place {
        int watch = -1;
        std::string folder, name;
    };
    void arm();
    void armLinked();
    void watch(Place &place, const std::string &folder, const std::string &name);

    std::string entry_;
    int inotify_ = -1;
    Place entryPlace_;  // the entry's folder, or the nearest above it that is there
    Place linkedPlace_; // where the entry is a link: the folder of the file it leads to
};

} // namespace gamma_keeper
