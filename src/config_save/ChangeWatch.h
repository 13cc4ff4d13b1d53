// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace config_save {

// Tells whether files opened as descriptors are written to, or have their times, mode, owner,
// extended attributes or links changed, each from the moment it is watched: an edit whose
// modification time is put back still shows, even after a rename that changes the file's change
// time. One watch serves all the files of a save. Where the kernel gives no watch, it tells
// nothing, and the times alone are compared.
class ChangeWatch {
public:
    // `kernelWatch` false: the times alone, for a reading that only learns what the files hold
    // (making and closing the kernel's watch costs more than the whole reading of a few small
    // files: its close waits for the kernel, some 10 ms).
    explicit ChangeWatch(bool kernelWatch = true);
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch &) = delete;
    ChangeWatch &operator=(const ChangeWatch &) = delete;

    // Watches the file open at `fd` from now on; the number that tells of it.
    int add(int fd);

    // The file's bytes were written.
    bool written(int file) const { return (seen(file) & kWritten) != 0; }
    // That, or anything else about the file changed (its times, mode, owner, attributes, links).
    bool touched(int file) const { return (seen(file) & (kWritten | kAttributes)) != 0; }

private:
    static constexpr std::uint32_t kWritten = 1, kAttributes = 2;
    std::uint32_t seen(int file) const;
    void collect() const;

    int inotify_ = -1;
    std::vector<int> watches_;                  // each file's watch descriptor, or -1
    mutable std::map<int, std::uint32_t> seen_; // by watch descriptor
    mutable bool overflowed_ = false;
};

// One file of a watch.
struct WatchedFile {
    const ChangeWatch &watch;
    int file;
    bool written() const { return watch.written(file); }
    bool touched() const { return watch.touched(file); }
};

} // namespace config_save
