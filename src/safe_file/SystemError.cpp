// SPDX-License-Identifier: MIT
#include "safe_file/SystemError.h"

#include <cstring>

namespace safe_file {

std::string englishError(int error) {
    // strerror follows the locale's language; the log and standard output stay English.
    const char *text = strerrordesc_np(error);
    return text ? text : "error " + std::to_string(error);
}

} // namespace safe_file
