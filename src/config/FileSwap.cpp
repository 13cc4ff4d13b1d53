// SPDX-License-Identifier: MIT
#include "config/FileSwap.h"

#include "config/Warn.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace config {

namespace {
bool hardLinksUnsupported(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP ||
           error == ENOSYS;
}

bool removeOldBackup(const ConfigPaths &paths, const FileOps &ops) {
    if (ops.unlink(paths.backup.c_str()) == 0 || errno == ENOENT)
        return true;
    warnWithReason("Cannot remove the old backup", paths.backup);
    return false;
}

bool swapByRenames(const ConfigPaths &paths, const FileOps &ops) {
    if (ops.rename(paths.config.c_str(), paths.backup.c_str()) != 0) {
        warnWithReason("Cannot move the configuration to the backup", paths.backup);
        return false;
    }
    if (ops.rename(paths.newFile.c_str(), paths.config.c_str()) == 0)
        return true;
    warnWithReason("Cannot move the new configuration into place", paths.config);
    if (ops.rename(paths.backup.c_str(), paths.config.c_str()) != 0)
        warnWithReason("Cannot move the backup back", paths.config);
    return false;
}
} // namespace

FileOps posixFileOps() {
    return {::unlink, ::link, ::rename};
}

bool swapIntoPlace(const ConfigPaths &paths, const FileOps &ops) {
    if (!removeOldBackup(paths, ops))
        return false;
    if (ops.link(paths.config.c_str(), paths.backup.c_str()) != 0) {
        if (hardLinksUnsupported(errno))
            return swapByRenames(paths, ops);
        warnWithReason("Cannot link the configuration to the backup", paths.backup);
        return false;
    }
    if (ops.rename(paths.newFile.c_str(), paths.config.c_str()) != 0) {
        warnWithReason("Cannot move the new configuration into place", paths.config);
        return false;
    }
    return true;
}

} // namespace config
