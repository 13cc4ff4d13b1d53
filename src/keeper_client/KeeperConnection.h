// SPDX-License-Identifier: MIT
#pragma once

#include "keeper_link/LineReader.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace keeper_client {

// A connection to the keeper's socket, non-blocking, for an event loop to wait on.
class KeeperConnection {
public:
    enum class Opened {
        Yes,
        Absent,  // no socket there, or no keeper behind it
        Foreign, // the socket's keeper runs as another user: not spoken to
        Failed,
    };

    KeeperConnection() = default;
    ~KeeperConnection();
    KeeperConnection(const KeeperConnection &) = delete;
    KeeperConnection &operator=(const KeeperConnection &) = delete;

    // Connects to the keeper at `socket` that runs as `user`, closing any connection before;
    // `error` is errno's where it failed.
    Opened open(const std::string &socket, uid_t user, int *error = nullptr);
    void close();
    int fd() const { return fd_; }

    // The whole lines that have come, without their "\n"; false once the keeper has closed the
    // connection or it failed (the lines before that are still given). A line longer than the
    // link allows is dropped.
    bool readLines(std::vector<std::string> &lines);
    // Queues the line and writes what the socket takes now; false where the connection failed.
    bool send(std::string_view line);
    // Writes what is queued, as far as the socket takes it.
    bool flush();
    bool pending() const { return !unsent_.empty(); }

private:
    int fd_ = -1;
    keeper_link::LineReader reader_;
    std::string unsent_;
};

} // namespace keeper_client
