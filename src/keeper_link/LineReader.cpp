// SPDX-License-Identifier: MIT
#include "keeper_link/LineReader.h"

#include "keeper_link/Lines.h"

namespace keeper_link {

// Cuts a stream into lines across calls: partial_ carries an unfinished line over to the next
// feed, and overlong_ has the rest of a too long one dropped up to its newline, where a single
// empty Line marked overlong stands for it.
std::vector<LineReader::Line> LineReader::feed(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!overlong_ && partial_.size() + piece.size() <= kMaxLine)
            partial_.append(piece);
        else {
            overlong_ = true;
            partial_.clear();
        }
        if (end == std::string_view::npos)
            break;
        lines.push_back(overlong_ ? Line{true, {}} : Line{false, std::move(partial_)});
        partial_.clear();
        overlong_ = false;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace keeper_link
