// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <sys/stat.h>

namespace config_save {

// What tells a file, and its content, from another: its device and inode, and its size and times
// of modification and change, as the opened file has them.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    struct timespec changed {};
};

FileIdentity identityOf(const struct stat &status);

// The file open as `fd` is still the one read, unchanged. `renamed`: it has been renamed since,
// which changes its change time, so that time is not compared.
bool unchangedSince(int fd, const FileIdentity &read, bool renamed = false);

// The name leads to the file read, not followed if it is a symbolic link.
bool nameIsFile(const std::string &path, const FileIdentity &read);

} // namespace config_save
