// SPDX-License-Identifier: MIT
#pragma once

// For the tests that compare production code with a plain model on generated inputs: a failing
// input is shrunk before it is reported, and shown with its odd bytes escaped, so that it can
// be kept as a regression case.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

// Removes pieces of a failing input for as long as it keeps failing.
inline std::string shrink(std::string input,
                          const std::function<bool(const std::string &)> &agrees) {
    for (std::size_t chunk = input.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= input.size();) {
            std::string smaller = input;
            smaller.erase(at, chunk);
            if (!agrees(smaller))
                input = smaller;
            else
                at += chunk;
        }
    }
    return input;
}

inline std::string escaped(const std::string &bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char hex[8];
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += char(c);
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

inline void expectAgreement(const std::string &input,
                            const std::function<bool(const std::string &)> &agrees) {
    if (!agrees(input))
        ADD_FAILURE() << "production and model disagree; shrunk input: \""
                      << escaped(shrink(input, agrees)) << "\"";
}
