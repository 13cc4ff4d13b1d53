// SPDX-License-Identifier: MIT
#include "gamma_keeper/EntryWatch.h"

#include "safe_file/FolderSync.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gamma_keeper {

namespace {
constexpr std::uint32_t kWatched = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE |
                                   IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// The watched folder itself went: its watch is over.
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

bool isFolder(const std::string &path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string lastName(const std::string &path) {
    return path.substr(path.rfind('/') + 1);
}
} // namespace

EntryWatch::EntryWatch(std::string entry)
    : entry_(std::move(entry)), inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    arm();
}

EntryWatch::~EntryWatch() {
    if (inotify_ >= 0)
        close(inotify_);
}

// Watches the folder for the name; a watch of the same folder is kept as it is, so that no
// event of a watch given up follows for it. Two places on one folder share its watch.
void EntryWatch::watch(Place &place, const std::string &folder, const std::string &name) {
    const int watch = folder.empty() ? -1 : inotify_add_watch(inotify_, folder.c_str(), kWatched);
    Place &other = &place == &entryPlace_ ? linkedPlace_ : entryPlace_;
    if (place.watch >= 0 && place.watch != watch && place.watch != other.watch)
        inotify_rm_watch(inotify_, place.watch);
    place = {watch, folder, name};
}

// The deepest folder of the entry's path that is there.
void EntryWatch::arm() {
    if (inotify_ < 0 || entry_.empty())
        return;
    std::string below = entry_;
    std::string folder = safe_file::directoryOf(entry_);
    while (folder.size() > 1 && !isFolder(folder)) {
        below = folder;
        folder = safe_file::directoryOf(folder);
    }
    watch(entryPlace_, folder, lastName(below));
    armLinked();
}

// Where the entry is a link, the folder of the file it leads to, as it leads now.
void EntryWatch::armLinked() {
    struct stat status {};
    char target[PATH_MAX];
    const bool linked = lstat(entry_.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
                        realpath(entry_.c_str(), target) != nullptr;
    const std::string file = linked ? target : "";
    watch(linkedPlace_, linked ? safe_file::directoryOf(file) : "", linked ? lastName(file) : "");
}

bool EntryWatch::take() {
    alignas(inotify_event) char buffer[4096];
    bool changed = false, rearm = false;
    const bool atEntry = entryPlace_.folder == safe_file::directoryOf(entry_);
    for (ssize_t got; inotify_ >= 0 && (got = read(inotify_, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            at += sizeof(inotify_event) + event->len;
            const bool entryFolder = event->wd == entryPlace_.watch;
            const bool linkedFolder = event->wd == linkedPlace_.watch;
            const auto named = [event](const Place &place) {
                return event->len > 0 && std::strcmp(event->name, place.name.c_str()) == 0;
            };
            if (event->mask & IN_Q_OVERFLOW) {
                changed = rearm = true;
            } else if (!entryFolder && !linkedFolder) {
                continue; // a watch given up
            } else if (event->mask & kFolderGone) {
                changed = rearm = true;
            } else if (entryFolder && named(entryPlace_)) {
                // The entry itself; or the next folder on its way, made or put there, where
                // the entry may already be.
                if (atEntry)
                    changed = true;
                else if (event->mask & (IN_CREATE | IN_MOVED_TO))
                    changed = rearm = true;
            } else if (linkedFolder && named(linkedPlace_)) {
                changed = true;
            }
        }
    }
    if (rearm)
        arm();
    else if (changed)
        armLinked(); // the link may lead elsewhere now
    return changed;
}

} // namespace gamma_keeper
