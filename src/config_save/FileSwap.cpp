// SPDX-License-Identifier: MIT
#include "config_save/FileSwap.h"

#include "config_save/FileRights.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace config {

namespace {
bool exchangeUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

bool hardLinksUnsupported(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP ||
           error == ENOSYS;
}

int exchangeNames(const char *a, const char *b) {
    return renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}

int setAttribute(int fd, const char *name, const void *value, std::size_t size) {
    return fsetxattr(fd, name, value, size, 0);
}

// Where the names cannot be swapped: the previous configuration is kept under a temporary name
// first, by a hard link or, without hard links, a copy.
SaveOutcome swapThroughTemporaryName(const ConfigPaths &paths, const FileOps &ops) {
    const char *previous = paths.previous.c_str();
    if (ops.unlink(previous) != 0 && errno != ENOENT)
        return failedStep(SaveStep::Remove, errno, paths.previous);
    if (ops.link(paths.config.c_str(), previous) != 0) {
        if (!hardLinksUnsupported(errno))
            return failedStep(SaveStep::Link, errno, paths.config, paths.previous);
        if (ops.copy(paths.config.c_str(), previous) != 0) {
            const SaveOutcome failed =
                failedStep(SaveStep::Copy, errno, paths.config, paths.previous);
            ops.unlink(previous);
            return failed;
        }
    }
    if (ops.rename(paths.newFile.c_str(), paths.config.c_str()) != 0) {
        const SaveOutcome failed = failedStep(SaveStep::Move, errno, paths.newFile, paths.config);
        ops.unlink(previous);
        return failed;
    }
    if (ops.rename(previous, paths.backup.c_str()) != 0)
        return unfinishedStep(SaveStep::Move, errno, paths.previous, paths.backup);
    return {};
}
} // namespace

FileOps posixFileOps() {
    return {::unlink, ::link, ::rename, exchangeNames, copyWithRights, setAttribute, ::fsync};
}

SaveOutcome swapIntoPlace(const ConfigPaths &paths, const FileOps &ops) {
    if (ops.exchange(paths.newFile.c_str(), paths.config.c_str()) != 0) {
        if (exchangeUnsupported(errno))
            return swapThroughTemporaryName(paths, ops);
        return failedStep(SaveStep::Move, errno, paths.newFile, paths.config);
    }
    // The new file's name now holds the previous configuration.
    if (ops.rename(paths.newFile.c_str(), paths.backup.c_str()) != 0)
        return unfinishedStep(SaveStep::Move, errno, paths.newFile, paths.backup);
    return {};
}

} // namespace config
