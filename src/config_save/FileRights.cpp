// SPDX-License-Identifier: MIT
#include "config_save/FileRights.h"

#include "safe_file/RegularFile.h"
#include "safe_file/WriteFully.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace config_save {

namespace {
// The names of the file's extended attributes, each ending in a zero byte; empty where the file
// system keeps none.
bool attributeNames(int fd, std::vector<char> &names) {
    for (;;) {
        const ssize_t size = flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        names.resize(std::size_t(size));
        const ssize_t got = flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(std::size_t(got));
            return true;
        }
        if (errno != ERANGE) // ERANGE: an attribute was added meanwhile; ask again
            return false;
    }
}

bool attributeValue(int fd, const char *name, std::vector<char> &value) {
    for (;;) {
        const ssize_t size = fgetxattr(fd, name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(std::size_t(size));
        const ssize_t got = fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(std::size_t(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

bool has(const std::vector<char> &names, const char *name) {
    for (std::size_t at = 0; at < names.size();) {
        const char *candidate = names.data() + at;
        if (std::strcmp(candidate, name) == 0)
            return true;
        at += std::strlen(candidate) + 1;
    }
    return false;
}

// The file `to` ends with exactly the extended attributes of `from`: those it got on its own
// (an access ACL from its folder's default ACL) go, then each of `from`'s is given.
bool keepAttributes(int from, int to, const FileOps &ops) {
    std::vector<char> names, own;
    if (!attributeNames(from, names) || !attributeNames(to, own))
        return false;
    for (std::size_t at = 0; at < own.size();) {
        const char *name = own.data() + at;
        at += std::strlen(name) + 1;
        if (!has(names, name) && fremovexattr(to, name) != 0 && errno != ENODATA)
            return false;
    }
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size();) {
        const char *name = names.data() + at;
        at += std::strlen(name) + 1;
        if (!attributeValue(from, name, value)) {
            if (errno == ENODATA) // removed meanwhile
                continue;
            return false;
        }
        if (ops.setAttribute(to, name, value.data(), value.size()) != 0)
            return false;
    }
    return true;
}
// Both files have the same extended attributes, each with the same value.
bool sameAttributes(int from, int to) {
    std::vector<char> names, own;
    if (!attributeNames(from, names) || !attributeNames(to, own) || names.size() != own.size())
        return false;
    std::vector<char> value, kept;
    for (std::size_t at = 0; at < names.size();) {
        const char *name = names.data() + at;
        at += std::strlen(name) + 1;
        if (!attributeValue(from, name, value) || !attributeValue(to, name, kept) || value != kept)
            return false;
    }
    return true;
}

} // namespace

bool keepRights(int from, const struct stat &status, int to, const FileOps &ops) {
    struct stat now {};
    if (fstat(to, &now) != 0)
        return false;
    // Owner first: a change of owner may clear mode bits that the chmod then sets again.
    if ((now.st_uid != status.st_uid || now.st_gid != status.st_gid) &&
        fchown(to, status.st_uid, status.st_gid) != 0)
        return false;
    // The mode last: its group bits are the mask of an access ACL the attributes gave.
    if (!keepAttributes(from, to, ops) || fchmod(to, status.st_mode & 07777) != 0)
        return false;
    if (!sameAttributes(from, to)) {
        errno = ENOTSUP;
        return false;
    }
    return true;
}

int copyWithRights(const char *from, const char *to) {
    const safe_file::OpenedFile source = safe_file::openRegularFile(from);
    if (source.fd < 0) {
        errno = source.problem == safe_file::OpenedFile::Problem::Error ? source.error : EINVAL;
        return -1;
    }
    const int target = open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (target < 0) {
        const int error = errno;
        close(source.fd);
        errno = error;
        return -1;
    }
    bool copied = true;
    char block[64 * 1024];
    while (copied) {
        const ssize_t count = read(source.fd, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            copied = count == 0;
            break;
        }
        copied = safe_file::writeFully(target, block, std::size_t(count)) == std::size_t(count);
    }
    // The rights once the bytes are in: a write takes some away (security.capability).
    copied = copied && keepRights(source.fd, source.status, target, posixFileOps()) &&
             fsync(target) == 0;
    int error = errno;
    if (close(target) != 0 && copied) {
        error = errno;
        copied = false;
    }
    close(source.fd);
    if (!copied) {
        unlink(to);
        errno = error;
        return -1;
    }
    return 0;
}

} // namespace config_save
