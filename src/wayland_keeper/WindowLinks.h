// SPDX-License-Identifier: MIT
#pragma once

#include "keeper_link/LineReader.h"

#include <functional>
#include <list>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wayland_keeper {

// The windows connected to the keeper's socket: each one the user's own (others are closed at
// once), its lines cut and handed on, what is sent to it kept until its socket takes it. A
// window that takes nothing for long (1 MiB waiting) is let go.
class WindowLinks {
public:
    struct Window;
    // Called with each whole line a window sent, or with an overlong one.
    using LineHandler = std::function<void(Window &, const keeper_link::LineReader::Line &)>;
    using Greeting = std::function<void(Window &)>;

    WindowLinks(int listening, uid_t user, Greeting greet, LineHandler handle);
    ~WindowLinks();
    WindowLinks(const WindowLinks &) = delete;
    WindowLinks &operator=(const WindowLinks &) = delete;

    void send(Window &window, const std::string &text);
    void sendAll(const std::string &text);
    std::size_t count() const { return windows_.size(); }

    // The descriptors to wait on, and what came on them after the wait.
    void addWaits(std::vector<pollfd> &waits) const;
    void handle(const std::vector<pollfd> &waits, std::size_t first);
    // Sends what waits, as far as the sockets take it now (at the end).
    void flush();

private:
    void accept();
    void read(Window &window);
    void write(Window &window);

    int listening_;
    uid_t user_;
    Greeting greet_;
    LineHandler handle_;
    std::list<Window> windows_;
};

struct WindowLinks::Window {
    int fd = -1;
    keeper_link::LineReader reader;
    std::string waiting;
    bool closed = false;
};

} // namespace wayland_keeper
