// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace config_save {

// Tells whether the file opened as a descriptor is written to, or has its times, mode, owner,
// extended attributes or links changed, from the moment the watch is made: an edit whose
// modification time is put back still shows, even after a rename that changes the file's change
// time. Where the kernel gives no watch, it tells nothing, and the times alone are compared.
class ChangeWatch {
public:
    explicit ChangeWatch(int fd);
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch &) = delete;
    ChangeWatch &operator=(const ChangeWatch &) = delete;

    // The file's bytes were written.
    bool written() const { return (seen() & kWritten) != 0; }
    // That, or anything else about the file changed (its times, mode, owner, attributes, links).
    bool touched() const { return (seen() & (kWritten | kAttributes)) != 0; }

private:
    static constexpr std::uint32_t kWritten = 1, kAttributes = 2;
    std::uint32_t seen() const;

    int inotify_ = -1;
    mutable std::uint32_t seen_ = 0;
};

} // namespace config_save
