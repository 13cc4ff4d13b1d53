// SPDX-License-Identifier: MIT
#include "config_save/ChangeWatch.h"

#include <cerrno>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace config_save {

// Turns inotify events on an open file into flags that stay set. The constructor makes a
// non-blocking watch, and each query drains the queued events into seen_, which only gains bits,
// so a change once reported is reported from then on. If either setup call fails, inotify_ is left
// negative and queries find no flags.
ChangeWatch::ChangeWatch(int fd) {
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0)
        return;
    // The descriptor's own file, whatever name it has now.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (inotify_add_watch(inotify_, self.c_str(), IN_MODIFY | IN_ATTRIB) < 0) {
        close(inotify_);
        inotify_ = -1;
    }
}

ChangeWatch::~ChangeWatch() {
    if (inotify_ >= 0)
        close(inotify_);
}

std::uint32_t ChangeWatch::seen() const {
    if (inotify_ < 0)
        return seen_;
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t got = read(inotify_, events, sizeof events);
        if (got < 0 && errno == EINTR)
            continue;
        // An emptied queue ends the loop here with EAGAIN, as the descriptor never blocks.
        if (got <= 0)
            return seen_;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            if (event->mask & IN_MODIFY)
                seen_ |= kWritten;
            if (event->mask & IN_ATTRIB)
                seen_ |= kAttributes;
            // Events were dropped from a full queue, so both kinds of change are assumed.
            if (event->mask & IN_Q_OVERFLOW)
                seen_ |= kWritten | kAttributes;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace config_save
