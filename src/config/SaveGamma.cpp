// SPDX-License-Identifier: MIT
#include "config/SaveGamma.h"

#include "config/FileRights.h"
#include "config/GammaLineRewrite.h"
#include "config/RegularFile.h"
#include "config/SaveLock.h"
#include "config/WriteFully.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace config {

namespace {
constexpr std::size_t kStreamBufferSize = 64 * 1024;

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

// The new file, made fresh for this save alone and private until it has the configuration's
// rights. A file left by a save that was killed is removed first; the lock keeps every other
// save away from the name meanwhile.
struct NewFile {
    std::FILE *stream = nullptr;
    int fd = -1;
    SaveOutcome failure;
};

NewFile createNewFile(const std::string &path) {
    NewFile file;
    // A read-only file system refuses the unlink even of a name that is not there; the create
    // then tells the real reason.
    struct stat left {};
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && lstat(path.c_str(), &left) == 0) {
        file.failure = failedStep(SaveStep::Remove, errno, path);
        return file;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        file.failure = failedStep(SaveStep::Create, errno, path);
        return file;
    }
    auto *cookie = new EarlyWriteback{fd};
    file.stream = fopencookie(cookie, "w", {nullptr, writeThrough, nullptr, closeThrough});
    if (!file.stream) {
        file.failure = failedStep(SaveStep::Create, errno, path);
        closeThrough(cookie);
        return file;
    }
    file.fd = fd;
    return file;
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

bool sameContent(const struct stat &before, int fd) {
    struct stat after {};
    return fstat(fd, &after) == 0 && after.st_size == before.st_size &&
           after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
           after.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

SaveOutcome copyWithGammaLine(const OpenedFile &config, const NewFile &out,
                              const ConfigPaths &paths, gammactl::GammaTriple triple) {
    std::FILE *in = fdopen(config.fd, "r");
    if (!in) {
        const SaveOutcome failed = failedStep(SaveStep::Read, errno, paths.config);
        close(config.fd);
        std::fclose(out.stream);
        return failed;
    }
    // Larger buffers than stdio's default: fewer system calls on a long file.
    std::setvbuf(in, nullptr, _IOFBF, kStreamBufferSize);
    std::setvbuf(out.stream, nullptr, _IOFBF, kStreamBufferSize);
    const RewriteResult result = rewriteWithGammaLine(in, out.stream, triple);
    const int error = errno;
    const bool unchanged = sameContent(config.status, config.fd);
    std::fclose(in);
    if (result != RewriteResult::Placed || !unchanged) {
        std::fclose(out.stream);
        if (result == RewriteResult::NoAnchor)
            return {SaveOutcome::Kind::NoAnchor, SaveStep::None, 0, paths.config, {}};
        if (result == RewriteResult::ReadFailed)
            return failedStep(SaveStep::Read, error, paths.config);
        if (result == RewriteResult::WriteFailed)
            return failedStep(SaveStep::Write, error, paths.newFile);
        return failedStep(SaveStep::Changed, 0, paths.config);
    }
    if (!finishNewFile(out))
        return failedStep(SaveStep::Write, errno, paths.newFile);
    return {};
}

// Makes the renames themselves durable.
SaveOutcome syncFolder(const ConfigPaths &paths, const FileOps &ops) {
    const std::string folder = directoryOf(paths.config);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ops.syncFolder(fd) == 0;
    const int error = errno;
    if (fd >= 0)
        close(fd);
    if (synced)
        return {};
    SaveOutcome outcome = failedStep(SaveStep::SyncFolder, error, folder);
    outcome.kind = SaveOutcome::Kind::Saved;
    return outcome;
}

SaveOutcome saveUnderLock(const ConfigPaths &paths, gammactl::GammaTriple triple,
                          const FileOps &ops) {
    const OpenedFile config = openRegularFile(paths.config);
    if (config.problem == OpenedFile::Problem::Link)
        return {SaveOutcome::Kind::ConfigIsLink, SaveStep::None, 0, paths.config, {}};
    if (config.problem == OpenedFile::Problem::NotRegular)
        return {SaveOutcome::Kind::NotRegularFile, SaveStep::None, 0, paths.config, {}};

    // The new file is made before a failed open is looked at, so a save that finds no
    // configuration still leaves an empty new file behind, and renames nothing.
    const NewFile out = createNewFile(paths.newFile);
    if (config.fd < 0 || !out.stream) {
        if (config.fd >= 0)
            close(config.fd);
        if (out.stream)
            std::fclose(out.stream);
        return config.fd < 0 ? failedStep(SaveStep::Read, config.error, paths.config) : out.failure;
    }
    SaveOutcome outcome;
    if (!keepRights(config.fd, config.status, out.fd, ops)) {
        outcome = failedStep(SaveStep::KeepRights, errno, paths.newFile, paths.config);
        close(config.fd);
        std::fclose(out.stream);
    } else {
        outcome = copyWithGammaLine(config, out, paths, triple);
    }
    if (outcome.saved())
        outcome = swapIntoPlace(paths, ops);
    if (!outcome.saved()) {
        ops.unlink(paths.newFile.c_str());
        return outcome;
    }
    return outcome.finished() ? syncFolder(paths, ops) : outcome;
}
} // namespace

SaveOutcome saveGamma(const ConfigPaths &paths, gammactl::GammaTriple triple, const FileOps &ops,
                      std::chrono::milliseconds lockPatience) {
    const SaveLock lock(paths.lock, lockPatience);
    if (lock.failure())
        return *lock.failure();
    return saveUnderLock(paths, triple, ops);
}

} // namespace config
