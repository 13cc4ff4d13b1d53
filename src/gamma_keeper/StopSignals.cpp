// SPDX-License-Identifier: MIT
#include "gamma_keeper/StopSignals.h"

#include <initializer_list>
#include <sys/signalfd.h>
#include <unistd.h>

namespace gamma_keeper {

// Blocks the stop signals, so that they stay pending for a descriptor instead of ending the
// process, and unblocks them at destruction.
StopSignals::StopSignals() {
    sigemptyset(&signals_);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals_, signal);
    if (sigprocmask(SIG_BLOCK, &signals_, nullptr) == 0)
        fd_ = signalfd(-1, &signals_, SFD_NONBLOCK | SFD_CLOEXEC);
}

StopSignals::~StopSignals() {
    if (fd_ >= 0)
        close(fd_);
    sigprocmask(SIG_UNBLOCK, &signals_, nullptr);
}

int StopSignals::take() const {
    signalfd_siginfo info{};
    // The descriptor does not block: with no signal pending the read fails and the answer is 0, as
    // it is without a descriptor.
    return fd_ >= 0 && read(fd_, &info, sizeof info) == ssize_t(sizeof info) ? int(info.ssi_signo)
                                                                             : 0;
}

} // namespace gamma_keeper
