// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace config {

// Where a rewrite writes its copy. The copy can be cut back to an earlier length, for when a
// guess about the section to write into turns out wrong.
class RewriteOutput {
public:
    virtual ~RewriteOutput() = default;
    // False with errno set when the bytes cannot be written.
    virtual bool write(const char *data, std::size_t size) = 0;
    // Drops everything after the first `size` bytes; what is written next follows them.
    virtual bool truncate(off_t size) = 0;
};

} // namespace config
