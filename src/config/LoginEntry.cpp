// SPDX-License-Identifier: MIT
#include "config/LoginEntry.h"

#include "config/ConfigPaths.h"
#include "config/WriteFully.h"
#include "gamma/CNumericLocale.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace config {

namespace {
// Creates, replaces, removes and looks up the autostart file that runs xgamma at login.
// currentUser() gathers the path and the root flag, and the write and remove functions check both
// before touching the disk. Writing makes the folders first, then hands the finished text to
// replaceFile. System call errors come back as a LoginOutcome whose reason is built here from
// errno.
LoginOutcome failure(const std::string &what, int error) {
    return {LoginOutcome::Kind::Failed, what + ": " + std::strerror(error)};
}

// Makes each missing folder of the path, private to the user as the XDG rules ask.
bool makeFolders(const std::string &folder, std::string &failed) {
    // The search starts at 1 to skip the root slash: "/home/u/.config" is checked as "/home",
    // "/home/u", then whole, when find gives npos.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        struct stat status {};
        if (stat(prefix.c_str(), &status) != 0) {
            // EEXIST is accepted because another process may make the folder between the stat and
            // the mkdir.
            if (errno != ENOENT || (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)) {
                failed = prefix;
                return false;
            }
        } else if (!S_ISDIR(status.st_mode)) {
            // stat succeeded and set no error, but the caller reports errno.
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
    std::string temporary = path + ".XXXXXX";
    // The X's are replaced in the string itself, so `temporary` then holds the real name. Being in
    // the same folder keeps the rename within one file system.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure("cannot create a file in " + directoryOf(path), errno);
    // mkostemp creates the file with mode 0600, and fchmod is not subject to the umask. The sync
    // comes before the rename so that the entry's name does not reach the disk ahead of its
    // contents.
    const bool written = fchmod(fd, 0644) == 0 &&
                         writeFully(fd, text.data(), text.size()) == text.size() && fsync(fd) == 0;
    // Saved now because close may change errno; close's own error is used only when the writing
    // went well.
    int error = errno;
    const bool closed = close(fd) == 0;
    if (written && !closed)
        error = errno;
    if (!written || !closed) {
        unlink(temporary.c_str());
        return failure("cannot write " + temporary, error);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        unlink(temporary.c_str());
        return failure("cannot move " + temporary + " to " + path, error);
    }
    // The entry is already in place, so syncing the folder is a best effort and its failure is not
    // reported.
    const int folder = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return {};
}
} // namespace

std::string loginEntryPath(const char *configHome, const char *home) {
    std::string base;
    if (configHome && configHome[0] == '/')
        base = configHome;
    else if (home && home[0] == '/')
        base = std::string(home) + "/.config";
    else
        return {};
    // "/cfg//" becomes "/cfg"; a lone "/" is kept.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/autostart/" + kLoginEntryName;
}

UserContext currentUser() {
    const char *home = std::getenv("HOME");
    // A relative HOME is treated like an unset one.
    if (!home || home[0] != '/') {
        const passwd *entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return {loginEntryPath(std::getenv("XDG_CONFIG_HOME"), home), geteuid() == 0};
}

std::string loginEntryText(gammactl::GammaTriple channels) {
    using gammactl::threeDecimals;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Display gamma\n"
           "Comment=Sets the display gamma chosen in Display Gamma at login\n"
           "Exec=xgamma -rgamma " +
           threeDecimals(channels.red) + " -ggamma " + threeDecimals(channels.green) + " -bgamma " +
           threeDecimals(channels.blue) +
           "\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

LoginOutcome writeLoginEntry(const UserContext &user, gammactl::GammaTriple channels) {
    // Checked before the path, so root gets RefusedAsRoot even when no home folder was found.
    if (user.root)
        return {LoginOutcome::Kind::RefusedAsRoot, {}};
    if (user.loginEntry.empty())
        return failure("cannot find your home folder", ENOENT);
    std::string folderFailed;
    if (!makeFolders(directoryOf(user.loginEntry), folderFailed))
        return failure("cannot create the folder " + folderFailed, errno);
    return replaceFile(user.loginEntry, loginEntryText(channels));
}

LoginOutcome removeLoginEntry(const UserContext &user) {
    if (user.root)
        return {LoginOutcome::Kind::RefusedAsRoot, {}};
    if (user.loginEntry.empty())
        return failure("cannot find your home folder", ENOENT);
    if (unlink(user.loginEntry.c_str()) != 0 && errno != ENOENT)
        return failure("cannot remove " + user.loginEntry, errno);
    return {LoginOutcome::Kind::Removed, {}};
}

bool loginEntryExists(const UserContext &user) {
    return !user.loginEntry.empty() && readError(user.loginEntry) == 0;
}

} // namespace config
