// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace safe_file {

// Writes all the bytes to the file descriptor, going on after short writes and interruptions.
// Returns how many were written: fewer than `size` only on an error, which errno then tells.
std::size_t writeFully(int fd, const char *data, std::size_t size);

} // namespace safe_file
