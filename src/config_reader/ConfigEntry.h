// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace config {

// The keywords a save looks at, as the X server reads a line's first word: case does not
// matter and "_" is ignored, so "VertRefresh", "vert_refresh" and "VERTREFRESH" are one.
enum class Keyword {
    None, // a blank line, a comment, or a line that starts with a quoted string or a number
    Other,
    Section,
    EndSection,
    SubSection,
    EndSubSection,
    Identifier,
    Screen,
    Monitor,
    VertRefresh,
    Gamma,
};

// A name as the X server compares names: without its spaces, tabs and "_", in lower case.
std::string normalizedName(std::string_view name);

// What the X server makes of the start of a line, fed the line's bytes in order and in pieces
// of any size: whether it is a comment (`#` before anything else), its keyword, and for the
// keywords that name something (Section, Identifier, Screen, Monitor) the first quoted string
// after it, an optional number before it skipped (a ServerLayout's Screen entry may number
// the screen first). Blanks are spaces, tabs and carriage returns; a `#` outside quotes starts
// a comment; a quoted string ends at its closing quote or the line's end; a zero byte ends
// what the server reads of a line. Only as much of the line is looked at as these need.
class EntryParser {
public:
    // Names longer than this are never the name of a section the save looks for.
    static constexpr std::size_t kMaxName = 4096;

    void feed(const char *begin, const char *end);
    // The line has ended.
    void finish();

    bool comment() const { return comment_; }
    Keyword keyword() const { return keyword_; }
    bool hasArgument() const { return hasArgument_; }
    // The quoted string's bytes as written, without the quotes.
    const std::string &argument() const { return argument_; }

private:
    enum class State { Blanks, Word, BeforeArgument, Number, AfterNumber, Argument, Done };
    void endWord();

    State state_ = State::Blanks;
    char word_[16] = {};
    std::size_t wordSize_ = 0;
    bool wordTooLong_ = false;
    bool comment_ = false;
    Keyword keyword_ = Keyword::None;
    bool hasArgument_ = false;
    std::string argument_;
};

// Whether a word occurs, exactly as written, in a byte stream fed in pieces of any size,
// including where it straddles two pieces.
class WordSpotter {
public:
    explicit WordSpotter(std::string_view word) : word_(word) {}

    void feed(const char *begin, const char *end);
    bool found() const { return found_; }

private:
    std::string_view word_;
    char tail_[16] = {};
    std::size_t tailSize_ = 0;
    bool found_ = false;
};

// Everything a save needs to know of a line in the section it writes into.
struct LineFacts {
    Keyword keyword = Keyword::None;
    bool comment = false;
    bool mentionsGamma = false; // "Gamma", as written, anywhere in the line

    bool isGammaEntry() const { return keyword == Keyword::Gamma; }
    // Before the Gamma line and as the line right after it, such a line goes: it is an older
    // gamma setting or a comment about one.
    bool isOldGamma() const { return isGammaEntry() || (comment && mentionsGamma); }
};

// Learns a line's facts from its bytes, fed in pieces of any size.
class LineScanner {
public:
    void feed(const char *begin, const char *end);
    LineFacts finish();

private:
    EntryParser entry_;
    WordSpotter gamma_{"Gamma"};
};

} // namespace config
