// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

namespace gamma_keeper {

// The signals that stop a keeper (SIGTERM, SIGINT and SIGHUP: pkill's, a terminal's, a
// session's end), blocked while the object lives and taken as events among the others through a
// descriptor, so that its end is told as every other is.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    int fd() const { return fd_; }
    // The signal that came, or 0.
    int take() const;

private:
    sigset_t signals_;
    int fd_ = -1;
};

} // namespace gamma_keeper
