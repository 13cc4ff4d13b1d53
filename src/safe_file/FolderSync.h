// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <unistd.h>

namespace safe_file {

// The folder that holds the path: "." for a bare name, "/" for one in the root.
std::string directoryOf(const std::string &path);

// Makes the renames in the folder that holds the path durable: opens the folder and syncs it
// with `sync` (fsync unless a test gives another). 0 where it did, else the error number.
int syncFolderOf(const std::string &path, const std::function<int(int)> &sync = ::fsync);

} // namespace safe_file
