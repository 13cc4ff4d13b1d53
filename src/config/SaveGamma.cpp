// SPDX-License-Identifier: MIT
#include "config/SaveGamma.h"

#include "config/GammaLineRewrite.h"
#include "config/SaveLock.h"
#include "config/WriteFully.h"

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
    std::puts(problemMessage(paths.config).c_str());
    std::fflush(stdout);
    qWarning("%s", outcome.reason.c_str());
    return outcome;
}

// The new file: its stream, and its descriptor for the sync at the end.
struct NewFile {
    std::FILE *stream = nullptr;
    int fd = -1;
};

// Behind the new file's stream: what is written goes to the file at once, and every few MiB the
// kernel is asked to start writing it to the disk, so that the sync at the end of a large save
// finds little left to do: the copy and the disk work side by side, not one after the other.
struct EarlyWriteback {
    static constexpr off_t kChunk = 8 << 20;
    int fd;
    off_t written = 0;
    off_t started = 0;
};

ssize_t writeThrough(void *cookie, const char *data, std::size_t size) {
    auto *file = static_cast<EarlyWriteback *>(cookie);
    const std::size_t done = writeFully(file->fd, data, size);
    file->written += off_t(done);
    if (done < size)
        return done > 0 ? ssize_t(done) : -1;
    if (file->written - file->started >= EarlyWriteback::kChunk) {
        sync_file_range(file->fd, file->started, file->written - file->started,
                        SYNC_FILE_RANGE_WRITE);
        file->started = file->written;
    }
    return ssize_t(size);
}

int closeThrough(void *cookie) {
    auto *file = static_cast<EarlyWriteback *>(cookie);
    const int closed = ::close(file->fd);
    delete file;
    return closed;
}

// The new file, made fresh for this save alone. A file left by a save that was killed is
// removed first; the lock keeps every other save away from the name meanwhile.
NewFile createNewFile(const std::string &path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return {};
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    auto *cookie = new EarlyWriteback{fd};
    std::FILE *stream = fopencookie(cookie, "w", {nullptr, writeThrough, nullptr, closeThrough});
    if (!stream) {
        const int error = errno;
        closeThrough(cookie);
        errno = error;
        return {};
    }
    return {stream, fd};
}

bool isSymbolicLink(const std::string &path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Flushes, syncs and closes the new file; it is closed whatever happens.
bool finishNewFile(const NewFile &out) {
    bool finished = std::fflush(out.stream) == 0 && fsync(out.fd) == 0;
    const int error = errno;
    finished = std::fclose(out.stream) == 0 && finished;
    if (!finished && error != 0)
        errno = error;
    return finished;
}

SaveOutcome copyWithGammaLine(std::FILE *in, const NewFile &out, const ConfigPaths &paths,
                              gammactl::GammaTriple triple) {
    // Larger buffers than stdio's default: fewer system calls on a long file.
    std::setvbuf(in, nullptr, _IOFBF, kStreamBufferSize);
    std::setvbuf(out.stream, nullptr, _IOFBF, kStreamBufferSize);
    const RewriteResult result = rewriteWithGammaLine(in, out.stream, triple);
    const int error = errno;
    std::fclose(in);
    if (result != RewriteResult::Placed) {
        std::fclose(out.stream);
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
    const int openError = errno;
    const NewFile out = createNewFile(paths.newFile);
    const int createError = errno;
    if (!in || !out.stream) {
        if (in)
            std::fclose(in);
        if (out.stream)
            std::fclose(out.stream);
        return !in ? failedStep("cannot read " + paths.config, openError)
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
