// SPDX-License-Identifier: MIT
#include "safe_file/WriteFully.h"

#include <cerrno>
#include <unistd.h>

namespace safe_file {

// Advances by the count each write returns, so a short write resumes at the first unwritten byte.
std::size_t writeFully(int fd, const char *data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::write(fd, data + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        // A count of zero also ends the loop, which could otherwise spin.
        if (count <= 0)
            break;
        done += std::size_t(count);
    }
    return done;
}

} // namespace safe_file
