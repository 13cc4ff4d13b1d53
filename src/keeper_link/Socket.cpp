// SPDX-License-Identifier: MIT
#include "keeper_link/Socket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace keeper_link {

namespace {
// Sets up and serves the local stream socket between keeper and window. The keeper takes its
// KeeperLock and then calls listenAt, while connectTo makes the other end and checks whose process
// answers. Over a connection, sendQueued and receiveLines move what the socket takes or holds now
// and leave the waiting to the caller, whose queue keeps the unsent bytes. Setting up reports
// failure as -1 with the cause in errno.
bool addressOf(const std::string &path, sockaddr_un &address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// close may overwrite errno, so the error that led here is put back after it.
int failWith(int fd) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
}

// Whether `path` names nothing, or a socket an earlier keeper left there, which may be replaced.
bool freeForSocket(const std::string &path) {
    // lstat looks at the name itself, so a symbolic link counts as taken even where it leads to a
    // socket.
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    if (S_ISSOCK(status.st_mode))
        return true;
    errno = EEXIST;
    return false;
}
} // namespace

// At the connecting end, the kernel reports the user the listener had when it called listen.
bool peerIsUser(int fd, uid_t user) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
           peer.uid == user;
}

KeeperLock::KeeperLock(const std::string &path)
    : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0)
        state_ = State::Taken;
    else if (errno == EWOULDBLOCK)
        state_ = State::Busy;
    else
        error_ = errno;
}

// Closing gives up the flock but leaves the file: were it removed, two keepers could each lock a
// different file of the same name.
KeeperLock::~KeeperLock() {
    if (fd_ >= 0)
        close(fd_);
}

int listenAt(const std::string &path) {
    // The socket listens under a name of its own first and then takes the real one, so that a
    // window that sees it appear can connect at once.
    const std::string unready = path + ".new";
    sockaddr_un address;
    // The order matters: the second call overwrites `address`, so bind below gets the temporary
    // name, and the first just checks that the real one fits.
    if (!addressOf(path, address) || !addressOf(unready, address))
        return -1;
    if (!freeForSocket(path) || !freeForSocket(unready))
        return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // bind fails with EADDRINUSE where the name exists, so a leftover of a broken-off start goes
    // first.
    unlink(unready.c_str());
    // bind makes the file with 0777 less the umask, here 0600. The umask is the whole process's,
    // so it is put back before bind's result is looked at.
    const mode_t before = umask(0177);
    const int bound = bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    umask(before);
    if (bound != 0)
        return failWith(fd);
    if (listen(fd, 8) != 0) {
        unlink(unready.c_str());
        return failWith(fd);
    }
    if (rename(unready.c_str(), path.c_str()) != 0) {
        unlink(unready.c_str());
        return failWith(fd);
    }
    return fd;
}

int connectTo(const std::string &path, uid_t user) {
    sockaddr_un address;
    if (!addressOf(path, address))
        return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return failWith(fd);
    if (!peerIsUser(fd, user)) {
        close(fd);
        errno = EPERM;
        return -1;
    }
    // Set after connect, so that connect waits while the keeper's backlog is full instead of
    // failing with EAGAIN.
    if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
        return failWith(fd);
    return fd;
}

bool sendQueued(int fd, std::string &queue) {
    while (!queue.empty()) {
        const ssize_t sent = send(fd, queue.data(), queue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        // A full socket buffer is no failure: true with bytes left in `queue` means to call again
        // once the socket is writable.
        if (sent < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        queue.erase(0, std::size_t(sent));
    }
    return true;
}

bool receiveLines(int fd, LineReader &reader, const std::function<bool(LineReader::Line &)> &take) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        if (got == 0)
            return false;
        for (LineReader::Line &line : reader.feed({buffer, std::size_t(got)}))
            if (!take(line))
                return true;
    }
}

} // namespace keeper_link
