// SPDX-License-Identifier: MIT
#include "config_reader/LineSkip.h"

#include "config_reader/LineSkipVector.h"

namespace config_reader {

namespace {
// A digit, "." or "/": what may end a number (and "/", which the vector look takes along); a
// "," or "-", which stands alone before a "_" that a keyword may start with.
bool isNumberish(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '/' || c == ',' || c == '-';
}

// A CR right before an LF: only the end of its line, as the server reads it.
bool crBeforeLineFeed(const char *at, const char *end) {
    return *at == '\r' && at + 1 < end && at[1] == '\n';
}

bool isX(char c) {
    return c == 'x' || c == 'X';
}

bool isLetterPair(char c, char lower) {
    return c == lower || c == char(lower - 'a' + 'A');
}

// Whether a word the mode looks for may start at `at`: by its first letter ("_" is ignored in
// keywords), where an "m" (of Mode, whose block holds no Monitor entry) does not begin "model"
// (ModeLine, ModelName).
bool startsSought(const char *at, const char *end, SoughtWords words) {
    const char c = *at;
    switch (words) {
    case SoughtWords::All:
        return true;
    case SoughtWords::DeviceWords:
        if (isLetterPair(c, 'i') || isLetterPair(c, 'm'))
            return true;
        break;
    case SoughtWords::MonitorWords:
        if (isLetterPair(c, 'i') || isLetterPair(c, 'v'))
            return true;
        [[fallthrough]];
    case SoughtWords::GammaOrEnd:
        if (isLetterPair(c, 'g'))
            return true;
        if (isLetterPair(c, 'm')) {
            static constexpr char kModel[] = "odel";
            for (int i = 0; i < 4; ++i)
                if (end - at <= i + 1 || !isLetterPair(at[i + 1], kModel[i]))
                    return true;
            return false;
        }
        [[fallthrough]];
    case SoughtWords::SectionEnd:
        break;
    }
    return isLetterPair(c, 'e') || c == '_';
}

// Whether the byte of an entry line makes it one that may hold part of an Option
// "Monitor-<output>" entry (see SkipMode::outputOptions); `optionOpen` follows the line's last
// "o" word and the quotes after it.
bool outputOptionByte(char c, bool quoted, bool wordMayStart, bool &optionOpen) {
    if (c == '"')
        optionOpen = false;
    else if (!quoted && wordMayStart && isLetterPair(c, 'o'))
        optionOpen = true;
    return (quoted && c == '-') || (!quoted && c == '#');
}

// Whether the line that starts at [at, end) with its first byte that is not blank is worth
// lexing; `lineEnd` receives where it ends (its line break, or end).
bool lineSought(const char *at, const char *end, SkipMode mode, const char *&lineEnd) {
    const bool comment = *at == '#';
    if (!comment && mode.words == SoughtWords::All)
        return true;
    bool sought = false;
    // What may stand before a word: the line's start, a blank, a string's quote, or what may
    // end a number (a digit, ".", "x"; and "/").
    bool wordMayStart = true;
    // Inside a string: an odd number of quotes before. Each quote that opens a string by that
    // count must stand after a blank, another quote or the line's start; one that does not (a
    // quote inside a word) makes the count tell nothing, and the line is lexed.
    bool quoted = false;
    // An "o" word outside a string with no quote after it yet (see SkipMode::outputOptions).
    bool optionOpen = false;
    char before = '\n';
    for (; at < end && *at != '\n'; ++at) {
        char c = *at;
        // A CR anywhere but right before the LF cuts what the server reads of the line.
        if (c == '\r') {
            if (!crBeforeLineFeed(at, end))
                sought = true;
            c = ' ';
        }
        // A zero byte, and a "G" that may begin a mention of Gamma, make any line worth lexing;
        // so does a hexadecimal number outside a string, whose last letter a sought word may
        // follow.
        if (c == '\0' || (mode.gammaComments && c == 'G'))
            sought = true;
        else if (!comment && !quoted && wordMayStart && startsSought(at, end, mode.words))
            sought = true;
        else if (!comment && !quoted && isX(c) && before == '0')
            sought = true;
        if (mode.outputOptions && !comment && outputOptionByte(c, quoted, wordMayStart, optionOpen))
            sought = true;
        if (c == '"') {
            if (!comment && !quoted && before != ' ' && before != '\t' && before != '"' &&
                before != '\n')
                sought = true;
            quoted = !quoted;
        }
        wordMayStart = c == ' ' || c == '\t' || c == '"' || isNumberish(c) || isX(c);
        before = c;
    }
    lineEnd = at;
    return sought || (optionOpen && at < end);
}
} // namespace

std::size_t quietLinesByByte(const char *data, std::size_t size, SkipMode mode) {
    const char *const end = data + size;
    const char *line = data;
    for (;;) {
        const char *at = line;
        while (at < end && (*at == ' ' || *at == '\t' || crBeforeLineFeed(at, end)))
            ++at;
        if (at == end)
            return std::size_t(line - data);
        if (*at != '\n') {
            const char *lineEnd = nullptr;
            if (lineSought(at, end, mode, lineEnd) || lineEnd == end)
                return std::size_t(line - data);
            at = lineEnd;
        }
        line = at + 1;
    }
}

std::size_t quietLines(const char *data, std::size_t size, SkipMode mode) {
    const std::size_t quick = quietLinesByChunk(data, size, mode);
    return quick + quietLinesByByte(data + quick, size - quick, mode);
}

} // namespace config_reader
