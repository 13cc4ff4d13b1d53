// SPDX-License-Identifier: MIT
#include "config_reader/Lexer.h"

#include <algorithm>
#include <cstring>
#include <string.h>

namespace config_reader {

namespace {
constexpr std::string_view kGamma = "Gamma";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHexLetter(char c) {
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A zero byte never gets here: feedByte takes it as the server's reads do.
bool endsWord(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '#';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// How far a "Gamma" is matched after the bytes, from `matched` before them.
std::size_t matchGamma(std::size_t matched, const char *begin, const char *end) {
    for (const char *c = begin; c < end && matched < kGamma.size(); ++c)
        matched = *c == kGamma[matched] ? matched + 1 : *c == kGamma[0] ? 1 : 0;
    return matched;
}
} // namespace

void Lexer::breakLine(off_t begin, off_t end) {
    listener_->lineBreak(begin, end);
    lineEmpty_ = true;
}

void Lexer::emit(TokenKind kind) {
    Token token;
    token.kind = kind;
    token.begin = start_;
    token.end = tokenEnd_;
    token.text = text_;
    token.cut = cut_;
    state_ = State::Idle;
    listener_->token(token);
}

void Lexer::endComment() {
    state_ = State::Idle;
    listener_->comment(start_, offset_, gamma_);
}

void Lexer::keep(char c) {
    if (text_.size() < kMaxText)
        text_ += c;
    else
        cut_ = true;
}

void Lexer::counted(std::size_t bytes) {
    readLeft_ -= bytes;
    bufferUsed_ += bytes;
}

void Lexer::freshBuffer() {
    readStart_ = offset_;
    read_ = Read::Lined;
    bufferSize_ = kBufferStep;
    bufferUsed_ = 0;
    readLeft_ = kFirstRead;
}

// A "," or "-" that no letter follows: a token of its one byte.
void Lexer::emitMark() {
    const off_t here = offset_;
    offset_ = tokenEnd_ = start_ + 1;
    emit(state_ == State::AfterComma ? TokenKind::Comma : TokenKind::Dash);
    offset_ = here;
}

// The bytes the server's scanner sees end here: what it holds of a token ends. `readsOn`: they
// end without a line break (a cut line buffer), where a comment or a string makes the scanner
// read on past its buffer.
void Lexer::endOpen(bool readsOn) {
    switch (state_) {
    case State::Word:
        emit(TokenKind::Word);
        break;
    case State::Number:
        emit(TokenKind::Number);
        break;
    case State::String:
        if (readsOn)
            listener_->unreadable(offset_);
        emit(TokenKind::String);
        break;
    case State::Comment:
        if (readsOn)
            listener_->unreadable(offset_);
        endComment();
        break;
    case State::AfterComma:
    case State::AfterDash:
        emitMark();
        break;
    case State::Idle:
    case State::AfterCr:
        break;
    }
}

// The server's read has no room left, or ended after an LF it dropped.
void Lexer::readEnded() {
    switch (read_) {
    case Read::Lined:
    case Read::Dropping:
        // No line end yet: the buffer grows, and the next read goes on where the buffer's
        // bytes end (at a zero byte, which it overwrites).
        bufferSize_ += kBufferStep;
        readLeft_ = bufferSize_ - bufferUsed_ - 2;
        read_ = Read::Lined;
        break;
    case Read::Ended:
        endOpen(true);
        listener_->cutLine(readStart_, offset_);
        freshBuffer();
        break;
    case Read::Hidden:
        freshBuffer();
        break;
    }
}

void Lexer::startToken(State state, char first) {
    state_ = state;
    start_ = offset_;
    text_.clear();
    cut_ = false;
    lineEmpty_ = false;
    if (state == State::Word && first != '_')
        keep(lower(first));
    else if (state == State::Number)
        keep(first);
    hex_ = false;
    gamma_ = false;
    gammaMatched_ = 0;
}

// A byte at offset_ with nothing open.
void Lexer::idle(char c) {
    switch (c) {
    case ' ':
    case '\t':
        return;
    case '\n':
        breakLine(offset_, offset_ + 1);
        return;
    case '\r':
        state_ = State::AfterCr;
        start_ = offset_;
        return;
    case '#':
        startToken(State::Comment, c);
        return;
    case '"':
        startToken(State::String, c);
        return;
    case ',':
        startToken(State::AfterComma, c);
        return;
    case '-':
        startToken(State::AfterDash, c);
        return;
    default:
        startToken(isDigit(c) ? State::Number : State::Word, c);
    }
}

// The same, where a CR can look at the byte after it: a line break is told at once, when its
// end is known, so that the next line starts at a line start. After a CR, a zero byte hides the
// rest of the server's read, and an LF right after what it hides still ends the CR's line: that
// is known only later, wherever the blocks fed end.
void Lexer::idleAt(char c, const char *rest, const char *end, std::size_t &used) {
    if (c != '\r' || rest == end || *rest == '\0') {
        idle(c);
    } else if (*rest == '\n') {
        breakLine(offset_, offset_ + 2);
        ++used;
        ++offset_;
    } else {
        breakLine(offset_, offset_ + 1);
    }
}

// The byte c at offset_; the bytes after it, up to end, start at rest.
void Lexer::take(char c, const char *rest, const char *end, std::size_t &used) {
    switch (state_) {
    case State::Idle:
        if (c == ' ' || c == '\t') {
            // The blanks that follow in one go.
            const char *stop = rest;
            while (stop < end && (*stop == ' ' || *stop == '\t'))
                ++stop;
            used += std::size_t(stop - rest);
            offset_ += stop - rest;
        } else {
            idleAt(c, rest, end, used);
        }
        break;
    case State::Word:
        if (endsWord(c)) {
            emit(TokenKind::Word);
            idleAt(c, rest, end, used);
        } else {
            // The rest of the word in one go, as far as the read's bytes go.
            const char *stop = rest;
            while (stop < end && !endsWord(*stop) && *stop != '\0')
                ++stop;
            if (c != '_')
                keep(lower(c));
            for (const char *at = rest; at < stop; ++at)
                if (*at != '_')
                    keep(lower(*at));
            used += std::size_t(stop - rest);
            offset_ += stop - rest;
        }
        break;
    case State::Number:
        if (text_.size() == 1 && text_[0] == '0' && (c == 'x' || c == 'X'))
            hex_ = true;
        if (isDigit(c) || c == '.' || c == 'x' || c == 'X' || (hex_ && isHexLetter(c))) {
            keep(c);
        } else {
            emit(TokenKind::Number);
            idleAt(c, rest, end, used);
        }
        break;
    case State::String:
        if (c == '"') {
            tokenEnd_ = offset_ + 1;
            emit(TokenKind::String);
        } else if (c == '\n' || c == '\r') {
            emit(TokenKind::String);
            idleAt(c, rest, end, used);
        } else {
            // The rest of a long name in one go.
            const char *stop = rest;
            while (stop < end && *stop != '"' && *stop != '\n' && *stop != '\r' && *stop != '\0')
                ++stop;
            // A name is kept whole, however long: the server takes it so.
            const std::size_t run = std::size_t(stop - rest);
            text_ += c;
            text_.append(rest, run);
            used += run;
            offset_ += off_t(run);
            // Its closing quote, where the read holds it.
            if (stop < end && *stop == '"') {
                ++used;
                ++offset_;
                tokenEnd_ = offset_ + 1;
                emit(TokenKind::String);
            }
        }
        break;
    case State::Comment:
        endComment();
        idleAt(c, rest, end, used);
        break;
    case State::AfterCr:
        state_ = State::Idle;
        if (c == '\n') {
            breakLine(start_, offset_ + 1);
        } else {
            breakLine(start_, start_ + 1);
            idleAt(c, rest, end, used);
        }
        break;
    case State::AfterComma:
    case State::AfterDash:
        if (isLetter(c)) { // "-hsync" is a word
            const char first = state_ == State::AfterComma ? ',' : '-';
            state_ = State::Word;
            keep(first);
            if (c != '_')
                keep(lower(c));
        } else {
            emitMark();
            idleAt(c, rest, end, used);
        }
        break;
    }
}

// How many bytes from `at` the open comment goes on for.
std::size_t Lexer::commentRun(const char *at, const char *end) {
    const char *stop = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
    if (!stop)
        stop = end;
    {
        for (const char terminator : {'\r', '\0'})
            if (const void *found = std::memchr(at, terminator, std::size_t(stop - at)))
                stop = static_cast<const char *>(found);
        if (!gamma_) {
            // A "Gamma" that began before this run, then one inside it, then what its end
            // may begin.
            const std::size_t head =
                std::min<std::size_t>(kGamma.size() - 1, std::size_t(stop - at));
            gammaMatched_ = matchGamma(gammaMatched_, at, at + head);
            gamma_ = gammaMatched_ == kGamma.size() ||
                     memmem(at, std::size_t(stop - at), kGamma.data(), kGamma.size()) != nullptr;
            if (!gamma_ && std::size_t(stop - at) > head)
                gammaMatched_ = matchGamma(0, stop - head, stop);
        }
    }
    return std::size_t(stop - at);
}

// The bytes of the current read, as far as `size` goes: dropped ones are passed over, the
// others lexed.
std::size_t Lexer::feedRead(const char *data, std::size_t size) {
    if (read_ == Read::Dropping || read_ == Read::Hidden) {
        const void *lineFeed = std::memchr(data, '\n', size);
        const std::size_t run =
            lineFeed ? std::size_t(static_cast<const char *>(lineFeed) - data) + 1 : size;
        readLeft_ -= run;
        offset_ += off_t(run);
        if (lineFeed) {
            if (read_ == Read::Dropping)
                readEnded();
            else
                freshBuffer();
        }
        return run;
    }
    std::size_t run = 0;
    if (state_ == State::Comment) {
        run = commentRun(data, data + size);
        counted(run);
        offset_ += off_t(run);
        if (run == size)
            return run;
        data += run;
        size -= run;
    }
    return run + feedByte(data, size);
}

// The read's next byte, and any that lexing it takes along.
std::size_t Lexer::feedByte(const char *data, std::size_t size) {
    const char c = *data;
    --readLeft_;
    if (c == '\0') {
        // The next read overwrites the zero byte, unless the line had its end already.
        if (read_ == Read::Ended) {
            endOpen(true);
            read_ = Read::Hidden;
        } else {
            read_ = Read::Dropping;
        }
        ++offset_;
        return 1;
    }
    ++bufferUsed_;
    if (c == '\r')
        read_ = Read::Ended;
    std::size_t used = 1;
    take(c, data + 1, data + size, used);
    ++offset_;
    // An open token ends after the last byte the server reads of it: the bytes a zero byte
    // drops are none of its own.
    if (state_ != State::Idle && state_ != State::Comment && state_ != State::AfterCr)
        tokenEnd_ = offset_;
    counted(used - 1);
    if (data[used - 1] == '\n')
        freshBuffer();
    return used;
}

std::size_t Lexer::feed(const char *data, std::size_t size, bool stopAtLineStart) {
    std::size_t used = 0;
    while (used < size) {
        if (readLeft_ == 0)
            readEnded();
        used += feedRead(data + used, std::min(size - used, readLeft_));
        if (stopAtLineStart && atLineStart())
            break;
    }
    return used;
}

std::size_t Lexer::lineFeedsToFreshLine() const {
    struct Quiet : LexerListener {
        void token(const Token &) override {}
        void comment(off_t, off_t, bool) override {}
        void lineBreak(off_t, off_t) override {}
    } quiet;
    Lexer probe(*this);
    probe.listener_ = &quiet;
    // One LF ends the line; a second one ends a line whose LF a zero byte drops.
    std::size_t added = 0;
    // The server's next read then fills its line buffer from the start (its room may be larger
    // than a fresh buffer's, which no short line of text appended notices): after a read that
    // ended its line and has no room left, or with nothing in the buffer (its line ended) and
    // nothing open but a CR, which has ended it already.
    const auto bufferStart = [&probe] {
        if (probe.readLeft_ == 0 && (probe.read_ == Read::Ended || probe.read_ == Read::Hidden))
            return true;
        return probe.read_ == Read::Lined && probe.bufferUsed_ == 0 &&
               (probe.state_ == State::AfterCr || probe.state_ == State::Idle);
    };
    for (; added < 3 && !bufferStart(); ++added)
        probe.feed("\n", 1);
    return added;
}

void Lexer::finish() {
    // The server ends a last line with a line break of its own, unless its read held a CR.
    endOpen(read_ == Read::Ended);
    if (state_ == State::AfterCr) {
        state_ = State::Idle;
        breakLine(start_, start_ + 1);
    }
}

} // namespace config_reader
