// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace safe_file {

// The system's English description of an error number, whatever the locale.
std::string englishError(int error);

} // namespace safe_file
