// SPDX-License-Identifier: MIT
#include "config/SaveGamma.h"

#include "config/GammaLineRewrite.h"
#include "config/SaveLock.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace config {

namespace {
constexpr std::size_t kStreamBufferSize = 64 * 1024;

// Tells the failure: the one message on standard output, the reason in the log.
SaveOutcome reported(const ConfigPaths &paths, SaveOutcome outcome) {
    std::puts(("There was some problem with " + paths.config).c_str());
    std::fflush(stdout);
    qWarning("%s", outcome.reason.c_str());
    return outcome;
}

// The new file, made fresh for this save alone. A file left by a save that was killed is
// removed first; the lock keeps every other save away from the name meanwhile.
std::FILE *createNewFile(const std::string &path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return nullptr;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    std::FILE *file = fdopen(fd, "w");
    if (!file)
        close(fd);
    return file;
}

bool isSymbolicLink(const std::string &path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Flushes, syncs and closes the new file; it is closed whatever happens.
bool finishNewFile(std::FILE *out) {
    bool finished = std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    const int error = errno;
    finished = std::fclose(out) == 0 && finished;
    if (!finished && error != 0)
        errno = error;
    return finished;
}

SaveOutcome copyWithGammaLine(std::FILE *in, std::FILE *out, const ConfigPaths &paths,
                              gammactl::GammaTriple triple) {
    // Larger buffers than stdio's default: fewer system calls on a long file.
    std::setvbuf(in, nullptr, _IOFBF, kStreamBufferSize);
    std::setvbuf(out, nullptr, _IOFBF, kStreamBufferSize);
    const RewriteResult result = rewriteWithGammaLine(in, out, triple);
    const int error = errno;
    std::fclose(in);
    if (result != RewriteResult::Placed) {
        std::fclose(out);
        switch (result) {
        case RewriteResult::NoAnchor:
            return {SaveOutcome::Kind::NoAnchor,
                    paths.config + " has no VertRefresh entry to place the Gamma line after", 0};
        case RewriteResult::ReadFailed:
            return failedStep("cannot read " + paths.config, error);
        default:
            return failedStep("cannot write " + paths.newFile, error);
        }
    }
    if (!finishNewFile(out))
        return failedStep("cannot write " + paths.newFile, errno);
    return {};
}

SaveOutcome saveUnderLock(const ConfigPaths &paths, gammactl::GammaTriple triple,
                          const FileOps &ops, int folderFd) {
    if (isSymbolicLink(paths.config))
        return {SaveOutcome::Kind::ConfigIsLink,
                paths.config + " is a symbolic link, which a save would replace by a file", 0};

    // The new file is made before the configuration's open is looked at, so a save that finds
    // no configuration still leaves an empty new file behind, and renames nothing.
    std::FILE *in = std::fopen(paths.config.c_str(), "re");
    const int readError = errno;
    std::FILE *out = createNewFile(paths.newFile);
    const int createError = errno;
    if (!in || !out) {
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
        return !in ? failedStep("cannot read " + paths.config, readError)
                   : failedStep("cannot create " + paths.newFile, createError);
    }

    SaveOutcome outcome = copyWithGammaLine(in, out, paths, triple);
    if (outcome.saved())
        outcome = swapIntoPlace(paths, ops);
    if (!outcome.saved()) {
        ops.unlink(paths.newFile.c_str());
        return outcome;
    }
    // Makes the renames themselves durable.
    if (fsync(folderFd) != 0)
        return failedStep("cannot sync the folder " + directoryOf(paths.config), errno);
    return outcome;
}
} // namespace

SaveOutcome saveGamma(const ConfigPaths &paths, gammactl::GammaTriple triple, const FileOps &ops,
                      std::chrono::milliseconds lockPatience) {
    const SaveLock lock(directoryOf(paths.config), lockPatience);
    if (lock.failure())
        return reported(paths, *lock.failure());
    const SaveOutcome outcome = saveUnderLock(paths, triple, ops, lock.folderFd());
    return outcome.saved() ? outcome : reported(paths, outcome);
}

} // namespace config
