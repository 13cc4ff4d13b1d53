// SPDX-License-Identifier: MIT
#include "config_save/SaveTransaction.h"

#include "config_reader/RewriteCheck.h"
#include "config_save/EditedCopy.h"
#include "config_save/FileIdentity.h"
#include "config_save/FileRights.h"
#include "config_save/FileSwap.h"
#include "config_save/ReadAhead.h"
#include "safe_file/FolderSync.h"
#include "safe_file/RegularFile.h"
#include "safe_file/WriteFully.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <span>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace config_save {

namespace {
constexpr std::size_t kReadBlock = 1 << 16;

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
    file.fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file.fd < 0)
        file.failure = failedStep(SaveStep::Create, errno, path);
    return file;
}

// Where the new file cannot be made now, the save tells why when it makes the file itself.
void startCopyAhead(int configFd, off_t size, const ConfigPaths &paths, ReadConfig &into) {
    const NewFile out = createNewFile(paths.newFile);
    if (out.fd >= 0)
        into.ahead = std::make_unique<CopyAhead>(configFd, out.fd, paths.newFile, size);
}

SaveOutcome refused(SaveOutcome::Kind kind, const std::string &configPath) {
    SaveOutcome outcome;
    outcome.kind = kind;
    outcome.path = configPath;
    return outcome;
}

// Feeds [begin, end) of the configuration to the scanner; the error number of a failed read,
// or -1 when the file ended before `end`.
int feedRange(int fd, config_reader::ConfigScanner &scanner, off_t begin, off_t end) {
    std::vector<char> block(kReadBlock);
    for (off_t at = begin; at < end;) {
        const std::size_t want = std::size_t(std::min<off_t>(end - at, off_t(block.size())));
        const ssize_t got = pread(fd, block.data(), want, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return -1;
        scanner.feed(block.data(), std::size_t(got));
        at += got;
    }
    return 0;
}

// Reads a section of the configuration once more, where the plan's edits are to be found
// again, and keeps why it could not: a read error, or -1 when the file ended early.
struct Rescan {
    int configFd;
    int error = 0;

    bool operator()(config_reader::ConfigScanner &scanner, off_t begin, off_t end) {
        error = feedRange(configFd, scanner, begin, end);
        return error == 0;
    }
    SaveOutcome failure(const ConfigPaths &paths) const {
        return error < 0 ? failedStep(SaveStep::Changed, 0, paths.config)
                         : failedStep(SaveStep::Read, error, paths.config);
    }
};

Attempt changedMeanwhile() {
    Attempt attempt;
    attempt.changed = true;
    return attempt;
}

SaveOutcome interrupted(int signal, const ConfigPaths &paths) {
    return failedStep(SaveStep::Interrupted, signal, paths.config);
}

// Writes the new file from the configuration; Saved when it is complete and synced.
// `copied`: the bytes the new file already holds, as the configuration has them.
SaveOutcome writeNewFile(int configFd, int newFd, off_t copied,
                         const config_reader::ConfigIndex &index,
                         const std::vector<config_reader::RewritePlan> &plans,
                         const ConfigPaths &paths, const FileOps &ops) {
    EditedCopy copy(configFd, newFd, copied);
    bool first = true;
    int signal = 0;
    Rescan rescan{configFd};
    const bool written = config_reader::forEachEdit(
        plans,
        [&](const config_reader::Edit &edit) {
            if (signal != 0 || copy.error() != 0 || copy.configEndedEarly() || !copy.apply(edit))
                return;
            if (first)
                ops.reached(SaveMoment::Copying);
            first = false;
            signal = ops.interruption();
        },
        std::ref(rescan));
    if (signal != 0)
        return interrupted(signal, paths);
    if (rescan.error != 0)
        return rescan.failure(paths);
    if (written && copy.error() == 0 && !copy.configEndedEarly())
        copy.finish(index.size);
    if (copy.configEndedEarly())
        return failedStep(SaveStep::Changed, 0, paths.config);
    if (copy.error() != 0)
        return copy.readFailed() ? failedStep(SaveStep::Read, copy.error(), paths.config)
                                 : failedStep(SaveStep::Write, copy.error(), paths.newFile);
    return {};
}

config_reader::ReadBytes readerOf(int fd) {
    return
        [fd](char *into, std::size_t size, off_t offset) { return pread(fd, into, size, offset); };
}

// Reads the new file back around each edit, as the server will read it: where it reads
// otherwise than the configuration with the edits made, the save would change more than the
// gamma, and refuses, naming the configuration's line.
SaveOutcome checkNewFile(int configFd, int newFd, const config_reader::ConfigIndex &index,
                         const std::vector<config_reader::RewritePlan> &plans,
                         const ConfigPaths &paths) {
    struct stat written {};
    if (fstat(newFd, &written) != 0)
        return failedStep(SaveStep::Write, errno, paths.newFile);
    config_reader::RewriteCheck check(readerOf(configFd), index.size, readerOf(newFd),
                                      written.st_size);
    Rescan rescan{configFd};
    config_reader::forEachEdit(
        plans, [&check](const config_reader::Edit &edit) { check.edit(edit); }, std::ref(rescan));
    if (rescan.error != 0)
        return rescan.failure(paths);
    const config_reader::RewriteCheck::Verdict verdict = check.finish();
    if (verdict.error != 0)
        return failedStep(SaveStep::Read, verdict.error, paths.config);
    if (verdict.same)
        return {};
    SaveOutcome outcome;
    outcome.kind = SaveOutcome::Kind::UnsafeShape;
    outcome.path = paths.config;
    outcome.line = config_reader::lineAt(readerOf(configFd), verdict.at);
    return outcome;
}

// Makes the renames themselves durable.
SaveOutcome syncFolder(const ConfigPaths &paths, const FileOps &ops) {
    const int error =
        safe_file::syncFolderOf(paths.config, [&ops](int fd) { return ops.syncFolder(fd); });
    if (error == 0)
        return {};
    return unfinishedStep(SaveStep::SyncFolder, error, safe_file::directoryOf(paths.config));
}

// The file has been read and planned: it goes to the backup, as it would be left with nothing.
Attempt removeWhole(const ConfigPaths &paths, const FileOps &ops, const ReadConfig &read) {
    if (!unchangedSince(read.fd, read.identity))
        return changedMeanwhile();
    ops.reached(SaveMoment::Swapping);
    const int moved = ops.rename(paths.config.c_str(), paths.backup.c_str());
    const int error = errno;
    if (moved != 0)
        return {failedStep(SaveStep::Move, error, paths.config, paths.backup)};
    SaveOutcome outcome = syncFolder(paths, ops);
    outcome.previous = paths.backup;
    outcome.fate = SectionFate::FileRemoved;
    return {outcome};
}
} // namespace

ReadConfig::ReadConfig(ReadConfig &&other) noexcept
    : path(std::move(other.path)), fd(other.fd), status(other.status), identity(other.identity),
      watched(other.watched), index(std::move(other.index)), ahead(std::move(other.ahead)) {
    other.fd = -1;
}

ReadConfig::~ReadConfig() {
    // The copy reads the file: it ends first.
    ahead.reset();
    if (fd >= 0)
        close(fd);
}

namespace {
// Below this size a file is read in the caller's thread, in one block: a thread of its own and
// its blocks would cost more than they save. The window's start reads a few files this small.
constexpr off_t kReadAheadFrom = 1 << 20;

int feedHere(int fd, off_t size, config_reader::ConfigScanner &scanner, int (*stop)()) {
    // One byte more than the file has, so that a file that grew is read on to its new end.
    std::vector<char> block(std::size_t(size) + 1);
    for (off_t at = 0;;) {
        if (stop && stop() != 0)
            return -1;
        const ssize_t got = pread(fd, block.data(), block.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : 0;
        scanner.feed(block.data(), std::size_t(got));
        at += got;
    }
}
} // namespace

int feedWhole(int fd, config_reader::ConfigScanner &scanner, int (*stop)()) {
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size < kReadAheadFrom)
        return feedHere(fd, status.st_size, scanner, stop);
    ReadAhead blocks(fd);
    for (std::span<const char> block = blocks.next(); !block.empty(); block = blocks.next()) {
        if (stop && stop() != 0)
            return -1;
        scanner.feed(block.data(), block.size());
    }
    return blocks.error();
}

namespace {
// The refusal of the one configuration a save has always written, where it is no regular file
// of one name; else none.
std::optional<SaveOutcome> refusalOfOwn(safe_file::OpenedFile::Problem problem,
                                        const std::string &path) {
    using Problem = safe_file::OpenedFile::Problem;
    switch (problem) {
    case Problem::Link:
        return refused(SaveOutcome::Kind::ConfigIsLink, path);
    case Problem::NotRegular:
        return refused(SaveOutcome::Kind::NotRegularFile, path);
    case Problem::HardLinked:
        return refused(SaveOutcome::Kind::HardLinked, path);
    case Problem::None:
    case Problem::Error:
        break;
    }
    return std::nullopt;
}

// Opens a file the server reads as it opens it, through any link; a regular file only.
safe_file::OpenedFile openForReading(const std::string &path) {
    using Problem = safe_file::OpenedFile::Problem;
    safe_file::OpenedFile opened;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &opened.status) != 0) {
        opened.problem = Problem::Error;
        opened.error = errno;
    } else if (!S_ISREG(opened.status.st_mode)) {
        opened.problem = Problem::NotRegular;
    }
    if (opened.problem != Problem::None) {
        if (fd >= 0)
            close(fd);
        return opened;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.fd = fd;
    return opened;
}
} // namespace

Reading readConfig(const std::string &path, const config_reader::ScanOptions &options,
                   ChangeWatch &watch, const FileOps &ops, ReadConfig &into,
                   const ConfigPaths *paths, const ConfigPaths *mayWrite) {
    Reading reading;
    const safe_file::OpenedFile config =
        paths ? safe_file::openRegularFile(path, true) : openForReading(path);
    if (paths)
        if (std::optional<SaveOutcome> refusal = refusalOfOwn(config.problem, path)) {
            reading.failure = refusal;
            return reading;
        }
    if (config.fd < 0) {
        // A save that finds no configuration leaves an empty new file behind, as it always has.
        if (paths) {
            const NewFile out = createNewFile(paths->newFile);
            if (out.fd >= 0)
                close(out.fd);
        }
        reading.failure = config.problem == safe_file::OpenedFile::Problem::NotRegular
                              ? refused(SaveOutcome::Kind::NotRegularFile, path)
                              : failedStep(SaveStep::Read, config.error, path);
        return reading;
    }
    into.path = path;
    into.fd = config.fd;
    into.status = config.status;
    into.identity = identityOf(config.status);
    into.watched = watch.add(config.fd);
    ops.reached(SaveMoment::Opened);
    const ConfigPaths *copyTo = paths ? paths : mayWrite;
    if (copyTo && S_ISREG(config.status.st_mode) && config.status.st_size >= CopyAhead::kFrom)
        startCopyAhead(config.fd, config.status.st_size, *copyTo, into);
    config_reader::ConfigScanner scanner(options);
    if (const int error = feedWhole(config.fd, scanner, ops.interruption)) {
        reading.failure = error < 0 ? failedStep(SaveStep::Interrupted, ops.interruption(), path)
                                    : failedStep(SaveStep::Read, error, path);
        return reading;
    }
    into.index = scanner.finish();
    // What was read must be the whole file as it was opened.
    reading.changed = into.index.size != into.identity.size ||
                      !unchangedSince(config.fd, into.identity) || watch.written(into.watched);
    return reading;
}

namespace {
// The file at `path` as a save that replaces it opens it (closed again), and why it would not.
std::optional<SaveOutcome> openToReplace(const std::string &path, safe_file::OpenedFile &config) {
    config = safe_file::openRegularFile(path, true);
    if (config.fd >= 0)
        close(config.fd);
    config.fd = -1;
    return refusalOfOwn(config.problem, path);
}

// The name must still lead to the file read, a regular file of one name, unchanged.
Attempt checkStillRead(const ConfigPaths &paths, const ReadConfig &read, const ChangeWatch &watch,
                       const FilePlan &plan) {
    safe_file::OpenedFile config;
    if (std::optional<SaveOutcome> refusal = openToReplace(paths.config, config))
        return {*refusal};
    if (config.problem == safe_file::OpenedFile::Problem::Error)
        return {failedStep(SaveStep::Read, config.error, paths.config)};
    const WatchedFile watched{watch, read.watched};
    if (config.status.st_dev != read.identity.device ||
        config.status.st_ino != read.identity.inode || !unchangedSince(read.fd, read.identity) ||
        watched.touched() || plan.changed)
        return changedMeanwhile();
    return {};
}

} // namespace

std::optional<SaveOutcome> refusalToReplace(const std::string &path) {
    safe_file::OpenedFile config;
    return openToReplace(path, config);
}

namespace {
// The new file of a file read, written from what was read with the edits, checked, given the
// file's rights and synced; none where the file goes to the backup whole.
Attempt prepareEdited(FileWrite &write, const ChangeWatch &watch, const FileOps &ops) {
    const ConfigPaths &paths = write.paths;
    ReadConfig &read = *write.read;
    const Attempt still = checkStillRead(paths, read, watch, write.plan);
    if (still.changed || !still.outcome.saved())
        return still;
    ops.reached(SaveMoment::Read);
    if (write.plan.removeFile) {
        write.ready = true;
        return {};
    }
    const CopyAhead::Copy ahead = read.ahead ? read.ahead->take() : CopyAhead::Copy{};
    const NewFile out = ahead.fd >= 0 ? NewFile{ahead.fd, {}} : createNewFile(paths.newFile);
    if (out.fd < 0)
        return {out.failure};
    SaveOutcome outcome =
        writeNewFile(read.fd, out.fd, ahead.bytes, read.index, write.plan.plans, paths, ops);
    if (outcome.saved())
        outcome = checkNewFile(read.fd, out.fd, read.index, write.plan.plans, paths);
    // The new file stays private (root's, 0600) until its bytes are in; then it gets the
    // configuration's rights, and is synced with them.
    if (outcome.saved() && !keepRights(read.fd, read.status, out.fd, ops))
        outcome = failedStep(SaveStep::KeepRights, errno, paths.newFile, paths.config);
    if (outcome.saved() && fsync(out.fd) != 0)
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    if (outcome.saved() && close(out.fd) != 0)
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    else if (!outcome.saved())
        close(out.fd);
    const bool changed =
        outcome.step == SaveStep::Changed || !unchangedSince(read.fd, read.identity);
    if (!outcome.saved() || changed) {
        ops.unlink(paths.newFile.c_str());
        if (changed)
            return changedMeanwhile();
        return {outcome};
    }
    write.ready = true;
    return {};
}

// The new file of a file the save makes, written whole beside its name, synced, mode 0644; its
// folder is made first where it is missing. The name must still be free: a symbolic link
// there (even one that leads nowhere) or anything but a regular file is refused, a regular file
// that took it is a change.
Attempt prepareMade(FileWrite &write, const FileOps &ops) {
    const ConfigPaths &paths = write.paths;
    struct stat there {};
    if (lstat(paths.config.c_str(), &there) == 0) {
        if (S_ISREG(there.st_mode))
            return changedMeanwhile();
        return {refused(S_ISLNK(there.st_mode) ? SaveOutcome::Kind::ConfigIsLink
                                               : SaveOutcome::Kind::NotRegularFile,
                        paths.config)};
    }
    if (errno != ENOENT)
        return {failedStep(SaveStep::Read, errno, paths.config)};
    // A folder made here is for everyone to read, whatever the helper's umask.
    const std::string folder = safe_file::directoryOf(paths.config);
    if (mkdir(folder.c_str(), 0755) == 0) {
        chmod(folder.c_str(), 0755);
        write.madeFolder = true;
    } else if (errno != EEXIST) {
        return {failedStep(SaveStep::Create, errno, folder)};
    }
    const NewFile out = createNewFile(paths.newFile);
    if (out.fd < 0)
        return {out.failure};
    SaveOutcome outcome;
    const std::string &text = write.text;
    if (safe_file::writeFully(out.fd, text.data(), text.size()) != text.size() ||
        fchmod(out.fd, 0644) != 0 || fsync(out.fd) != 0)
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    if (close(out.fd) != 0 && outcome.saved())
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    if (!outcome.saved()) {
        ops.unlink(paths.newFile.c_str());
        return {outcome};
    }
    write.ready = true;
    return {};
}

Attempt commitEdited(FileWrite &write, const ChangeWatch &watch, const FileOps &ops) {
    const ConfigPaths &paths = write.paths;
    ReadConfig &read = *write.read;
    if (write.plan.removeFile)
        return removeWhole(paths, ops, read);
    ops.reached(SaveMoment::Swapping);
    const WatchedFile watched{watch, read.watched};
    SaveOutcome outcome = swapIntoPlace(paths, ops, read.identity, read.fd, watched);
    if (!outcome.saved()) {
        ops.unlink(paths.newFile.c_str());
        if (outcome.step == SaveStep::Changed)
            return changedMeanwhile();
        return {outcome};
    }
    if (outcome.finished()) {
        const std::string previous = outcome.previous;
        outcome = syncFolder(paths, ops);
        outcome.previous = previous;
    }
    return {outcome};
}

Attempt commitMade(const FileWrite &write, const FileOps &ops) {
    const ConfigPaths &paths = write.paths;
    ops.reached(SaveMoment::Swapping);
    // A link, unlike a rename, never replaces a file that took the name meanwhile.
    const int linked = ops.link(paths.newFile.c_str(), paths.config.c_str());
    const int error = errno;
    ops.unlink(paths.newFile.c_str());
    if (linked != 0 && error == EEXIST)
        return changedMeanwhile();
    if (linked != 0)
        return {failedStep(SaveStep::Link, error, paths.newFile, paths.config)};
    ops.reached(SaveMoment::Swapped);
    return {syncFolder(paths, ops)};
}
} // namespace

Attempt prepareWrite(FileWrite &write, const ChangeWatch &watch, const FileOps &ops) {
    if (const int signal = ops.interruption())
        return {interrupted(signal, write.paths)};
    const Attempt prepared =
        write.read ? prepareEdited(write, watch, ops) : prepareMade(write, ops);
    if (!write.ready)
        discardWrite(write, ops);
    return prepared;
}

Attempt commitWrite(FileWrite &write, const ChangeWatch &watch, const FileOps &ops) {
    write.ready = false;
    return write.read ? commitEdited(write, watch, ops) : commitMade(write, ops);
}

void discardWrite(FileWrite &write, const FileOps &ops) {
    if (write.ready && !(write.read && write.plan.removeFile))
        ops.unlink(write.paths.newFile.c_str());
    write.ready = false;
    if (write.madeFolder)
        rmdir(safe_file::directoryOf(write.paths.config).c_str());
    write.madeFolder = false;
}

} // namespace config_save
