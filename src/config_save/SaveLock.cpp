// SPDX-License-Identifier: MIT
#include "config_save/SaveLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace config_save {

// Polls for the lock: after the lock file opens and proves to be a regular file, a non-blocking
// flock is tried about every 5 ms until it succeeds, a signal is told or the patience runs out.
// Each way out without the lock fills failure_, so a caller checks failure() before it writes. The
// destructor's close releases the lock.
SaveLock::SaveLock(const std::string &lockPath, std::chrono::milliseconds patience,
                   int (*interruption)()) {
    fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        failure_ = failedStep(SaveStep::OpenLock, errno, lockPath);
        return;
    }
    struct stat status {};
    const int statusError = fstat(fd_, &status) != 0 ? errno : 0;
    if (statusError != 0 || !S_ISREG(status.st_mode)) {
        failure_ =
            failedStep(SaveStep::OpenLock, statusError != 0 ? statusError : EINVAL, lockPath);
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            failure_ = failedStep(SaveStep::Lock, errno, lockPath);
            return;
        }
        if (const int signal = interruption ? interruption() : 0) {
            failure_ = failedStep(SaveStep::Interrupted, signal, lockPath);
            return;
        }
        // The time is looked at only after a try, so a patience of 0 still makes one attempt.
        if (std::chrono::steady_clock::now() >= giveUp) {
            failure_ = failedStep(SaveStep::Busy, EWOULDBLOCK, lockPath);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SaveLock::~SaveLock() {
    if (fd_ >= 0)
        close(fd_);
}

} // namespace config_save
