// SPDX-License-Identifier: MIT
#include "safe_file/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace safe_file {

// Opens a path once and judges the open descriptor with fstat; the check that keeps nothing open
// goes through the same function and closes the descriptor, so both apply the same rules.
OpenedFile openRegularFile(const std::string &path, bool oneName) {
    OpenedFile opened;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a symbolic link.
        opened.problem = errno == ELOOP ? OpenedFile::Problem::Link : OpenedFile::Problem::Error;
        opened.error = errno;
        return opened;
    }
    if (fstat(fd, &opened.status) != 0) {
        opened.problem = OpenedFile::Problem::Error;
        opened.error = errno;
    } else if (!S_ISREG(opened.status.st_mode)) {
        opened.problem = OpenedFile::Problem::NotRegular;
    } else if (oneName && opened.status.st_nlink > 1) {
        opened.problem = OpenedFile::Problem::HardLinked;
    }
    // A refused file is closed here, so fd stays -1 whenever problem is set.
    if (opened.problem != OpenedFile::Problem::None) {
        close(fd);
        return opened;
    }
    // Reads of a regular file never wait anyway; the stream made on it should not see EAGAIN.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.fd = fd;
    return opened;
}

OpenedFile::Problem regularFileProblem(const std::string &path, int *error, bool oneName) {
    const OpenedFile opened = openRegularFile(path, oneName);
    if (opened.fd >= 0)
        close(opened.fd);
    // For Link the number is ELOOP; NotRegular and HardLinked leave it 0.
    if (error)
        *error = opened.error;
    return opened.problem;
}

} // namespace safe_file
