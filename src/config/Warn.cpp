// SPDX-License-Identifier: MIT
#include "config/Warn.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>

namespace config {

// Copies errno before logging, which may change it, and puts it back for the caller to read.
void warnWithReason(const char *what, const std::string &path) {
    const int error = errno;
    qWarning("%s %s: %s", what, path.c_str(), std::strerror(error));
    errno = error;
}

} // namespace config
