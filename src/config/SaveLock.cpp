// SPDX-License-Identifier: MIT
#include "config/SaveLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace config {

namespace {
// Takes an exclusive flock on the folder by polling without blocking until the patience runs out,
// and leaves any problem in failure_ for the caller to check. The descriptor opened in the
// constructor carries the lock, so it stays open until the destructor closes it.
std::string duration(std::chrono::milliseconds span) {
    if (span.count() % 1000 == 0)
        return std::to_string(span.count() / 1000) + " s";
    return std::to_string(span.count()) + " ms";
}
} // namespace

SaveLock::SaveLock(const std::string &folder, std::chrono::milliseconds patience) {
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        failure_ = failedStep("cannot open the folder " + folder, errno);
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            failure_ = failedStep("cannot lock the folder " + folder, errno);
            return;
        }
        // The deadline is looked at only after a refused attempt, so a patience of zero still
        // tries the lock once.
        if (std::chrono::steady_clock::now() >= giveUp) {
            failure_ = SaveOutcome{SaveOutcome::Kind::Failed,
                                   "another save in " + folder + " did not finish within " +
                                       duration(patience),
                                   EWOULDBLOCK};
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SaveLock::~SaveLock() {
    if (fd_ >= 0)
        close(fd_);
}

} // namespace config
