// SPDX-License-Identifier: MIT
#pragma once

// A plain in-memory model of the configuration rewrite, written from the rules alone: the whole
// file is split into lines (each keeping its newline) and each line into tokens as the X server
// reads them; the sections are walked, the target found, and the rules applied line by line.
//  - Tokens: blanks (space, tab, CR) separate them; `#` outside quotes starts a comment; a
//    quoted string ends at its quote, a CR or the line's end; a zero byte ends the line's
//    tokens. A line's keyword is its first token, unquoted and not a number, without "_" and
//    in lower case. A comment line's first non-blank byte is `#`.
//  - Names (after Section, Identifier, Screen, Monitor, a number before them skipped) are the
//    first quoted string; they compare without spaces, tabs and "_", in lower case, and a name
//    of 4096 bytes or more names nothing.
//  - Sections run from a Section line at the top level to the next EndSection line, or the end
//    of the file; entries inside SubSection ... EndSubSection do not count.
//  - The target: the first ServerLayout's first Screen entry names the Screen section (without
//    one, the first Screen section); its last Monitor entry names the Monitor section (the
//    first with that Identifier).
//  - In the target, the Gamma line goes after the first VertRefresh entry, else after the
//    Identifier entry; every Gamma entry goes, and so do the comment lines holding "Gamma"
//    before the new line and right after it. Every other line is copied as it stands.
// No target: no rewrite at all.

#include "gamma_values/GammaTriple.h"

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

struct Token {
    std::string text;
    bool quoted = false;
};

// The tokens of a line up to its comment, and whether the line is a comment line.
struct Tokens {
    std::vector<Token> tokens;
    bool comment = false;
};

inline bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

inline Tokens tokenize(const std::string &line) {
    Tokens result;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (blank(c)) {
            ++i;
        } else if (c == '\n' || c == '\0') {
            break;
        } else if (c == '#') {
            result.comment = result.tokens.empty();
            break;
        } else if (c == '"') {
            std::size_t close = i + 1;
            while (close < line.size() && line[close] != '"' && line[close] != '\r' &&
                   line[close] != '\n' && line[close] != '\0')
                ++close;
            result.tokens.push_back({line.substr(i + 1, close - i - 1), true});
            if (close < line.size() && line[close] != '"')
                break; // the line ends the string
            i = close + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && !blank(line[end]) && line[end] != '\n' &&
                   line[end] != '\0' && line[end] != '#')
                ++end;
            result.tokens.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return result;
}

inline std::string normal(const std::string &name) {
    std::string out;
    for (char c : name) {
        if (c == '_' || c == ' ' || c == '\t')
            continue;
        out += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    }
    return out;
}

inline bool digit(char c) {
    return c >= '0' && c <= '9';
}

struct Entry {
    std::string keyword; // normalized; empty when the line has none
    std::optional<std::string> name;
    bool comment = false;
};

inline Entry entryOf(const std::string &line) {
    const Tokens t = tokenize(line);
    Entry entry;
    entry.comment = t.comment;
    if (t.tokens.empty() || t.tokens[0].quoted || digit(t.tokens[0].text[0]))
        return entry;
    entry.keyword = normal(t.tokens[0].text);
    std::size_t next = 1;
    if (next < t.tokens.size() && !t.tokens[next].quoted && digit(t.tokens[next].text[0]))
        ++next;
    if (next < t.tokens.size() && t.tokens[next].quoted && t.tokens[next].text.size() < 4096)
        entry.name = t.tokens[next].text;
    return entry;
}

struct Section {
    std::string kind;
    std::size_t first = 0, last = 0; // line indices, both inside
    std::optional<std::string> identifier, monitor, screen;
    std::optional<std::size_t> identifierLine, vertRefreshLine;
};

inline std::vector<Section> sectionsOf(const std::vector<std::string> &lines) {
    std::vector<Section> sections;
    std::optional<Section> open;
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Entry e = entryOf(lines[i]);
        if (!open) {
            if (e.keyword == "section") {
                open = Section{e.name ? normal(*e.name) : "", i, i, {}, {}, {}, {}, {}};
                depth = 0;
            }
            continue;
        }
        if (e.keyword == "endsection") {
            open->last = i;
            sections.push_back(*open);
            open.reset();
        } else if (e.keyword == "subsection") {
            ++depth;
        } else if (e.keyword == "endsubsection") {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0) {
            if (e.keyword == "identifier" && e.name && !open->identifier) {
                open->identifier = e.name;
                open->identifierLine = i;
            }
            if (e.keyword == "vertrefresh" && !open->vertRefreshLine)
                open->vertRefreshLine = i;
            if (e.keyword == "monitor" && e.name)
                open->monitor = e.name;
            if (e.keyword == "screen" && e.name && !open->screen)
                open->screen = e.name;
        }
    }
    if (open) {
        open->last = lines.empty() ? 0 : lines.size() - 1;
        sections.push_back(*open);
    }
    return sections;
}

// The target Monitor section, if the server would use one.
inline std::optional<Section> targetOf(const std::vector<Section> &sections) {
    const auto named = [&](const std::string &kind, const std::string &name) -> const Section * {
        for (const Section &s : sections)
            if (s.kind == kind && s.identifier && normal(*s.identifier) == normal(name))
                return &s;
        return nullptr;
    };
    const Section *screen = nullptr;
    const Section *layout = nullptr;
    for (const Section &s : sections)
        if (s.kind == "serverlayout" && !layout)
            layout = &s;
    if (layout && layout->screen) {
        screen = named("screen", *layout->screen);
    } else {
        for (const Section &s : sections)
            if (s.kind == "screen" && !screen)
                screen = &s;
    }
    if (!screen || !screen->monitor)
        return std::nullopt;
    const Section *monitor = named("monitor", *screen->monitor);
    if (!monitor)
        return std::nullopt;
    return *monitor;
}

inline bool isGammaEntry(const std::string &line) {
    return entryOf(line).keyword == "gamma";
}

inline bool isOldGamma(const std::string &line) {
    return isGammaEntry(line) || (entryOf(line).comment && line.find("Gamma") != std::string::npos);
}

inline std::optional<std::string> rewrite(const std::string &text, gammactl::GammaTriple triple) {
    const std::vector<std::string> lines = splitLines(text);
    const std::optional<Section> target = targetOf(sectionsOf(lines));
    if (!target)
        return std::nullopt;
    const std::size_t place =
        target->vertRefreshLine ? *target->vertRefreshLine : *target->identifierLine;
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        const bool inTarget = i >= target->first && i <= target->last;
        if (!inTarget) {
            out += line;
        } else if (i < place) {
            if (!isOldGamma(line))
                out += line;
        } else if (i == place) {
            out += line.back() == '\n' ? line : line + "\n";
            out += gammaLine(triple);
        } else if (i == place + 1) {
            if (!isOldGamma(line))
                out += line;
        } else if (!isGammaEntry(line)) {
            out += line;
        }
    }
    return out;
}

} // namespace model
