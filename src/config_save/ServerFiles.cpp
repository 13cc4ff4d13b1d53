// SPDX-License-Identifier: MIT
#include "config_save/ServerFiles.h"

#include "config_save/ConfigPaths.h"
#include "safe_file/FolderSync.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace config_save {

namespace {
// The server's %H: the host name up to its first dot. A name that could lead elsewhere as part
// of a path gives no entries.
std::string shortHostName() {
    struct utsname names {};
    if (uname(&names) != 0)
        return {};
    std::string host = names.nodename;
    // Without a dot, find gives npos and substr keeps the whole name; "box.lan" becomes "box".
    host = host.substr(0, host.find('.'));
    return host.find('/') == std::string::npos ? host : std::string();
}

// The two modes differ for a symbolic link whose target is missing: it exists when links are not
// followed, and does not when they are. A failed call of any kind counts as not there.
bool exists(const std::string &path, bool followLinks) {
    struct stat status {};
    return (followLinks ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) == 0;
}

// "10-a.conf" passes; ".conf" alone and ".a.conf" do not.
bool isSnippetName(const std::string &name) {
    static const std::string suffix = ".conf";
    return !name.empty() && name.front() != '.' && name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

// The root is put before each path as plain text, so an empty one gives the system's own paths.
// The order of mainFiles is a priority, as findServerFiles takes the first that exists.
ConfigPlaces configPlacesUnder(const std::string &root, const std::string &host) {
    ConfigPlaces places;
    places.xf86Config4 = root + "/etc/X11/XF86Config-4";
    places.mainFiles = {root + "/etc/X11/xorg.conf", root + "/etc/xorg.conf"};
    for (const char *folder : {"/usr/etc/X11/", "/usr/lib/X11/"}) {
        // The file named for the host goes before the plain one of the same folder. With a host
        // the list has six entries, without one four.
        if (!host.empty())
            places.mainFiles.push_back(root + folder + "xorg.conf." + host);
        places.mainFiles.push_back(root + folder + "xorg.conf");
    }
    places.snippetFolders = {root + "/etc/X11/xorg.conf.d", root + "/usr/share/X11/xorg.conf.d"};
    places.ownSnippet = root + "/etc/X11/xorg.conf.d/90-gammatune.conf";
    places.packageTree = root + "/usr";
    places.lock = root + "/etc/X11/.gammatune-save.lock";
    places.logFolders = {root + "/var/log"};
    return places;
}

ConfigPlaces placesBeside(const ConfigPaths &paths) {
    const std::string folder = safe_file::directoryOf(paths.config);
    ConfigPlaces places;
    places.xf86Config4 = paths.config;
    places.mainFiles = {paths.serverReads};
    places.snippetFolders = {folder + "/xorg.conf.d"};
    places.ownSnippet = folder + "/xorg.conf.d/90-gammatune.conf";
    places.packageTree = folder + "/usr";
    places.lock = paths.lock;
    places.logFolders = {folder + "/log"};
    return places;
}

// Replaces the lock with the shared one, so that saves into different files still exclude each
// other.
ConfigPaths pathsIn(const ConfigPlaces &places, const std::string &file) {
    ConfigPaths paths = pathsFor(file);
    paths.lock = places.lock;
    return paths;
}

ConfigPaths xf86Config4Paths(const ConfigPlaces &places) {
    ConfigPaths paths = pathsIn(places, places.xf86Config4);
    // front() needs a filled list; with an empty one serverReads stays as pathsFor set it.
    if (!places.mainFiles.empty())
        paths.serverReads = places.mainFiles.front();
    return paths;
}

ConfigPlaces systemConfigPlaces() {
    ConfigPlaces places = configPlacesUnder("", shortHostName());
    places.lock = kSystemLockPath;
    return places;
}

namespace {
// Whether the server's open of the name succeeds, as root's fopen does: a regular file or a
// folder always; anything else (a link to /dev/null, a device, a FIFO) only where it opens.
bool serverOpens(const std::string &path, const struct stat &status) {
    if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        return true;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}
} // namespace

std::vector<Snippet> snippetsIn(const std::string &folder) {
    std::vector<std::string> names;
    DIR *listing = opendir(folder.c_str());
    if (!listing)
        return {};
    while (const dirent *entry = readdir(listing))
        if (isSnippetName(entry->d_name))
            names.emplace_back(entry->d_name);
    closedir(listing);
    std::sort(names.begin(), names.end());
    std::vector<Snippet> snippets;
    for (const std::string &name : names) {
        struct stat status {};
        const std::string path = folder + "/" + name;
        if (stat(path.c_str(), &status) == 0 && serverOpens(path, status))
            snippets.push_back({path, S_ISREG(status.st_mode)});
    }
    return snippets;
}

std::string resolvedPath(const std::string &path) {
    std::string head = path, tail;
    while (!head.empty()) {
        char *real = realpath(head.c_str(), nullptr);
        if (real) {
            std::string resolved = real;
            std::free(real);
            return resolved == "/" && !tail.empty() ? tail : resolved + tail;
        }
        const std::size_t slash = head.find_last_of('/');
        if (slash == std::string::npos)
            break;
        tail = head.substr(slash) + tail;
        head.resize(slash);
    }
    return path;
}

namespace {
// Whether a file of that name in the folder would be among those the server opens, given how
// many it opens before the folder and what the folder holds.
bool wouldBeRead(const std::vector<std::string> &inFolder, const std::string &name,
                 std::size_t openedBefore, std::size_t openedAfter) {
    const bool there = std::find(inFolder.begin(), inFolder.end(), name) != inFolder.end();
    // Made, it comes in name order and moves every later file one place on.
    const std::size_t total = openedBefore + inFolder.size() + openedAfter + (there ? 0 : 1);
    return total <= kMostServerFiles;
}
} // namespace

ServerFiles findServerFiles(const ConfigPlaces &places) {
    ServerFiles found;
    found.ownSnippet = places.ownSnippet;
    found.packageTree = resolvedPath(places.packageTree);
    found.snippetFolder = places.snippetFolders.empty() ? std::string() : places.snippetFolders[0];
    if (exists(places.xf86Config4, false)) {
        found.route = SaveRoute::XF86Config4;
        found.mainFile = places.xf86Config4;
    } else {
        const auto main = std::find_if(places.mainFiles.begin(), places.mainFiles.end(),
                                       [](const std::string &path) { return exists(path, true); });
        if (main != places.mainFiles.end()) {
            found.route = SaveRoute::MainFile;
            found.mainFile = *main;
        }
    }
    // The server opens the main file, then each folder's snippets, the system's first, up to
    // its most files (verified on Xorg 21.1: a snippet of /usr/share/X11/xorg.conf.d is read
    // beside 64 of /etc/X11/xorg.conf.d, and takes the place of the last of those).
    std::vector<std::vector<Snippet>> folders;
    for (auto folder = places.snippetFolders.rbegin(); folder != places.snippetFolders.rend();
         ++folder)
        folders.push_back(snippetsIn(*folder));
    std::size_t all = found.mainFile.empty() ? 0 : 1;
    for (const std::vector<Snippet> &folder : folders)
        all += folder.size();
    std::size_t opened = found.mainFile.empty() ? 0 : 1;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        std::vector<Snippet> &folder = folders[i];
        const std::string &path = places.snippetFolders[places.snippetFolders.size() - 1 - i];
        if (safe_file::directoryOf(places.ownSnippet) == path) {
            std::vector<std::string> names;
            for (const Snippet &snippet : folder)
                names.push_back(snippet.path.substr(path.size() + 1));
            const std::string own = places.ownSnippet.substr(path.size() + 1);
            found.ownSnippetRead = wouldBeRead(names, own, opened, all - opened - folder.size());
        }
        const std::size_t room = kMostServerFiles - std::min(opened, kMostServerFiles);
        if (folder.size() > room)
            folder.resize(room);
        opened += folder.size();
    }
    // What holds no text (a folder, /dev/null) counts among the files opened, and gives no
    // section.
    for (const std::vector<Snippet> &folder : folders)
        for (const Snippet &snippet : folder)
            if (snippet.holdsText)
                found.files.push_back(snippet.path);
    if (!found.mainFile.empty())
        found.files.push_back(found.mainFile);
    for (const std::string &file : found.files)
        found.resolved.push_back(resolvedPath(file));
    found.mainFileResolved = found.mainFile.empty() ? std::string() : resolvedPath(found.mainFile);
    found.ownSnippetResolved = resolvedPath(found.ownSnippet);
    return found;
}

ServerFiles oneServerFile(const std::string &path) {
    ServerFiles found;
    found.route = SaveRoute::XF86Config4;
    found.mainFile = path;
    found.files = {path};
    found.resolved = {path};
    found.mainFileResolved = path;
    found.ownSnippetRead = false;
    return found;
}

bool inPackageTree(const ServerFiles &files, const std::string &resolved) {
    if (files.packageTree.empty())
        return false;
    const std::string tree = files.packageTree + "/";
    return resolved.compare(0, tree.size(), tree) == 0;
}

} // namespace config_save
