// SPDX-License-Identifier: MIT
#include "KeeperConnection.h"

#include "keeper_link/Socket.h"

#include <cerrno>
#include <unistd.h>

namespace keeper_client {

// Holds one descriptor to the keeper with the input and output buffered for it, which close resets
// together. open must return Yes first; until then readLines, send and flush return false. What
// the socket does not take stays in unsent_, for the event loop to flush while pending is true.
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
    // Copied at once, before another call can change errno.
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
    // Half a line left here would run into the next connection's first line.
    reader_ = {};
    unsent_.clear();
}

bool KeeperConnection::readLines(std::vector<std::string> &lines) {
    return fd_ >= 0 &&
           keeper_link::receiveLines(fd_, reader_, [&lines](keeper_link::LineReader::Line &line) {
               if (!line.overlong)
                   lines.push_back(std::move(line.text));
               return true;
           });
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
