// SPDX-License-Identifier: MIT
#include "config/LineFacts.h"

#include <algorithm>
#include <cstring>

namespace config {

namespace {
// Sorts a configuration line by how it starts and by which keywords it holds, without needing the
// whole line in memory. LineScanner passes each piece to one LineStart and two KeywordSpotters,
// which carry their state from piece to piece. finish() must come after the last piece, and a
// scanner serves one line, as nothing resets it.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// What may follow the first word of an entry: the word ends at a blank, a comment or the line.
bool endsWord(char c) {
    return isBlank(c) || c == '\r' || c == '\n' || c == '#';
}

bool contains(const char *begin, const char *end, std::string_view keyword) {
    return memmem(begin, std::size_t(end - begin), keyword.data(), keyword.size()) != nullptr;
}
} // namespace

void LineStart::decide(bool comment, bool gammaEntry) {
    comment_ = comment;
    gammaEntry_ = gammaEntry;
    state_ = State::Decided;
}

void LineStart::feed(const char *begin, const char *end) {
    for (const char *c = begin; c != end && state_ != State::Decided; ++c) {
        if (state_ == State::Blanks) {
            if (isBlank(*c))
                continue;
            if (*c == '#') {
                decide(true, false);
                continue;
            }
            // No `continue` here: this byte is already the first of the word and is compared
            // below.
            state_ = State::FirstWord;
        }
        // All five letters have matched, so this byte settles it: "Gamma\t" is an entry, "Gamma2"
        // is not.
        if (matched_ == kGammaKeyword.size())
            decide(false, endsWord(*c));
        else if (*c == kGammaKeyword[matched_])
            ++matched_;
        else
            decide(false, false);
    }
}

void LineStart::finish() {
    if (state_ != State::Decided)
        decide(false, matched_ == kGammaKeyword.size());
}

void KeywordSpotter::feed(const char *begin, const char *end) {
    if (found_ || begin == end)
        return;
    // The longest part of a keyword that can be left unfinished at a piece's end: 10 bytes for
    // "VertRefresh". It must fit in tail_, and the keyword must not be empty.
    const std::size_t keep = keyword_.size() - 1;
    // A keyword that starts in the bytes kept from before and ends in this piece.
    if (tailSize_ > 0) {
        char joint[sizeof tail_ * 2];
        // A straddling match has at least one byte in the tail, so it needs no more than `keep`
        // from this piece.
        const std::size_t head = std::min<std::size_t>(keep, std::size_t(end - begin));
        std::memcpy(joint, tail_, tailSize_);
        std::memcpy(joint + tailSize_, begin, head);
        if (contains(joint, joint + tailSize_ + head, keyword_)) {
            found_ = true;
            return;
        }
    }
    if (contains(begin, end, keyword_)) {
        found_ = true;
        return;
    }
    // Keep the last keep bytes of everything fed so far.
    const std::size_t size = std::size_t(end - begin);
    if (size >= keep) {
        std::memcpy(tail_, end - keep, keep);
        tailSize_ = keep;
    } else {
        // With keep 10, a tail of 8 and a piece of 5, the tail's last 5 bytes move to the front
        // and the piece follows, making 10.
        const std::size_t fromTail = std::min(tailSize_, keep - size);
        std::memmove(tail_, tail_ + tailSize_ - fromTail, fromTail);
        std::memcpy(tail_ + fromTail, begin, size);
        tailSize_ = fromTail + size;
    }
}

void LineScanner::feed(const char *begin, const char *end) {
    start_.feed(begin, end);
    gamma_.feed(begin, end);
    vertRefresh_.feed(begin, end);
}

LineFacts LineScanner::finish() {
    start_.finish();
    LineFacts facts;
    facts.comment = start_.comment();
    facts.gammaEntry = start_.gammaEntry();
    facts.hasGamma = gamma_.found();
    facts.hasVertRefresh = vertRefresh_.found();
    return facts;
}

LineFacts factsOf(std::string_view line) {
    LineScanner scanner;
    scanner.feed(line.data(), line.data() + line.size());
    return scanner.finish();
}

} // namespace config
