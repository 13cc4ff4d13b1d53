// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keeper_link {

// Cuts what a socket gives into lines: each whole line without its "\n", and a line longer
// than kMaxLine as overlong (its bytes are dropped as they come, so that a peer cannot make
// the reader hold more than one line).
class LineReader {
public:
    struct Line {
        bool overlong = false;
        std::string text;
    };
    std::vector<Line> feed(std::string_view bytes);

private:
    std::string partial_;
    bool overlong_ = false;
};

} // namespace keeper_link
