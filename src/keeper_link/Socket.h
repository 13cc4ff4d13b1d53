// SPDX-License-Identifier: MIT
#pragma once

#include "keeper_link/LineReader.h"

#include <functional>
#include <string>
#include <sys/types.h>

namespace keeper_link {

// Whether the process at the other end of a connected local socket runs as `user`.
bool peerIsUser(int fd, uid_t user);

// The keeper's one lock a session: flock on the lock file (made 0600 where it is not there).
// Held while the object lives.
class KeeperLock {
public:
    enum class State { Taken, Busy, Failed };
    explicit KeeperLock(const std::string &path);
    ~KeeperLock();
    KeeperLock(const KeeperLock &) = delete;
    KeeperLock &operator=(const KeeperLock &) = delete;
    State state() const { return state_; }
    int error() const { return error_; } // for Failed: errno

private:
    int fd_ = -1;
    State state_ = State::Failed;
    int error_ = 0;
};

// The keeper's listening socket at `path`, to be called holding the lock: a socket left there
// by an earlier keeper is replaced by the new one, made 0600 (under a umask of 0177), which is
// listening already when it appears at that name. Non-blocking, close-on-exec; -1 with errno on
// failure.
int listenAt(const std::string &path);

// A connection to the keeper at `path`, checked to run as `user`; non-blocking once made and
// close-on-exec. -1 with errno where there is none (ECONNREFUSED, ENOENT: no keeper runs;
// EPERM: the socket's process is another user's).
int connectTo(const std::string &path, uid_t user);

// Writes what `queue` holds to the non-blocking socket `fd` as far as it takes it now, erasing
// what went; false where the socket failed.
bool sendQueued(int fd, std::string &queue);

// Reads what the non-blocking socket `fd` holds now through `reader`, giving each line to
// `take` until it returns false; false where the peer closed the connection or the socket
// failed.
bool receiveLines(int fd, LineReader &reader, const std::function<bool(LineReader::Line &)> &take);

} // namespace keeper_link
