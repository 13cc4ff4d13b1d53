// SPDX-License-Identifier: MIT
#include "wayland_keeper/WindowLinks.h"

#include "keeper_link/Socket.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace wayland_keeper {

namespace {
// Serves the window connections from the caller's poll loop: addWaits lists the descriptors, and
// handle takes the same vector back after the wait. Outgoing text gathers in a window's waiting
// buffer until its socket takes it. A window that fails is only marked closed, and handle erases
// it at the end of its pass, so references held by running callbacks stay valid.
constexpr std::size_t kMostWaiting = 1 << 20;
}

WindowLinks::WindowLinks(int listening, uid_t user, Greeting greet, LineHandler handle)
    : listening_(listening), user_(user), greet_(std::move(greet)), handle_(std::move(handle)) {}

WindowLinks::~WindowLinks() {
    for (Window &window : windows_)
        close(window.fd);
}

void WindowLinks::send(Window &window, const std::string &text) {
    if (window.closed)
        return;
    window.waiting += text;
    write(window);
    // Checked after the write, so only what the socket did not take counts towards the limit.
    if (window.waiting.size() > kMostWaiting)
        window.closed = true;
}

void WindowLinks::sendAll(const std::string &text) {
    for (Window &window : windows_)
        send(window, text);
}

void WindowLinks::addWaits(std::vector<pollfd> &waits) const {
    waits.push_back({listening_, POLLIN, 0});
    // POLLOUT is asked for only while text waits; an idle socket is nearly always writable and
    // would end each wait at once.
    for (const Window &window : windows_)
        waits.push_back({window.fd, short(POLLIN | (window.waiting.empty() ? 0 : POLLOUT)), 0});
}

void WindowLinks::handle(const std::vector<pollfd> &waits, std::size_t first) {
    // waits[first] is the listening socket, so the windows begin one place later.
    std::size_t at = first + 1;
    // The windows in the order addWaits listed them; one accepted now is not among them.
    for (auto window = windows_.begin(); window != windows_.end() && at < waits.size();
         ++window, ++at) {
        if (waits[at].revents & (POLLIN | POLLHUP | POLLERR))
            read(*window);
        if (!window->closed && (waits[at].revents & POLLOUT))
            write(*window);
    }
    // Erased only now, since the loop above pairs windows with waits by position.
    for (auto window = windows_.begin(); window != windows_.end();) {
        if (window->closed) {
            close(window->fd);
            window = windows_.erase(window);
        } else
            ++window;
    }
    if (waits[first].revents & POLLIN)
        accept();
}

void WindowLinks::flush() {
    for (Window &window : windows_)
        write(window);
}

// Loops until accept4 fails, so the listening socket must be non-blocking.
void WindowLinks::accept() {
    for (;;) {
        const int fd = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        if (!keeper_link::peerIsUser(fd, user_)) {
            close(fd);
            continue;
        }
        Window &window = windows_.emplace_back();
        window.fd = fd;
        greet_(window);
    }
}

void WindowLinks::read(Window &window) {
    const bool open = keeper_link::receiveLines(
        window.fd, window.reader, [this, &window](keeper_link::LineReader::Line &line) {
            handle_(window, line);
            // Stops handing on lines once an answer to one has closed the window.
            return !window.closed;
        });
    if (!open)
        window.closed = true;
}

void WindowLinks::write(Window &window) {
    if (!window.closed && !keeper_link::sendQueued(window.fd, window.waiting))
        window.closed = true;
}

} // namespace wayland_keeper
