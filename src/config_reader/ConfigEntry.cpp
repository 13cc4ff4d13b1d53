// SPDX-License-Identifier: MIT
#include "config_reader/ConfigEntry.h"

#include <algorithm>
#include <cstring>
#include <string.h>

namespace config {

namespace {
// Learns what a save must know of one line from bytes that may be split anywhere. EntryParser runs
// a state machine over the start of the line and ignores the rest once it is Done, while
// WordSpotter looks for one exact word and carries a short tail from piece to piece. LineScanner
// feeds both the same bytes, and its finish() joins their results. Nothing resets these objects,
// so each line needs a fresh one, with finish() called after its last piece.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool endsLine(char c) {
    return c == '\n' || c == '\0';
}

// What ends a bare word: a blank, the line's end, a zero byte or a comment.
bool endsWord(char c) {
    return isBlank(c) || endsLine(c) || c == '#';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

struct NamedKeyword {
    std::string_view name;
    Keyword keyword;
};

constexpr NamedKeyword kKeywords[] = {
    {"section", Keyword::Section},       {"endsection", Keyword::EndSection},
    {"subsection", Keyword::SubSection}, {"endsubsection", Keyword::EndSubSection},
    {"identifier", Keyword::Identifier}, {"screen", Keyword::Screen},
    {"monitor", Keyword::Monitor},       {"vertrefresh", Keyword::VertRefresh},
    {"gamma", Keyword::Gamma},
};

bool takesArgument(Keyword keyword) {
    return keyword == Keyword::Section || keyword == Keyword::Identifier ||
           keyword == Keyword::Screen || keyword == Keyword::Monitor;
}

// memmem works by lengths, so a zero byte in the line does not end the search.
bool contains(const char *begin, const char *end, std::string_view word) {
    return memmem(begin, std::size_t(end - begin), word.data(), word.size()) != nullptr;
}
} // namespace

std::string normalizedName(std::string_view name) {
    std::string normal;
    normal.reserve(name.size());
    for (char c : name)
        if (c != ' ' && c != '\t' && c != '_')
            normal += lower(c);
    return normal;
}

// Looks up the collected word and chooses the next state. A word that did not fit in word_ stays
// Other without a lookup.
void EntryParser::endWord() {
    keyword_ = Keyword::Other;
    if (!wordTooLong_) {
        const std::string_view word(word_, wordSize_);
        for (const NamedKeyword &known : kKeywords)
            if (word == known.name)
                keyword_ = known.keyword;
    }
    state_ = takesArgument(keyword_) ? State::BeforeArgument : State::Done;
}

void EntryParser::feed(const char *begin, const char *end) {
    for (const char *at = begin; at != end && state_ != State::Done; ++at) {
        const char c = *at;
        switch (state_) {
        case State::Blanks:
            if (isBlank(c))
                break;
            if (c == '#')
                comment_ = true;
            if (c == '#' || c == '"' || isDigit(c) || endsLine(c)) {
                state_ = State::Done;
                if (!comment_ && !endsLine(c))
                    keyword_ = Keyword::Other;
                break;
            }
            state_ = State::Word;
            [[fallthrough]];
        case State::Word:
            if (endsWord(c)) {
                endWord();
                // endWord() may have chosen BeforeArgument, but after a line's end or a comment no
                // argument can follow.
                if (endsLine(c) || c == '#')
                    state_ = State::Done;
                break;
            }
            // Dropped before the size check, so underscores take up no room in word_.
            if (c == '_')
                break;
            if (wordSize_ < sizeof word_)
                word_[wordSize_++] = lower(c);
            else
                wordTooLong_ = true;
            break;
        case State::BeforeArgument:
        case State::AfterNumber:
            if (isBlank(c))
                break;
            if (c == '"')
                state_ = State::Argument;
            else if (isDigit(c) && state_ == State::BeforeArgument)
                state_ = State::Number;
            else
                state_ = State::Done;
            break;
        case State::Number:
            if (endsWord(c))
                state_ = isBlank(c) ? State::AfterNumber : State::Done;
            break;
        case State::Argument:
            if (c == '"' || c == '\r' || endsLine(c)) {
                hasArgument_ = true;
                state_ = State::Done;
            } else if (argument_.size() < kMaxName) {
                argument_ += c;
            } else {
                // hasArgument_ stays false here, although argument_ still holds the first kMaxName
                // bytes.
                state_ = State::Done; // too long to be a name the save looks for
            }
            break;
        case State::Done:
            break;
        }
    }
}

// Settles a line whose bytes ran out inside a word or an unclosed string: the word is still looked
// up, and the string counts as the argument.
void EntryParser::finish() {
    if (state_ == State::Word)
        endWord();
    if (state_ == State::Argument)
        hasArgument_ = true;
    state_ = State::Done;
}

void WordSpotter::feed(const char *begin, const char *end) {
    if (found_ || begin == end)
        return;
    // One byte less than the word, the most of it that can lie before a split. For "Gamma" it is
    // 4: after "xxGam" the tail is "xGam", and a next piece "ma" makes the joint "xGamma", which
    // matches. The word must not be empty, and these bytes must fit in tail_.
    const std::size_t keep = word_.size() - 1;
    // A word that starts in the bytes kept from before and ends in this piece.
    if (tailSize_ > 0) {
        char joint[sizeof tail_ * 2];
        const std::size_t head = std::min<std::size_t>(keep, std::size_t(end - begin));
        std::memcpy(joint, tail_, tailSize_);
        std::memcpy(joint + tailSize_, begin, head);
        if (contains(joint, joint + tailSize_ + head, word_)) {
            found_ = true;
            return;
        }
    }
    if (contains(begin, end, word_)) {
        found_ = true;
        return;
    }
    // Keep the last keep bytes of everything fed so far.
    const std::size_t size = std::size_t(end - begin);
    if (size >= keep) {
        std::memcpy(tail_, end - keep, keep);
        tailSize_ = keep;
    } else {
        // A piece shorter than keep pushes out only the oldest bytes: with keep 4, tail "xxGa" and
        // piece "mm" give "Gamm". The ranges may overlap, hence memmove.
        const std::size_t fromTail = std::min(tailSize_, keep - size);
        std::memmove(tail_, tail_ + tailSize_ - fromTail, fromTail);
        std::memcpy(tail_ + fromTail, begin, size);
        tailSize_ = fromTail + size;
    }
}

void LineScanner::feed(const char *begin, const char *end) {
    entry_.feed(begin, end);
    gamma_.feed(begin, end);
}

LineFacts LineScanner::finish() {
    entry_.finish();
    return {entry_.keyword(), entry_.comment(), gamma_.found()};
}

} // namespace config
