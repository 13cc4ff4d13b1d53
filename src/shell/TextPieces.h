// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstring>
#include <string>

namespace shell {

// Bytes from the system (paths, names, messages) as the status line shows them.
inline QString text(const std::string &bytes) {
    return QString::fromStdString(bytes);
}

// The system's description of an error, in the user's language where the C library has it.
inline QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace shell
