// SPDX-License-Identifier: MIT
#include "KeeperConnection.h"

#include "keeper_link/Socket.h"

#include <cerrno>
#include <unistd.h>

namespace keeper_client {

KeeperConnection::~KeeperConnection() {
    close();
}

KeeperConnection::Opened KeeperConnection::open(const std::string &socket, uid_t user,
                                                int *error) {
    close();
    const int fd = keeper_link::connectTo(socket, user);
    if (fd >= 0) {
        fd_ = fd;
        return Opened::Yes;
    }
    const int why = errno;
    if (error)
        *error = why;
    if (why == ENOENT || why == ECONNREFUSED)
        return Opened::Absent;
    return why == EPERM ? Opened::Foreign : Opened::Failed;
}

void KeeperConnection::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    reader_ = {};
    unsent_.clear();
}

bool KeeperConnection::readLines(std::vector<std::string> &lines) {
    if (fd_ < 0)
        return false;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        if (got == 0)
            return false;
        for (keeper_link::LineReader::Line &line : reader_.feed({buffer, std::size_t(got)}))
            if (!line.overlong)
                lines.push_back(std::move(line.text));
    }
}

bool KeeperConnection::send(std::string_view line) {
    if (fd_ < 0)
        return false;
    unsent_ += line;
    return flush();
}

bool KeeperConnection::flush() {
    return fd_ >= 0 && keeper_link::sendQueued(fd_, unsent_);
}

} // namespace keeper_client
