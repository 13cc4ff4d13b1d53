// SPDX-License-Identifier: MIT
#pragma once

#include "keeper_link/Socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cerrno>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// A stand-in for the Wayland keeper: it listens on the keeper's socket, tells the window what
// the test gives it, and collects the lines the window sends. Its waits run Qt's event loop, so
// that the window answers meanwhile.
class FakeKeeper {
public:
    explicit FakeKeeper(const std::string &socket) : listener_(keeper_link::listenAt(socket)) {}
    ~FakeKeeper() {
        hangUp();
        if (listener_ >= 0)
            close(listener_);
    }
    FakeKeeper(const FakeKeeper &) = delete;
    FakeKeeper &operator=(const FakeKeeper &) = delete;

    bool listening() const { return listener_ >= 0; }

    // Waits until the window has connected.
    bool acceptWindow() {
        return waitFor([this] {
            window_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            return window_ >= 0;
        });
    }
    // Tells the window the lines, each with its "\n", and lets the window read them.
    void tell(const std::string &lines) {
        if (send(window_, lines.data(), lines.size(), MSG_NOSIGNAL) != ssize_t(lines.size()))
            throw std::runtime_error("the fake keeper could not write to the window");
        settle();
    }
    // The lines the window sent until now.
    std::vector<std::string> received() {
        settle();
        char buffer[4096];
        ssize_t got;
        while ((got = recv(window_, buffer, sizeof buffer, 0)) > 0)
            partial_.append(buffer, std::size_t(got));
        std::vector<std::string> lines;
        for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
            lines.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
        }
        return lines;
    }
    // Ends the connection, as a keeper that ends does.
    void hangUp() {
        if (window_ >= 0)
            close(window_);
        window_ = -1;
        settle();
    }

    // Runs the event loop until `done` holds, for up to twenty seconds (a loaded machine can be
    // slow; a wait that succeeds ends at once).
    template <typename Done> static bool waitFor(Done done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            usleep(1000);
        }
        return true;
    }
    // Lets the window take in what came, for a short while.
    static void settle() {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            usleep(1000);
        }
    }

private:
    int listener_ = -1;
    int window_ = -1;
    std::string partial_;
};
