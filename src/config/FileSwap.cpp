// SPDX-License-Identifier: MIT
#include "config/FileSwap.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace config {

namespace {
// Replaces the configuration with the new file through the calls in FileOps, keeping the old one
// under the backup name. Only the link errors listed here lead to swapByRenames; any other ends
// the swap with the configuration untouched.
bool hardLinksUnsupported(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP ||
           error == ENOSYS;
}

SaveOutcome swapByRenames(const ConfigPaths &paths, const FileOps &ops) {
    if (ops.rename(paths.config.c_str(), paths.backup.c_str()) != 0)
        return failedStep("cannot move " + paths.config + " to " + paths.backup, errno);
    if (ops.rename(paths.newFile.c_str(), paths.config.c_str()) == 0)
        return {};
    // Built before the rename back, which may overwrite errno.
    SaveOutcome outcome = failedStep("cannot move " + paths.newFile + " to " + paths.config, errno);
    if (ops.rename(paths.backup.c_str(), paths.config.c_str()) != 0)
        outcome.reason += "; the previous configuration is now " + paths.backup;
    return outcome;
}
} // namespace

FileOps posixFileOps() {
    return {::unlink, ::link, ::rename};
}

SaveOutcome swapIntoPlace(const ConfigPaths &paths, const FileOps &ops) {
    // A missing backup is fine, but one left in place would make link fail with EEXIST.
    if (ops.unlink(paths.backup.c_str()) != 0 && errno != ENOENT)
        return failedStep("cannot remove the old backup " + paths.backup, errno);
    if (ops.link(paths.config.c_str(), paths.backup.c_str()) != 0) {
        if (hardLinksUnsupported(errno))
            return swapByRenames(paths, ops);
        return failedStep("cannot link " + paths.config + " to " + paths.backup, errno);
    }
    // The backup name still refers to the old file after this, as rename replaces only the name.
    if (ops.rename(paths.newFile.c_str(), paths.config.c_str()) != 0)
        return failedStep("cannot move " + paths.newFile + " to " + paths.config, errno);
    return {};
}

} // namespace config
