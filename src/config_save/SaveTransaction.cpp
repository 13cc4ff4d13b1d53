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

// Writes the new file from the configuration; Saved when it is complete and synced.
SaveOutcome writeNewFile(int configFd, int newFd, const config_reader::ConfigIndex &index,
                         const std::vector<config_reader::RewritePlan> &plans,
                         const ConfigPaths &paths, const FileOps &ops) {
    EditedCopy copy(configFd, newFd);
    bool first = true;
    Rescan rescan{configFd};
    const bool written = config_reader::forEachEdit(
        plans,
        [&](const config_reader::Edit &edit) {
            if (copy.error() != 0 || copy.configEndedEarly() || !copy.apply(edit))
                return;
            if (first)
                ops.reached(SaveMoment::Copying);
            first = false;
        },
        std::ref(rescan));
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
Attempt removeWhole(const ConfigPaths &paths, const FileOps &ops, int configFd,
                    const FileIdentity &read) {
    const bool unchanged = unchangedSince(configFd, read);
    if (!unchanged) {
        close(configFd);
        return changedMeanwhile();
    }
    ops.reached(SaveMoment::Swapping);
    const int moved = ops.rename(paths.config.c_str(), paths.backup.c_str());
    const int error = errno;
    close(configFd);
    if (moved != 0)
        return {failedStep(SaveStep::Move, error, paths.config, paths.backup)};
    SaveOutcome outcome = syncFolder(paths, ops);
    outcome.previous = paths.backup;
    outcome.fileRemoved = true;
    return {outcome};
}
} // namespace

int feedWhole(int fd, config_reader::ConfigScanner &scanner) {
    ReadAhead blocks(fd);
    for (std::span<const char> block = blocks.next(); !block.empty(); block = blocks.next())
        scanner.feed(block.data(), block.size());
    return blocks.error();
}

Attempt attemptFileSave(const ConfigPaths &paths, const config_reader::ScanOptions &options,
                        const FilePlanner &planner, const FileOps &ops) {
    const safe_file::OpenedFile config = safe_file::openRegularFile(paths.config, true);
    if (config.problem == safe_file::OpenedFile::Problem::Link)
        return {refused(SaveOutcome::Kind::ConfigIsLink, paths.config)};
    if (config.problem == safe_file::OpenedFile::Problem::NotRegular)
        return {refused(SaveOutcome::Kind::NotRegularFile, paths.config)};
    if (config.problem == safe_file::OpenedFile::Problem::HardLinked)
        return {refused(SaveOutcome::Kind::HardLinked, paths.config)};

    // The new file is made before a failed open is looked at, so a save that finds no
    // configuration still leaves an empty new file behind, and renames nothing.
    const NewFile out = createNewFile(paths.newFile);
    if (config.fd < 0 || out.fd < 0) {
        if (config.fd >= 0)
            close(config.fd);
        if (out.fd >= 0)
            close(out.fd);
        return {config.fd < 0 ? failedStep(SaveStep::Read, config.error, paths.config)
                              : out.failure};
    }
    const FileIdentity read = identityOf(config.status);
    const ChangeWatch watch(config.fd);
    const auto giveUp = [&](Attempt attempt) {
        close(config.fd);
        close(out.fd);
        ops.unlink(paths.newFile.c_str());
        return attempt;
    };
    ops.reached(SaveMoment::Opened);

    config_reader::ConfigScanner scanner(options);
    if (const int error = feedWhole(config.fd, scanner))
        return giveUp({failedStep(SaveStep::Read, error, paths.config)});
    const config_reader::ConfigIndex index = scanner.finish();
    // What was read must be the whole file as it was opened.
    if (index.size != read.size || !unchangedSince(config.fd, read))
        return giveUp(changedMeanwhile());
    const FilePlan plan = planner(index);
    if (plan.changed)
        return giveUp(changedMeanwhile());
    if (plan.refusal)
        return giveUp({*plan.refusal});
    ops.reached(SaveMoment::Read);
    if (plan.removeFile) {
        close(out.fd);
        ops.unlink(paths.newFile.c_str());
        return removeWhole(paths, ops, config.fd, read);
    }

    SaveOutcome outcome = writeNewFile(config.fd, out.fd, index, plan.plans, paths, ops);
    if (outcome.saved())
        outcome = checkNewFile(config.fd, out.fd, index, plan.plans, paths);
    // The new file stays private (root's, 0600) until its bytes are in; then it gets the
    // configuration's rights, and is synced with them.
    if (outcome.saved() && !keepRights(config.fd, config.status, out.fd, ops))
        outcome = failedStep(SaveStep::KeepRights, errno, paths.newFile, paths.config);
    if (outcome.saved() && fsync(out.fd) != 0)
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    if (outcome.saved() && close(out.fd) != 0)
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    else if (!outcome.saved())
        close(out.fd);
    const bool changed = outcome.step == SaveStep::Changed || !unchangedSince(config.fd, read);
    if (!outcome.saved() || changed) {
        close(config.fd);
        ops.unlink(paths.newFile.c_str());
        if (changed)
            return changedMeanwhile();
        return {outcome};
    }
    ops.reached(SaveMoment::Swapping);
    outcome = swapIntoPlace(paths, ops, read, config.fd, watch);
    close(config.fd);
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

Attempt createFile(const ConfigPaths &paths, const std::string &text, const FileOps &ops) {
    // A folder made here is for everyone to read, whatever the helper's umask.
    const std::string folder = safe_file::directoryOf(paths.config);
    if (mkdir(folder.c_str(), 0755) == 0)
        chmod(folder.c_str(), 0755);
    else if (errno != EEXIST)
        return {failedStep(SaveStep::Create, errno, folder)};
    const NewFile out = createNewFile(paths.newFile);
    if (out.fd < 0)
        return {out.failure};
    SaveOutcome outcome;
    if (safe_file::writeFully(out.fd, text.data(), text.size()) != text.size() ||
        fchmod(out.fd, 0644) != 0 || fsync(out.fd) != 0)
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    if (close(out.fd) != 0 && outcome.saved())
        outcome = failedStep(SaveStep::Write, errno, paths.newFile);
    if (!outcome.saved()) {
        ops.unlink(paths.newFile.c_str());
        return {outcome};
    }
    ops.reached(SaveMoment::Swapping);
    // A link, unlike a rename, never replaces a file that took the name meanwhile.
    const int linked = ops.link(paths.newFile.c_str(), paths.config.c_str());
    const int error = errno;
    ops.unlink(paths.newFile.c_str());
    if (linked != 0 && error == EEXIST)
        return changedMeanwhile();
    if (linked != 0)
        return {failedStep(SaveStep::Link, error, paths.newFile, paths.config)};
    return {syncFolder(paths, ops)};
}

} // namespace config_save
