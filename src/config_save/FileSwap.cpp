// SPDX-License-Identifier: MIT
#include "config_save/FileSwap.h"

#include "config_save/FileRights.h"
#include "config_save/SaveInterruption.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace config_save {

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

SaveOutcome changed(const ConfigPaths &paths) {
    return failedStep(SaveStep::Changed, 0, paths.config);
}

// What tells whether the configuration is still the file read, unchanged.
struct ReadFile {
    const FileIdentity &identity;
    int fd;
    const WatchedFile &watch;
};

// What the save itself has done to the configuration since it read it.
enum class Since {
    Nothing,
    Renamed, // changes its change time alone
    Linked,  // changes its change time and its links, which the watch tells as any change
};

// The file under `name` is the configuration read, unchanged.
bool stillRead(const std::string &name, const ReadFile &read, Since since = Since::Nothing) {
    return nameIsFile(name, read.identity) &&
           unchangedSince(read.fd, read.identity, since != Since::Nothing) &&
           !(since == Since::Linked ? read.watch.written() : read.watch.touched());
}

SaveOutcome saved(const ConfigPaths &paths) {
    SaveOutcome outcome;
    outcome.previous = paths.backup;
    return outcome;
}

SaveOutcome unfinished(SaveStep step, int error, const std::string &previous,
                       const std::string &backup) {
    SaveOutcome outcome = unfinishedStep(step, error, previous, backup);
    outcome.previous = previous;
    return outcome;
}

// Where the names cannot be swapped: the previous configuration is kept under a temporary name
// first, by a hard link or, without hard links, a copy.
SaveOutcome swapThroughTemporaryName(const ConfigPaths &paths, const FileOps &ops,
                                     const ReadFile &read) {
    const char *previous = paths.previous.c_str();
    if (ops.unlink(previous) != 0 && errno != ENOENT)
        return failedStep(SaveStep::Remove, errno, paths.previous);
    // A new name changes the file's change time.
    const bool linked = ops.link(paths.config.c_str(), previous) == 0;
    if (linked) {
        if (!stillRead(paths.previous, read, Since::Linked)) {
            ops.unlink(previous);
            return changed(paths);
        }
    } else {
        if (!hardLinksUnsupported(errno))
            return failedStep(SaveStep::Link, errno, paths.config, paths.previous);
        if (ops.copy(paths.config.c_str(), previous) != 0) {
            const SaveOutcome failed =
                failedStep(SaveStep::Copy, errno, paths.config, paths.previous);
            ops.unlink(previous);
            return failed;
        }
    }
    // The last look before the configuration is replaced: nothing can swap it back here.
    if (!stillRead(paths.config, read, linked ? Since::Linked : Since::Nothing)) {
        ops.unlink(previous);
        return changed(paths);
    }
    if (ops.rename(paths.newFile.c_str(), paths.config.c_str()) != 0) {
        const SaveOutcome failed = failedStep(SaveStep::Move, errno, paths.newFile, paths.config);
        ops.unlink(previous);
        return failed;
    }
    ops.reached(SaveMoment::Swapped);
    if (ops.rename(previous, paths.backup.c_str()) != 0)
        return unfinished(SaveStep::Move, errno, paths.previous, paths.backup);
    ops.reached(SaveMoment::BackedUp);
    return saved(paths);
}
} // namespace

FileOps posixFileOps() {
    return {::unlink,     ::link,  ::rename,          exchangeNames,     copyWithRights,
            setAttribute, ::fsync, [](SaveMoment) {}, interruptionSignal};
}

SaveOutcome swapIntoPlace(const ConfigPaths &paths, const FileOps &ops,
                          const FileIdentity &identity, int configFd, const WatchedFile &watch) {
    const ReadFile read{identity, configFd, watch};
    if (!stillRead(paths.config, read))
        return changed(paths);
    if (ops.exchange(paths.newFile.c_str(), paths.config.c_str()) != 0) {
        if (exchangeUnsupported(errno))
            return swapThroughTemporaryName(paths, ops, read);
        return failedStep(SaveStep::Move, errno, paths.newFile, paths.config);
    }
    // The new file's name now holds what was the configuration: the file read, unless another
    // program put its own in the configuration's place or changed it meanwhile. Then its file goes
    // back, and the save starts over.
    if (!stillRead(paths.newFile, read, Since::Renamed)) {
        if (ops.exchange(paths.newFile.c_str(), paths.config.c_str()) != 0)
            return unfinished(SaveStep::Changed, errno, paths.newFile, paths.config);
        return changed(paths);
    }
    ops.reached(SaveMoment::Swapped);
    if (ops.rename(paths.newFile.c_str(), paths.backup.c_str()) != 0)
        return unfinished(SaveStep::Move, errno, paths.newFile, paths.backup);
    ops.reached(SaveMoment::BackedUp);
    return saved(paths);
}

} // namespace config_save
