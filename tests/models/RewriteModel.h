// SPDX-License-Identifier: MIT
#pragma once

// A plain in-memory model of the configuration rewrite, written from the rules alone: the whole
// file is split into lines (each keeping its newline), and the rules are applied line by line.

#include "gamma/GammaTriple.h"

#include <cstdio>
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

inline std::string rewrite(const std::string &text, gammactl::GammaTriple triple) {
    const auto has = [](const std::string &line, const char *word) {
        return line.find(word) != std::string::npos;
    };
    const std::vector<std::string> lines = splitLines(text);
    std::size_t anchor = 0;
    while (anchor < lines.size() && !has(lines[anchor], "VertRefresh"))
        ++anchor;

    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (i < anchor) {
            if (!has(line, "Gamma"))
                out += line;
        } else if (i == anchor) {
            if (!has(line, "Gamma"))
                out += line.back() == '\n' ? line : line + "\n";
            out += gammaLine(triple);
        } else if (i == anchor + 1) {
            if (!has(line, "Gamma"))
                out += line;
        } else {
            out += line;
        }
    }
    return out;
}

} // namespace model
