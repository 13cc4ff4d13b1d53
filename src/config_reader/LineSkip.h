// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace config_reader {

// What makes a line worth lexing, where the reader knows what it looks for. A line ends at an
// LF, as the server's reads do; a CR right before it is a blank. Blank lines never hold a token,
// nor do lines that start with a `#` (comment lines); a line that holds a zero byte, or a CR
// elsewhere, is always lexed: the server reads those in pieces of its own.
enum class SoughtWords {
    All,        // every line with a token
    SectionEnd, // lines that may hold "EndSection": a word that starts with "e", "E" or "_"
    // Lines that may hold "Gamma", "EndSection", or a word with "m" that may start or end a
    // Mode block, whose entries are no Monitor section's.
    GammaOrEnd,
    // The same, and "Identifier" and "VertRefresh".
    MonitorWords,
};

struct SkipMode {
    SoughtWords words = SoughtWords::All;
    bool gammaComments = false; // comment lines with a "G", which may mention Gamma, too
};

// The length of the lines at the start of [data, data + size) that the mode can pass over: whole
// lines, each with its line break, up to the first line worth lexing, or up to the last line,
// which may go on past the end. A word may start a line, or follow a blank, a string's
// closing quote, a number, a "," or a "-"; where it does not, a letter continues what stands
// before it.
std::size_t quietLines(const char *data, std::size_t size, SkipMode mode);

// The same, a byte at a time, for the tests to compare with.
std::size_t quietLinesByByte(const char *data, std::size_t size, SkipMode mode);

} // namespace config_reader
