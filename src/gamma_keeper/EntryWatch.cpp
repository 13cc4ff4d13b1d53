// SPDX-License-Identifier: MIT
#include "gamma_keeper/EntryWatch.h"

#include "safe_file/FolderSync.h"

#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gamma_keeper {

namespace {
constexpr std::uint32_t kNameEvents =
    IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE | IN_ATTRIB;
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

// Watches the deepest folder of the entry's path that is there. A watch of the same folder is
// kept as it is, so that no event of a watch given up follows for it.
void EntryWatch::arm() {
    if (inotify_ < 0 || entry_.empty())
        return;
    std::string below = entry_;
    std::string folder = safe_file::directoryOf(entry_);
    while (folder.size() > 1 && !isFolder(folder)) {
        below = folder;
        folder = safe_file::directoryOf(folder);
    }
    const int watch = inotify_add_watch(inotify_, folder.c_str(),
                                        kNameEvents | IN_DELETE_SELF | IN_MOVE_SELF);
    if (watch_ >= 0 && watch != watch_)
        inotify_rm_watch(inotify_, watch_);
    watch_ = watch;
    folder_ = folder;
    name_ = lastName(below);
}

bool EntryWatch::take() {
    alignas(inotify_event) char buffer[4096];
    bool changed = false, rearm = false;
    const bool atEntry = folder_ == safe_file::directoryOf(entry_);
    for (ssize_t got; inotify_ >= 0 && (got = read(inotify_, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            at += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                changed = rearm = true;
            } else if (event->wd != watch_) {
                continue; // a watch given up
            } else if (event->mask & kFolderGone) {
                changed = rearm = true;
            } else if (event->len > 0 && std::strcmp(event->name, name_.c_str()) == 0) {
                // The entry itself; or the next folder on its way, made or put there, where
                // the entry may already be.
                if (atEntry)
                    changed = true;
                else if (event->mask & (IN_CREATE | IN_MOVED_TO))
                    changed = rearm = true;
            }
        }
    }
    if (rearm)
        arm();
    return changed;
}

} // namespace gamma_keeper
