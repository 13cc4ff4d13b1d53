// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/RewriteOutput.h"

#include <string>

// A rewrite's copy kept in memory.
class StringOutput final : public config::RewriteOutput {
public:
    bool write(const char *data, std::size_t size) override {
        text.append(data, size);
        return true;
    }
    // Only shortens: a negative size or one past the end is refused and the text kept. With
    // "abcdef", 4 leaves "abcd" and 7 returns false.
    bool truncate(off_t size) override {
        if (size < 0 || std::size_t(size) > text.size())
            return false;
        text.resize(std::size_t(size));
        return true;
    }

    std::string text;
};
