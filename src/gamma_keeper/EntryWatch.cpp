// SPDX-License-Identifier: MIT
#include "gamma_keeper/EntryWatch.h"

#include "safe_file/FolderSync.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gamma_keeper {

EntryWatch::EntryWatch(std::string entry)
    : entry_(std::move(entry)), inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    arm();
}

EntryWatch::~EntryWatch() {
    if (inotify_ >= 0)
        close(inotify_);
}

// Watches the deepest folder of the entry's path that is there.
void EntryWatch::arm() {
    if (inotify_ < 0 || entry_.empty())
        return;
    if (watch_ >= 0)
        inotify_rm_watch(inotify_, watch_);
    watch_ = -1;
    std::string folder = safe_file::directoryOf(entry_);
    struct stat status {};
    while (folder.size() > 1 && (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)))
        folder = safe_file::directoryOf(folder);
    watch_ = inotify_add_watch(inotify_, folder.c_str(),
                               IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE |
                                   IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
}

bool EntryWatch::take() {
    alignas(inotify_event) char buffer[4096];
    bool told = false;
    while (inotify_ >= 0 && read(inotify_, buffer, sizeof buffer) > 0)
        told = true;
    if (told)
        arm();
    return told;
}

} // namespace gamma_keeper
