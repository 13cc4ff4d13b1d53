// SPDX-License-Identifier: MIT
#include "config_save/FileIdentity.h"

namespace config_save {

namespace {
// Records a file's identity from its status and later checks it in two ways: through the
// descriptor for unchanged content, and through the name for the same device and inode.
bool same(const struct timespec &a, const struct timespec &b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
} // namespace

FileIdentity identityOf(const struct stat &status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool unchangedSince(int fd, const FileIdentity &read, bool renamed) {
    struct stat now {};
    // A file that cannot be examined counts as changed.
    if (fstat(fd, &now) != 0)
        return false;
    return now.st_dev == read.device && now.st_ino == read.inode && now.st_size == read.size &&
           same(now.st_mtim, read.modified) && (renamed || same(now.st_ctim, read.changed));
}

bool nameIsFile(const std::string &path, const FileIdentity &read) {
    struct stat now {};
    // Without following links, a symbolic link fails the regular-file test even if it leads to the
    // file read.
    return lstat(path.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == read.device &&
           now.st_ino == read.inode;
}

} // namespace config_save
