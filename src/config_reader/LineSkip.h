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
    // Lines that may hold "EndSection", "Identifier" or "MatchSeat": a word that starts with
    // "e", "i", "m" (either case) or "_".
    DeviceWords,
};

struct SkipMode {
    SoughtWords words = SoughtWords::All;
    bool gammaComments = false; // comment lines with a "G", which may mention Gamma, too
    // Lines that may hold part of an `Option "Monitor-<output>"` entry, too. Its name is a
    // string with a "-" in it (the server's name comparison ignores case, "_" and blanks, never
    // a "-"), and a string never goes on past its line; so a line may hold such an entry where
    // a string holds a "-", where an "o" word (an Option keyword) has no quote after it on its
    // line (its name may come on a later line), or where a "#" after a token makes the rest of
    // the line a comment, whose quotes tell nothing of where the entry ends. Only for lines at
    // which no entry is left waiting for an argument.
    bool outputOptions = false;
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
