// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <sys/stat.h>

namespace safe_file {

// What opening a file the program reads found: the file itself, or why it is not used. A
// symbolic link is not followed and anything but a regular file is refused, judged on the
// opened file itself, so that nothing can be swapped in between the look and the open; a FIFO
// or a device is never waited on. Where `oneName` is asked, a file with other names (hard
// links) is refused too.
struct OpenedFile {
    // HardLinked: a regular file with more than one name.
    enum class Problem { None, Error, Link, NotRegular, HardLinked };
    int fd = -1; // open for reading when problem is None
    Problem problem = Problem::None;
    int error = 0; // for Error: the system's error number
    struct stat status {};
};

OpenedFile openRegularFile(const std::string &path, bool oneName = false);

// The same check without keeping the file open; nothing is read.
OpenedFile::Problem regularFileProblem(const std::string &path, int *error = nullptr,
                                       bool oneName = false);

} // namespace safe_file
