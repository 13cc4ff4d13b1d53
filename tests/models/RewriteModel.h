// SPDX-License-Identifier: MIT
#pragma once

// A plain in-memory model of the configuration rewrite, written from the rules alone: the whole
// file is split into lines (each keeping its newline), and the rules are applied line by line.
//  - a comment line's first byte that is not a space or tab is '#';
//  - a Gamma entry's first word is "Gamma": after the leading spaces and tabs come those five
//    letters, then a space, tab, CR, LF, '#' or the end of the line;
//  - the anchor is the first line that holds "VertRefresh" and is not a comment line;
//  - before the anchor and as the line right after it, Gamma entries and comment lines holding
//    "Gamma" go; the anchor goes if it is a Gamma entry; the Gamma line follows the anchor.
// No anchor: no rewrite at all.

#include "gamma/GammaTriple.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace model {

inline std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

inline std::string gammaLine(gammactl::GammaTriple t) {
    char line[200];
    std::snprintf(line, sizeof line, "\tGamma\t\t%0.3f %0.3f %0.3f\n", double(t.red),
                  double(t.green), double(t.blue));
    return line;
}

inline std::size_t firstNonBlank(const std::string &line) {
    const std::size_t at = line.find_first_not_of(" \t");
    return at == std::string::npos ? line.size() : at;
}

inline bool isComment(const std::string &line) {
    const std::size_t at = firstNonBlank(line);
    return at < line.size() && line[at] == '#';
}

inline bool isGammaEntry(const std::string &line) {
    const std::size_t at = firstNonBlank(line);
    if (line.compare(at, 5, "Gamma") != 0)
        return false;
    return at + 5 == line.size() || std::string(" \t\r\n#").find(line[at + 5]) != std::string::npos;
}

inline bool has(const std::string &line, const char *word) {
    return line.find(word) != std::string::npos;
}

inline bool isOldGamma(const std::string &line) {
    return isGammaEntry(line) || (isComment(line) && has(line, "Gamma"));
}

inline std::optional<std::string> rewrite(const std::string &text, gammactl::GammaTriple triple) {
    const std::vector<std::string> lines = splitLines(text);
    std::size_t anchor = 0;
    while (anchor < lines.size() &&
           !(has(lines[anchor], "VertRefresh") && !isComment(lines[anchor])))
        ++anchor;
    if (anchor == lines.size())
        return std::nullopt;

    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (i == anchor) {
            if (!isGammaEntry(line))
                out += line.back() == '\n' ? line : line + "\n";
            out += gammaLine(triple);
        } else if (i > anchor + 1 || !isOldGamma(line)) {
            out += line;
        }
    }
    return out;
}

} // namespace model
