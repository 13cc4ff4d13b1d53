// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

// A read stream over the bytes, which must outlive it. glibc's fmemopen refuses an empty
// buffer, so that gets an empty tmpfile.
inline std::FILE *openBytes(const std::string &bytes) {
    if (bytes.empty())
        return std::tmpfile();
    return fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
}
