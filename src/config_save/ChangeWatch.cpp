// SPDX-License-Identifier: MIT
#include "config_save/ChangeWatch.h"

#include <cerrno>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace config_save {

// Watches open files through one non-blocking inotify instance shared by them all. add() hands out
// indexes into watches_, while events gather in seen_ by watch descriptor, so seen() goes from
// index to descriptor to flags. Each query drains the queue first, and flags are not cleared, so a
// change once seen stays seen.
ChangeWatch::ChangeWatch(bool kernelWatch)
    : inotify_(kernelWatch ? inotify_init1(IN_NONBLOCK | IN_CLOEXEC) : -1) {}

ChangeWatch::~ChangeWatch() {
    if (inotify_ >= 0)
        close(inotify_);
}

int ChangeWatch::add(int fd) {
    int descriptor = -1;
    if (inotify_ >= 0) {
        // The descriptor's own file, whatever name it has now.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        descriptor = inotify_add_watch(inotify_, self.c_str(), IN_MODIFY | IN_ATTRIB);
    }
    // A second name of a file watched already shares its watch, and what was seen of it.
    watches_.push_back(descriptor);
    return int(watches_.size()) - 1;
}

void ChangeWatch::collect() const {
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t got = read(inotify_, events, sizeof events);
        if (got < 0 && errno == EINTR)
            continue;
        // Once the queue is empty, the non-blocking read fails with EAGAIN, which ends the
        // draining.
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            std::uint32_t &flags = seen_[event->wd];
            if (event->mask & IN_MODIFY)
                flags |= kWritten;
            if (event->mask & IN_ATTRIB)
                flags |= kAttributes;
            if (event->mask & IN_Q_OVERFLOW)
                overflowed_ = true;
            // Events vary in length: `len` bytes of name may follow the fixed header.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

std::uint32_t ChangeWatch::seen(int file) const {
    if (inotify_ < 0 || file < 0 || std::size_t(file) >= watches_.size() || watches_[file] < 0)
        return 0;
    collect();
    // Lost events may have concerned any file, so from then on every watched one counts as
    // changed.
    if (overflowed_)
        return kWritten | kAttributes;
    const auto found = seen_.find(watches_[file]);
    return found == seen_.end() ? 0 : found->second;
}

} // namespace config_save
