// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace config {

// The two keywords of a configuration line that a save looks for, case as written.
inline constexpr std::string_view kGammaKeyword = "Gamma";
inline constexpr std::string_view kVertRefreshKeyword = "VertRefresh";

// What the start of a line says about it, fed the line's bytes in order and in pieces of any
// size: a comment line has `#` as its first non-blank byte; a Gamma entry has "Gamma" as its
// first word (followed by a blank, a comment, the line end or nothing). Blanks are spaces and
// tabs. Only the first few non-blank bytes are looked at.
class LineStart {
public:
    void feed(const char *begin, const char *end);
    // The line has ended: a first word that is "Gamma" with nothing after it counts.
    void finish();

    bool comment() const { return comment_; }
    bool gammaEntry() const { return gammaEntry_; }

private:
    enum class State { Blanks, FirstWord, Decided };
    void decide(bool comment, bool gammaEntry);

    State state_ = State::Blanks;
    std::size_t matched_ = 0;
    bool comment_ = false;
    bool gammaEntry_ = false;
};

// Whether a keyword occurs in a byte stream fed in pieces of any size, including where it
// straddles two pieces.
class KeywordSpotter {
public:
    explicit KeywordSpotter(std::string_view keyword) : keyword_(keyword) {}

    void feed(const char *begin, const char *end);
    bool found() const { return found_; }

private:
    std::string_view keyword_;
    char tail_[16] = {};
    std::size_t tailSize_ = 0;
    bool found_ = false;
};

// Everything the rewrite needs to know of one whole line.
struct LineFacts {
    bool comment = false;
    bool gammaEntry = false;
    bool hasGamma = false;
    bool hasVertRefresh = false;

    // Before the anchor and as the anchor's follower, such a line goes: it is an older gamma
    // setting or a comment about one.
    bool isDropped() const { return gammaEntry || (comment && hasGamma); }
    // The first such line is the one the Gamma line follows: a comment naming VertRefresh
    // is no entry.
    bool isAnchor() const { return hasVertRefresh && !comment; }
};

// Learns a line's facts from its bytes, fed in order and in pieces of any size, so that a line
// longer than any buffer can be looked at as it goes by.
class LineScanner {
public:
    void feed(const char *begin, const char *end);
    // The line has ended.
    LineFacts finish();

private:
    LineStart start_;
    KeywordSpotter gamma_{kGammaKeyword};
    KeywordSpotter vertRefresh_{kVertRefreshKeyword};
};

// The facts of a line held whole in memory.
LineFacts factsOf(std::string_view line);

} // namespace config
