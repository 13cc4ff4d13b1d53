// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace config {

// Logs a warning naming what failed, the file, and the system's reason taken from errno.
void warnWithReason(const char *what, const std::string &path);

} // namespace config
