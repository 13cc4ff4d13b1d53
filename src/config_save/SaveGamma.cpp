// SPDX-License-Identifier: MIT
#include "config_save/SaveGamma.h"

#include "config_save/FileRights.h"
#include "config_reader/GammaLineRewrite.h"
#include "config_save/RegularFile.h"
#include "config_save/SaveLock.h"
#include "config_save/WriteFully.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace config {

namespace {
constexpr std::size_t kStreamBufferSize = 64 * 1024;

// The new file, written through a buffer; every few MiB the kernel is asked to start writing
// it to the disk, so that the sync at the end of a large save finds little left to do: the
// copy and the disk work side by side, not one after the other.
class NewFileOutput final : public RewriteOutput {
public:
    explicit NewFileOutput(int fd) : fd_(fd), buffer_(kStreamBufferSize) {}

    bool write(const char *data, std::size_t size) override {
        if (used_ + size > buffer_.size() && !flush())
            return false;
        if (size >= buffer_.size())
            return writeOut(data, size);
        std::memcpy(buffer_.data() + used_, data, size);
        used_ += size;
        return true;
    }

    bool truncate(off_t size) override {
        if (!flush() || ftruncate(fd_, size) != 0 || lseek(fd_, size, SEEK_SET) != size)
            return false;
        written_ = size;
        started_ = std::min(started_, size);
        return true;
    }

    // Everything written, and synced to the disk.
    bool finish() { return flush() && fsync(fd_) == 0; }

private:
    static constexpr off_t kChunk = 8 << 20;

    bool flush() {
        const std::size_t size = used_;
        used_ = 0;
        return writeOut(buffer_.data(), size);
    }

    bool writeOut(const char *data, std::size_t size) {
        const std::size_t done = writeFully(fd_, data, size);
        written_ += off_t(done);
        if (done < size)
            return false;
        if (written_ - started_ >= kChunk) {
            sync_file_range(fd_, started_, written_ - started_, SYNC_FILE_RANGE_WRITE);
            started_ = written_;
        }
        return true;
    }

    int fd_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    off_t written_ = 0;
    off_t started_ = 0;
};

// The new file, made fresh for this save alone and private until it has the configuration's
// rights. A file left by a save that was killed is removed first; the lock keeps every other
// save away from the name meanwhile.
struct NewFile {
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
    file.fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file.fd < 0)
        file.failure = failedStep(SaveStep::Create, errno, path);
    return file;
}

SaveOutcome refused(SaveOutcome::Kind kind, const std::string &configPath) {
    SaveOutcome outcome;
    outcome.kind = kind;
    outcome.path = configPath;
    return outcome;
}

SaveOutcome noTarget(const TargetSearch &search, const std::string &configPath) {
    using Result = TargetSearch::Result;
    SaveOutcome outcome;
    outcome.kind = SaveOutcome::Kind::NoTarget;
    outcome.path = configPath;
    outcome.why = search.result == Result::ScreenWithoutMonitor
                      ? SaveOutcome::Why::ScreenWithoutMonitor
                  : search.result == Result::ScreenNotFound  ? SaveOutcome::Why::ScreenNotFound
                  : search.result == Result::MonitorNotFound ? SaveOutcome::Why::MonitorNotFound
                                                             : SaveOutcome::Why::NoScreen;
    outcome.layout = search.layout;
    outcome.screen = search.screen;
    outcome.monitor = search.monitor;
    return outcome;
}

SaveOutcome copyWithGammaLine(const OpenedFile &config, int newFd, const ConfigPaths &paths,
                              gammactl::GammaTriple triple) {
    std::FILE *in = fdopen(config.fd, "r");
    if (!in) {
        const SaveOutcome failed = failedStep(SaveStep::Read, errno, paths.config);
        close(config.fd);
        return failed;
    }
    // A larger buffer than stdio's default: fewer system calls on a long file.
    std::setvbuf(in, nullptr, _IOFBF, kStreamBufferSize);
    NewFileOutput out(newFd);
    const Rewrite rewrite = rewriteWithGammaLine(in, out, triple);
    std::fclose(in);
    switch (rewrite.result) {
    case RewriteResult::NoTarget:
        return noTarget(rewrite.search, paths.config);
    case RewriteResult::ReadFailed:
        return failedStep(SaveStep::Read, rewrite.error, paths.config);
    case RewriteResult::WriteFailed:
        return failedStep(SaveStep::Write, rewrite.error, paths.newFile);
    case RewriteResult::Placed:
        break;
    }
    if (!out.finish())
        return failedStep(SaveStep::Write, errno, paths.newFile);
    SaveOutcome saved;
    saved.section = rewrite.search.target.identifier;
    return saved;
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
    return unfinishedStep(SaveStep::SyncFolder, error, folder);
}

SaveOutcome saveUnderLock(const ConfigPaths &paths, gammactl::GammaTriple triple,
                          const FileOps &ops) {
    const OpenedFile config = openRegularFile(paths.config);
    if (config.problem == OpenedFile::Problem::Link)
        return refused(SaveOutcome::Kind::ConfigIsLink, paths.config);
    if (config.problem == OpenedFile::Problem::NotRegular)
        return refused(SaveOutcome::Kind::NotRegularFile, paths.config);

    // The new file is made before a failed open is looked at, so a save that finds no
    // configuration still leaves an empty new file behind, and renames nothing.
    const NewFile out = createNewFile(paths.newFile);
    if (config.fd < 0 || out.fd < 0) {
        if (config.fd >= 0)
            close(config.fd);
        if (out.fd >= 0)
            close(out.fd);
        return config.fd < 0 ? failedStep(SaveStep::Read, config.error, paths.config) : out.failure;
    }
    SaveOutcome outcome;
    if (!keepRights(config.fd, config.status, out.fd, ops)) {
        outcome = failedStep(SaveStep::KeepRights, errno, paths.newFile, paths.config);
        close(config.fd);
    } else {
        outcome = copyWithGammaLine(config, out.fd, paths, triple);
    }
    if (close(out.fd) != 0 && outcome.saved())
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    if (!outcome.saved()) {
        ops.unlink(paths.newFile.c_str());
        return outcome;
    }
    const std::string section = outcome.section;
    outcome = swapIntoPlace(paths, ops);
    if (!outcome.saved()) {
        ops.unlink(paths.newFile.c_str());
        return outcome;
    }
    if (outcome.finished())
        outcome = syncFolder(paths, ops);
    outcome.section = section;
    return outcome;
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
