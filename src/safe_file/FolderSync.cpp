// SPDX-License-Identifier: MIT
#include "safe_file/FolderSync.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace safe_file {

// Works out a path's folder from its text alone, and syncs that folder through a descriptor opened
// just for the call.
std::string directoryOf(const std::string &path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int syncFolderOf(const std::string &path, const std::function<int(int)> &sync) {
    const int fd = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is taken before close, which may overwrite it.
    const int error = sync(fd) == 0 ? 0 : errno;
    close(fd);
    return error;
}

} // namespace safe_file
