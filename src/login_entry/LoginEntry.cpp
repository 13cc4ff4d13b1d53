// SPDX-License-Identifier: MIT
#include "login_entry/LoginEntry.h"

#include "gamma_values/CNumericLocale.h"
#include "safe_file/FolderSync.h"
#include "safe_file/SystemError.h"
#include "safe_file/WriteFully.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace login_entry {

namespace {
using Step = LoginOutcome::Step;

// More than any entry the program writes: one a hundred outputs long.
constexpr off_t kLongestEntry = 64 * 1024;

// The step stays None, for which describe gives an empty text.
LoginOutcome outcomeOf(LoginOutcome::Kind kind) {
    LoginOutcome outcome;
    outcome.kind = kind;
    return outcome;
}

// The braces fill LoginOutcome by position, so its fields must keep their order: kind, step,
// error, path, other.
LoginOutcome failure(Step step, int error, const std::string &path, const std::string &other = {}) {
    return {LoginOutcome::Kind::Failed, step, error, path, other};
}

// Makes each missing folder of the path, private to the user as the XDG rules ask.
bool makeFolders(const std::string &folder, std::string &failed) {
    // Goes from the top down, as mkdir makes one level at a time: for /home/ann/.config it looks
    // at /home, /home/ann and then, with no slash left, the whole path. The search starts at 1 to
    // pass over the leading slash.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        struct stat status {};
        if (stat(prefix.c_str(), &status) != 0) {
            // EEXIST is accepted because another process may make the folder between stat and
            // mkdir. On any other error errno is left for the caller, which reports it with
            // `failed`.
            if (errno != ENOENT || (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)) {
                failed = prefix;
                return false;
            }
        } else if (!S_ISDIR(status.st_mode)) {
            // stat succeeded here and set no error, so the caller's errno is set by hand.
            errno = ENOTDIR;
            failed = prefix;
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

// Writes the text to a new file beside the path and renames it over the path.
LoginOutcome replaceFile(const std::string &path, const std::string &text) {
    // The temporary file lies in the same folder because rename cannot cross file systems.
    // mkostemp writes the name it chose into this string, which the later steps and messages then
    // use.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(Step::CreateFile, errno, safe_file::directoryOf(path));
    // The chain stops at the first step that fails, so errno is that step's. mkostemp makes the
    // file 0600, hence the fchmod; fsync comes before the rename so that a crash does not leave
    // the entry's name on a file whose text never reached the disk.
    const bool written = fchmod(fd, 0644) == 0 &&
                         safe_file::writeFully(fd, text.data(), text.size()) == text.size() &&
                         fsync(fd) == 0;
    int error = errno;
    const bool closed = close(fd) == 0;
    // An error of close counts only where the writing went well; otherwise the earlier one, saved
    // before close, is reported.
    if (written && !closed)
        error = errno;
    if (!written || !closed) {
        unlink(temporary.c_str());
        return failure(Step::Write, error, temporary);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        unlink(temporary.c_str());
        return failure(Step::Move, error, temporary, path);
    }
    // The entry is in place; a folder that cannot be synced leaves it there all the same.
    safe_file::syncFolderOf(path);
    // A default LoginOutcome has the kind Written.
    return {};
}
// Where the entry is a link to a regular file (a dotfile manager's), that file, so that the link
// stays; else the entry itself.
std::string fileToReplace(const std::string &entry) {
    // A link that leads nowhere, or to something other than a regular file, fails the test below,
    // and the rename then replaces the link itself.
    struct stat status {};
    char target[PATH_MAX];
    if (lstat(entry.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
        realpath(entry.c_str(), target) != nullptr && stat(target, &status) == 0 &&
        S_ISREG(status.st_mode))
        return target;
    return entry;
}
} // namespace

// With no usable configHome and a home of /home/ann this gives
// /home/ann/.config/autostart/org.gammatune.apply.desktop. A relative path counts as not set.
std::string loginEntryPath(const char *configHome, const char *home) {
    std::string base;
    if (configHome && configHome[0] == '/')
        base = configHome;
    else if (home && home[0] == '/')
        base = std::string(home) + "/.config";
    else
        return {};
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/autostart/" + kLoginEntryName;
}

UserContext currentUser() {
    const char *home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // getpwuid's result lies in storage that a later call may reuse, so `home` is good for
        // this function's use and not for keeping.
        const passwd *entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    char program[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. On
    // failure the program stays empty, and the entry then names "gammatune".
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    return {loginEntryPath(std::getenv("XDG_CONFIG_HOME"), home), geteuid() == 0,
            length > 0 ? std::string(program, std::size_t(length)) : std::string()};
}

std::string loginEntryText(gamma_values::GammaTriple channels) {
    return loginEntryText(LoginGamma{channels, {}});
}

LoginOutcome writeLoginEntry(const UserContext &user, gamma_values::GammaTriple channels) {
    return writeLoginEntry(user, LoginGamma{channels, {}});
}

// Root is turned away before anything is touched. The folders are made for the entry's own path,
// while the file written may lie elsewhere, where the entry is a link.
LoginOutcome writeLoginEntry(const UserContext &user, const LoginGamma &kept) {
    if (user.root)
        return outcomeOf(LoginOutcome::Kind::RefusedAsRoot);
    if (user.loginEntry.empty())
        return failure(Step::FindHome, ENOENT, {});
    std::string folderFailed;
    if (!makeFolders(safe_file::directoryOf(user.loginEntry), folderFailed))
        return failure(Step::CreateFolder, errno, folderFailed);
    return replaceFile(fileToReplace(user.loginEntry), loginEntryText(kept, user.program));
}

EntryReading readEntry(const UserContext &user) {
    EntryReading reading;
    // ENOTDIR counts as absent too: where a part of the path is a file, no entry can be there. The
    // error is kept in either case.
    const auto unreadable = [&reading](int error) {
        reading.kind = error == ENOENT || error == ENOTDIR ? EntryReading::Kind::Absent
                                                           : EntryReading::Kind::Unreadable;
        reading.error = error;
        return reading;
    };
    struct stat status {};
    if (user.loginEntry.empty())
        return reading;
    // stat follows links, so a link that leads nowhere gives ENOENT and reads as Absent.
    if (stat(user.loginEntry.c_str(), &status) != 0)
        return unreadable(errno);
    // Not opened unless it is a regular file; and should it have become another thing since,
    // O_NONBLOCK keeps a FIFO from holding the open.
    const int fd = S_ISREG(status.st_mode)
                       ? open(user.loginEntry.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)
                       : -1;
    // Tells an open that failed from one that was not tried, as `fd` is -1 in both cases.
    if (S_ISREG(status.st_mode) && fd < 0)
        return unreadable(errno);
    // fstat asks about the file now open, which may not be the one stat saw at that path.
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0)
            close(fd);
        reading.kind = EntryReading::Kind::NotRegularFile;
        return reading;
    }
    // Reads at most kLongestEntry bytes: a file of 300 gives a buffer of 300, one of 100000 a
    // buffer of 65536, and the rest is left out.
    std::string text(std::size_t(std::min<off_t>(status.st_size, kLongestEntry)), '\0');
    const ssize_t got = pread(fd, text.data(), text.size(), 0);
    // Saved before close, which may overwrite it.
    const int error = errno;
    close(fd);
    if (got < 0)
        return unreadable(error);
    // The file may have shrunk since fstat; the zero bytes that pread did not fill are cut off.
    text.resize(std::size_t(got));
    EntryText read = readEntryText(text);
    // For a hidden entry readEntryText returns before it fills `kept`, so that stays empty, though
    // `program` may be set.
    reading.kind = read.hidden ? EntryReading::Kind::Hidden : EntryReading::Kind::Read;
    reading.kept = std::move(read.kept);
    reading.problems = std::move(read.problems);
    reading.program = std::move(read.program);
    return reading;
}

LoginGamma readLoginEntry(const UserContext &user) {
    return readEntry(user).kept;
}

std::optional<std::string> missingProgram(const UserContext &user) {
    const EntryReading reading = readEntry(user);
    // A name without a leading slash, such as "gammatune", is looked up at login and so cannot be
    // judged here. A file that is there but not executable counts as missing.
    if (reading.kind != EntryReading::Kind::Read || !reading.program.starts_with('/') ||
        access(reading.program.c_str(), X_OK) == 0)
        return std::nullopt;
    return reading.program;
}

LoginOutcome removeLoginEntry(const UserContext &user) {
    if (user.root)
        return outcomeOf(LoginOutcome::Kind::RefusedAsRoot);
    if (user.loginEntry.empty())
        return failure(Step::FindHome, ENOENT, {});
    // unlink takes away a link itself and leaves the file it leads to, unlike writing, which goes
    // through the link.
    if (unlink(user.loginEntry.c_str()) != 0 && errno != ENOENT)
        return failure(Step::Remove, errno, user.loginEntry);
    return outcomeOf(LoginOutcome::Kind::Removed);
}

std::string describe(const LoginOutcome &outcome) {
    // Built for every outcome, but used just by the steps that can fail.
    const std::string why = ": " + safe_file::englishError(outcome.error);
    switch (outcome.step) {
    case Step::None:
        return {};
    case Step::FindHome:
        return "cannot find your home folder" + why;
    case Step::CreateFolder:
        return "cannot create the folder " + outcome.path + why;
    case Step::CreateFile:
        return "cannot create a file in " + outcome.path + why;
    case Step::Write:
        return "cannot write " + outcome.path + why;
    case Step::Move:
        return "cannot move " + outcome.path + " to " + outcome.other + why;
    case Step::Remove:
        return "cannot remove " + outcome.path + why;
    }
    return {};
}

LoginEntryState loginEntryState(const UserContext &user) {
    switch (readEntry(user).kind) {
    case EntryReading::Kind::Read:
        return LoginEntryState::Present;
    case EntryReading::Kind::NotRegularFile:
        return LoginEntryState::NotRegularFile;
    // Hidden and unreadable entries count as Absent here; a caller that must tell them apart needs
    // readEntry.
    case EntryReading::Kind::Absent:
    case EntryReading::Kind::Hidden:
    case EntryReading::Kind::Unreadable:
        break;
    }
    return LoginEntryState::Absent;
}

} // namespace login_entry
